// The three pages end to end on the demo installation: the window started
// as the host starts it, buttons clicked, the demo's own templates printed
// through a private CUPS PDF queue; only the message and question seam is
// replaced. The PDFs are read back as a user would look at the labels:
// bar codes with zbarimg, text with OCR.
#include "../labels/DemoInstallation.h"
#include "KindsWindow.h"
#include "PrintedPdf.h"

#include "app/Application.h"
#include "platform/RecordingMessageService.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::testing;

namespace {

CupsQueue g_cups;

class KindsPrint : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!g_cups.available())
            GTEST_SKIP() << "no CUPS test server (run through CTest)";
        ASSERT_TRUE(demo.create(DemoBackend::SQLite)) << demo.error().toStdString();
        pdf = std::make_unique<PrintedPdf>(g_cups.outDir);
    }

    void start(const QStringList& switches, const QStringList& cfg)
    {
        demo.writeCfg(cfg);
        window = std::make_unique<KindsWindow>(demo.commandLine(switches));
        ASSERT_TRUE(window->started()) << messages.texts().join(" | ").toStdString();
    }
    void click(const char* name)
    {
        auto* button = window->widget()->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    template <typename T> T* find(const char* name) const
    {
        return window->widget()->findChild<T*>(QLatin1String(name));
    }
    // OCR may drop or add a blank: text compares without blanks.
    static bool holds(const QString& ocr, const char* text)
    {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        return QString(ocr).remove(blanks).contains(QString::fromUtf8(text).remove(blanks));
    }
    static QStringList codesOf(const QList<PrintedPdf::Page>& pages, const QString& kind)
    {
        QStringList out;
        for (const auto& page : pages)
            for (const QString& code : page.codes)
                if (code.startsWith(kind + u':'))
                    out << code.mid(kind.size() + 1);
        return out;
    }

    DemoInstallation demo;
    RecordingMessageService messages;
    MessageServiceGuard messageGuard{messages};
    std::unique_ptr<KindsWindow> window;
    std::unique_ptr<PrintedPdf> pdf;
};

TEST_F(KindsPrint, ThreeTypePlatesOfAnOrder)
{
    start({"/TYPENSCHILD", "/AUFTRNR=4711"}, {"labLetztesEtikettTypenschilder=Typenschild 100x60.fr3",
                                              "labLetzterDruckerTypenschilder=" + g_cups.queue});
    // A text changed on the page goes onto every plate.
    auto* feld3 = find<QLineEdit>("LMDEdit3");
    ASSERT_TRUE(feld3);
    feld3->selectAll();
    QTest::keyClicks(feld3, "Leistung 13800 W");
    messages.enqueueAnswer(mrYes); // "mark all and print?"
    click("btnDruckStartTypenschilder");

    const QStringList files = pdf->waitForFiles(3);
    ASSERT_EQ(files.size(), 3) << "the queue did not write three plates";
    const auto pages = pdf->pages(files, true);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(codesOf(pages, "CODE-128"), QStringList({"DP6-2024-001", "DP6-2024-002", "DP6-2024-003"}));
    EXPECT_EQ(codesOf(pages, "QR-Code"), QStringList({"300", "301", "302"}));
    for (const auto& page : pages) {
        const std::string text = page.text.toStdString();
        for (const char* stored : {"Dimmerpack DP 6x2,3", "Leistung 13800 W", "Schutzart IP20",
                                   "DMX512 / RDM", "Hersteller: Lichtwerk", "Made in Germany"})
            EXPECT_TRUE(holds(page.text, stored)) << stored << "\n" << text;
    }
    QString user, day, stored;
    demo.query("SELECT TYPENSCHILD_DRUCK_VON FROM FERAGKOP WHERE AUFTRNR=4711", user);
    demo.query("SELECT TYPENSCHILD_DRUCK_DATUM FROM FERAGKOP WHERE AUFTRNR=4711", day);
    demo.query("SELECT FELD3 FROM FERTYPEN WHERE ARTNR='DIMMER-6'", stored);
    EXPECT_EQ(user, "DEMO");
    EXPECT_EQ(day.left(10), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(stored, "Leistung 13800 W");
    EXPECT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
}

TEST_F(KindsPrint, OneOrderLabelPerCaseAndAPageSelection)
{
    start({"/AUFTRETI", "/AUFTRNR=24001"}, {"labLetztesEtikettAuftrEti=Kisten-Etikett 100x60.fr3",
                                            "labLetzterDruckerAuftrEti=" + g_cups.queue});
    click("btnDruckStartAuftrEti");
    QStringList files = pdf->waitForFiles(1);
    ASSERT_EQ(files.size(), 1);
    // Order - chapter - position - running number of the case.
    EXPECT_EQ(codesOf(pdf->pages(files, false), "CODE-128"),
              QStringList({"24001-1-0-1", "24001-1-0-2", "24001-2-0-1", "24001-2-0-2", "24001-2-0-3",
                           "24001-2-1-1", "24001-2-1-2"}));

    pdf->mark();
    find<QLineEdit>("editSeitenAuftrEti")->setText("1,3");
    find<QSpinBox>("editAnzKopienAuftrEti")->setValue(2);
    click("btnDruckStartAuftrEti");
    files = pdf->waitForFiles(1);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(codesOf(pdf->pages(files, false), "CODE-128"),
              QStringList({"24001-1-0-1", "24001-2-0-1", "24001-1-0-1", "24001-2-0-1"}));
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(KindsPrint, AddressLabelWithItsContactPerson)
{
    start(
        {"/ADRETI", "/ADRNR=10001", "/PARTNAME=MEIER"},
        {"labLetztesAdrEtikett=Adressetiketten 70x36 A4.fr3", "labLetzterDruckerAdrEtikett=" + g_cups.queue});
    click("btnDruckStartAdrEtikett");
    const QStringList files = pdf->waitForFiles(1);
    ASSERT_EQ(files.size(), 1);
    const auto pages = pdf->pages(files, true);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(codesOf(pages, "QR-Code"), QStringList({"STADTHALLE"}));
    for (const char* line :
         {"Stadthalle Musterstadt GmbH", "z. Hd. Frau Katrin Meier", "Am Markt 1", "20095 Hamburg"})
        EXPECT_TRUE(holds(pages[0].text, line)) << line << "\n" << pages[0].text.toStdString();
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // The queue's server must be known before anything asks for printers.
    g_cups = CupsQueue::fromFixture(qEnvironmentVariable("TLP_KINDS_CUPS_DIR"));
    tlp::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
