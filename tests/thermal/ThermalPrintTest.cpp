// The demo's own labels printed by the program, as a clerk prints them, on
// thermal label printers: CUPS's Zebra ZPL driver at 203 and at 300 dpi
// sends each page as a graphic to a listener on loopback, and what the
// printer received is turned back into dots. Every code on it must read and
// its text be there; at 203 dpi bars a fraction of a dot wide used to come
// out one or two dots at random and the serial number's Code 128 did not read.
#include "../label_kinds/KindsWindow.h"
#include "../labels/DemoInstallation.h"
#include "ThermalPrinters.h"

#include "app/Application.h"
#include "platform/RecordingMessageService.h"
#include "report/Report.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::testing;

namespace {

LabelPrinters g_printers;

struct LabelCase
{
    const char* name;
    QStringList switches;
    QString templateSlot, printerSlot, templateName;
    const char* button;
    int jobs;
    QStringList codes;          // of all labels, in order
    QStringList texts;          // on the first label
    QList<int> answers;         // to the page's questions
};

const QList<LabelCase>& labelCases()
{
    static const QList<LabelCase> cases = {
        {"article label 62x29",
         {"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"},
         "labLetztesEtikett", "labLetzterDruckerEtiketten", "Artikel-Etikett 62x29.fr3",
         "btnDruckStartEtikett", 1,
         {"CODE-128:LW-200-23-0003", "QR-Code:105"},
         {"LED-Scheinwerfer 200W", "Inv.-Nr. 105"}, {}},
        {"device label 100x70",
         {"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"},
         "labLetztesEtikett", "labLetzterDruckerEtiketten", "Geraete-Etikett mit Zubehoer 100x70.fr3",
         "btnDruckStartEtikett", 1,
         {"CODE-128:LW-200-23-0003", "QR-Code:105"},
         {"LED-Scheinwerfer 200W"}, {}},
        {"type plates 100x60",
         {"/TYPENSCHILD", "/AUFTRNR=4711"},
         "labLetztesEtikettTypenschilder", "labLetzterDruckerTypenschilder", "Typenschild 100x60.fr3",
         "btnDruckStartTypenschilder", 3,
         {"CODE-128:DP6-2024-001", "QR-Code:300", "CODE-128:DP6-2024-002", "QR-Code:301", "CODE-128:DP6-2024-003",
          "QR-Code:302"},
         {"Dimmerpack DP 6x2,3", "Made in Germany"}, {mrYes}},
        {"case labels 100x60",
         {"/AUFTRETI", "/AUFTRNR=24001"},
         "labLetztesEtikettAuftrEti", "labLetzterDruckerAuftrEti", "Kisten-Etikett 100x60.fr3",
         "btnDruckStartAuftrEti", 1,
         {"CODE-128:24001-1-0-1", "CODE-128:24001-1-0-2", "CODE-128:24001-2-0-1", "CODE-128:24001-2-0-2",
          "CODE-128:24001-2-0-3", "CODE-128:24001-2-1-1", "CODE-128:24001-2-1-2"},
         {"24001"}, {}},
    };
    return cases;
}

// OCR may drop or add a blank: text compares without blanks.
bool holds(const QString& ocr, const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(ocr).remove(blanks).contains(QString(text).remove(blanks));
}

class ThermalPrint : public ::testing::TestWithParam<int>
{
  protected:
    void SetUp() override
    {
        if (!g_printers.available())
            GTEST_SKIP() << "no label printer fixture (run through CTest)";
        ASSERT_TRUE(demo.create(DemoBackend::SQLite)) << demo.error().toStdString();
    }

    // Prints the case on the printer through the page's print button and
    // returns the labels the printer received.
    QList<ReceivedLabel> print(const LabelCase& c, const LabelPrinter& printer)
    {
        demo.writeCfg({c.templateSlot + u'=' + c.templateName, c.printerSlot + u'=' + printer.queue});
        ReceivedJobs jobs(printer);
        KindsWindow window(demo.commandLine(c.switches));
        EXPECT_TRUE(window.started()) << messages.texts().join(" | ").toStdString();
        if (!window.started())
            return {};
        for (int answer : c.answers)
            messages.enqueueAnswer(answer);
        auto* button = window.widget()->findChild<QPushButton*>(QLatin1String(c.button));
        EXPECT_TRUE(button) << c.button;
        if (!button)
            return {};
        QTest::mouseClick(button, Qt::LeftButton);
        const QList<QByteArray> received = jobs.wait(c.jobs);
        EXPECT_EQ(received.size(), c.jobs) << "the printer did not receive the jobs";
        QString error;
        const QList<ReceivedLabel> labels = readLabels(received, true, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return labels;
    }

    DemoInstallation demo;
    RecordingMessageService messages;
    MessageServiceGuard messageGuard{messages};
};

TEST_P(ThermalPrint, EveryCodeReadsAndTheTextIsThere)
{
    const LabelCase& c = labelCases().at(GetParam());
    for (const LabelPrinter* printer : {&g_printers.zebra203, &g_printers.zebra300}) {
        SCOPED_TRACE(QStringLiteral("%1 at %2 dpi").arg(QLatin1String(c.name)).arg(printer->dpi).toStdString());
        const QList<ReceivedLabel> labels = print(c, *printer);
        ASSERT_FALSE(labels.isEmpty());
        QStringList codes;
        for (const ReceivedLabel& label : labels) {
            QStringList own = label.codes;
            std::sort(own.begin(), own.end());   // zbarimg's order is not the page's
            codes += own;
        }
        QStringList expected = c.codes;
        if (labels.size() > 1) {
            // Per label: its codes sorted, labels in print order.
            QStringList sorted;
            const int perLabel = int(expected.size() / labels.size());
            for (int i = 0; i < labels.size(); ++i) {
                QStringList part = expected.mid(i * perLabel, perLabel);
                std::sort(part.begin(), part.end());
                sorted += part;
            }
            expected = sorted;
        } else {
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(codes, expected);
        for (const QString& text : c.texts)
            EXPECT_TRUE(holds(labels.first().text, text)) << text.toStdString() << "\n"
                                                           << labels.first().text.toStdString();
        // The graphic is as wide as the label at the printer's resolution.
        const double labelMm = labels.first().dots.width() * 25.4 / printer->dpi;
        EXPECT_GT(labelMm, 55);
        EXPECT_TRUE(messages.calls().size() == c.answers.size()) << messages.texts().join(" | ").toStdString();
        messages.clear();
    }
}

// EAN-13, UPC-A and DataMatrix besides QR and Code 128, printed by the
// report component itself.
TEST(ThermalCodes, EveryKindOfCodeReadsAtBothResolutions)
{
    if (!g_printers.available())
        GTEST_SKIP() << "no label printer fixture (run through CTest)";
    for (const LabelPrinter* printer : {&g_printers.zebra203, &g_printers.zebra300}) {
        SCOPED_TRACE(printer->dpi);
        ReceivedJobs jobs(*printer);
        report::Report report;
        ASSERT_TRUE(report.LoadFromFile(QStringLiteral(TLP_SOURCE_DIR "/tests/thermal/codes-70x40.fr3"), true));
        report.PrintOptions.Printer = printer->queue;
        report.PrintOptions.ShowDialog = false;
        ASSERT_TRUE(report.Print());
        QString error;
        const QList<ReceivedLabel> labels = readLabels(jobs.wait(1), false, &error, true);
        ASSERT_EQ(labels.size(), 1) << error.toStdString();
        QStringList codes = labels.first().codes;
        codes.sort();
        EXPECT_EQ(codes, QStringList({"CODE-128:INV-0000042", "DataMatrix:TLP-DM-4711", "EAN-13:0036000291452",
                                      "EAN-13:4006381333931", "QR-Code:https://example.com/d?id=4711"}));
    }
}

INSTANTIATE_TEST_SUITE_P(DemoLabels, ThermalPrint, ::testing::Range(0, 4), [](const auto& info) {
    return QString::fromLatin1(labelCases().at(info.param).name).replace(u' ', u'_').toStdString();
});

// Direct ZPL: the same labels sent to the printer as ZPL by the program
// itself, past the driver, then drawn by an independent ZPL renderer under
// Node (zpl-renderer-js); its images must read as the PDF of the same pages.
class DirectZpl : public ThermalPrint
{
};

QStringList pdfCodes(report::Report& report, const QString& folder, int serial)
{
    const QString stem = QStringLiteral("%1/pdf%2").arg(folder).arg(serial);
    const QString pdf = stem + QStringLiteral(".pdf");
    report.exportTo(report::ExportFormat::Pdf, pdf);
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf, stem});
    ppm.waitForFinished(120000);
    QStringList codes;
    const QString pages = QFileInfo(stem).fileName() + QStringLiteral("-*.png");
    for (const QString& png : QDir(folder).entryList({pages}, QDir::Files, QDir::Name))
        codes += readCodes(folder + u'/' + png);
    return codes;
}

TEST_P(DirectZpl, TheIndependentRendererReadsWhatThePdfReads)
{
    const QString checker = QStringLiteral(TLP_SOURCE_DIR "/tests/node/render-zpl.cjs");
    if (!QFileInfo::exists(QStringLiteral(TLP_SOURCE_DIR "/tests/node/node_modules/zpl-renderer-js")))
        GTEST_SKIP() << "the Node checkers are not installed (scripts/install-node-checkers)";
    const LabelCase& c = labelCases().at(GetParam());
    const LabelPrinter& printer = g_printers.zebra203;
    QTemporaryDir work;
    QStringList fromPdf;
    QSizeF paper;
    int prints = 0;
    // The page's print goes to the printer as ZPL; the same prepared pages
    // are written as PDF.
    auto print = [&](report::Report& report) {
        fromPdf += pdfCodes(report, work.path(), ++prints);
        paper = report.prepared().pages.value(0).paperSize;
        report.PrintOptions.RawZpl = true;
        return report.Print();
    };
    demo.writeCfg({c.templateSlot + u'=' + c.templateName, c.printerSlot + u'=' + printer.queue});
    ReceivedJobs jobs(printer);
    KindsWindow window(demo.commandLine(c.switches), print);
    ASSERT_TRUE(window.started()) << messages.texts().join(" | ").toStdString();
    for (int answer : c.answers)
        messages.enqueueAnswer(answer);
    auto* button = window.widget()->findChild<QPushButton*>(QLatin1String(c.button));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<QByteArray> received = jobs.wait(c.jobs);
    ASSERT_EQ(received.size(), c.jobs);
    QStringList fromZpl;
    int serial = 0;
    for (const QByteArray& job : received) {
        EXPECT_TRUE(job.startsWith("^XA")) << "not ZPL from the program: " << job.left(40).toStdString();
        EXPECT_FALSE(job.contains("~DG")) << "the driver's graphic instead of direct ZPL";
        const QString in = work.filePath(QStringLiteral("job-%1.zpl").arg(++serial));
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(job);
        f.close();
        QProcess node;
        node.start(QStringLiteral("node"), {checker, in, work.filePath(QStringLiteral("zpl-%1").arg(serial)),
                                            QString::number(paper.width()), QString::number(paper.height()),
                                            QStringLiteral("8")});
        ASSERT_TRUE(node.waitForFinished(120000));
        ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
        for (const QString& png : QString::fromUtf8(node.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            fromZpl += readCodes(png);
    }
    EXPECT_FALSE(fromPdf.isEmpty());
    EXPECT_EQ(fromZpl, fromPdf);
    // The template's texts come as the printer's font.
    EXPECT_TRUE(received.first().contains("^A0N")) << received.first().left(400).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoLabels, DirectZpl, ::testing::Range(0, 4), [](const auto& info) {
    return QString::fromLatin1(labelCases().at(info.param).name).replace(u' ', u'_').toStdString();
});

} // namespace

int main(int argc, char** argv)
{
    // The printers' server must be known before anything asks for printers.
    g_printers = LabelPrinters::fromFixture(qEnvironmentVariable("TLP_THERMAL_CUPS_DIR"));
    tlp::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
