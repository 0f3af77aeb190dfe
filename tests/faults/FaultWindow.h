#pragma once
// The article page of the main window started as the host starts it on a
// demo installation, for tests that break a part under it: messages go to a
// recording seam, the preview seam counts, and prints go to the printer
// unless `capture` is set.

#include "../labels/DemoInstallation.h"

#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "platform/RecordingMessageService.h"
#include "report/ReportUi.h"

#include <functional>
#include <memory>

namespace tlp::testing {

class CountingReportUi : public report::ReportUi
{
  public:
    void showPreview(report::Report& r) override;
    bool printDialog(QPrinter&, report::PrintOptionsData&, int) override { return true; }
    std::unique_ptr<report::PreparationProgress> startProgress(const QString&) override { return nullptr; }
    void designReport(report::Report&) override {}
    int previews = 0;
    int previewPages = 0;
    std::function<void(report::Report&)> onPreview;
};

class FaultWindow
{
  public:
    FaultWindow();
    ~FaultWindow();

    // Starts the window; false when the creation failed.
    bool start(const QStringList& args);
    // Closes the window as the user does (remembered choices written).
    void close();

    // Replaces the printer: each printed report's page count goes to
    // printedPages, the items of the listing template to printedItems.
    void capturePrints();

    std::unique_ptr<TFrmMainTalomirLabelPrint> window;
    StartSequence* sequence = nullptr;
    RecordingMessageService messages;
    CountingReportUi ui;
    QList<int> printedPages;
    int printedItems = 0;

  private:
    MessageServiceGuard m_messageGuard{messages};
};

} // namespace tlp::testing
