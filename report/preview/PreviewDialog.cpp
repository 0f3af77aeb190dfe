/*
 * Shows a report's prepared pages one at a time as a rendered image, with page navigation, zoom
 * steps, printing and export. A toolbar drives the actions: the navigation buttons go through
 * showPage and the zoom box goes through setZoom. Both clamp their value and call refresh, which
 * re-renders the current page into the label held by the scroll area. The zoom and window size are
 * read from the registry key chosen by settingsKey in the constructor and written back in done.
 * Printing and exporting go to the Report, and a ReportError from either is shown in an error
 * message box instead of leaving the dialog.
 */
#include "report/preview/PreviewDialog.h"

#include "platform/Messages.h"
#include "platform/Registry.h"
#include "report/Report.h"
#include "report/output/PageOutput.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tlp::report {

namespace {
// The zoom steps offered in the combo box, each stored as the item's data. The constructor's
// fallback index 2 is the 1.0 (100 %) entry.
const double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
}

PreviewDialog::PreviewDialog(Report& report, QWidget* parent)
    : QDialog(parent), m_report(report)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(tr("Vorschau"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);

    bar->addAction(tr("Drucken"), this, &PreviewDialog::printReport)
        ->setObjectName(QStringLiteral("actPrint"));
    auto* exportButton = new QToolButton(bar);
    exportButton->setObjectName(QStringLiteral("btnExport"));
    exportButton->setText(tr("Exportieren"));
    exportButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(exportButton);
    menu->addAction(tr("PDF-Datei ..."), this, [this] { exportReport(int(ExportFormat::Pdf)); });
    menu->addAction(tr("Excel-Arbeitsmappe (XLSX) ..."), this,
                    [this] { exportReport(int(ExportFormat::Xlsx)); });
    menu->addAction(tr("XML-Tabelle ..."), this, [this] { exportReport(int(ExportFormat::XmlSpreadsheet)); });
    menu->addAction(tr("PNG-Bilder ..."), this, [this] { exportReport(int(ExportFormat::Png)); });
    exportButton->setMenu(menu);
    bar->addWidget(exportButton);
    bar->addSeparator();
    // The navigation buttons pass raw indexes and rely on showPage to clamp them. For example, "<"
    // on the first page asks for -1 and stays on page 0.
    bar->addAction(QStringLiteral("|<"), this, [this] { showPage(0); })->setToolTip(tr("Erste Seite"));
    bar->addAction(QStringLiteral("<"), this, [this] { showPage(m_page - 1); })
        ->setToolTip(tr("Vorige Seite"));
    m_pageLabel = new QLabel(bar);
    bar->addWidget(m_pageLabel);
    bar->addAction(QStringLiteral(">"), this, [this] { showPage(m_page + 1); })
        ->setToolTip(tr("Nächste Seite"));
    bar->addAction(QStringLiteral(">|"), this, [this] { showPage(pageCount() - 1); })
        ->setToolTip(tr("Letzte Seite"));
    bar->addSeparator();
    m_zoomBox = new QComboBox(bar);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    // Each label is the factor in whole percent, so 0.75 is shown as "75 %".
    for (double z : kZooms)
        //: A zoom factor in percent.
        m_zoomBox->addItem(tr("%1 %").arg(qRound(z * 100)), z);
    bar->addWidget(m_zoomBox);
    bar->addSeparator();
    bar->addAction(tr("Schließen"), this, &QDialog::accept);

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageView = new QLabel;
    m_pageView->setObjectName(QStringLiteral("pageView"));
    m_scroll->setWidget(m_pageView);
    layout->addWidget(m_scroll, 1);

    const RegistryKey key(settingsKey());
    // The zoom is stored as an integer percent, so 150 is read as 1.5. A stored value outside 0.25
    // to 8, the range setZoom accepts, falls back to 100 %.
    m_zoom = key.readInteger(QStringLiteral("PreviewZoom"), 100) / 100.0;
    if (m_zoom < 0.25 || m_zoom > 8)
        m_zoom = 1.0;
    resize(key.readInteger(QStringLiteral("PreviewWidth"), 900), key.readInteger(QStringLiteral("PreviewHeight"), 700));
    // findData matches the item data exactly, so only a stored zoom equal to one of the steps
    // selects its entry. Any other zoom shows the 100 % entry.
    const int zi = m_zoomBox->findData(m_zoom);
    m_zoomBox->setCurrentIndex(zi >= 0 ? zi : 2);
    // The signal is connected only after the initial selection, so choosing the index does not
    // call setZoom and render before the explicit refresh below.
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int i) { setZoom(m_zoomBox->itemData(i).toDouble()); });
    refresh();
}

PreviewDialog::~PreviewDialog() = default;

int PreviewDialog::pageCount() const
{
    return int(m_report.prepared().pages.size());
}

QString PreviewDialog::settingsKey() const
{
    QString key = m_report.IniFile;
    // Leading backslashes are removed, so "\\Software\\X" becomes "Software\\X". A name made only
    // of backslashes becomes empty and takes the fixed default key.
    while (key.startsWith(u'\\'))
        key.remove(0, 1);
    return key.isEmpty() ? QStringLiteral("Software\\Talomir\\Report") : key;
}

void PreviewDialog::showPage(int index)
{
    // The upper bound is never below 0, so an empty report keeps page 0. With 5 pages, index 7
    // gives 4 and -1 gives 0.
    m_page = qBound(0, index, qMax(0, pageCount() - 1));
    refresh();
}

void PreviewDialog::setZoom(double zoom)
{
    m_zoom = qBound(0.25, zoom, 8.0);
    refresh();
}

void PreviewDialog::refresh()
{
    const int n = pageCount();
    m_pageLabel->setText(n ? tr(" Seite %1 von %2 ").arg(m_page + 1).arg(n) : tr(" Keine Seiten "));
    // With no pages, the view is cleared and no page is rendered, so renderPageImage is never
    // asked for page 0 of an empty list.
    if (!n) {
        m_pageView->clear();
        return;
    }
    // The image is rendered at physical pixel density. For example, 96 logical dpi at zoom 1.5 and
    // a pixel ratio of 2 gives 288 dpi. Marking the pixmap with the same ratio then shows it at
    // 1.5 times its natural size, sharp on high-DPI screens.
    const double dpi = logicalDpiX() * m_zoom * devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(renderPageImage(m_report.prepared(), m_page, dpi));
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    m_pageView->setPixmap(pixmap);
    // Resizes the label to the new pixmap so the scroll area's scroll range follows the zoom.
    m_pageView->adjustSize();
}

void PreviewDialog::printReport()
{
    try {
        m_report.Print();
    } catch (const ReportError& e) {
        messages().messageBox(e.message(), MsgDlgType::Error, MsgDlgButton::OK, 0);
    }
}

QString PreviewDialog::proposedExportPath(const QString& templateFile, ExportFormat format)
{
    // completeBaseName drops only the last suffix, so "a.b.c" gives "a.b". A name without a base
    // gives "Export".
    QString name = QFileInfo(templateFile).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("Export");
    // Every format other than Pdf and Xlsx gets ".xml".
    const QString extension = format == ExportFormat::Pdf    ? QStringLiteral(".pdf")
                              : format == ExportFormat::Xlsx ? QStringLiteral(".xlsx")
                                                             : QStringLiteral(".xml");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name + extension);
}

void PreviewDialog::exportReport(int format)
{
    const auto f = ExportFormat(format);
    QString path;
    // PNG export writes images, so the user picks a folder rather than a file.
    if (f == ExportFormat::Png) {
        path = QFileDialog::getExistingDirectory(this, tr("Verzeichnis für die Bilder"));
    } else {
        const QString filter = f == ExportFormat::Pdf    ? tr("PDF-Datei (*.pdf)")
                               : f == ExportFormat::Xlsx ? tr("Excel-Arbeitsmappe (*.xlsx)")
                                                         : tr("XML-Tabelle (*.xml)");
        // An existing file is replaced without asking, as the export filters are set up to.
        path =
            QFileDialog::getSaveFileName(this, tr("Exportieren"), proposedExportPath(m_report.fileName(), f),
                                         filter, nullptr, QFileDialog::DontConfirmOverwrite);
    }
    // An empty path means the chooser was cancelled, and nothing is exported.
    if (path.isEmpty())
        return;
    try {
        m_report.exportTo(f, path);
    } catch (const ReportError& e) {
        messages().messageBox(e.message(), MsgDlgType::Error, MsgDlgButton::OK, 0);
    }
}

void PreviewDialog::done(int result)
{
    RegistryKey key(settingsKey());
    key.writeInteger(QStringLiteral("PreviewZoom"), qRound(m_zoom * 100));
    key.writeInteger(QStringLiteral("PreviewWidth"), width());
    key.writeInteger(QStringLiteral("PreviewHeight"), height());
    QDialog::done(result);
}

} // namespace tlp::report
