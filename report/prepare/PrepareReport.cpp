#include "report/Engine.h"
#include "report/prepare/Preparer.h"
#include "report/script/ScriptSession.h"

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

PreparedReport prepareWithoutScript(const std::shared_ptr<const Template>& tmpl, const PrepareContext& context,
                                    QString* error)
{
    PreparedReport report;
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

// With the template's script. Pages are handed over as they are made when
// the caller can take them back (a script that stops has the report
// prepared again without it); otherwise they are kept until the script has
// run to its end, then handed over. Two passes when the template may print
// the total page count or asks for them; the script sees which one is the
// last.
PreparedReport prepareWithScript(const std::shared_ptr<const Template>& tmpl, const PrepareContext& contextIn,
                                 const std::shared_ptr<const script::CompiledScript>& script, QString* error)
{
    const bool streaming = contextIn.pageDone && contextIn.pagesWithdrawn;
    PrepareContext context = contextIn;
    if (!streaming)
        context.pageDone = nullptr;
    const FrNode& root = *tmpl->reportRoot();
    PreparedReport report;
    if (mayUseTotalPages(root) || root.boolean(u"EngineOptions.DoublePass", false)) {
        PrepareContext counting = context;
        int counted = 0;
        if (streaming)
            counting.pageDone = [&counted](PreparedPage&&) { ++counted; };
        Preparer first(tmpl, counting, 0, script, false);
        if (!first.run(&report, error))
            return PreparedReport();
        const int total = streaming ? counted : int(report.pages.size());
        report = PreparedReport();
        Preparer second(tmpl, context, total, script, true);
        if (!second.run(&report, error))
            return PreparedReport();
    } else {
        Preparer only(tmpl, context, 0, script, true);
        if (!only.run(&report, error))
            return PreparedReport();
    }
    if (contextIn.pageDone && !streaming) {
        for (PreparedPage& page : report.pages)
            contextIn.pageDone(std::move(page));
        report.pages.clear();
    }
    return report;
}

} // namespace

PreparedReport prepareReport(const std::shared_ptr<const Template>& tmpl, const PrepareContext& context,
                             QString* error)
{
    if (!tmpl || !tmpl->reportRoot()) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Preparer", "Keine Vorlage geladen");
        return PreparedReport();
    }
    // The script is read and bound once per run; each pass runs it anew.
    QString offNote;
    QStringList notes;
    std::shared_ptr<const script::CompiledScript> script;
    if (context.runScripts) {
        QStringList names;
        for (const ReportDataSet* ds : context.dataSets)
            if (ds)
                names.append(ds->userName());
        script = script::CompiledScript::compile(*tmpl, names, &offNote, &notes);
    }
    PreparedReport report;
    bool done = false;
    if (script) {
        try {
            report = prepareWithScript(tmpl, context, script, error);
            done = true;
        } catch (const script::ScriptStopped& stopped) {
            offNote = stopped.note;
            notes.clear();
            if (context.pageDone && context.pagesWithdrawn)
                context.pagesWithdrawn();
        }
    }
    if (!done)
        report = prepareWithoutScript(tmpl, context, error);
    if (!offNote.isEmpty())
        notes.prepend(offNote);
    for (qsizetype i = notes.size() - 1; i >= 0; --i)
        if (!report.notes.contains(notes[i]))
            report.notes.prepend(notes[i]);
    return report;
}

} // namespace tlp::report
