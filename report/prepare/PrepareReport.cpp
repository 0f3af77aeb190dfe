#include "report/Engine.h"
#include "report/prepare/Preparer.h"

#include <QCoreApplication>

namespace tlp::report {

namespace {

// Whether anything in the template may print the total page count. Decided
// before a page is made, so that pages handed over as they are made come
// from a pass that knows the total; a mention that is not used costs only a
// second pass.
bool mayUseTotalPages(const FrNode& node)
{
    for (const FrAttr& a : node.attrs)
        if (a.value.contains(u"TotalPages", Qt::CaseInsensitive))
            return true;
    for (const auto& c : node.children)
        if (mayUseTotalPages(*c))
            return true;
    return false;
}

} // namespace

PreparedReport prepareReport(const std::shared_ptr<const Template>& tmpl, const PrepareContext& context,
                             QString* error)
{
    PreparedReport report;
    if (!tmpl || !tmpl->reportRoot()) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Preparer", "Keine Vorlage geladen");
        return report;
    }
    if (context.pageDone && mayUseTotalPages(*tmpl->reportRoot())) {
        // First pass only to count the pages.
        PrepareContext counting = context;
        int total = 0;
        counting.pageDone = [&total](PreparedPage&&) { ++total; };
        Preparer first(tmpl, counting, 0);
        if (!first.run(&report, error))
            return PreparedReport();
        PreparedReport again;
        Preparer second(tmpl, context, first.usesTotalPages() ? total : 0);
        if (!second.run(&again, error))
            return PreparedReport();
        return again;
    }
    Preparer first(tmpl, context, 0);
    if (!first.run(&report, error))
        return PreparedReport();
    if (first.usesTotalPages() && !context.pageDone) {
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
