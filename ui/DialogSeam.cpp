/*
 * Keeps the process-wide current DialogSeam. A file-scope pointer starts at the Qt implementation,
 * which runs dialogs with exec() and the system print dialog. setDialogSeam replaces it, and null
 * brings back Qt. DialogSeamGuard replaces it for one scope and puts the previous seam back.
 */
#include "ui/DialogSeam.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace tlp {

namespace {

class QtDialogSeam : public DialogSeam
{
public:
    int execDialog(QDialog& dialog) override { return dialog.exec(); }

    bool printDialog(QPrinter& printer, int maxPage, PrintRange& range) override
    {
        QPrintDialog dialog(&printer);
        dialog.setMinMax(1, maxPage);
        // Pages 1 to maxPage can be chosen, page 1 alone is preselected, and a page range is the
        // only option offered.
        dialog.setFromTo(1, 1);
        dialog.setOptions(QAbstractPrintDialog::PrintPageRange);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // chosen is true only when the user picked an explicit page range; from and to are copied
        // either way.
        range.chosen = dialog.printRange() == QAbstractPrintDialog::PageRange;
        range.from = dialog.fromPage();
        range.to = dialog.toPage();
        return true;
    }
};

QtDialogSeam g_qt;
DialogSeam* g_current = &g_qt;

} // namespace

DialogSeam& dialogSeam()
{
    return *g_current;
}

void setDialogSeam(DialogSeam* seam)
{
    g_current = seam ? seam : &g_qt;
}

DialogSeamGuard::DialogSeamGuard(DialogSeam& seam) : m_previous(g_current)
{
    g_current = &seam;
}

DialogSeamGuard::~DialogSeamGuard()
{
    // Restores whatever was current when this guard was built, so nested guards must end in
    // reverse order.
    g_current = m_previous;
}

} // namespace tlp
