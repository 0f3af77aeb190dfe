#include "KindsWindow.h"

#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "labels/ReportMachinery.h"

namespace tlp::testing {

struct KindsWindow::Parts
{
    std::unique_ptr<TFrmMainTalomirLabelPrint> window;
};

KindsWindow::KindsWindow(const QStringList& args, std::function<bool(report::Report&)> print)
    : m(std::make_unique<Parts>())
{
    m->window = std::make_unique<TFrmMainTalomirLabelPrint>();
    StartUpHooks hooks;
    StartSequence* sequence = InstallStartSequence(*m->window, hooks);
    if (print)
        sequence->machinery->print = print;
    auto* startUp = new StartUp(*m->window, m->window->ctx, hooks, args);
    m_started = startUp->FormCreate();
    if (m_started)
        m->window->show();
}

KindsWindow::~KindsWindow() = default;

QWidget* KindsWindow::widget() const
{
    return m->window.get();
}

void KindsWindow::close()
{
    m->window->close();
}

} // namespace tlp::testing
