/*
 * Sorts one page's children into print roles. Non-band children go to pageObjects. Each band gets
 * a BandNode, owned by storage and ordered by Top. Child links are resolved by name first. Then
 * each band is given its role by tag: headers and group headers attach to the nearest data band
 * below them, footers to the nearest above, and detail bands to the nearest band one level up
 * above them. Group footers are handed out last, once every data band's group list is complete.
 */
#include "report/prepare/BandTree.h"

#include "report/model/Defaults.h"

#include <algorithm>
#include <functional>

namespace tlp::report {

// Only data band tags get a level; every other tag yields 0, which the build treats as "not a data
// band".
int dataBandLevel(QStringView tag)
{
    if (tag == u"TfrxMasterData")
        return 1;
    if (tag == u"TfrxDetailData")
        return 2;
    if (tag == u"TfrxSubdetailData")
        return 3;
    if (tag == u"TfrxDataBand4")
        return 4;
    if (tag == u"TfrxDataBand5")
        return 5;
    if (tag == u"TfrxDataBand6")
        return 6;
    return 0;
}

BandTree BandTree::build(const FrNode& page)
{
    BandTree t;
    t.page = &page;
    QList<BandNode*> all;
    for (const auto& c : page.children) {
        if (!isBandTag(c->tag)) {
            t.pageObjects.append(c.get());
            continue;
        }
        auto b = std::make_unique<BandNode>();
        b->node = c.get();
        b->tag = c->tag;
        b->top = c->number(u"Top");
        b->level = dataBandLevel(c->tag);
        all.append(b.get());
        t.storage.push_back(std::move(b));
    }
    // stable_sort keeps template order among bands with equal Top, so ties resolve as written.
    std::stable_sort(all.begin(), all.end(), [](const BandNode* a, const BandNode* b) { return a->top < b->top; });

    // Linear search by Name; with duplicate names the band highest on the page (first after
    // sorting) wins.
    auto byName = [&](const QString& name) -> BandNode* {
        for (BandNode* b : all)
            if (b->node->name() == name)
                return b;
        return nullptr;
    };
    QList<BandNode*> childBands;
    // A link is kept only when the named band exists, is not the band itself and is a TfrxChild.
    for (BandNode* b : all)
        if (b->node->has(u"Child"))
            if (BandNode* c = byName(b->node->attr(u"Child")); c && c != b && c->tag == u"TfrxChild") {
                b->child = c;
                childBands.append(c);
            }

    for (int i = 0; i < all.size(); ++i) {
        BandNode* b = all[i];
        const QString& tag = b->tag;
        auto nextData = [&]() -> BandNode* {
            for (int k = i + 1; k < all.size(); ++k)
                if (all[k]->level > 0)
                    return all[k];
            return nullptr;
        };
        auto prevData = [&]() -> BandNode* {
            for (int k = i - 1; k >= 0; --k)
                if (all[k]->level > 0)
                    return all[k];
            return nullptr;
        };
        if (tag == u"TfrxReportTitle")
            t.reportTitle = b;
        else if (tag == u"TfrxReportSummary")
            t.reportSummary = b;
        else if (tag == u"TfrxPageHeader")
            t.pageHeader = b;
        else if (tag == u"TfrxPageFooter")
            t.pageFooter = b;
        else if (tag == u"TfrxColumnHeader")
            t.columnHeader = b;
        else if (tag == u"TfrxColumnFooter")
            t.columnFooter = b;
        else if (tag == u"TfrxOverlay")
            t.overlay = b;
        else if (tag == u"TfrxHeader") {
            // A header takes the first data band below it; if that band already has a header, this
            // one is dropped rather than passed further down.
            if (BandNode* d = nextData(); d && !d->header)
                d->header = b;
        } else if (tag == u"TfrxFooter") {
            // A footer takes the first data band above it, and likewise only if that band has no
            // footer yet.
            if (BandNode* d = prevData(); d && !d->footer)
                d->footer = b;
        } else if (tag == u"TfrxGroupHeader") {
            // Group headers are met top-down, so each data band's groups list runs outermost
            // first.
            if (BandNode* d = nextData())
                d->groups.append(b);
        } else if (b->level > 0) {
            if (b->level == 1) {
                t.masters.append(b);
                continue;
            }
            // The nearest data band one level up, above this one.
            BandNode* parent = nullptr;
            // The search stops at the first band exactly one level up, so a level-3 band skips
            // over any level-1 band between it and its level-2 parent.
            for (int k = i - 1; k >= 0 && !parent; --k)
                if (all[k]->level == b->level - 1)
                    parent = all[k];
            if (parent)
                parent->details.append(b);
            else
                t.masters.append(b);  // a detail band without a master prints on its own
        }
    }
    // Group footers follow their data band: the first one closes the innermost group.
    for (BandNode* d : all) {
        if (d->level == 0 || d->groups.isEmpty())
            continue;
        QList<BandNode*> footers;
        for (BandNode* b : all)
            if (b->tag == u"TfrxGroupFooter" && b->top > d->top)
                footers.append(b);
        // g starts at the innermost group (last in the list) and moves outward with each footer
        // taken.
        int g = int(d->groups.size()) - 1;
        // Footers come in Top order; with groups [A, B] and footers F1, F2 below the data band, F1
        // closes B and F2 closes A.
        for (BandNode* f : footers) {
            bool taken = false;
            // A footer already given to a group of a data band handled earlier is skipped, so each
            // footer closes at most one group.
            for (const auto& other : t.storage)
                if (other->groupFooter == f)
                    taken = true;
            if (taken)
                continue;
            if (g < 0)
                break;
            d->groups[g--]->groupFooter = f;
        }
    }
    return t;
}

// The recursive walk collects the Page attribute of every TfrxSubreport at any depth; repeated
// names collapse in the set.
QSet<QString> subreportPageNames(const FrNode& root)
{
    QSet<QString> pages;
    std::function<void(const FrNode&)> find = [&](const FrNode& n) {
        if (n.tag == u"TfrxSubreport")
            pages.insert(n.attr(u"Page"));
        for (const auto& c : n.children)
            find(*c);
    };
    find(root);
    return pages;
}

} // namespace tlp::report
