// The three pages end to end on the demo installation: the window started
// as the host starts it, buttons clicked, the demo's own templates printed
// through a private CUPS PDF queue; only the message and question seam is
// replaced. The PDFs are read back as a user would look at the labels:
// bar codes with zbarimg, text with OCR.
#include "../labels/DemoInstallation.h"
#include "KindsWindow.h"
#include "PrintedPdf.h"

#include "app/Application.h"
#include "platform/ProfileFile.h"
#include "platform/RecordingMessageService.h"
#include "ui/PrinterSettingsDialog.h"
#include "ui/StartPositionDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QListWidget>
#include <QProcess>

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

// Filled by main before any test runs; when the fixture gives no queue name, available() is false
// and every test skips in SetUp.
CupsQueue g_cups;

class KindsPrint : public ::testing::Test
{
  protected:
    // The PrintedPdf is built here, and its constructor calls mark(), so PDFs that earlier tests
    // left in the shared output directory are never counted as this test's prints.
    void SetUp() override
    {
        if (!g_cups.available())
            GTEST_SKIP() << "no CUPS test server (run through CTest)";
        ASSERT_TRUE(demo.create(DemoBackend::SQLite)) << demo.error().toStdString();
        pdf = std::make_unique<PrintedPdf>(g_cups.outDir);
    }

    // The INI lines are written before the window is built because KindsWindow runs the whole
    // start sequence in its constructor; a failed start reports the recorded message texts joined
    // by " | ".
    void start(const QStringList& switches, const QStringList& cfg)
    {
        demo.writeCfg(cfg);
        window = std::make_unique<KindsWindow>(demo.commandLine(switches));
        ASSERT_TRUE(window->started()) << messages.texts().join(" | ").toStdString();
    }
    // An ASSERT inside this helper returns only from the helper, so a missing button fails the
    // test but the calling test keeps running.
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
        // Both sides are copied before the blanks are removed. For example, OCR text "Leistung
        // 13800W" still holds "Leistung 13800 W", since both become "Leistung13800W".
        return QString(ocr).remove(blanks).contains(QString::fromUtf8(text).remove(blanks));
    }
    // zbarimg prints one "KIND:payload" line per code. This keeps the payloads of one kind across
    // all pages in page order, so "QR-Code:300" gives "300"; mid(kind.size() + 1) skips the kind
    // and its colon.
    static QStringList codesOf(const QList<PrintedPdf::Page>& pages, const QString& kind)
    {
        QStringList out;
        for (const auto& page : pages)
            for (const QString& code : page.codes)
                if (code.startsWith(kind + u':'))
                    out << code.mid(kind.size() + 1);
        return out;
    }

    // Members are destroyed in reverse order: pdf, window, messageGuard, messages, demo. The
    // window therefore goes away while the message guard and the recorder still exist.
    DemoInstallation demo;
    RecordingMessageService messages;
    MessageServiceGuard messageGuard{messages};
    std::unique_ptr<KindsWindow> window;
    std::unique_ptr<PrintedPdf> pdf;
};

// Expects exactly one message, the queued question. It also expects three one-page PDFs, and
// afterwards the order's print user and date and the edited field stored in the database.
TEST_F(KindsPrint, ThreeTypePlatesOfAnOrder)
{
    start({"/TYPENSCHILD", "/AUFTRNR=4711"}, {"labLetztesEtikettTypenschilder=Typenschild 100x60.fr3",
                                              "labLetzterDruckerTypenschilder=" + g_cups.queue});
    // A text changed on the page goes onto every plate.
    auto* feld3 = find<QLineEdit>("LMDEdit3");
    ASSERT_TRUE(feld3);
    // Selecting first makes the typed text replace the field's content instead of being inserted
    // into it.
    feld3->selectAll();
    QTest::keyClicks(feld3, "Leistung 13800 W");
    // Queued before the click, because the click runs the question and the print synchronously.
    messages.enqueueAnswer(mrYes); // "mark all and print?"
    click("btnDruckStartTypenschilder");

    // waitForFiles returns an empty list on timeout, so the size check also reports a print that
    // never arrived.
    const QStringList files = pdf->waitForFiles(3);
    ASSERT_EQ(files.size(), 3) << "the queue did not write three plates";
    const auto pages = pdf->pages(files, true);
    ASSERT_EQ(pages.size(), 3);
    // The list is in plate order because waitForFiles sorts the PDFs by CUPS job number and each
    // plate is its own one-page job.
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
    // An ISO date has 10 characters, so only the date part of the stored value is compared.
    EXPECT_EQ(day.left(10), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(stored, "Leistung 13800 W");
    EXPECT_EQ(messages.count(), 1) << messages.texts().join(" | ").toStdString();
}

// Nothing is queued for the message service, and the test ends by requiring that no message was
// raised at all.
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

    // The snapshot makes the second wait ignore the PDF of the first print.
    pdf->mark();
    // Pages 1 and 3 of the seven labels are 24001-1-0-1 and 24001-2-0-1. With two copies the whole
    // selection repeats, giving 1, 3, 1, 3.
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
    // Passing true runs OCR as well as bar code reading, because the address lines are checked as
    // text.
    const auto pages = pdf->pages(files, true);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(codesOf(pages, "QR-Code"), QStringList({"STADTHALLE"}));
    for (const char* line :
         {"Stadthalle Musterstadt GmbH", "z. Hd. Frau Katrin Meier", "Am Markt 1", "20095 Hamburg"})
        EXPECT_TRUE(holds(pages[0].text, line)) << line << "\n" << pages[0].text.toStdString();
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
}

// The printed area of a PDF's first page, in mm from the paper's top-left
// corner: the box around everything darker than mid-grey.
QRectF inkBoxMm(const QString& pdf)
{
    // The temporary directory and its PNG are removed when the function returns, after the image
    // has been loaded.
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    QProcess ppm;
    // With -singlefile, pdftoppm renders only the first page and writes it as stem.png with no
    // page suffix; 100 dpi in grey is enough to locate the ink.
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                           QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    // A timeout gives an empty rectangle, which the callers treat as no ink.
    if (!ppm.waitForFinished(60000))
        return {};
    const QImage image = QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    // The bounds start inverted so that the first dark pixel sets all four; right still below zero
    // afterwards means no pixel was dark.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (line[x] < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    }
    if (right < 0)
        return {};
    // At 100 dpi one pixel is 0.254 mm. The +1 adds the far edge of the last dark pixel, so a
    // single dark pixel at x = 276 spans 70.10 to 70.36 mm.
    const double mm = 25.4 / 100;
    return QRectF(QPointF(left * mm, top * mm), QPointF((right + 1) * mm, (bottom + 1) * mm));
}

// The address sheet holds 3 x 8 labels of 70 x 36 mm below a 4.5 mm margin.
QPoint sheetCell(const QRectF& ink)
{
    // Truncation places ink anywhere inside a cell in that cell. For example, ink at left 72 mm
    // and top 42 mm gives column int(1.03)+1 = 2 and row int(37.5/36)+1 = 2. The point holds
    // (column, row).
    return QPoint(int(ink.left() / 70) + 1, int((ink.top() - 4.5) / 36) + 1);
}

TEST_F(KindsPrint, AddressSheetStartsWhereTheClerkSaysAndKeepsItOnlyWhenAsked)
{
    start(
        {"/ADRETI", "/ADRNR=10001", "/PARTNAME=MEIER"},
        {"labLetztesAdrEtikett=Adressetiketten 70x36 A4.fr3", "labLetzterDruckerAdrEtikett=" + g_cups.queue});
    // When typed is non-empty it goes into the label-number field; otherwise row and column are
    // typed. keep sets the keep checkbox, and ok chooses Return or Escape.
    struct Answer
    {
        QString typed;          // into the label number
        int row = 0, column = 0; // or row and column
        bool keep = false;
        bool ok = true;
    } answer;
    // Captured by reference: the handler overwrites them at each opening, and the test reads them
    // after each click.
    int proposed = 0, rows = 0, columns = 0;
    window->answerDialog = [&](QDialog& dialog) {
        // Any other dialog, including printer settings, is rejected here.
        auto* d = qobject_cast<StartPositionDialog*>(&dialog);
        if (!d)
            return int(QDialog::Rejected);
        // Read before anything is typed, so it is the position the dialog proposed.
        proposed = d->position();
        // The spin boxes' maxima give the sheet's shape, which is checked as 8 rows and 3 columns.
        rows = d->editZeile->maximum();
        columns = d->editSpalte->maximum();
        if (!answer.typed.isEmpty()) {
            d->editEtikettNr->selectAll();
            QTest::keyClicks(d->editEtikettNr, answer.typed);
        } else {
            d->editZeile->selectAll();
            QTest::keyClicks(d->editZeile, QString::number(answer.row));
            d->editSpalte->selectAll();
            QTest::keyClicks(d->editSpalte, QString::number(answer.column));
        }
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one; the click lands near the left edge at half height.
        if (d->chkMerken->isChecked() != answer.keep)
            QTest::mouseClick(d->chkMerken, Qt::LeftButton, {}, QPoint(4, d->chkMerken->height() / 2));
        QTest::keyClick(d->editEtikettNr, answer.ok ? Qt::Key_Return : Qt::Key_Escape);
        return d->result();
    };

    // Label 5 of an A4 sheet of 3 x 8: row 2, column 2.
    answer = {"5"};
    click("btnDruckStartAdrEtikett");
    QStringList files = pdf->waitForFiles(1);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(proposed, 1);
    EXPECT_EQ(sheetCell(inkBoxMm(files[0])), QPoint(2, 2)) << "column, row";

    // Not kept: the next print proposes the first label again. Cancelled,
    // nothing prints and nothing is kept.
    answer = {{}, 3, 1, true, false};
    // The dialog is cancelled although keep is checked, so no file is awaited. proposed is still 1
    // because the first print was not kept.
    click("btnDruckStartAdrEtikett");
    EXPECT_EQ(proposed, 1);

    // Row 3, column 1 kept for the next print.
    pdf->mark();
    answer = {{}, 3, 1, true, true};
    click("btnDruckStartAdrEtikett");
    // This is the proposal made before this answer, so it is still the first label.
    EXPECT_EQ(proposed, 1);
    files = pdf->waitForFiles(1);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(sheetCell(inkBoxMm(files[0])), QPoint(1, 3)) << "column, row";
    answer = {{}, 1, 1, false, false};
    click("btnDruckStartAdrEtikett");
    // The kept row 3, column 1 on a sheet with 3 columns is label (3 − 1) × 3 + 1 = 7. This
    // opening is cancelled, so nothing prints.
    EXPECT_EQ(proposed, 7);
    // The four openings are the clicks at 235, 246, 252 and 258.
    EXPECT_EQ(window->dialogsOpened(), 4);
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(KindsPrint, PrinterCalibrationMovesWhatIsPrintedOnIt)
{
    start(
        {"/ADRETI", "/ADRNR=10001", "/PARTNAME=MEIER"},
        {"labLetztesAdrEtikett=Adressetiketten 70x36 A4.fr3", "labLetzterDruckerAdrEtikett=" + g_cups.queue});
    click("btnDruckStartAdrEtikett");
    QStringList files = pdf->waitForFiles(1);
    ASSERT_EQ(files.size(), 1);
    // This is the ink position before calibration; an empty box would mean rendering failed or
    // nothing was printed.
    const QRectF plain = inkBoxMm(files[0]);
    ASSERT_FALSE(plain.isEmpty());

    // The printer list's "Druckereinstellungen...": 3 mm right, 2 mm down.
    int opened = 0;
    window->answerDialog = [&](QDialog& dialog) {
        auto* d = qobject_cast<PrinterSettingsDialog*>(&dialog);
        if (!d)
            return int(QDialog::Accepted);   // the start position stays at the first label
        ++opened;
        d->editOffsetX->selectAll();
        QTest::keyClicks(d->editOffsetX, "3");
        d->editOffsetY->selectAll();
        QTest::keyClicks(d->editOffsetY, "2");
        // Return in the Y field accepts the dialog.
        QTest::keyClick(d->editOffsetY, Qt::Key_Return);
        return d->result();
    };
    auto* printers = find<QListWidget>("lbxDruckerAdrEtikett");
    ASSERT_TRUE(printers);
    auto* action = printers->findChild<QAction*>("actDruckerEinstellungen");
    ASSERT_TRUE(action);
    // With this policy the list's actions form its right-click menu; the test triggers the action
    // directly instead of opening that menu.
    EXPECT_EQ(printers->contextMenuPolicy(), Qt::ActionsContextMenu);
    action->trigger();
    EXPECT_EQ(opened, 1);

    pdf->mark();
    click("btnDruckStartAdrEtikett");
    files = pdf->waitForFiles(1);
    ASSERT_EQ(files.size(), 1);
    const QRectF moved = inkBoxMm(files[0]);
    // A tolerance of 0.6 mm is a little over two 100 dpi pixels. The unchanged width shows that
    // the ink moved without being scaled.
    EXPECT_NEAR(moved.left() - plain.left(), 3.0, 0.6);
    EXPECT_NEAR(moved.top() - plain.top(), 2.0, 0.6);
    EXPECT_NEAR(moved.width(), plain.width(), 0.6);

    // Kept with the user's choices at once, under the printer's name.
    const QStringList sections = ProfileFile(demo.cfgFile()).sectionNames();
    EXPECT_TRUE(sections.contains("Drucker " + g_cups.queue)) << sections.join("|").toStdString();
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // The queue's server must be known before anything asks for printers.
    g_cups = CupsQueue::fromFixture(qEnvironmentVariable("TLP_KINDS_CUPS_DIR"));
    // If the env file is missing, g_cups has no queue and each test skips.
    tlp::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
