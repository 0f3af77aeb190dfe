/*
 * Preparer fills a PreparedReport from a template. The constructor collects the template's
 * variable expressions and, when there is a script, sets up a ScriptBridge and a ScriptSession.
 * run() then takes each visible report page that is not a subreport's page, builds its band tree
 * and compiles every band. It resolves the aggregates and prints the title, the data bands and the
 * summary through runPageBands. Expressions compiled against this object register field bindings,
 * aggregates and functions while compiling, and read them back through field(), aggregate() and
 * variable() while evaluating.
 */
#include "report/prepare/CompiledBand.h"
#include "report/prepare/ScriptBridge.h"

#include "report/model/Defaults.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <cmath>
#include <functional>

namespace tlp::report {

// Each later read of date, time and now in one run uses the single m_now taken here, so they all
// agree.
Preparer::Preparer(std::shared_ptr<const Template> tmpl, const PrepareContext& context, int totalPages,
                   std::shared_ptr<const script::CompiledScript> script, bool finalPass)
    : m_tmpl(std::move(tmpl)), m_context(context), m_totalPages(totalPages), m_finalPass(finalPass)
{
    // An invalid time in the context means the clock is read once, at construction.
    m_now = context.now.isValid() ? context.now : QDateTime::currentDateTime();
    // A negative label skip count becomes 0.
    m_skipLabels = qMax(0, context.skipLabels);
    // Category entries are left out. Names are stored lower-cased so lookups ignore case, and of
    // two names that differ only in case the later one is kept.
    for (const TemplateVariable& v : m_tmpl->variables())
        if (!v.isCategory())
            m_variableSource.insert(v.name.toLower(), v.value);
    // The bridge is made first because the session keeps a reference to it. m_scriptBridge is
    // declared before m_script, so the session is destroyed first.
    if (script) {
        m_scriptBridge = std::make_unique<ScriptBridge>(*this);
        m_script = std::make_unique<script::ScriptSession>(std::move(script), *m_scriptBridge, context.scriptLimits);
    }
}

// Defined here, where ScriptSession is a complete type, so the unique_ptr members can delete it.
Preparer::~Preparer() = default;

void Preparer::problem(const QString& message)
{
    // At most 50 distinct messages are kept, and repeats are dropped. A message raised before
    // run() sets m_out still counts as seen, so it never reaches the notes.
    if (m_problems.size() >= 50 || m_problems.contains(message))
        return;
    m_problems.insert(message);
    if (m_out)
        m_out->notes.append(message);
}

QStringList Preparer::pictureFolders() const
{
    // The template's folder first: relative names start there.
    QStringList folders;
    const QFileInfo file(m_tmpl->fileName());
    // An empty entry stands in when the template has no file on disk, so the template's slot
    // always comes first.
    folders.append(!file.fileName().isEmpty() && file.exists() ? file.absolutePath() : QString());
    folders.append(m_context.pictureFolders);
    return folders;
}

ReportDataSet* Preparer::findDataSet(const QString& nameIn) const
{
    QString name = nameIn.trimmed();
    // A host data set matches first, by its user name, ignoring case; null entries are skipped.
    for (ReportDataSet* ds : m_context.dataSets)
        if (ds && ds->userName().compare(name, Qt::CaseInsensitive) == 0)
            return ds;
    // A host component name: map it through the template's list.
    for (const TemplateDataSet& t : m_tmpl->dataSets())
        if (t.dataSet.compare(name, Qt::CaseInsensitive) == 0 && !t.dataSetName.isEmpty()
            && t.dataSetName.compare(name, Qt::CaseInsensitive) != 0)
            return findDataSet(t.dataSetName);
    return nullptr;
}

int Preparer::bindingFor(const QString& name)
{
    // Returns -1 when no data set has that name. Each data set gets one Binding, and its index
    // stays valid because m_bindings only grows.
    ReportDataSet* ds = findDataSet(name);
    if (!ds)
        return -1;
    for (size_t i = 0; i < m_bindings.size(); ++i)
        if (m_bindings[i].dataSet == ds)
            return int(i);
    // A new binding reads live rows, and its recNo starts at 0.
    m_bindings.push_back(Binding{ds, {}, {}, false});
    return int(m_bindings.size() - 1);
}

bool Preparer::bindField(const QString& dataSet, const QString& fieldName, int* binding, int* index)
{
    const int b = bindingFor(dataSet);
    if (b < 0)
        return false;
    // An unknown field leaves *binding and *index untouched and returns false.
    const int i = m_bindings[b].dataSet->fieldIndex(fieldName);
    if (i < 0)
        return false;
    // The list of field indexes expressions read holds each index once.
    if (!m_bindings[b].used.contains(i))
        m_bindings[b].used.append(i);
    *binding = b;
    *index = i;
    return true;
}

int Preparer::bindFunction(const QString& name)
{
    // Without a script no function binds, so the id is -1.
    return m_script ? m_script->functionId(name) : -1;
}

QVariant Preparer::callUserFunction(int id, std::span<const QVariant> args)
{
    return m_script ? m_script->callFunction(id, args) : QVariant();
}

int Preparer::addAggregate(const QString& function, const QString& band, std::shared_ptr<const ExprNode> argument)
{
    Aggregate a;
    a.function = function;
    a.band = band;
    a.argument = std::move(argument);
    // The band being compiled right now becomes the container; over stays null until
    // resolveAggregates. The returned id is the vector index that aggregate() reads.
    a.container = m_compilingBand;
    m_aggregates.push_back(a);
    return int(m_aggregates.size() - 1);
}

QVariant Preparer::field(int binding, int index)
{
    Binding& b = m_bindings[binding];
    // While a group footer prints, the row before is read from saved; an index that was never
    // saved gives an invalid QVariant.
    if (b.useSaved)
        return b.saved.value(index);
    // Past the last row a field reads as an invalid QVariant.
    if (b.dataSet->eof())
        return {};
    return b.dataSet->valueAt(index);
}

QVariant Preparer::variable(const QString& name, bool* found)
{
    *found = true;
    // Lookup order: built-in names, then the script, then the template's variables, then the
    // host's getValue. A name defined without a value gives an empty string, and anything else is
    // not found.
    const QString key = name.toLower();
    if (key == u"page#" || key == u"page")
        return m_pageNo;
    // Before the total is known (0), the current page number is returned instead; on page 3 of a
    // first pass that gives 3.
    if (key == u"totalpages#" || key == u"totalpages")
        return m_totalPages > 0 ? m_totalPages : m_pageNo;
    if (key == u"line#" || key == u"line")
        return m_line;
    if (key == u"date")
        return m_now.date();
    if (key == u"time")
        return m_now.time();
    if (key == u"now")
        return m_now;
    // The script's global variables, the variables it set, its functions.
    if (m_script) {
        QVariant v;
        if (m_script->variable(name, &v))
            return v;
    }
    const auto src = m_variableSource.constFind(key);
    // A variable whose expression is blank falls through to the host callback.
    if (src != m_variableSource.constEnd() && !src->trimmed().isEmpty()) {
        // A variable that refers to itself nests evaluate() inside variable(). When 17 evaluations
        // are nested, the next lookup reports the problem and yields an invalid value.
        if (m_variableDepth > 16) {
            problem(QCoreApplication::translate("tlp::report::Preparer",
                                                "Variable \"%1\" verweist auf sich selbst")
                        .arg(name));
            return {};
        }
        // Each expression is compiled once per name and cached. Compiling with this as resolver
        // registers its fields and aggregates like any other expression.
        auto& cached = m_variableCache[key];
        if (!cached)
            cached = std::make_shared<Expression>(Expression::compile(*src, this));
        ++m_variableDepth;
        const QVariant v = cached->evaluate(*this);
        --m_variableDepth;
        return v;
    }
    // An invalid value from the host counts as no answer.
    if (m_context.getValue) {
        const QVariant v = m_context.getValue(name);
        if (v.isValid())
            return v;
    }
    // *found stays true here.
    if (src != m_variableSource.constEnd())
        return QString();  // defined without a value
    *found = false;
    return {};
}

QVariant Preparer::aggregate(int id)
{
    const Aggregate& a = m_aggregates[size_t(id)];
    const QString& f = a.function;
    // Function names are compared in upper case exactly.
    if (f == u"COUNT")
        return a.count;
    if (f == u"AVG")
        return a.count ? a.sum / double(a.count) : 0.0;
    if (f == u"MIN")
        return a.min;
    if (f == u"MAX")
        return a.max;
    // SUM and any other name land here. A whole sum under 1e15 comes back as an integer (12.0
    // gives 12), while 12.5 stays a double.
    if (std::floor(a.sum) == a.sum && std::fabs(a.sum) < 1e15)
        return qlonglong(a.sum);
    return a.sum;
}

void Preparer::resolveAggregates(const BandTree& tree, bool onlyInTree)
{
    // A null container is never in the tree.
    auto inTree = [&](const BandInfo* container) {
        for (const auto& b : tree.storage)
            if (container && container->band == b.get())
                return true;
        return false;
    };
    for (Aggregate& a : m_aggregates) {
        // Aggregates already resolved are left alone. With onlyInTree, only those shown inside
        // this tree's bands are taken.
        if (a.over || (onlyInTree && !inTree(a.container)))
            continue;
        const QString bandName = a.band;
        // The loop does not stop at the first match, so the last band with that name in storage
        // order wins.
        for (const auto& b : tree.storage)
            if (!bandName.isEmpty() && b->node->name().compare(bandName, Qt::CaseInsensitive) == 0)
                a.over = info(b.get());
        if (!a.over && bandName.isEmpty()) {
            // Without a band: the data band the container closes, else the first one.
            for (const auto& b : tree.storage)
                if (b->level > 0 && (b->footer && info(b->footer) == a.container))
                    a.over = info(b.get());
            if (!a.over && !tree.masters.isEmpty())
                a.over = info(tree.masters.first());
        }
        // A missing named band is reported. An unnamed aggregate on a page with no master bands
        // stays unresolved without a note.
        if (!a.over && !bandName.isEmpty())
            problem(QCoreApplication::translate("tlp::report::Preparer", "Band \"%1\" für %2 gibt es nicht")
                        .arg(bandName, a.function));
    }
}

// The title (unless it came before the page header), the data bands and the
// summary of a page or a subreport.
bool Preparer::runPageBands(const BandTree& tree, bool withTitle)
{
    // With withTitle false, the page code prints the title before the page header instead.
    if (tree.reportTitle && withTitle)
        printBand(info(tree.reportTitle));
    // A page the script builds itself (OnManualBuild) shows the bands it asks for.
    bool built = false;
    if (m_script && tree.page) {
        // Counting shown bands tells whether the script printed anything at all.
        const int shown = m_bandsShown;
        built = m_script->buildPage(*tree.page);
        // Built from what a dialog would have asked, and the dialog was passed over:
        // the page prints its data bands rather than nothing.
        if (built && m_bandsShown == shown && m_dialogSkipped) {
            problem(QCoreApplication::translate("tlp::report::Preparer",
                                                "Seite \"%1\": das Skript zeigt ohne die übergangene Dialogseite "
                                                "nichts; die Seite wird mit ihren Datenbändern gedruckt")
                        .arg(tree.page->name()));
            built = false;
        }
    }
    // A failing data band stops the run at once, and the summary is not printed.
    if (!built)
        for (BandNode* m : tree.masters)
            if (!runDataBand(m))
                return false;
    if (tree.reportSummary)
        printBand(info(tree.reportSummary));
    return !m_cancelled;
}

// ---- the whole run ---------------------------------------------------------------

bool Preparer::run(PreparedReport* out, QString* error)
{
    // Set first, so problems raised from here on reach out->notes.
    m_out = out;
    out->source = m_tmpl;
    const FrNode* root = m_tmpl->reportRoot();
    // An empty template fails before the script's report start runs.
    if (!root) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Preparer", "Die Vorlage ist leer");
        return false;
    }
    if (m_script)
        m_script->startReport();
    QList<const FrNode*> pages;
    for (const auto& c : root->children) {
        if (c->tag == u"TfrxReportPage")
            pages.append(c.get());
        else if (c->tag == u"TfrxDialogPage") {
            // The flag lets runPageBands fall back to the data bands when a script page shows
            // nothing.
            m_dialogSkipped = true;
            problem(QCoreApplication::translate("tlp::report::Preparer", "Dialogseite \"%1\" wird übergangen")
                        .arg(c->name()));
        }
        else if (c->tag == u"TfrxDMPPage")
            problem(QCoreApplication::translate("tlp::report::Preparer",
                                                "Nadeldruckerseite \"%1\" wird nicht gedruckt")
                        .arg(c->name()));
    }
    // Pages shown only inside subreports are not printed on their own.
    const QSet<QString> subreportPages = subreportPageNames(*root);

    std::vector<std::unique_ptr<BandTree>> trees;
    for (const FrNode* page : pages) {
        // With a script, visibility comes from the script's view of the page; otherwise from the
        // Visible attribute, which defaults to true.
        const bool visible = m_script ? m_script->isVisible(*page) : page->boolean(u"Visible", true);
        if (subreportPages.contains(page->name()) || !visible)
            continue;
        // trees keeps every page's tree alive until run() returns.
        trees.push_back(std::make_unique<BandTree>(BandTree::build(*page)));
        const BandTree& tree = *trees.back();
        startPageSequence(*page, tree);
        // The page's own objects: a band without height (compileBand
        // passes over the bands among the page's children).
        m_pageObjects = nullptr;
        if (!tree.pageObjects.isEmpty()) {
            auto holder = std::make_unique<BandInfo>();
            holder->node = page;
            compileBand(*holder);
            // Zeroing the height and left edge after compiling keeps the page objects from taking
            // space or shifting.
            holder->heightPx = 0;
            holder->leftPx = 0;
            m_pageObjects = holder.get();
            m_pageObjectBands.push_back(std::move(holder));
        }
        // Compile all bands up front so that aggregates know their bands.
        for (const auto& b : tree.storage)
            info(b.get());
        // onlyInTree is false, so any aggregate still unresolved, even one from an earlier page,
        // can bind to this tree's bands.
        resolveAggregates(tree, false);
        m_reprintHeaders.clear();
        if (page->boolean(u"ResetPageNumbers", false))
            m_pageNo = 0;
        // TitleBeforeHeader defaults to true. The title is then handed to the page code through
        // m_titleFirst, and runPageBands is told not to print it again.
        const bool titleFirst = tree.reportTitle && page->boolean(u"TitleBeforeHeader", true);
        m_titleFirst = titleFirst ? tree.reportTitle : nullptr;
        newPage();
        // A false result ends the page loop without finishing the page; run() only fails when
        // m_cancelled is set.
        if (!runPageBands(tree, !titleFirst) || m_cancelled)
            break;
        finishPage();
    }
    if (m_cancelled) {
        // Cancelling throws away every prepared page, and the script's report stop is not run.
        out->pages.clear();
        if (error)
            *error = QCoreApplication::translate("tlp::report::Preparer",
                                                 "Die Vorbereitung des Berichts wurde abgebrochen");
        return false;
    }
    if (m_script)
        m_script->stopReport();
    // The script's report stop runs before all remaining pages are handed over.
    handOverFinishedPages(true);
    return true;
}

} // namespace tlp::report
