/*
 * Wires printer calibration and the label start position into report runs. offerPrinterSettings
 * puts a context-menu action on the printer chooser that opens editPrinterSettings, which stores
 * per-printer values in the user file. applyPrinterSettings copies those stored values into
 * frxReport1's print options. chooseStartPosition sets frxReport1.SkipLabels from a dialog before
 * a sheet is printed and remembers the chosen position per template.
 */
#include "labels/PrinterSettings.h"
#include "labels/ReportMachinery.h"
#include "labels/RunContext.h"
#include "platform/Messages.h"
#include "report/Engine.h"
#include "report/prepare/LabelSheet.h"
#include "ui/DialogSeam.h"
#include "ui/PrinterSettingsDialog.h"
#include "ui/StartPositionDialog.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>

namespace tlp {

void ReportMachinery::offerPrinterSettings(const ChooserSet& set)
{
    // The list is preferred over the combo when both exist; the action and its menu go on
    // whichever is chosen.
    QWidget* chooser = set.printerList ? static_cast<QWidget*>(set.printerList) : set.printerCombo;
    // The named action marks a chooser that already has the entry, so calling this again adds no
    // second menu entry.
    if (!chooser || chooser->findChild<QAction*>(QStringLiteral("actDruckerEinstellungen")))
        return;
    auto* action = new QAction(tr("Druckereinstellungen..."), chooser);
    action->setObjectName(QStringLiteral("actDruckerEinstellungen"));
    chooser->addAction(action);
    // With this policy a right click shows the widget's own actions, here the one entry.
    chooser->setContextMenuPolicy(Qt::ActionsContextMenu);
    // An existing tooltip is kept.
    if (chooser->toolTip().isEmpty())
        chooser->setToolTip(tr("Rechte Maustaste: Einstellungen des Druckers (Kalibrierung, direkt ZPL)"));
    connect(action, &QAction::triggered, this, [this, set]() { editPrinterSettings(set); });
}

bool ReportMachinery::editPrinterSettings(const ChooserSet& set)
{
    const QString printer = selectedPrinter(set);
    if (printer.isEmpty())
        return false;
    const PrinterSettings before = ReadPrinterSettings(m_ctx.strUserFile, printer);
    PrinterSettingsDialog dialog(printer, set.printerList ? static_cast<QWidget*>(set.printerList)->window()
                                                          : nullptr);
    dialog.setValues(before.rawZpl, before.offsetXMm, before.offsetYMm, before.scalePercent);
    if (dialogSeam().execDialog(dialog) != QDialog::Accepted)
        return false;
    PrinterSettings after;
    after.rawZpl = dialog.rawZpl();
    after.offsetXMm = dialog.offsetXMm();
    after.offsetYMm = dialog.offsetYMm();
    after.scalePercent = dialog.scalePercent();
    // Unchanged values write nothing, and false tells the caller nothing changed; true comes only
    // after a successful write.
    if (after == before)
        return false;
    QString error;
    if (!WritePrinterSettings(m_ctx.strUserFile, printer, after, &error)) {
        messages().messageBox(error, MsgDlgType::Error, MsgDlgButton::OK, 0);
        return false;
    }
    return true;
}

void ReportMachinery::applyPrinterSettings(const QString& printer)
{
    const PrinterSettings s = ReadPrinterSettings(m_ctx.strUserFile, printer);
    frxReport1.PrintOptions.RawZpl = s.rawZpl;
    frxReport1.PrintOptions.OffsetXMm = s.offsetXMm;
    frxReport1.PrintOptions.OffsetYMm = s.offsetYMm;
    frxReport1.PrintOptions.ScalePercent = s.scalePercent;
}

bool ReportMachinery::chooseStartPosition(const QString& templateName)
{
    // Reset first, so every early return below prints from the first label.
    frxReport1.SkipLabels = 0;
    const std::shared_ptr<const report::Template> tmpl = frxReport1.currentTemplate();
    // An automatic print, or no one at the screen: the first label, unasked.
    if (!tmpl || m_ctx.bAutoPrint || m_ctx.bUnattended)
        return true;
    const report::LabelSheet sheet = report::labelSheetOf(*tmpl);
    if (!sheet.isSheet())
        return true;
    // A stored position beyond the sheet is clamped: a stored 12 on a 10-position sheet opens the
    // dialog at 10.
    const int kept = qMin(ReadStartPosition(m_ctx.strUserFile, templateName), sheet.positions());
    StartPositionDialog dialog(sheet, kept);
    if (dialogSeam().execDialog(dialog) != QDialog::Accepted)
        return false;
    // Positions count from 1: choosing 4 skips 3 labels.
    frxReport1.SkipLabels = dialog.position() - 1;
    // Without "remember", 1 is stored, so the next dialog starts at the first label again; the
    // file is written only when this differs from what was read.
    const int keep = dialog.remember() ? dialog.position() : 1;
    QString error;
    // A failed write is reported, but the print still goes ahead.
    if (keep != kept && !WriteStartPosition(m_ctx.strUserFile, templateName, keep, &error))
        messages().messageBox(error, MsgDlgType::Error, MsgDlgButton::OK, 0);
    return true;
}

} // namespace tlp
