#pragma once
// The seam for everything modal the report component shows: the preview
// window, the print dialog, the progress of a long preparation and the
// designer. The Qt implementation shows real windows; tests install their own.

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace tlp::report {

class Report;
struct PrintOptionsData;

class PreparationProgress
{
public:
    virtual ~PreparationProgress() = default;
    // Called now and then while pages are built; false cancels.
    virtual bool update(int pagesSoFar) = 0;
};

class ReportUi
{
public:
    virtual ~ReportUi() = default;
    // Modal preview of the prepared report; returns when it is closed.
    virtual void showPreview(Report& report) = 0;
    // Modal print dialog for printer; may change the printer, the copies, the
    // collation and the page selection in options. False: cancelled.
    virtual bool printDialog(QPrinter& printer, PrintOptionsData& options, int pageCount) = 0;
    // Progress display for a preparation; null: none.
    virtual std::unique_ptr<PreparationProgress> startProgress(const QString& title) = 0;
    // Modal template designer on the report's current template.
    virtual void designReport(Report& report) = 0;
};

// The process-wide seam; never null (the Qt implementation until another is
// installed). Ownership stays with the caller.
ReportUi& reportUi();
void setReportUi(ReportUi* ui);

// The Qt implementation.
ReportUi& qtReportUi();

// The template designer sits above the engine and registers itself here;
// the Qt implementation opens it modally. Without one it says that no
// designer is available.
using DesignerFunction = std::function<void(Report&)>;
void setDesigner(DesignerFunction designer);
const DesignerFunction& designer();

} // namespace tlp::report
