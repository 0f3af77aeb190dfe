// The report component: loading, preparing over data sets, the modal seam,
// print options on a private CUPS queue, exports.

#include "RenderFixture.h"

#include "report/Report.h"
#include "report/ReportUi.h"
#include "report/data/TableDataSet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QThread>
#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// One page per row: a full-page band with the row's number as text and bar code.
const char* kTemplate = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9.3" PrintOptions.Printer="Default" ReportOptions.Name="Test" ScriptLanguage="PascalScript" ScriptText.Text="begin&#13;&#10;end.">
  <Datasets><item DataSetName="Einzelartikel"/></Datasets>
  <TfrxReportPage Name="Page1" PaperWidth="100" PaperHeight="60" PaperSize="256" LeftMargin="0" RightMargin="0" TopMargin="0" BottomMargin="0">
    <TfrxMasterData Name="MasterData1" Height="226,771653543307" Left="0" Top="18,89765" Width="377,952755905512" DataSetName="Einzelartikel" RowCount="0">
      <TfrxMemoView Name="memNr" Left="7,55906" Top="3,77953" Width="300" Height="22" Text="Seite [Einzelartikel.&#34;Nr&#34;] Kisten [AnzahlKisten]"/>
      <TfrxBarCodeView Name="BarCode1" Left="7,55906" Top="60" Width="340" Height="110" BarType="bcCode128" Expression="'SEITE-' + &#60;Einzelartikel.&#34;Nr&#34;&#62;" Zoom="2" Text="1"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>
)";

// Stands in for every window the report opens. It records the page count of each preview, counts
// print dialogs and designer calls, and answers the dialog and the progress from fields the test
// sets beforehand.
class FakeUi : public ReportUi
{
public:
    void showPreview(Report& report) override { previewPages.append(int(report.prepared().pages.size())); }
    // A refused dialog makes Print give up. An accepted one only replaces the page selection, and
    // the other options stay as the test set them.
    bool printDialog(QPrinter&, PrintOptionsData& options, int pageCount) override
    {
        ++dialogs;
        if (!acceptDialog)
            return false;
        options.PageNumbers = dialogPages;
        return true;
    }
    class Progress : public PreparationProgress
    {
    public:
        explicit Progress(FakeUi* ui) : m_ui(ui) {}
        // Preparation goes on while this returns true, so setting cancelPreparation stops it at
        // the next update.
        bool update(int) override { return !m_ui->cancelPreparation; }

    private:
        FakeUi* m_ui;
    };
    std::unique_ptr<PreparationProgress> startProgress(const QString&) override
    {
        // The progress keeps a pointer back to this interface and must not outlive it.
        return std::make_unique<Progress>(this);
    }
    void designReport(Report&) override { ++designs; }

    QList<int> previewPages;
    int dialogs = 0;
    bool acceptDialog = true;
    QString dialogPages;
    bool cancelPreparation = false;
    int designs = 0;
};

class ReportComponent : public ::testing::Test
{
protected:
    // cupsTestServer runs first so the CUPS server setting is in the environment before the
    // application starts. The template is then written to the temporary folder. A data set with
    // rows "1" to "4" is added, and OnGetValue answers AnzahlKisten with 7 whatever its case.
    void SetUp() override
    {
        cups = cupsTestServer();
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
        // The report reaches its windows through this global hook. TearDown sets it back to null
        // so no later test uses this fixture's FakeUi after it is destroyed.
        setReportUi(&ui);
        templatePath = dir.filePath(QStringLiteral("Etikett.fr3"));
        QFile f(templatePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTemplate);
        f.close();
        QList<QVariantList> rows;
        for (int i = 1; i <= 4; ++i)
            rows.append({QString::number(i)});
        // One column Nr with four rows gives four pages, because the template's band fills the
        // page once per row.
        data = std::make_unique<TableDataSet>(QStringLiteral("Einzelartikel"), QStringList{QStringLiteral("Nr")}, rows);
        report.addDataSet(data.get());
        report.OnGetValue = [](const QString& name, QVariant& value) {
            if (name.compare(QStringLiteral("AnzahlKisten"), Qt::CaseInsensitive) == 0)
                value = 7;
        };
    }
    void TearDown() override { setReportUi(nullptr); }

    CupsTestServer cups;
    QTemporaryDir dir;
    FakeUi ui;
    QString templatePath;
    std::unique_ptr<TableDataSet> data;
    // Members are destroyed in reverse order, so the report goes before the data set it was given
    // and before the FakeUi.
    Report report;
};

// A failed load must leave the report empty with default print options, so preparing gives no
// pages and Print returns false. With the second argument true, the missing file throws instead. A
// malformed file throws with its file name in the message.
TEST_F(ReportComponent, LoadFromFileEmptiesAndToleratesMissingFiles)
{
    ASSERT_TRUE(report.LoadFromFile(templatePath));
    report.PrintOptions.Copies = 3;
    EXPECT_FALSE(report.LoadFromFile(dir.filePath(QStringLiteral("fehlt.fr3"))));
    EXPECT_TRUE(report.isEmpty());
    EXPECT_EQ(report.PrintOptions.Copies, 1);   // print options back to the defaults
    ASSERT_TRUE(report.PrepareReport());
    EXPECT_TRUE(report.prepared().pages.isEmpty());
    EXPECT_FALSE(report.Print());               // nothing to print
    EXPECT_THROW(report.LoadFromFile(dir.filePath(QStringLiteral("fehlt.fr3")), true), ReportError);

    const QString broken = dir.filePath(QStringLiteral("kaputt.fr3"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><TfrxReport><TfrxReportPage");
    f.close();
    try {
        report.LoadFromFile(broken);
        FAIL() << "no error for a broken template";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("kaputt.fr3"))) << e.message().toStdString();
    }
}

TEST_F(ReportComponent, PreparesOverEnabledDataSetsWithHostVariables)
{
    ASSERT_TRUE(report.LoadFromFile(templatePath));
    ASSERT_TRUE(report.PrepareReport());
    // Page index 2 comes from the third row, so the memo text "Seite [Einzelartikel."Nr"] Kisten
    // [AnzahlKisten]" becomes "Seite 3 Kisten 7", with 7 from the host callback.
    ASSERT_EQ(report.prepared().pages.size(), 4);
    bool found = false;
    for (const PreparedItem& it : report.prepared().pages.at(2).items)
        found = found || it.text == QStringLiteral("Seite 3 Kisten 7");
    EXPECT_TRUE(found);

    // The set is disabled under a lower-case name and queried with another case, so names compare
    // without case. Without its data, the band no longer gives one page per row.
    report.setDataSetEnabled(QStringLiteral("einzelartikel"), false);
    EXPECT_FALSE(report.isDataSetEnabled(QStringLiteral("Einzelartikel")));
    ASSERT_TRUE(report.PrepareReport());
    EXPECT_LT(report.prepared().pages.size(), 4);
}

TEST_F(ReportComponent, SeamsForPreviewProgressAndDesigner)
{
    ASSERT_TRUE(report.LoadFromFile(templatePath));
    // ShowReport prepares and hands the report to the preview, which records the four pages.
    report.ShowReport();
    EXPECT_EQ(ui.previewPages, QList<int>{4});

    // With cancellation requested, preparing 1000 rows fails. The second ShowReport then must not
    // reach the preview, so the list keeps its one entry.
    ui.cancelPreparation = true;
    data->setRows({});
    QList<QVariantList> many;
    for (int i = 0; i < 1000; ++i)
        many.append({QString::number(i)});
    data->setRows(many);
    EXPECT_FALSE(report.PrepareReport());
    report.ShowReport();
    EXPECT_EQ(ui.previewPages.size(), 1);   // a cancelled preparation shows nothing

    // The designer goes through the same interface; only that it was called once is checked.
    report.DesignReport();
    EXPECT_EQ(ui.designs, 1);
}

TEST_F(ReportComponent, ExportsWriteFiles)
{
    ASSERT_TRUE(report.LoadFromFile(templatePath));
    // pdftotext must find the last page's text in the PDF. The PNG export writes one file per page
    // into the named folder, four here. A target path whose folders do not exist must throw.
    report.exportTo(ExportFormat::Pdf, dir.filePath(QStringLiteral("a.pdf")));
    const ProcessResult text = run(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("a.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Seite 4 Kisten 7")));
    report.exportTo(ExportFormat::Png, dir.filePath(QStringLiteral("png")), 150);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("png"))).entryList(QDir::Files).size(), 4);
    EXPECT_THROW(report.exportTo(ExportFormat::XmlSpreadsheet, dir.filePath(QStringLiteral("nix/da/a.xml"))), ReportError);
}

// The printer does not exist, so the throw for the reversed range "3-1" shows the selection is
// checked before the printer is looked up. With the valid "1", the error must come from the
// printer and name it.
TEST_F(ReportComponent, PageNumbersAreValidatedBeforeAnythingIsPrinted)
{
    ASSERT_TRUE(report.LoadFromFile(templatePath));
    report.PrintOptions.ShowDialog = false;
    report.PrintOptions.Printer = QStringLiteral("Kein Solcher Drucker");
    report.PrintOptions.PageNumbers = QStringLiteral("3-1");
    EXPECT_THROW(report.Print(), ReportError);
    report.PrintOptions.PageNumbers = QStringLiteral("1");
    try {
        report.Print();
        FAIL() << "printed to a printer that does not exist";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Kein Solcher Drucker")));
    }
}

// Printing through the private CUPS queue (only when the fixture runs).
class ReportPrinting : public ReportComponent
{
protected:
    // Skips when no test CUPS server was set up. Otherwise it empties the queue's output folder so
    // printedPages sees only this test's job, then loads the template and sends it to the test
    // queue.
    void SetUp() override
    {
        ReportComponent::SetUp();
        if (!cups.valid())
            GTEST_SKIP() << "no test CUPS server (TLP_CUPS_DIR)";
        queue = cups.queue;
        outDir = cups.outDir;
        for (const QString& file : QDir(outDir).entryList(QDir::Files))
            QFile::remove(QDir(outDir).filePath(file));
        ASSERT_TRUE(report.LoadFromFile(templatePath));
        report.PrintOptions.Printer = queue;
    }
    // Waits up to 60 s, polling every 200 ms, for the first PDF in the output folder to keep the
    // same non-zero size for three polls. It then renders it with pdftoppm at 150 dpi into the
    // temporary folder and returns the first code zbarimg reads on each page image, or "?" where
    // it reads none. It returns an empty list when the file never settles.
    QStringList printedPages()
    {
        QElapsedTimer t;
        t.start();
        qint64 last = -1;
        int stable = 0;
        QString file;
        while (t.elapsed() < 60000 && stable < 3) {
            const QStringList files = QDir(outDir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            if (!files.isEmpty()) {
                file = QDir(outDir).filePath(files.first());
                const qint64 size = QFileInfo(file).size();
                // Any change of size resets the count, so a file still being written is not read
                // early.
                stable = size > 0 && size == last ? stable + 1 : 0;
                last = size;
            }
            QThread::msleep(200);
        }
        if (stable < 3)
            return {};
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), file, dir.filePath(QStringLiteral("p"))});
        QStringList out;
        for (const QString& img : QDir(dir.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name)) {
            const QStringList found = zbarDecode(dir.filePath(img));
            out.append(found.isEmpty() ? QStringLiteral("?") : found.first());
        }
        return out;
    }
    QString queue;
    QString outDir;
};

// Copies 0 must still print each selected page once. Pages 2 and 4 must come out as SEITE-2 and
// SEITE-4, and OnPrintPage must report each with copy number 1.
TEST_F(ReportPrinting, CopiesBelowOneAndPageNumbers)
{
    report.PrintOptions.ShowDialog = false;
    report.PrintOptions.Copies = 0;
    report.PrintOptions.PageNumbers = QStringLiteral("2,4");
    QList<QPair<int, int>> sent;
    report.OnPrintPage = [&](int page, int copy) { sent.append({page, copy}); };
    ASSERT_TRUE(report.Print());
    EXPECT_EQ(printedPages(), (QStringList{"SEITE-2", "SEITE-4"}));
    EXPECT_EQ(sent, (QList<QPair<int, int>>{{2, 1}, {4, 1}}));
}

// A cancelled dialog makes Print return false after one dialog. An accepted one overrides the page
// selection with "3", so two uncollated copies give page 3 twice.
TEST_F(ReportPrinting, PrintDialogCanChangeOrCancel)
{
    report.PrintOptions.ShowDialog = true;
    ui.acceptDialog = false;
    EXPECT_FALSE(report.Print());
    EXPECT_EQ(ui.dialogs, 1);
    ui.acceptDialog = true;
    ui.dialogPages = QStringLiteral("3");
    report.PrintOptions.Copies = 2;
    report.PrintOptions.Collate = false;
    ASSERT_TRUE(report.Print());
    EXPECT_EQ(printedPages(), (QStringList{"SEITE-3", "SEITE-3"}));
}

} // namespace
