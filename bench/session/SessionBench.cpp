// A long session in one running program: the article page of the main
// window on the demo installation (SQLite), each round one single print
// written as a PDF file and one preview shown in the real preview window
// and closed again. Prints the resident memory (VmRSS) as it goes and the
// growth from the end of round 100 to the last round.
//
//   session_bench [ROUNDS] [MAX_GROWTH_PERCENT]
//
// ROUNDS defaults to 1,000. Exit status 1 when the growth reaches
// MAX_GROWTH_PERCENT (default 10), 2 when the session could not start.
#include "DemoInstallation.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "labels/ReportMachinery.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "report/Report.h"
#include "report/ReportUi.h"
#include "report/preview/PreviewDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <cstdio>

using namespace tlp;

namespace {

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Messages end the bench: a long session has none.
class CountingMessages : public MessageService
{
  public:
    int messageBox(const QString& text, MsgDlgType, MsgDlgButtons, int) override
    {
        ++count;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return mrOk;
    }
    int taskDialog(const TaskDialogRequest& r) override
    {
        ++count;
        std::fprintf(stderr, "task dialog: %s\n", qPrintable(r.instruction));
        return idOk;
    }
    void plainMessage(const QString& text) override { messageBox(text, MsgDlgType::Information, {}, 0); }
    int count = 0;
};

// The real preview window, shown and painted, then closed.
class ShowingReportUi : public report::ReportUi
{
  public:
    void showPreview(report::Report& r) override
    {
        report::PreviewDialog dialog(r, QApplication::activeWindow());
        dialog.show();
        QApplication::processEvents();
        dialog.grab();
        dialog.close();
        ++previews;
    }
    bool printDialog(QPrinter&, report::PrintOptionsData&, int) override { return true; }
    std::unique_ptr<report::PreparationProgress> startProgress(const QString&) override { return nullptr; }
    void designReport(report::Report&) override {}
    int previews = 0;
};

// The offscreen platform warns on every shown dialog; the figures stay readable without it.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
    Application app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const double maxGrowth = argc > 2 ? QByteArray(argv[2]).toDouble() : 10.0;
    if (rounds < 101) {
        std::fprintf(stderr, "usage: session_bench [ROUNDS > 100] [MAX_GROWTH_PERCENT]\n");
        return 2;
    }

    testing::DemoInstallation demo;
    if (!demo.create()) {
        std::fprintf(stderr, "demo installation: %s\n", qPrintable(demo.error()));
        return 2;
    }
    demo.writeListingTemplate(QStringLiteral("Etiketten"));
    demo.writeCfg({QStringLiteral("labLetztesEtikett=Liste.fr3"),
                   QStringLiteral("labLetzterDruckerEtiketten=LabelPDF")});

    CountingMessages messages;
    MessageServiceGuard messageGuard(messages);
    TestSystemServices system;
    system.printers = {QStringLiteral("LabelPDF")};
    system.defaultPrinter = QStringLiteral("LabelPDF");
    SystemServicesGuard systemGuard(system);
    ShowingReportUi ui;
    report::setReportUi(&ui);

    auto window = std::make_unique<TFrmMainTalomirLabelPrint>();
    StartUpHooks hooks;
    StartSequence* sequence = InstallStartSequence(*window, hooks);
    auto* startUp =
        new StartUp(*window, window->ctx, hooks, demo.commandLine({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    if (!startUp->FormCreate()) {
        std::fprintf(stderr, "the window did not start\n");
        return 2;
    }
    window->show();
    QApplication::processEvents();

    const QString pdf = demo.dir() + QStringLiteral("/Druck.pdf");
    int printed = 0;
    sequence->machinery->print = [&](report::Report& r) {
        r.exportTo(report::ExportFormat::Pdf, pdf);
        ++printed;
        return true;
    };

    std::printf("session_bench: %d rounds of one single print to PDF and one preview\n", rounds);
    QElapsedTimer clock;
    clock.start();
    long at100 = 0;
    for (int round = 1; round <= rounds; ++round) {
        window->artikel.btnDruckStartEtikett->click();
        window->artikel.btnPreviewEtikett->click();
        QApplication::processEvents();
        if (messages.count) {
            std::fprintf(stderr, "round %d ended with a message\n", round);
            return 2;
        }
        if (round == 1 || round % 100 == 0) {
            const long kb = residentKb();
            if (round == 100)
                at100 = kb;
            std::printf("round %5d  VmRSS %7ld kB  %6.1f s\n", round, kb, clock.elapsed() / 1000.0);
            std::fflush(stdout);
        }
    }
    const long atEnd = residentKb();
    const double growth = 100.0 * double(atEnd - at100) / double(at100);
    std::printf("prints %d, previews %d, PDF %lld bytes\n", printed, ui.previews, QFile(pdf).size());
    std::printf("VmRSS after round 100: %ld kB, after round %d: %ld kB, growth %.1f %% (limit %.1f %%)\n",
                at100, rounds, atEnd, growth, maxGrowth);
    window.reset();
    report::setReportUi(&report::qtReportUi());
    return printed == rounds && ui.previews == rounds && growth < maxGrowth ? 0 : 1;
}
