/*
 * Works out how many labels the first visible report page outside any subreport holds across and
 * down, and in which order positions fill. It also converts between one-based row and column and
 * one-based fill position. labelSheetOf returns the default one-by-one sheet whenever that page
 * looks like a form, a list or a roll.
 */
#include "report/prepare/LabelSheet.h"

#include "report/Engine.h"
#include "report/model/Defaults.h"
#include "report/prepare/BandTree.h"

#include <QSet>
#include <QtGlobal>
#include <functional>
#include <cmath>

namespace tlp::report {

// Out-of-range rows and columns are clamped to the edge. With 3 rows and 2 columns at row 2,
// column 1, across-first gives 1*2+1 = 3 and down-first gives 0*3+2 = 2.
int LabelSheet::positionAt(int row, int column) const
{
    row = qBound(1, row, rows);
    column = qBound(1, column, columns);
    return acrossFirst ? (row - 1) * columns + column : (column - 1) * rows + row;
}

int LabelSheet::rowOf(int position) const
{
    const int i = qBound(1, position, positions()) - 1;
    // Reverses positionAt. With 3 rows and 2 columns filled down first, position 4 gives i = 3, so
    // row 3%3+1 = 1 and column 3/3+1 = 2.
    return (acrossFirst ? i / columns : i % rows) + 1;
}

int LabelSheet::columnOf(int position) const
{
    const int i = qBound(1, position, positions()) - 1;
    return (acrossFirst ? i % columns : i / rows) + 1;
}

namespace {

double bandHeightMm(const BandNode* band)
{
    return band ? pxToMm(band->node->number(u"Height")) : 0;
}

} // namespace

LabelSheet labelSheetOf(const Template& tmpl)
{
    LabelSheet sheet;
    const FrNode* root = tmpl.reportRoot();
    if (!root)
        return sheet;
    const QSet<QString> subreportPages = subreportPageNames(*root);
    for (const auto& page : root->children) {
        if (page->tag != u"TfrxReportPage" || subreportPages.contains(page->name())
            || !page->boolean(u"Visible", true))
            continue;
        const BandTree tree = BandTree::build(*page);
        // Every path below returns, so only the first page that passes the filter is examined.
        if (tree.masters.isEmpty())
            return sheet;
        const BandNode* band = tree.masters.first();
        // Forms and lists (headers, groups, details, a page per row) are
        // not sheets of labels.
        if (band->header || !band->groups.isEmpty() || !band->details.isEmpty() || tree.pageHeader
            || tree.reportTitle || band->node->boolean(u"StartNewPage", false))
            return sheet;
        const double labelHeight = bandHeightMm(band);
        if (labelHeight <= 0.5)
            return sheet;
        const double paperHeight = numberOrDefault(*page, u"PaperHeight");
        // A missing paper height counts as 297 mm; the margins and the page footer, column header
        // and column footer heights are taken off.
        double room = (paperHeight > 0 ? paperHeight : 297) - numberOrDefault(*page, u"TopMargin")
                      - numberOrDefault(*page, u"BottomMargin");
        for (const BandNode* b : {tree.pageFooter, tree.columnHeader, tree.columnFooter})
            room -= bandHeightMm(b);
        const int bandColumns = qBound(1, band->node->integer(u"Columns", 1), 100);
        const int pageColumns = qBound(1, page->integer(u"Columns", 1), 100);
        // One column of rows down the page is a list as often as a sheet.
        if (bandColumns == 1 && pageColumns == 1)
            return sheet;
        // The 0.01 lets a label that fits exactly survive rounding: 269.9999/30 floors to 8
        // without it and to 9 with it.
        sheet.rows = qMax(1, int(std::floor(room / labelHeight + 0.01)));
        sheet.columns = bandColumns * pageColumns;
        // Only page columns, with a single band column, fill down first.
        sheet.acrossFirst = bandColumns > 1 || pageColumns == 1;
        if (bandColumns > 1 && pageColumns > 1)
            sheet.columns = bandColumns;   // such mixes are not label sheets: offer the first column block
        return sheet;
    }
    return sheet;
}

} // namespace tlp::report
