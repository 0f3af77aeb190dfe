// Printing through a private CUPS server whose PDF queue writes each job to a
// file: pages, copies and collation are read back from the files.

#include "RenderFixture.h"

#include "report/output/PageOutput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// Each test prints from a four-page report of bar codes SEITE-1 to SEITE-4 to the test queue and
// reads the job file back.
class Printing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env = cupsTestServer();
        // env names the queue and the folder its job files go to; without a running server every
        // test stops here.
        ASSERT_TRUE(env.valid()) << "TLP_CUPS_DIR does not name a running test CUPS server";
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
        // Earlier job files are removed so that waitForJob finds only this test's job.
        for (const QString& f : QDir(env.outDir).entryList(QDir::Files))
            QFile::remove(QDir(env.outDir).filePath(f));
        // Four pages, each with a bar code naming it.
        code = builder.add(QStringLiteral("TfrxBarCodeView"), {{"BarType", QStringLiteral("bcCode128")}, {"Zoom", QStringLiteral("2")}});
        for (int i = 1; i <= 4; ++i) {
            PreparedPage page;
            page.paperSize = QSizeF(100, 60);
            page.items = {item(code, QRectF(5, 10, 90, 30), QStringLiteral("SEITE-%1").arg(i))};
            report.pages.append(page);
        }
    }

    // Waits for the job file the queue writes and returns it.
    QString waitForJob()
    {
        // Waits up to 60 s for a PDF and returns it once its size is non-zero and unchanged over
        // three more polls, about 600 ms, so a file still being written is not taken; on timeout
        // it returns an empty string.
        QElapsedTimer t;
        t.start();
        QString file;
        qint64 lastSize = -1;
        int stable = 0;
        while (t.elapsed() < 60000) {
            const QStringList files = QDir(env.outDir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            if (!files.isEmpty()) {
                // Only the first file is used, since the folder is emptied in SetUp and each job
                // is moved out once it has been found.
                file = QDir(env.outDir).filePath(files.first());
                const qint64 size = QFileInfo(file).size();
                if (size > 0 && size == lastSize) {
                    if (++stable >= 3)
                        return file;
                } else {
                    stable = 0;
                }
                lastSize = size;
            }
            QThread::msleep(200);
        }
        return {};
    }

    // The bar code text of each page of a printed file, in order.
    QStringList pagesOf(const QString& pdf)
    {
        const QString prefix = dir.filePath(QStringLiteral("p"));
        // pdftoppm writes one image per page, p-1.png and so on, with the page numbers padded to
        // equal width, so name order is page order.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf, prefix});
        QStringList out;
        QStringList images = QDir(dir.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
        for (const QString& img : images) {
            const QStringList found = zbarDecode(dir.filePath(img));
            // A page without a readable code becomes "?", so the list still has one entry per
            // page.
            out.append(found.isEmpty() ? QStringLiteral("?") : found.first());
            // Images are removed so that the next call does not read them again.
            QFile::remove(dir.filePath(img));
        }
        return out;
    }

    // Prints and returns the job file the queue wrote (moved out of the queue's folder).
    QString printJob(const QList<int>& pages, int copies, bool collate, QList<QPair<int, int>>* sent = nullptr,
                     const PrintCalibration& calibration = {}, bool qtEngineOnly = false)
    {
        QPrinter printer(QPrinter::HighResolution);
        QString error;
        // EXPECT instead of ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(selectPrinter(printer, env.queue, &error)) << error.toStdString();
        EXPECT_TRUE(printPages(printer, report, pages, copies, collate,
                               [&](int page, int copy) {
                                   // The callback records each reported (page, copy) pair only
                                   // when the caller asked for them.
                                   if (sent)
                                       sent->append({page, copy});
                               },
                               &error, nullptr, calibration, qtEngineOnly))
            << error.toStdString();
        const QString job = waitForJob();
        EXPECT_FALSE(job.isEmpty()) << "no job file in " << env.outDir.toStdString();
        if (job.isEmpty())
            return {};
        // Each job moves to a numbered file in the test folder, leaving the queue's folder empty
        // for the next waitForJob.
        const QString kept = dir.filePath(QStringLiteral("job-%1.pdf").arg(++jobs));
        EXPECT_TRUE(QFile::rename(job, kept));
        return kept;
    }

    QStringList print(const QList<int>& pages, int copies, bool collate, QList<QPair<int, int>>* sent = nullptr)
    {
        const QString job = printJob(pages, copies, collate, sent);
        return job.isEmpty() ? QStringList() : pagesOf(job);
    }

    // One page of a printed file as an image.
    QImage pageImage(const QString& pdf, int page)
    {
        const QString prefix = dir.filePath(QStringLiteral("img"));
        const QString n = QString::number(page);
        // -f and -l set to the same n select one page, and -singlefile writes prefix.png with no
        // page number in the name.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"), n,
                                         QStringLiteral("-l"), n, QStringLiteral("-singlefile"), QStringLiteral("-png"),
                                         pdf, prefix});
        QImage image(prefix + QStringLiteral(".png"));
        QFile::remove(prefix + QStringLiteral(".png"));
        // Converted to RGB32 so that the pixel values of two images can be compared directly.
        return image.convertToFormat(QImage::Format_RGB32);
    }

    int jobs = 0;

    CupsTestServer env;
    QTemporaryDir dir;
    TemplateBuilder builder;
    const FrNode* code = nullptr;
    PreparedReport report;
};

// Pages are zero-based in the call and one-based in the callback: {1, 3} prints SEITE-2 and
// SEITE-4 and reports pages 2 and 4 as copy 1.
TEST_F(Printing, SelectedPagesOnly)
{
    QList<QPair<int, int>> sent;
    EXPECT_EQ(print({1, 3}, 1, true, &sent), (QStringList{"SEITE-2", "SEITE-4"}));
    EXPECT_EQ(sent, (QList<QPair<int, int>>{{2, 1}, {4, 1}}));
}

TEST_F(Printing, CollatedCopies)
{
    // Collated: the whole selection repeats once per copy.
    EXPECT_EQ(print({0, 1}, 2, true), (QStringList{"SEITE-1", "SEITE-2", "SEITE-1", "SEITE-2"}));
}

TEST_F(Printing, UncollatedCopies)
{
    // Uncollated: each page repeats before the next page starts.
    EXPECT_EQ(print({0, 1, 2}, 2, false),
              (QStringList{"SEITE-1", "SEITE-1", "SEITE-2", "SEITE-2", "SEITE-3", "SEITE-3"}));
}

// A job of more pages than one drawing part holds is drawn on all cores: the
// pages come out in the order chosen, copies included, each page reported
// once in order, and the paper shows what Qt's own print engine puts there,
// the printer's calibration included.
TEST_F(Printing, ALongJobDrawnOnAllCoresPrintsWhatQtsEnginePrints)
{
    report.pages.clear();
    const FrNode* memo = builder.add(QStringLiteral("TfrxMemoView"), {{"Font.Height", QStringLiteral("-11")}});
    for (int i = 1; i <= 60; ++i) {
        PreparedPage page;
        page.paperSize = QSizeF(100, 60);
        page.items = {item(code, QRectF(5, 35, 90, 20), QStringLiteral("SEITE-%1").arg(i)),
                      item(memo, QRectF(5, 2, 60, 6), QStringLiteral("Seite %1 von 60").arg(i))};
        for (int k = 0; k < 60; ++k)   // enough items per page for several parts
            page.items.append(item(memo, QRectF(5 + (k % 10) * 9, 10 + (k / 10) * 4, 8, 4), QString::number(k)));
        report.pages.append(page);
    }
    QList<int> chosen;
    // Thirty indices, from the last page backwards, skipping every second page.
    for (int i = 59; i >= 0; i -= 2)
        chosen.append(i);   // 60, 58, ..., 2 (one-based)
    PrintCalibration calibration;
    calibration.offsetMm = QPointF(3, -2);
    calibration.scale = 0.95;

    QList<QPair<int, int>> sent;
    // Two collated copies with the calibration, drawn on all cores.
    const QString job = printJob(chosen, 2, true, &sent, calibration);
    ASSERT_FALSE(job.isEmpty());
    QList<QPair<int, int>> expectedSent;
    // Each page is reported once, as copy 1, even though two copies are printed.
    for (int i : chosen)
        expectedSent.append({i + 1, 1});
    EXPECT_EQ(sent, expectedSent);
    QStringList expectedCodes;
    for (int copy = 0; copy < 2; ++copy)
        for (int i : chosen)
            expectedCodes.append(QStringLiteral("SEITE-%1").arg(i + 1));
    EXPECT_EQ(pagesOf(job), expectedCodes);

    // The same pages once, drawn by Qt's own engine with the same calibration, as the reference.
    const QString qtJob = printJob(chosen, 1, true, nullptr, calibration, true);
    ASSERT_FALSE(qtJob.isEmpty());
    // Page 30 is still inside the first copy, so pages 1, 14 and 30 show the same report page in
    // both jobs.
    for (int page : {1, 14, 30}) {
        SCOPED_TRACE(page);
        const QImage ours = pageImage(job, page);
        const QImage qts = pageImage(qtJob, page);
        ASSERT_FALSE(ours.isNull());
        ASSERT_EQ(ours.size(), qts.size());
        qint64 differing = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                differing += ours.pixel(x, y) != qts.pixel(x, y);
        // At most one pixel in a thousand may differ.
        EXPECT_LE(differing, ours.width() * ours.height() / 1000) << differing << " pixels differ";
        const QString prefix = dir.filePath(QStringLiteral("code"));
        ours.save(prefix + QStringLiteral(".png"));
        // Page n of the job shows chosen.at(n - 1): page 14 is index 33, so SEITE-34.
        EXPECT_EQ(zbarDecode(prefix + QStringLiteral(".png")), QStringList{QStringLiteral("SEITE-%1").arg(chosen.at(page - 1) + 1)});
    }
}

// A queue that starts refusing jobs after it was chosen: the print fails
// with the spooler's reason, whichever way the job is drawn.
TEST_F(Printing, AJobTheQueueRefusesIsReportedAsFailed)
{
    for (const bool qtEngineOnly : {false, true}) {
        SCOPED_TRACE(qtEngineOnly ? "Qt's print engine" : "drawn on all cores");
        QPrinter printer(QPrinter::HighResolution);
        QString error;
        ASSERT_TRUE(selectPrinter(printer, env.queue, &error)) << error.toStdString();
        // cupsreject makes the queue refuse jobs after selectPrinter has already accepted it.
        ASSERT_EQ(run(QStringLiteral("cupsreject"), {env.queue}).exitCode, 0);
        const bool printed = printPages(printer, report, {0, 1}, 1, true, {}, &error, nullptr, {}, qtEngineOnly);
        // The queue accepts jobs again before the expectations, so a failed check does not leave
        // it refusing.
        ASSERT_EQ(run(QStringLiteral("cupsaccept"), {env.queue}).exitCode, 0);
        EXPECT_FALSE(printed);
        // The message must carry the refusal text and the queue's name.
        EXPECT_TRUE(error.contains(QStringLiteral("nicht angenommen"))) << error.toStdString();
        EXPECT_TRUE(error.contains(env.queue)) << error.toStdString();
    }
    // The pause gives a stray job time to show up before the folder is checked for emptiness.
    QThread::msleep(1500);
    EXPECT_TRUE(QDir(env.outDir).entryList(QDir::Files).isEmpty());
}

TEST_F(Printing, DefaultPrinterWhenNameEmpty)
{
    QPrinter printer(QPrinter::HighResolution);
    QString error;
    // An empty name and "Default" both select the default printer, which is the test queue.
    ASSERT_TRUE(selectPrinter(printer, QString(), &error)) << error.toStdString();
    EXPECT_EQ(printer.printerName(), env.queue);
    ASSERT_TRUE(selectPrinter(printer, QStringLiteral("Default"), &error));
    EXPECT_EQ(printer.printerName(), env.queue);
}

TEST_F(Printing, UnknownPrinterPrintsNothing)
{
    QPrinter printer(QPrinter::HighResolution);
    QString error;
    // An unknown name fails and names the printer in the message, and no job may reach the queue
    // afterwards.
    EXPECT_FALSE(selectPrinter(printer, QStringLiteral("Kein Solcher Drucker"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Kein Solcher Drucker"))) << error.toStdString();
    QThread::msleep(1500);
    EXPECT_TRUE(QDir(env.outDir).entryList(QDir::Files).isEmpty());
}

} // namespace
