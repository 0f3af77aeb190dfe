// The report component in another language: the preview window and the
// messages of loading and printing come from the English catalogue, and what
// the preview keys on (the zoom factor of a combo entry) does not depend on
// the shown text.

#include "RenderFixture.h"

#include "app/Localization.h"
#include "report/Report.h"
#include "report/ReportUi.h"
#include "report/data/TableDataSet.h"
#include "report/preview/PreviewDialog.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

// The catalogues are a resource of the static library; this pulls it in.
static void initTranslationResource()
{
    // Q_INIT_RESOURCE must be used outside any namespace, hence this free function at global
    // scope.
    Q_INIT_RESOURCE(translations);
}

using namespace tlp;
using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// Three rows give three pages. The template names a printer the tests expect to be absent, so
// loading it leaves a note.
const char kThreePages[] = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9.3" PrintOptions.Printer="Etikettendrucker Lager 3">
  <Datasets><item DataSetName="Daten"/></Datasets>
  <TfrxReportPage Name="Page1" PaperWidth="60" PaperHeight="40" LeftMargin="0" RightMargin="0" TopMargin="0" BottomMargin="0">
    <TfrxMasterData Name="M" Height="151,181102362205" Left="0" Top="0" Width="226,771653543307" DataSetName="Daten" RowCount="0">
      <TfrxMemoView Name="m" Left="0" Top="0" Width="200" Height="30" Text="[Daten.&#34;N&#34;]"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>)";

// Returns the path even if the file could not be written, so such a failure shows up as a load
// error in the test.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

// Returns the message of a ReportError thrown by the action, or an empty string when none is
// thrown. Other exceptions pass through.
QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ReportError& e) {
        return e.message();
    }
    return {};
}

class ReportInEnglish : public ::testing::Test
{
  protected:
    // HOME and XDG_CONFIG_HOME point into the temporary folder before the application starts, so
    // settings the localizer or the preview write land there. The catalogue resource is loaded
    // before the switch to English, which needs it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        qputenv("HOME", dir.path().toUtf8());
        ensureApplication();
        initTranslationResource();
        ASSERT_TRUE(Localizer::instance().initialise());
        ASSERT_TRUE(Localizer::instance().SwitchToExt(QStringLiteral("ENU")));
    }
    // Switching back to NTV leaves the next test in the native language.
    void TearDown() override { Localizer::instance().SwitchToExt(QStringLiteral("NTV")); }

    QTemporaryDir dir;
};

TEST_F(ReportInEnglish, PreviewShowsEnglishAndZoomsByTheEntrysFactor)
{
    TableDataSet data(QStringLiteral("Daten"), {QStringLiteral("N")},
                      {{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}});
    Report report;
    report.IniFile = QStringLiteral("\\Software\\Talomir\\VorschauEnglisch");
    report.addDataSet(&data);
    ASSERT_TRUE(report.LoadFromFile(writeFile(dir, QStringLiteral("p.fr3"), kThreePages)));
    ASSERT_TRUE(report.PrepareReport());

    PreviewDialog dialog(report);
    // Title, page label and export menu must all come from the English catalogue. The page label
    // keeps a space on each side and counts the three prepared pages.
    EXPECT_EQ(dialog.windowTitle(), "Preview");
    QStringList labels;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(" Page 1 of 3 ")) << labels.join('|').toStdString();

    auto* exportButton = dialog.findChild<QToolButton*>(QStringLiteral("btnExport"));
    ASSERT_TRUE(exportButton && exportButton->menu());
    EXPECT_EQ(exportButton->text(), "Export");
    QStringList exports;
    for (QAction* a : exportButton->menu()->actions())
        exports << a->text();
    EXPECT_EQ(exports, QStringList({"PDF file ...", "Excel workbook (XLSX) ...", "XML spreadsheet ...",
                                    "PNG images ..."}));

    auto* zoom = dialog.findChild<QComboBox*>(QStringLiteral("cboZoom"));
    ASSERT_TRUE(zoom);
    // The entry is found by its English text "200%". The German window shows "200 %" for the same
    // factor, so only the number can carry the zoom from one window to the next.
    const int at200 = zoom->findText(QStringLiteral("200%"));
    ASSERT_GE(at200, 0);
    zoom->setCurrentIndex(at200);
    EXPECT_DOUBLE_EQ(dialog.zoom(), 2.0);
    // The first window is closed before the language changes back, and the German window is then
    // opened over the same report.
    dialog.accept();

    // The zoom is kept as a number: the German window opens at the same zoom.
    Localizer::instance().SwitchToExt(QStringLiteral("NTV"));
    PreviewDialog german(report);
    EXPECT_EQ(german.windowTitle(), "Vorschau");
    EXPECT_DOUBLE_EQ(german.zoom(), 2.0);
    EXPECT_EQ(german.findChild<QComboBox*>(QStringLiteral("cboZoom"))->currentText(), "200 %");
    german.reject();
}

TEST_F(ReportInEnglish, MessagesOfLoadingAndPrintingAreEnglish)
{
    TableDataSet data(QStringLiteral("Daten"), {QStringLiteral("N")},
                      {{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}});
    Report report;
    report.addDataSet(&data);

    const QString missing = dir.filePath(QStringLiteral("fehlt.fr3"));
    // The catalogue's sentence must carry the full path of the missing file.
    EXPECT_EQ(errorOf([&] { report.LoadFromFile(missing, true); }),
              QStringLiteral("The file %1 was not found.").arg(missing));

    // The position of a reader error and the error itself.
    const QString broken = writeFile(dir, QStringLiteral("kaputt.fr3"), "<TfrxReport>\n<x></TfrxReport>");
    const QString readError = errorOf([&] { report.LoadFromFile(broken); });
    EXPECT_TRUE(readError.startsWith(QStringLiteral("Template \"%1\", line 2, column").arg(broken)))
        << readError.toStdString();
    EXPECT_TRUE(readError.endsWith(QStringLiteral("end tag \"TfrxReport\" does not match element \"x\"")))
        << readError.toStdString();

    // The template's printer is not here: a note; a bad page selection: an error.
    ASSERT_TRUE(report.LoadFromFile(writeFile(dir, QStringLiteral("p.fr3"), kThreePages)));
    // The absent printer of the template becomes a note on loading, not an error.
    EXPECT_TRUE(report.notes().contains(QStringLiteral("The template's printer \"Etikettendrucker Lager 3\" "
                                                       "is not installed; the default printer is used.")))
        << report.notes().join('|').toStdString();
    ASSERT_TRUE(report.PrepareReport());
    // "3-1" fails as a range whose end is below its start, and "7" as a page past the three
    // prepared ones. Both messages must name the selection.
    report.PrintOptions.PageNumbers = QStringLiteral("3-1");
    EXPECT_EQ(errorOf([&] { report.Print(); }),
              "Invalid page selection \"3-1\": in the range \"3-1\" the end is less than the start");
    report.PrintOptions.PageNumbers = QStringLiteral("7");
    EXPECT_EQ(errorOf([&] { report.Print(); }),
              "Invalid page selection \"7\": the report has only 3 pages");
}

TEST_F(ReportInEnglish, ProgressOfALongPreparationIsEnglish)
{
    // Asks the real Qt interface for a progress window and finds it among the top-level widgets by
    // its object name. update(4) must return true, meaning go on, and show "page 5", so the label
    // counts pages from one. The only button must read Cancel.
    std::unique_ptr<PreparationProgress> progress = qtReportUi().startProgress(QStringLiteral("Report"));
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->update(4));
    QProgressDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("dlgPrepareProgress"))
            dialog = qobject_cast<QProgressDialog*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->labelText(), "Creating page 5 ...");
    QStringList buttons;
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        buttons << b->text();
    EXPECT_EQ(buttons, QStringList{"Cancel"});
}

} // namespace
