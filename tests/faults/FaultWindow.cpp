/*
 * For its whole lifetime a FaultWindow sends report previews to its counting UI and messages to
 * its recording service. start() builds the main window through the start sequence, and
 * capturePrints() replaces that sequence's print function. capturePrints therefore needs a
 * successful start() first, since it dereferences sequence.
 */
#include "FaultWindow.h"

#include "app/StartUp.h"
#include "labels/ReportMachinery.h"

namespace tlp::testing {

void CountingReportUi::showPreview(report::Report& r)
{
    ++previews;
    previewPages += int(r.prepared().pages.size());
    if (onPreview)
        onPreview(r);
}

FaultWindow::FaultWindow()
{
    report::setReportUi(&ui);
}

FaultWindow::~FaultWindow()
{
    window.reset();
    // The window is destroyed while the counting UI is still installed, and only then is the Qt
    // report UI put back.
    report::setReportUi(&report::qtReportUi());
}

bool FaultWindow::start(const QStringList& args)
{
    window = std::make_unique<TFrmMainTalomirLabelPrint>();
    StartUpHooks hooks;
    sequence = InstallStartSequence(*window, hooks);
    auto* startUp = new StartUp(*window, window->ctx, hooks, args);
    // On a failed creation the window object still exists but is never shown.
    if (!startUp->FormCreate())
        return false;
    window->show();
    return true;
}

void FaultWindow::close()
{
    if (window)
        window->close();
}

void FaultWindow::capturePrints()
{
    sequence->machinery->print = [this](report::Report& r) {
        printedPages.append(int(r.prepared().pages.size()));
        for (const auto& page : r.prepared().pages)
            for (const auto& item : page.items)
                printedItems += item.text.startsWith(QLatin1String("I:")) ? 1 : 0;
        return true;
    };
}

} // namespace tlp::testing
