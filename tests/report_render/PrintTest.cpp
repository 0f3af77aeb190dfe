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

class Printing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env = cupsTestServer();
        ASSERT_TRUE(env.valid()) << "TLP_CUPS_DIR does not name a running test CUPS server";
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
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
        QElapsedTimer t;
        t.start();
        QString file;
        qint64 lastSize = -1;
        int stable = 0;
        while (t.elapsed() < 60000) {
            const QStringList files = QDir(env.outDir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            if (!files.isEmpty()) {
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
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf, prefix});
        QStringList out;
        QStringList images = QDir(dir.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
        for (const QString& img : images) {
            const QStringList found = zbarDecode(dir.filePath(img));
            out.append(found.isEmpty() ? QStringLiteral("?") : found.first());
            QFile::remove(dir.filePath(img));
        }
        return out;
    }

    QStringList print(const QList<int>& pages, int copies, bool collate, QList<QPair<int, int>>* sent = nullptr)
    {
        QPrinter printer(QPrinter::HighResolution);
        QString error;
        EXPECT_TRUE(selectPrinter(printer, env.queue, &error)) << error.toStdString();
        EXPECT_TRUE(printPages(printer, report, pages, copies, collate,
                               [&](int page, int copy) {
                                   if (sent)
                                       sent->append({page, copy});
                               },
                               &error))
            << error.toStdString();
        const QString job = waitForJob();
        EXPECT_FALSE(job.isEmpty()) << "no job file in " << env.outDir.toStdString();
        return job.isEmpty() ? QStringList() : pagesOf(job);
    }

    CupsTestServer env;
    QTemporaryDir dir;
    TemplateBuilder builder;
    const FrNode* code = nullptr;
    PreparedReport report;
};

TEST_F(Printing, SelectedPagesOnly)
{
    QList<QPair<int, int>> sent;
    EXPECT_EQ(print({1, 3}, 1, true, &sent), (QStringList{"SEITE-2", "SEITE-4"}));
    EXPECT_EQ(sent, (QList<QPair<int, int>>{{2, 1}, {4, 1}}));
}

TEST_F(Printing, CollatedCopies)
{
    EXPECT_EQ(print({0, 1}, 2, true), (QStringList{"SEITE-1", "SEITE-2", "SEITE-1", "SEITE-2"}));
}

TEST_F(Printing, UncollatedCopies)
{
    EXPECT_EQ(print({0, 1, 2}, 2, false),
              (QStringList{"SEITE-1", "SEITE-1", "SEITE-2", "SEITE-2", "SEITE-3", "SEITE-3"}));
}

TEST_F(Printing, DefaultPrinterWhenNameEmpty)
{
    QPrinter printer(QPrinter::HighResolution);
    QString error;
    ASSERT_TRUE(selectPrinter(printer, QString(), &error)) << error.toStdString();
    EXPECT_EQ(printer.printerName(), env.queue);
    ASSERT_TRUE(selectPrinter(printer, QStringLiteral("Default"), &error));
    EXPECT_EQ(printer.printerName(), env.queue);
}

TEST_F(Printing, UnknownPrinterPrintsNothing)
{
    QPrinter printer(QPrinter::HighResolution);
    QString error;
    EXPECT_FALSE(selectPrinter(printer, QStringLiteral("Kein Solcher Drucker"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Kein Solcher Drucker"))) << error.toStdString();
    QThread::msleep(1500);
    EXPECT_TRUE(QDir(env.outDir).entryList(QDir::Files).isEmpty());
}

} // namespace
