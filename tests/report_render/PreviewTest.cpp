// The preview window, shown offscreen: page navigation, zoom and the
// settings it keeps under the report's settings key.

#include "RenderFixture.h"

#include "report/Report.h"
#include "report/data/TableDataSet.h"
#include "report/preview/PreviewDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// The proposed path is the template's base name with the format's suffix, in the documents folder:
// only the last suffix is replaced ("Liste.v2.fr3" gives "Liste.v2.xlsx"), and an empty template
// name gives "Export".
TEST(Preview, ExportProposesTheTemplateNameInTheDocumentsFolder)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const struct
    {
        QString templateFile;
        ExportFormat format;
        QString proposed;
    } cases[] = {
        {"/vorlagen/Artikel-Etikett 62x29.fr3", ExportFormat::Pdf, "Artikel-Etikett 62x29.pdf"},
        {"/vorlagen/Liste.v2.fr3", ExportFormat::Xlsx, "Liste.v2.xlsx"},
        {"Liste.fr3", ExportFormat::XmlSpreadsheet, "Liste.xml"},
        {"", ExportFormat::Pdf, "Export.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreviewDialog::proposedExportPath(c.templateFile, c.format), documents.filePath(c.proposed))
            << c.templateFile.toStdString();
}

// Loads a template with one master band over a three-row dataset, giving three pages, then checks
// page clamping, zoom scaling, and that the zoom set in one dialog is where the next dialog
// starts.
TEST(Preview, NavigatesZoomsAndRemembersZoom)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Settings go to a private folder.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    ensureApplication();

    const QString path = dir.filePath(QStringLiteral("p.fr3"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The band is as tall as the 40 mm page (151.18 units, with the template's decimal comma), so
    // each of the three data rows gets its own page.
    f.write(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9.3">
  <Datasets><item DataSetName="Daten"/></Datasets>
  <TfrxReportPage Name="Page1" PaperWidth="60" PaperHeight="40" LeftMargin="0" RightMargin="0" TopMargin="0" BottomMargin="0">
    <TfrxMasterData Name="M" Height="151,181102362205" Left="0" Top="0" Width="226,771653543307" DataSetName="Daten" RowCount="0">
      <TfrxMemoView Name="m" Left="0" Top="0" Width="200" Height="30" Text="[Daten.&#34;N&#34;]"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>)");
    f.close();
    // Three rows, a, b and c, in column N.
    TableDataSet data(QStringLiteral("Daten"), {QStringLiteral("N")}, {{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}});
    Report report;
    // IniFile names the settings key under which the preview keeps its settings.
    report.IniFile = QStringLiteral("\\Software\\Talomir\\VorschauTest");
    report.addDataSet(&data);
    ASSERT_TRUE(report.LoadFromFile(path));
    ASSERT_TRUE(report.PrepareReport());

    PreviewDialog dialog(report);
    EXPECT_EQ(dialog.pageCount(), 3);
    auto* view = dialog.findChild<QLabel*>(QStringLiteral("pageView"));
    ASSERT_TRUE(view);
    // Size of the rendered page at the starting zoom, the baseline for the doubled zoom.
    const QSize at100 = view->pixmap().size();
    // The 60 x 40 mm paper is wider than it is tall.
    EXPECT_GT(at100.width(), at100.height());   // a landscape label
    // Page indices are clamped: 5 goes to the last page, index 2, and -1 to the first.
    dialog.showPage(5);
    EXPECT_EQ(dialog.currentPage(), 2);
    dialog.showPage(-1);
    EXPECT_EQ(dialog.currentPage(), 0);
    dialog.setZoom(2.0);
    // Doubling the zoom doubles the pixmap width, within 2 pixels of rounding.
    EXPECT_NEAR(view->pixmap().width(), at100.width() * 2, 2);
    // The zoom must outlast closing with accept: the next dialog on the same report starts at 2.0.
    dialog.accept();

    PreviewDialog again(report);
    EXPECT_DOUBLE_EQ(again.zoom(), 2.0);
    again.reject();
}

// Exporting to a file that already exists must overwrite it without showing a message box.
TEST(Preview, ExportReplacesAnExistingFileWithoutAsking)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    ensureApplication();

    const QString path = dir.filePath(QStringLiteral("e.fr3"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9.3">
  <TfrxReportPage Name="Page1" PaperWidth="60" PaperHeight="40" LeftMargin="0" RightMargin="0" TopMargin="0" BottomMargin="0">
    <TfrxReportTitle Name="T" Height="30" Left="0" Top="0" Width="226,771653543307">
      <TfrxMemoView Name="m" Left="0" Top="0" Width="200" Height="30" Text="Neu"/>
    </TfrxReportTitle>
  </TfrxReportPage>
</TfrxReport>)");
    f.close();
    Report report;
    ASSERT_TRUE(report.LoadFromFile(path));
    ASSERT_TRUE(report.PrepareReport());

    const QString target = dir.filePath(QStringLiteral("vorhanden.pdf"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();

    PreviewDialog dialog(report);
    QAction* pdf = nullptr;
    // The PDF export action is found by its menu text.
    for (QAction* a : dialog.findChildren<QAction*>())
        if (a->text() == QStringLiteral("PDF-Datei ..."))
            pdf = a;
    ASSERT_TRUE(pdf);

    // Answers the file dialog once; any overwrite question is noted and declined.
    bool answered = false;
    bool asked = false;
    // The timer fires inside the modal loop that the export's file dialog runs, since trigger only
    // returns when the export is done.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked = true;
            box->reject();
        } else if (auto* fd = qobject_cast<QFileDialog*>(modal)) {
            // A second file dialog is rejected so that a repeated prompt cannot hang the test.
            if (answered) {
                fd->reject();
                return;
            }
            answered = true;
            // fileNameEdit is the name field of Qt's own file dialog; when it is not found, the
            // dialog is accepted unchanged.
            auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name)
                name->setText(target);
            // Queued: an overwrite question would otherwise block this timer.
            QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
        }
    });
    poll.start(20);
    pdf->trigger();
    // trigger has returned, so the export is over and polling can stop.
    poll.stop();

    EXPECT_TRUE(answered);
    EXPECT_FALSE(asked);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The old three-byte content must have been replaced by a PDF, which starts with %PDF; on
    // failure the folder listing is printed.
    EXPECT_TRUE(written.readAll().startsWith("%PDF")) << QDir(dir.path()).entryList().join(",").toStdString();
}

} // namespace
