#include "report/ReportUi.h"

namespace tlp::report {

namespace {
ReportUi* g_ui = nullptr;
}

ReportUi& reportUi()
{
    return g_ui ? *g_ui : qtReportUi();
}

void setReportUi(ReportUi* ui)
{
    g_ui = ui;
}

} // namespace tlp::report
