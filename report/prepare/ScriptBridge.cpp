/*
 * Carries out the requests of a template's script against the preparer. Data sets are found
 * through the preparer, and each data set's record number lives in its Binding. Cursor positions
 * convert between the page cursor's millimetres and pixels measured from the printable area's
 * top-left corner. Showing bands and breaking pages or columns happen only while a page of the
 * current tree is open.
 */
#include "report/prepare/ScriptBridge.h"

#include "report/model/Defaults.h"

namespace tlp::report {

ReportDataSet* Preparer::ScriptBridge::bandDataSet(const FrNode& band)
{
    // DataSetName is preferred over DataSet. A band that is not a data band, or one with no name,
    // has no data set.
    const QString name = band.has(u"DataSetName") ? band.attr(u"DataSetName") : band.attr(u"DataSet");
    return isDataBandTag(band.tag) && !name.isEmpty() ? m_p.findDataSet(name) : nullptr;
}

Preparer::Binding* Preparer::ScriptBridge::bindingOf(ReportDataSet* dataSet)
{
    // A data set no expression has bound has no Binding, so its recNo reads 0 and its moves are
    // ignored.
    for (Binding& b : m_p.m_bindings)
        if (b.dataSet == dataSet)
            return &b;
    return nullptr;
}

int Preparer::ScriptBridge::recNo(ReportDataSet* dataSet)
{
    const Binding* b = bindingOf(dataSet);
    return b ? b->recNo : 0;
}

void Preparer::ScriptBridge::dataSetMoved(ReportDataSet* dataSet, bool toFirst)
{
    if (Binding* b = bindingOf(dataSet))
        b->recNo = toFirst ? 0 : b->recNo + 1;
}

bool Preparer::ScriptBridge::showBand(const FrNode& band)
{
    if (!m_p.m_tree || !m_p.m_cursor.pageOpen)
        return false;
    // Only bands of the current tree are shown. The count lets runPageBands see that the script
    // printed something.
    for (const auto& b : m_p.m_tree->storage)
        if (b->node == &band) {
            ++m_p.m_bandsShown;
            m_p.printBand(m_p.info(b.get()));
            return true;
        }
    return false;
}

double Preparer::ScriptBridge::freeSpacePx()
{
    // The page and column footer heights, held in template pixels, are taken off the bottom
    // because those footers still need room. A cursor below that limit gives 0.
    double limit = m_p.m_cursor.bottom;
    if (m_p.m_tree && m_p.m_tree->pageFooter)
        limit -= pxToMm(m_p.m_tree->pageFooter->node->number(u"Height"));
    if (m_p.m_tree && m_p.m_tree->columnFooter)
        limit -= pxToMm(m_p.m_tree->columnFooter->node->number(u"Height"));
    return qMax(0.0, limit - m_p.m_cursor.y) * kPixelsPerMm;
}

double Preparer::ScriptBridge::curYPx()
{
    return (m_p.m_cursor.y - m_p.m_cursor.top) * kPixelsPerMm;
}

void Preparer::ScriptBridge::setCurYPx(double y)
{
    // Within the printable area: a script cannot move bands off the paper.
    m_p.m_cursor.y = qBound(m_p.m_cursor.top, m_p.m_cursor.top + y / kPixelsPerMm, m_p.m_cursor.bottom);
}

double Preparer::ScriptBridge::curXPx()
{
    // A column index out of range gives 0.
    return m_p.m_cursor.columnX.value(m_p.m_cursor.column) * kPixelsPerMm;
}

void Preparer::ScriptBridge::setCurXPx(double)
{
    // Bands are placed by columns; a script's own x position is not kept.
}

double Preparer::ScriptBridge::pageHeightPx()
{
    return (m_p.m_cursor.bottom - m_p.m_cursor.top) * kPixelsPerMm;
}

double Preparer::ScriptBridge::pageWidthPx()
{
    return (m_p.m_cursor.right - m_p.m_cursor.left) * kPixelsPerMm;
}

int Preparer::ScriptBridge::totalPages()
{
    // Before the total is known, the pages made so far are counted.
    return m_p.m_totalPages > 0 ? m_p.m_totalPages : m_p.pageCount();
}

void Preparer::ScriptBridge::newPage()
{
    // Ignored while no page is open.
    if (m_p.m_tree && m_p.m_cursor.pageOpen)
        m_p.newPage();
}

void Preparer::ScriptBridge::newColumn()
{
    if (m_p.m_tree && m_p.m_cursor.pageOpen)
        m_p.breakColumnOrPage();
}

} // namespace tlp::report
