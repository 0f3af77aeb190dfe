#include "report/Engine.h"
#include "report/prepare/Preparer.h"

namespace tlp::report {

PreparedReport prepareReport(const std::shared_ptr<const Template>& tmpl, const PrepareContext& context,
                             QString* error)
{
    PreparedReport report;
    if (!tmpl || !tmpl->reportRoot()) {
        if (error)
            *error = QStringLiteral("Keine Vorlage geladen");
        return report;
    }
    Preparer first(tmpl, context, 0);
    if (!first.run(&report, error))
        return PreparedReport();
    if (first.usesTotalPages()) {
        // A second pass now that the number of pages is known.
        const int total = int(report.pages.size());
        PreparedReport again;
        Preparer second(tmpl, context, total);
        if (!second.run(&again, error))
            return PreparedReport();
        return again;
    }
    return report;
}

} // namespace tlp::report
