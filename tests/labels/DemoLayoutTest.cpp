// The article templates of the demo installation, printed for a demo item
// with accessories, a parts list and label texts: every object lies inside
// the printable area of its label and every text fits its box (nothing cut
// off, nothing drawn over the band above or below).
#include "DemoInstallation.h"
#include "tests/support/LayoutCheck.h"

#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "labels/ReportMachinery.h"
#include "platform/RecordingMessageService.h"
#include "platform/System.h"
#include "report/Report.h"
#include "report/ReportUi.h"

#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tlp;

namespace {

// Shows no preview, accepts every print dialog, reports no progress and opens no designer, so a
// print runs through without any window.
class NoDialogs : public report::ReportUi
{
public:
    void showPreview(report::Report&) override {}
    bool printDialog(QPrinter&, report::PrintOptionsData&, int) override { return true; }
    std::unique_ptr<report::PreparationProgress> startProgress(const QString&) override { return nullptr; }
    void designReport(report::Report&) override {}
};

} // namespace

TEST(DemoTemplates, EveryObjectInsideItsLabelAndEveryTextInItsBox)
{
    tlp::testing::DemoInstallation demo;
    ASSERT_TRUE(demo.create()) << demo.error().toStdString();
    RecordingMessageService messages;
    MessageServiceGuard messageGuard{messages};
    TestSystemServices system;
    // One PDF-like printer is both the only printer and the default.
    system.printers = {QStringLiteral("LabelPDF")};
    system.defaultPrinter = QStringLiteral("LabelPDF");
    SystemServicesGuard systemGuard{system};
    NoDialogs ui;
    report::setReportUi(&ui);

    struct Kind
    {
        const char* mode;
        const char* folder;
        const char* slot;  // the remembered template of the mode
    };
    int checked = 0;
    // Each mode is checked with its own template folder and the CFG key under which that mode
    // remembers its template.
    for (const Kind& kind : {Kind{"/ARTETI", "Etiketten", "labLetztesEtikett"},
                             Kind{"/ARTFORM", "ItemForms", "labLetztesForm"}}) {
        const QDir folder(QDir(demo.formFolder()).filePath(QLatin1String(kind.folder)));
        for (const QString& file : folder.entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name)) {
            SCOPED_TRACE(file.toStdString());
            // The CFG is written before the window is built, so the start picks this file as the
            // remembered template.
            demo.writeCfg({QLatin1String(kind.slot) + u'=' + file});
            TFrmMainTalomirLabelPrint window;
            StartUpHooks hooks;
            StartSequence* sequence = InstallStartSequence(window, hooks);
            int pages = 0;
            QStringList faults;
            // Printing is replaced: the hook counts prepared pages and collects layout faults
            // instead of sending anything to a printer.
            sequence->machinery->print = [&](report::Report& r) {
                pages += int(r.prepared().pages.size());
                faults += tlp::testing::layoutFaults(r.prepared());
                return true;
            };
            // The command line starts the mode for item LED-200 with running number 3.
            auto* startUp = new StartUp(window, window.ctx, hooks,
                                        demo.commandLine({QLatin1String(kind.mode), QStringLiteral("/ARTNR=LED-200"),
                                                          QStringLiteral("/LFDNR=3")}));
            ASSERT_TRUE(startUp->FormCreate());
            window.show();
            // The checks right after the click rely on the print hook having run synchronously
            // inside it.
            window.artikel.btnDruckStartEtikett->click();
            EXPECT_GT(pages, 0);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
            ++checked;
        }
    }
    // Together, the two folders must hold at least three templates, so an empty folder cannot pass
    // unnoticed.
    EXPECT_GE(checked, 3);
    report::setReportUi(&report::qtReportUi());
}
