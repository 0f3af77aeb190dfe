/*
 * Prepares subreports. subreportTree finds the page a subreport names, then builds and compiles
 * its band tree once per page. layoutSubreport lays that tree out into a separate item list on an
 * unbounded page and restores the cursor, tree, reprint headers, sink and x offset afterwards.
 * printSubreportOnParent prints the tree straight onto the current page, shifted right. Both share
 * m_subDepth to limit nesting, and targetItems routes printed bands to the sink while a layout is
 * under way.
 */
#include "report/prepare/CompiledBand.h"

#include "report/model/Defaults.h"

#include <QCoreApplication>

namespace tlp::report {

namespace {

// Subreports inside subreports deeper than this come from a damaged template.
constexpr int kMaxSubreportDepth = 8;

} // namespace

const BandTree* Preparer::subreportTree(const FrNode& subreport)
{
    // The page name matches ignoring case, and the last matching report page wins.
    const QString pageName = subreport.attr(u"Page");
    const FrNode* page = nullptr;
    if (const FrNode* root = m_tmpl->reportRoot())
        for (const auto& c : root->children)
            if (c->tag == u"TfrxReportPage" && c->name().compare(pageName, Qt::CaseInsensitive) == 0)
                page = c.get();
    if (!page) {
        problem(
            QCoreApplication::translate("tlp::report::Preparer",
                                        "Unterbericht \"%1\": die Seite \"%2\" gibt es nicht; er bleibt leer")
                .arg(subreport.name(), pageName));
        return nullptr;
    }
    if (auto it = m_subTrees.find(page); it != m_subTrees.end())
        return it->second.get();
    // Compiling the page's bands can reach a subreport that names the same page again; the set
    // stops that loop.
    if (m_subPagesCompiling.contains(page)) {
        problem(QCoreApplication::translate(
                    "tlp::report::Preparer",
                    "Unterbericht \"%1\" zeigt die Seite, in der er selbst steht; er bleibt leer")
                    .arg(subreport.name()));
        return nullptr;
    }
    m_subPagesCompiling.insert(page);
    auto tree = std::make_unique<BandTree>(BandTree::build(*page));
    // info() changes m_compilingBand while compiling these bands. Restoring it lets the band that
    // holds the subreport go on with its own container.
    BandInfo* compiling = m_compilingBand;
    for (const auto& b : tree->storage)
        info(b.get());
    m_compilingBand = compiling;
    // onlyInTree keeps aggregates from other trees from binding to this page's bands.
    resolveAggregates(*tree, true);
    m_subPagesCompiling.remove(page);
    return m_subTrees.emplace(page, std::move(tree)).first->second.get();
}

double Preparer::layoutSubreport(const BandTree& tree, QList<PreparedItem>* items)
{
    // Too deep a nesting gives a height of 0 and prints nothing.
    if (m_subDepth >= kMaxSubreportDepth) {
        problem(QCoreApplication::translate(
            "tlp::report::Preparer",
            "Unterberichte sind tiefer als %n Ebenen geschachtelt; die tieferen bleiben leer", nullptr,
            kMaxSubreportDepth));
        return 0;
    }
    // A page of its own without page bands and without an end: the bands
    // are stacked from (0,0) and never break.
    const PageCursor savedCursor = m_cursor;
    const BandTree* savedTree = m_tree;
    const QList<BandNode*> savedReprint = m_reprintHeaders;
    QList<PreparedItem>* savedSink = m_sink;
    const double savedXOffset = m_xOffset;
    m_cursor.left = m_cursor.top = m_cursor.y = m_cursor.columnTop = 0;
    m_cursor.columnX = {0};
    m_cursor.column = 0;
    // A bottom this far down means no band ever reaches the page end.
    m_cursor.bottom = m_cursor.right = 1e9;
    m_cursor.pageEmpty = true;
    m_tree = &tree;
    m_reprintHeaders.clear();
    m_sink = items;
    m_xOffset = 0;
    ++m_subDepth;
    runPageBands(tree, true);
    --m_subDepth;
    // Since top is 0, the final y is the height used.
    const double height = m_cursor.y;
    m_cursor = savedCursor;
    m_tree = savedTree;
    m_reprintHeaders = savedReprint;
    m_sink = savedSink;
    m_xOffset = savedXOffset;
    return height;
}

bool Preparer::printSubreportOnParent(const BandTree& tree, double xOffsetMm)
{
    // Too deep a nesting prints nothing and still reports success.
    if (m_subDepth >= kMaxSubreportDepth)
        return true;
    const double savedXOffset = m_xOffset;
    m_xOffset += xOffsetMm;
    ++m_subDepth;
    const bool ok = runPageBands(tree, true);
    --m_subDepth;
    m_xOffset = savedXOffset;
    return ok;
}

QList<PreparedItem>& Preparer::targetItems()
{
    // Without a sink, bands go to the last page, so a page has to be open.
    return m_sink ? *m_sink : m_out->pages.last().items;
}

} // namespace tlp::report
