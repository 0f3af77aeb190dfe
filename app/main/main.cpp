// Program entry: the host ERP starts the program with its command line.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/HelpPages.h"
#include "app/MainWindow.h"
#include "app/ProgVersion.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "db/AdoQuery.h"
#include "designer/Designer.h"
#include "platform/DesktopLanguage.h"
#include "platform/HeapSettings.h"
#include "platform/PhaseTrace.h"
#include "platform/ProgramInfo.h"

#include <QCoreApplication>
#include <QHashSeed>

// Resources of an object file in a static library are registered only when
// something refers to them.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(translations);
}

int main(int argc, char* argv[])
{
    // --help and --version need no window, display or installation. The
    // host's switches all start with "/": its command lines never get here.
    if (const tlp::InfoRequest request = tlp::infoRequest(argc, argv); request != tlp::InfoRequest::None) {
        QCoreApplication app(argc, argv);
        initTranslationResources();
        tlp::installDesktopLanguage(app);
        return tlp::answerInfoRequest(request, QStringLiteral("TalomirLabelPrint"), tlp::CommandLineUsage());
    }
    tlp::setPhaseTraceCounter(&tlp::AdoQuery::statementsSent);
    tlp::tracePhase("main");
    tlp::configureHeapForThroughput();
    // QPdfWriter writes fonts in hash order: a fixed seed makes the same
    // pages give the same PDF file from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    tlp::Application app(argc, argv);
    tlp::tracePhase("qt-started");
    tlp::InitApplication(app);
    tlp::designer::installDesigner();
    tlp::TFrmMainTalomirLabelPrint::applyDefaultLook();

    tlp::tracePhase("translations-set");
    // Only the pages this run can show.
    tlp::TFrmMainTalomirLabelPrint window(nullptr,
                                          tlp::PagesForCommandLine(QCoreApplication::arguments().mid(1)));
    tlp::tracePhase("window-built");
    tlp::StartUpHooks hooks;
    hooks.GetProgVersion = tlp::GetProgVersion;
    tlp::InstallStartSequence(window, hooks);
    tlp::ConnectHelpButtons(window);
    const int code = tlp::RunProgram(app, &window, window.ctx, hooks);
    tlp::tracePhase("main-returns");
    return code;
}
