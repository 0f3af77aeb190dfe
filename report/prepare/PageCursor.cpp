#include "report/prepare/CompiledBand.h"
#include "report/script/ScriptSession.h"

#include "report/model/Defaults.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tlp::report {

void Preparer::startPageSequence(const FrNode& page, const BandTree& tree)
{
    m_page = &page;
    m_tree = &tree;
    double w = numberOrDefault(page, u"PaperWidth");
    double h = numberOrDefault(page, u"PaperHeight");
    if (w > kMaxPaperMm || h > kMaxPaperMm) {
        problem(QCoreApplication::translate(
                    "tlp::report::Preparer",
                    "Papier der Seite \"%1\" ist größer als %2 mm; es wird auf %2 mm begrenzt")
                    .arg(page.name())
                    .arg(kMaxPaperMm));
        w = qMin(w, kMaxPaperMm);
        h = qMin(h, kMaxPaperMm);
    }
    m_cursor.paper = QSizeF(w > 0 ? w : 210, h > 0 ? h : 297);
    m_cursor.landscape = page.attr(u"Orientation") == u"poLandscape";
    m_cursor.left = numberOrDefault(page, u"LeftMargin");
    m_cursor.top = numberOrDefault(page, u"TopMargin");
    m_cursor.right = m_cursor.paper.width() - numberOrDefault(page, u"RightMargin");
    m_cursor.bottom = m_cursor.paper.height() - numberOrDefault(page, u"BottomMargin");
    if (m_cursor.right <= m_cursor.left || m_cursor.bottom <= m_cursor.top) {
        problem(QCoreApplication::translate("tlp::report::Preparer",
                                            "Ränder der Seite \"%1\" sind größer als das Papier")
                    .arg(page.name()));
        m_cursor.left = m_cursor.top = 0;
        m_cursor.right = m_cursor.paper.width();
        m_cursor.bottom = m_cursor.paper.height();
    }
    m_printableWidthMm = m_cursor.right - m_cursor.left;
    m_cursor.columnX.clear();
    int cols = page.integer(u"Columns", 1);
    if (cols > kMaxPageColumns) {
        problem(QCoreApplication::translate("tlp::report::Preparer",
                                            "Seite \"%1\" hat %n Spalten; gedruckt werden %2", nullptr, cols)
                    .arg(page.name())
                    .arg(kMaxPageColumns));
        cols = kMaxPageColumns;
    }
    const double columnWidth = page.number(u"ColumnWidth");
    if (cols > 1) {
        const QStringList pos = page.attr(u"ColumnPositions.Text").split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                        Qt::SkipEmptyParts);
        for (int i = 0; i < cols; ++i) {
            bool ok = false;
            QString p = i < pos.size() ? pos[i].trimmed() : QString();
            p.replace(u',', u'.');
            const double v = p.toDouble(&ok);
            m_cursor.columnX.append(ok ? v : i * columnWidth);
        }
    } else {
        m_cursor.columnX.append(0);
    }
}

int Preparer::pageCount() const
{
    return m_handedOver + int(m_out->pages.size());
}

void Preparer::handOverFinishedPages(bool all)
{
    if (!m_context.pageDone)
        return;
    // The current page still takes bands; a keep-together row may still take
    // back the pages from its first one on.
    const int end = all ? pageCount() : qMin(pageCount() - 1, m_keepFrom);
    const int n = qMax(0, end - m_handedOver);
    for (int i = 0; i < n; ++i)
        m_context.pageDone(std::move(m_out->pages[i]));
    m_out->pages.remove(0, n);
    m_handedOver += n;
}

void Preparer::newPage()
{
    finishPage();
    PreparedPage page;
    page.paperSize = m_cursor.paper;
    page.landscape = m_cursor.landscape;
    page.page = m_page;
    m_out->pages.append(page);
    handOverFinishedPages(false);
    ++m_pageNo;
    m_cursor.pageOpen = true;
    m_cursor.column = 0;
    m_cursor.y = m_cursor.top;
    if (m_script)
        m_script->pageStarting(*m_page);
    // Objects on the page itself.
    if (m_pageObjects) {
        double h = 0;
        placeObjects(*m_pageObjects, m_cursor.left, m_cursor.top, &m_out->pages.last().items, &h);
    }
    // The report title comes before the page header on the first page; it
    // is content, so a band that does not fit below it moves on.
    BandNode* title = m_titleFirst;
    m_titleFirst = nullptr;
    if (title)
        printBand(info(title));
    if (m_tree->pageHeader) {
        BandInfo* ph = info(m_tree->pageHeader);
        if (m_pageNo > 1 || ph->node->boolean(u"PrintOnFirstPage", true))
            printBand(ph);
    }
    for (BandNode* h : m_reprintHeaders)
        printBand(info(h));
    m_cursor.columnTop = m_cursor.y;
    if (m_tree->columnHeader)
        printBand(info(m_tree->columnHeader));
    m_cursor.pageEmpty = !title;
}

void Preparer::finishPage()
{
    if (!m_cursor.pageOpen)
        return;
    m_cursor.pageOpen = false;
    if (m_tree->columnFooter) {
        BandInfo* cf = info(m_tree->columnFooter);
        const double saved = m_cursor.y;
        printBand(cf);
        m_cursor.y = saved;
    }
    if (m_tree->pageFooter) {
        BandInfo* pf = info(m_tree->pageFooter);
        const double h = pxToMm(pf->heightPx);
        m_cursor.y = m_cursor.bottom - h;
        printBand(pf);
    }
    if (m_tree->overlay) {
        BandInfo* ov = info(m_tree->overlay);
        m_cursor.y = m_cursor.top + pxToMm(ov->node->number(u"Top"));
        printBand(ov);
    }
    if (m_script)
        m_script->pageFinished(*m_page);
}

bool Preparer::fits(double heightMm) const
{
    return m_cursor.y + heightMm <= spaceLimit() + 0.01;
}

double Preparer::spaceLimit() const
{
    double limit = m_cursor.bottom;
    if (m_tree->pageFooter)
        limit -= pxToMm(m_bands.count(m_tree->pageFooter) ? m_bands.at(m_tree->pageFooter)->heightPx
                                                          : m_tree->pageFooter->node->number(u"Height"));
    if (m_tree->columnFooter)
        limit -= pxToMm(m_tree->columnFooter->node->number(u"Height"));
    return limit;
}

void Preparer::splitAcrossPages(QList<PreparedItem>& items, double top, double* height)
{
    double bandBottom = top + *height;
    // A page has room for something, or the band stays as it is.
    for (int guard = 0; guard < 1000; ++guard) {
        const double limit = spaceLimit();
        if (bandBottom <= limit + 0.01 || (m_cursor.pageEmpty && limit - top < 1))
            break;
        const double usable = limit - m_cursor.top;
        // Cut above the first object that would cross the page's end, unless
        // it is taller than a whole page (then it is cut where the page ends).
        double cut = limit;
        for (const PreparedItem& it : items)
            if (it.rect.top() < cut - 0.01 && it.rect.bottom() > limit + 0.01 && it.rect.height() <= usable)
                cut = qMin(cut, it.rect.top());
        if (cut <= top + 0.01) {
            if (m_cursor.pageEmpty)
                cut = limit;   // nothing fits even on an empty page: cut where it ends
            else
                cut = top;     // the whole rest goes to the next page
        }
        QList<PreparedItem> rest;
        for (qsizetype i = 0; i < items.size();) {
            if (items[i].rect.top() >= cut - 0.01) {
                rest.append(std::move(items[i]));
                items.removeAt(i);
            } else {
                ++i;
            }
        }
        if (rest.isEmpty()) {
            // Only empty room (or an object cut at the page's end) is left.
            bandBottom = qMin(bandBottom, limit);
            break;
        }
        if (cut > top + 0.01)
            m_cursor.pageEmpty = false;
        targetItems().append(items);
        items.clear();
        breakColumnOrPage();
        const double shift = m_cursor.y - cut;
        for (PreparedItem& it : rest)
            it.rect.translate(0, shift);
        items = std::move(rest);
        top = m_cursor.y;
        bandBottom += shift;
    }
    *height = bandBottom - top;
}

void Preparer::breakColumnOrPage()
{
    if (m_cursor.column + 1 < m_cursor.columnX.size()) {
        if (m_tree->columnFooter) {
            const double saved = m_cursor.y;
            printBand(info(m_tree->columnFooter));
            m_cursor.y = saved;
        }
        ++m_cursor.column;
        m_cursor.y = m_cursor.columnTop;
        if (m_tree->columnHeader)
            printBand(info(m_tree->columnHeader));
        m_cursor.pageEmpty = true;
        return;
    }
    newPage();
}

void Preparer::printBand(BandInfo* bi, double xOffsetMm, bool advance, double* usedHeight)
{
    const FrNode& n = *bi->node;
    const bool pageBand = n.tag == u"TfrxPageHeader" || n.tag == u"TfrxPageFooter" || n.tag == u"TfrxOverlay"
                          || n.tag == u"TfrxColumnHeader" || n.tag == u"TfrxColumnFooter";
    // The script's OnBeforePrint may hide the band or change its objects;
    // their state comes back when the band is done.
    if (m_script)
        m_script->bandStarting(n);
    if (m_script ? !m_script->isVisible(n) : !n.boolean(u"Visible", true)) {
        if (m_script)
            m_script->bandFinished(n, false);
        if (bi->band && bi->band->child && bi->band->child->node->boolean(u"PrintChildIfInvisible", false))
            printBand(info(bi->band->child), xOffsetMm, advance, usedHeight);
        return;
    }
    if (!pageBand && !m_sink && n.boolean(u"StartNewPage", false) && !m_cursor.pageEmpty)
        newPage();
    const double x = m_cursor.left + m_cursor.columnX.value(m_cursor.column) + xOffsetMm + m_xOffset;
    QList<PreparedItem> items;
    double h = 0;
    m_onParent.clear();
    placeObjects(*bi, x, m_cursor.y, &items, &h);
    // A band that may split, or one taller than a whole page, goes on as far
    // as it fits; any other moves whole to the next column or page.
    const bool mayBreak = !pageBand && !m_sink && advance;
    const bool allowSplit = mayBreak && n.boolean(u"AllowSplit", false);
    // KeepChild: the band goes to the next page unless its child fits too.
    double keepWith = 0;
    if (!pageBand && bi->band && bi->band->child && n.boolean(u"KeepChild", false))
        keepWith = pxToMm(info(bi->band->child)->heightPx);
    if (!pageBand && !allowSplit && !fits(h + keepWith) && !m_cursor.pageEmpty) {
        breakColumnOrPage();
        items.clear();
        m_onParent.clear();
        const double nx = m_cursor.left + m_cursor.columnX.value(m_cursor.column) + xOffsetMm + m_xOffset;
        // Placed again on the new page: the script's events ran already.
        if (m_script)
            m_script->setReplaying(true);
        placeObjects(*bi, nx, m_cursor.y, &items, &h);
        if (m_script)
            m_script->setReplaying(false);
    }
    const QList<OnParent> onParent = m_onParent;
    m_onParent.clear();
    if (mayBreak && !fits(h))
        splitAcrossPages(items, m_cursor.y, &h);
    targetItems().append(items);
    if (usedHeight)
        *usedHeight = h;
    if (advance)
        m_cursor.y += h;
    if (!pageBand)
        m_cursor.pageEmpty = false;
    resetAggregatesOf(bi);
    for (const OnParent& sub : onParent)
        printSubreportOnParent(*sub.tree, xOffsetMm + sub.xMm);
    if (m_script)
        m_script->bandFinished(n, true);
    if (bi->band && bi->band->child && m_childDepth < 16) {
        ++m_childDepth;  // child bands naming each other in a ring stop here
        printBand(info(bi->band->child), xOffsetMm, advance, nullptr);
        --m_childDepth;
    }
}

} // namespace tlp::report
