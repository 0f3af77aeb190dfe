/*
 * Holds the installed UI seam and the registered designer; with no seam installed, or after
 * installing null, reportUi() answers with the Qt implementation.
 */
#include "report/ReportUi.h"

namespace tlp::report {

namespace {
ReportUi* g_ui = nullptr;

DesignerFunction& designerSlot()
{
    static DesignerFunction f;
    return f;
}
} // namespace

ReportUi& reportUi()
{
    return g_ui ? *g_ui : qtReportUi();
}

void setReportUi(ReportUi* ui)
{
    g_ui = ui;
}

void setDesigner(DesignerFunction designer)
{
    designerSlot() = std::move(designer);
}

const DesignerFunction& designer()
{
    return designerSlot();
}

} // namespace tlp::report
