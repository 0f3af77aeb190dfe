/*
 * Starts the main window through the same start sequence the host uses and hands a ClerkSeam to a
 * DialogSeamGuard for the window's lifetime. ClerkSeam takes only the start-position and
 * printer-settings dialogs: it shows each one, passes it to answerDialog and counts it. Every
 * other dialog, and the print dialog, goes to the seam that was current when it was built. Parts
 * creates the seam, then the guard, then the window, so the window is destroyed first.
 */
#include "KindsWindow.h"

#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "labels/ReportMachinery.h"
#include "ui/DialogSeam.h"
#include "ui/PrinterSettingsDialog.h"
#include "ui/StartPositionDialog.h"

#include <QDialog>

namespace tlp::testing {

namespace {

class ClerkSeam : public DialogSeam
{
  public:
    // dialogSeam() is read here, before the guard in Parts is constructed, so m_previous is the
    // seam that was current before, not this one.
    explicit ClerkSeam(KindsWindow& owner) : m_owner(owner), m_previous(dialogSeam()) {}
    int execDialog(QDialog& dialog) override
    {
        if (!qobject_cast<StartPositionDialog*>(&dialog) && !qobject_cast<PrinterSettingsDialog*>(&dialog))
            return m_previous.execDialog(dialog);
        ++opened;
        // The dialog is shown before answerDialog runs so that simulated keys and clicks reach
        // visible widgets; it is hidden again afterwards.
        dialog.show();
        const int result = m_owner.answerDialog ? m_owner.answerDialog(dialog) : int(QDialog::Accepted);
        dialog.hide();
        return result;
    }
    bool printDialog(QPrinter& printer, int maxPage, PrintRange& range) override
    {
        return m_previous.printDialog(printer, maxPage, range);
    }
    int opened = 0;

  private:
    KindsWindow& m_owner;
    DialogSeam& m_previous;
};

} // namespace

// Declaration order matters: the seam must exist before the guard that receives it, and the window
// is destroyed before both.
struct KindsWindow::Parts
{
    explicit Parts(KindsWindow& owner) : seam(owner), guard(seam) {}
    ClerkSeam seam;
    DialogSeamGuard guard;
    std::unique_ptr<TFrmMainTalomirLabelPrint> window;
};

KindsWindow::KindsWindow(const QStringList& args, std::function<bool(report::Report&)> print)
    : m(std::make_unique<Parts>(*this))
{
    m->window = std::make_unique<TFrmMainTalomirLabelPrint>();
    StartUpHooks hooks;
    StartSequence* sequence = InstallStartSequence(*m->window, hooks);
    // The report print function is replaced only when the caller passes one.
    if (print)
        sequence->machinery->print = print;
    auto* startUp = new StartUp(*m->window, m->window->ctx, hooks, args);
    // The window is shown only when FormCreate succeeds, and started() reports that result.
    m_started = startUp->FormCreate();
    if (m_started)
        m->window->show();
}

KindsWindow::~KindsWindow() = default;

QWidget* KindsWindow::widget() const
{
    return m->window.get();
}

int KindsWindow::dialogsOpened() const
{
    return m->seam.opened;
}

void KindsWindow::close()
{
    m->window->close();
}

} // namespace tlp::testing
