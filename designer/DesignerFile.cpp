// The designer window's files, preview, page set-up, settings and modal run.

#include "designer/DataTree.h"
#include "designer/DesignCanvas.h"
#include "designer/DesignerWindow.h"
#include "designer/PageSetupDialog.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "report/Report.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>

namespace tlp::designer {

// Replaces the document with a fresh template and no file path, then rebuilds data tree, page tabs
// and title. The menu action asks confirmDiscard before calling it.
void DesignerWindow::newTemplate()
{
    m_doc->setTemplate(DesignDocument::newTemplate(), QString());
    refreshData();
    refreshPages();
    refreshTitle();
}

bool DesignerWindow::openFile(const QString& path)
{
    QString error, warning;
    auto t = DesignDocument::loadForDesign(path, &error, &warning);
    // On a load failure the error is shown and the current document stays as it was. A warning
    // alone is shown but the file still opens.
    if (!t) {
        messages().messageBox(error, MsgDlgType::Error, MsgDlgButton::OK, 0);
        return false;
    }
    if (!warning.isEmpty())
        messages().messageBox(warning, MsgDlgType::Warning, MsgDlgButton::OK, 0);
    m_doc->setTemplate(t, path);
    // Later open and save dialogs start in this folder.
    m_folder = QFileInfo(path).absolutePath();
    refreshData();
    refreshPages();
    refreshTitle();
    return true;
}

bool DesignerWindow::save()
{
    // A template with no path yet goes through saveAs, so the user picks one.
    if (m_doc->filePath().isEmpty())
        return saveAs();
    return saveTo(m_doc->filePath());
}

bool DesignerWindow::saveAs()
{
    QString suggestion = m_doc->filePath();
    if (suggestion.isEmpty())
        suggestion =
            QDir(m_folder.isEmpty() ? QDir::currentPath() : m_folder).filePath(QStringLiteral("Neu.fr3"));
    // askSaveFileName is a replaceable callback. If it is unset or returns an empty path (cancel),
    // nothing is saved and false is returned.
    QString path = askSaveFileName ? askSaveFileName(suggestion) : QString();
    if (path.isEmpty())
        return false;
    // A name without a suffix gets .fr3, e.g. "Liste" becomes "Liste.fr3", while "a.txt" keeps its
    // own suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".fr3");
    return saveTo(path);
}

bool DesignerWindow::saveTo(const QString& path)
{
    QString error;
    if (!m_doc->save(path, &error)) {
        messages().messageBox(error, MsgDlgType::Error, MsgDlgButton::OK, 0);
        return false;
    }
    // The folder and title change only after a successful save.
    m_folder = QFileInfo(path).absolutePath();
    refreshTitle();
    statusBar()->showMessage(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

void DesignerWindow::showPreview()
{
    QString error;
    // The preview runs on a snapshot of the document, which becomes the report component's current
    // template before the run. A ReportError from the run is shown rather than passed on.
    auto snapshot = m_doc->snapshot(&error);
    if (!snapshot) {
        messages().messageBox(error, MsgDlgType::Error, MsgDlgButton::OK, 0);
        return;
    }
    m_report.setTemplate(snapshot, m_doc->filePath());
    try {
        m_report.ShowReport(true);
    } catch (const report::ReportError& e) {
        messages().messageBox(e.message(), MsgDlgType::Error, MsgDlgButton::OK, 0);
    }
}

void DesignerWindow::pageSetup()
{
    FrNode* page = m_canvas->page();
    if (!page)
        return;
    PageSetupDialog dlg(*page, this);
    if (dlg.exec() == QDialog::Accepted) {
        dlg.apply(*m_doc, page);
        // The fit is queued with a zero timer, so it runs after the current event handling has
        // finished.
        QTimer::singleShot(0, this, &DesignerWindow::fitPage);
    }
}

bool DesignerWindow::confirmDiscard()
{
    // Returns true when the document may be dropped: it is unmodified, the user chose No, or Yes
    // and the save succeeded. Cancel or a failed save gives false.
    if (!m_doc->isModified())
        return true;
    const int answer = messages().messageBox(tr("Die Vorlage wurde geändert. Änderungen speichern?"),
                                             MsgDlgType::Confirmation,
                                             MsgDlgButton::Yes | MsgDlgButton::No | MsgDlgButton::Cancel, 0);
    if (answer == mrYes)
        return save();
    return answer == mrNo;
}

QString DesignerWindow::settingsKey() const
{
    QString key = m_report.IniFile;
    // Leading backslashes are stripped, e.g. "\\Software\\X" becomes "Software\\X". An empty
    // IniFile falls back to the built-in default key.
    while (key.startsWith(u'\\'))
        key.remove(0, 1);
    return key.isEmpty() ? QStringLiteral("Software\\Talomir\\Report") : key;
}

void DesignerWindow::loadSettings()
{
    const RegistryKey key(settingsKey());
    const int w = key.readInteger(QStringLiteral("DesignerWidth"), 1200);
    const int h = key.readInteger(QStringLiteral("DesignerHeight"), 800);
    // Stored sizes are raised to at least 640x480 and capped at the primary screen's available
    // size. For example, a stored 3000x200 on a 1920x1040 screen gives 1920x480.
    QSize size(qMax(640, w), qMax(480, h));
    if (const QScreen* s = QApplication::primaryScreen())
        size = size.boundedTo(s->availableSize());
    resize(size);
    const int zoom = key.readInteger(QStringLiteral("DesignerZoom"), 0);
    // A zoom of 0 or below (the default) means fit the page on first show. Otherwise the value is
    // a percentage, e.g. 150 gives 1.5.
    m_fitOnShow = zoom <= 0;
    if (zoom > 0)
        setZoomFromUser(zoom / 100.0);
    const int grid = key.readInteger(QStringLiteral("DesignerGrid"), 10);
    // The grid is stored in tenths of a millimetre and clamped to 1..100, e.g. 25 gives 2.5 mm and
    // checks actRaster_25. A value with no menu entry, such as 7, checks nothing.
    m_canvas->setGridMm(qBound(1, grid, 100) / 10.0);
    if (QAction* a = action(QStringLiteral("actRaster_%1").arg(qBound(1, grid, 100))))
        a->setChecked(true);
    action(QStringLiteral("actRaster"))
        ->setChecked(key.readInteger(QStringLiteral("DesignerShowGrid"), 1) != 0);
    action(QStringLiteral("actFangen"))->setChecked(key.readInteger(QStringLiteral("DesignerSnap"), 1) != 0);
}

void DesignerWindow::saveSettings()
{
    RegistryKey key(settingsKey());
    key.writeInteger(QStringLiteral("DesignerWidth"), width());
    key.writeInteger(QStringLiteral("DesignerHeight"), height());
    // Zoom and grid are written as whole percent and tenths of a millimetre, the units
    // loadSettings reads back.
    key.writeInteger(QStringLiteral("DesignerZoom"), qRound(m_canvas->zoom() * 100));
    key.writeInteger(QStringLiteral("DesignerGrid"), qRound(m_canvas->gridMm() * 10));
    key.writeInteger(QStringLiteral("DesignerShowGrid"), m_canvas->showGrid() ? 1 : 0);
    key.writeInteger(QStringLiteral("DesignerSnap"), m_canvas->snapToGrid() ? 1 : 0);
}

void DesignerWindow::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The flag is cleared so the fit happens only on the first show. The fit is queued to run
    // after the show has been handled.
    if (m_fitOnShow) {
        m_fitOnShow = false;
        QTimer::singleShot(0, this, &DesignerWindow::fitPage);
    }
}

void DesignerWindow::closeEvent(QCloseEvent* e)
{
    // Cancel, or a failed save, keeps the window open.
    if (!confirmDiscard()) {
        e->ignore();
        return;
    }
    saveSettings();
    // The report component keeps what the designer shows, as its current template.
    QString error;
    // If the snapshot fails, the report component keeps whatever template it had.
    if (auto snapshot = m_doc->snapshot(&error))
        m_report.setTemplate(snapshot, m_doc->filePath());
    e->accept();
    // closed ends the event loop that exec is waiting in.
    Q_EMIT closed();
}

void DesignerWindow::exec()
{
    // Blocks in a local event loop until closeEvent accepts and emits closed. Application modality
    // keeps other windows from taking input meanwhile.
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    const auto connection = connect(this, &DesignerWindow::closed, &loop, &QEventLoop::quit);
    show();
    loop.exec();
    disconnect(connection);
}

} // namespace tlp::designer
