/*
 * Runs a data band over its records and prints it with its header, group headers and footers,
 * footer and detail bands. runDataBand drives the loop: per row it applies the filter, leaves out
 * masters whose details are empty, finds changed groups, adds the row to aggregates and prints it
 * into label columns or as a row that KeepTogether can print again on a new page. The used field
 * values of each row are saved, so footers printed after the data set has moved on read them
 * through useSaved. tick counts rows for progress and cancellation.
 */
#include "report/prepare/CompiledBand.h"

#include "report/model/Defaults.h"


namespace tlp::report {

void Preparer::resetAggregatesOf(BandInfo* container)
{
    // Only aggregates of this container restart; the others keep running.
    for (Aggregate& a : m_aggregates)
        if (a.container == container) {
            a.sum = 0;
            a.count = 0;
            a.min = a.max = QVariant();
        }
}

void Preparer::accumulate(BandInfo* dataBand)
{
    for (Aggregate& a : m_aggregates) {
        if (a.over != dataBand)
            continue;
        // Without an argument every row counts; with one, invalid or null values are skipped and
        // not counted. Min and max compare through toNumber but keep the value itself.
        if (!a.argument) {
            ++a.count;
            continue;
        }
        const QVariant v = evaluateNode(*a.argument, *this);
        if (!v.isValid() || v.isNull())
            continue;
        ++a.count;
        a.sum += toNumber(v);
        if (!a.min.isValid() || toNumber(v) < toNumber(a.min))
            a.min = v;
        if (!a.max.isValid() || toNumber(v) > toNumber(a.max))
            a.max = v;
    }
}

bool Preparer::tick()
{
    ++m_rows;
    // The progress callback runs every progressEveryRows rows; false from it cancels, and every
    // later tick then returns false.
    if (m_context.progress && m_context.progressEveryRows > 0 && m_rows % m_context.progressEveryRows == 0)
        if (!m_context.progress(pageCount()))
            m_cancelled = true;
    return !m_cancelled;
}

void Preparer::skipFirstPositions(BandInfo* bi, int* columnIndex, double* rowHeight)
{
    // Consumed before the early returns, so the skip applies only once, even where it is ignored.
    const int skip = m_skipLabels;
    m_skipLabels = 0;
    // Only the report's own labels on its first page; not inside subreports.
    if (m_sink || m_subDepth > 0 || m_pageNo != 1)
        return;
    const double height = pxToMm(bi->heightPx);
    if (height <= 0)
        return;
    // Saved so the cursor, column and items can be restored when the positions run past the sheet.
    const PageCursor saved = m_cursor;
    const int savedIndex = *columnIndex;
    const double savedRowHeight = *rowHeight;
    const qsizetype savedItems = targetItems().size();
    // Moves to the next column when the position is below the column's end;
    // false when the sheet has no further position.
    auto onSheet = [&]() {
        // Vertical room is checked only at the start of a label row or for a one-column band;
        // later columns sit beside the row already placed.
        const bool rowStart = bi->columns <= 1 || *columnIndex == 0;
        if (!rowStart || fits(height))
            return true;
        if (m_cursor.column + 1 >= m_cursor.columnX.size())
            return false;
        breakColumnOrPage();
        return true;
    };
    // Runs skip + 1 times; the last pass only checks the printing position. Skip 3 on 3 columns:
    // three passes fill the first row and move down a row height to column 0, the fourth checks
    // that spot.
    for (int i = 0; i <= skip; ++i) {
        if (!onSheet()) {
            // More than the sheet holds: start at its first position.
            m_cursor = saved;
            *columnIndex = savedIndex;
            *rowHeight = savedRowHeight;
            // Drops what breakColumnOrPage may have added.
            targetItems().resize(savedItems);
            return;
        }
        if (i == skip)
            break;
        if (bi->columns > 1) {
            *rowHeight = qMax(*rowHeight, height);
            if (++*columnIndex >= bi->columns) {
                m_cursor.y += *rowHeight;
                *columnIndex = 0;
                *rowHeight = 0;
            }
        } else {
            m_cursor.y += height;
        }
        // Marks the page used so later breaks treat it as having content.
        m_cursor.pageEmpty = false;
    }
}

bool Preparer::runDataBand(BandNode* band)
{
    BandInfo* bi = info(band);
    // Returns true so callers go on; false only reports cancellation.
    if (bi->unknownDataSet)
        return true;
    ReportDataSet* ds = bi->binding >= 0 ? m_bindings[bi->binding].dataSet : nullptr;
    if (!ds && bi->rowCount <= 0)
        return true;
    if (ds) {
        // Rewound on each run, so a detail band starts over for each master row.
        ds->first();
        m_bindings[bi->binding].recNo = 0;
    }
    QList<BandInfo*> groups;
    for (BandNode* g : band->groups)
        groups.append(info(g));
    int row = 0;
    bool headerDone = false;
    // Each band run counts its own lines; the caller's count comes back at the end.
    const int savedLine = m_line;
    m_line = 0;
    double columnRowHeight = 0;
    int columnIndex = 0;
    bool rowWentOn = false;
    // Where the last row began, for a footer kept with it.
    struct
    {
        int pages = -1;
        qsizetype items = 0;
        double y = 0;
        bool pageWasEmpty = true;
    } lastRow;
    // Copies only the field indexes listed in used.
    auto saveRow = [&]() {
        if (bi->binding < 0)
            return;
        Binding& b = m_bindings[bi->binding];
        b.saved.clear();
        for (int idx : b.used)
            b.saved.insert(idx, ds->valueAt(idx));
    };
    // Prints footers innermost first, from the deepest group out to fromLevel, reading the
    // previous row's saved values.
    auto printGroupFooters = [&](int fromLevel) {
        if (bi->binding >= 0)
            m_bindings[bi->binding].useSaved = true;
        for (int g = int(groups.size()) - 1; g >= fromLevel; --g)
            if (band->groups[g]->groupFooter)
                printBand(info(band->groups[g]->groupFooter));
        if (bi->binding >= 0)
            m_bindings[bi->binding].useSaved = false;
    };
    // Closes a partly filled label row by moving down by its tallest label.
    auto finishColumns = [&]() {
        if (columnIndex > 0) {
            m_cursor.y += columnRowHeight;
            columnIndex = 0;
            columnRowHeight = 0;
        }
    };
    while (ds ? !ds->eof() : row < bi->rowCount) {
        if (!tick())
            return false;
        // An invalid or empty filter accepts every row.
        const bool accept = !bi->filter.isValid() || bi->filter.isEmpty() || toBool(bi->filter.evaluate(*this));
        bool skip = !accept;
        if (!skip && !band->details.isEmpty() && !band->node->boolean(u"PrintIfDetailEmpty", false)) {
            // A master whose details are all empty is left out. A detail
            // band without a data set and without a row count never prints
            // and does not count (templates keep such bands as leftovers).
            bool anyDetail = false;
            bool anyCounted = false;
            for (BandNode* d : band->details) {
                BandInfo* di = info(d);
                ReportDataSet* dds = di->binding >= 0 ? m_bindings[di->binding].dataSet : nullptr;
                if (!di->unknownDataSet && !dds && di->rowCount <= 0)
                    continue;
                anyCounted = true;
                if (di->unknownDataSet)
                    continue;
                // Probes the detail data set with first(); the detail's own run rewinds it again.
                if (!dds ? di->rowCount > 0 : (dds->first(), !dds->eof()))
                    anyDetail = true;
            }
            // A detail with an unknown data set counts but never holds rows, so a master with only
            // such details is left out.
            skip = anyCounted && !anyDetail;
        }
        if (!skip) {
            // Groups: find the outermost one whose condition changed.
            int changed = -1;
            QList<QVariant> values;
            for (int g = 0; g < groups.size(); ++g) {
                const QVariant v = groups[g]->condition.evaluate(*this);
                values.append(v);
                // Compared as display text in the report locale; before the first printed row
                // every level counts as changed.
                if (changed < 0 && (!headerDone || displayText(v, m_context.locale)
                                                       != displayText(groups[g]->lastCondition, m_context.locale)))
                    changed = g;
            }
            // Footers close the changed groups before their new headers; finishColumns first moves
            // below the open label row.
            if (changed >= 0 && headerDone) {
                finishColumns();
                printGroupFooters(changed);
            }
            if (!headerDone) {
                if (band->header)
                    printBand(info(band->header));
                // Such headers stay listed for reprinting until this band ends.
                if (band->header && band->header->node->boolean(u"ReprintOnNewPage", false))
                    m_reprintHeaders.append(band->header);
                headerDone = true;
            }
            if (changed >= 0) {
                finishColumns();
                // The changed group and every inner one print their headers and take the new
                // values.
                for (int g = changed; g < groups.size(); ++g) {
                    groups[g]->lastCondition = values[g];
                    printBand(groups[g]);
                }
            }
            ++m_line;
            // Only printed rows count for the line number and aggregates.
            accumulate(bi);
            if (m_skipLabels > 0)
                skipFirstPositions(bi, &columnIndex, &columnRowHeight);
            if (bi->columns > 1) {
                // Label sheets: rows across, then down.
                const double colStep = pxToMm(bi->columnWidthPx + bi->columnGapPx);
                double h = 0;
                // Breaks only at the start of a label row on a page with content, so a too-tall
                // label on an empty page still prints.
                if (columnIndex == 0 && !fits(pxToMm(bi->heightPx)) && !m_cursor.pageEmpty)
                    breakColumnOrPage();
                if (band->details.isEmpty()) {
                    printBand(bi, columnIndex * colStep, false, &h);
                } else {
                    // The details print below their master, in its column.
                    const double rowTop = m_cursor.y;
                    const int pagesBefore = pageCount();
                    const double savedX = m_xOffset;
                    m_xOffset += columnIndex * colStep;
                    printBand(bi);
                    for (BandNode* d : band->details)
                        if (!runDataBand(d)) {
                            m_xOffset = savedX;
                            return false;
                        }
                    m_xOffset = savedX;
                    h = m_cursor.y - rowTop;
                    // When details spilled onto a new page the label row is given up and the next
                    // master starts at column 0 below; rowWentOn skips the column advance once.
                    if (pageCount() != pagesBefore) {
                        // Went on to another page: the next master starts below.
                        columnIndex = 0;
                        columnRowHeight = 0;
                        rowWentOn = true;
                    } else {
                        // Same page: the cursor goes back so the next column starts at the row's
                        // top.
                        m_cursor.y = rowTop;
                    }
                }
                if (rowWentOn) {
                    rowWentOn = false;
                } else {
                    columnRowHeight = qMax(columnRowHeight, h);
                    if (++columnIndex >= bi->columns)
                        finishColumns();
                }
            } else {
                const bool keep = band->node->boolean(u"KeepTogether", false) && !band->details.isEmpty();
                const int pagesBefore = pageCount();
                const qsizetype itemsBefore = m_out->pages.last().items.size();
                const int pageNoBefore = m_pageNo;
                const bool wasEmpty = m_cursor.pageEmpty;
                // The pages from the row's first one on stay here until it is known
                // whether the row is printed again.
                const int keepFromBefore = m_keepFrom;
                // Lowering m_keepFrom keeps pages from the row's first one open to removal while
                // the row prints; it is restored right after.
                if (keep)
                    m_keepFrom = qMin(m_keepFrom, pagesBefore - 1);
                lastRow = {pagesBefore, targetItems().size(), m_cursor.y, wasEmpty};
                auto printRow = [&]() {
                    printBand(bi);
                    for (BandNode* d : band->details)
                        if (!runDataBand(d))
                            return false;
                    return true;
                };
                const bool printed = printRow();
                m_keepFrom = keepFromBefore;
                if (!printed)
                    return false;
                // Only when the row spilled from a page that already had content: the added pages
                // are dropped, the first page is cut back to its earlier items, the page number
                // restored and the row printed once more on a new page.
                if (keep && !wasEmpty && pageCount() > pagesBefore) {
                    // The row and its details broke across pages: print them
                    // again from the top of a new page.
                    while (pageCount() > pagesBefore)
                        m_out->pages.removeLast();
                    m_out->pages.last().items.resize(itemsBefore);
                    m_pageNo = pageNoBefore;
                    m_cursor.pageOpen = true;
                    newPage();
                    if (!printRow())
                        return false;
                }
            }
        }
        // Runs for filtered and skipped rows too, so footers see the last record read.
        saveRow();
        ++row;
        if (ds) {
            ds->next();
            ++m_bindings[bi->binding].recNo;
        }
    }
    finishColumns();
    if (headerDone) {
        printGroupFooters(0);
        if (bi->binding >= 0)
            m_bindings[bi->binding].useSaved = true;
        // KeepFooter: when the last row began on this page, the page held something before it and
        // the footer does not fit, the row's items move to the next page with the footer.
        if (band->footer && band->node->boolean(u"KeepFooter", false) && !m_sink && lastRow.pages == pageCount()
            && !lastRow.pageWasEmpty && !fits(pxToMm(info(band->footer)->heightPx))) {
            // The footer does not fit: the last row goes with it to the next page.
            QList<PreparedItem>& page = targetItems();
            QList<PreparedItem> moved = page.mid(lastRow.items);
            page.resize(lastRow.items);
            const double rowHeight = m_cursor.y - lastRow.y;
            breakColumnOrPage();
            // A row that began at 250 mm, on a page whose content starts at 20 mm, gives a shift
            // of -230 mm.
            const double shift = m_cursor.y - lastRow.y;
            for (PreparedItem& it : moved)
                it.rect.translate(0, shift);
            targetItems().append(moved);
            m_cursor.y += rowHeight;
            m_cursor.pageEmpty = false;
        }
        if (band->footer)
            printBand(info(band->footer));
        if (bi->binding >= 0)
            m_bindings[bi->binding].useSaved = false;
        if (band->header)
            m_reprintHeaders.removeAll(band->header);
    }
    m_line = savedLine;
    return true;
}

} // namespace tlp::report
