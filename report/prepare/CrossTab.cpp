/*
 * Builds a cross-tab from a template object, collects data into it and lays it out as a list of
 * cells. fromObject reads the row, column and cell field lists and the show flags. From the
 * object's PropData "Memos" entry it also takes the styling memos per section, the cell functions
 * and the sort orders, using regular expressions over the decoded text. add files each record
 * under a row key and a column key, feeding accumulators per cell, per row total, per column total
 * and for the grand total; clear empties them. layout sorts rows and columns, measures texts
 * through the callbacks, splits columns into blocks that fit the width and emits every cell block
 * by block.
 */
#include "report/prepare/CrossTab.h"

#include "report/expr/Values.h"
#include "report/model/PropData.h"
#include "report/model/TemplateReader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tlp::report {

namespace {

// Decodes decimal and hex character references and the five named XML entities. An ampersand with
// no semicolon within 10 characters, or with an unknown reference, is copied as is and scanning
// goes on after it. Example: "a&#x41;&amp;b" becomes "aA&b".
QString unescapeXml(const QString& s)
{
    if (!s.contains(u'&'))
        return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'&') {
            out += s[i];
            continue;
        }
        const qsizetype end = s.indexOf(u';', i);
        if (end < 0 || end - i > 10) {
            out += s[i];
            continue;
        }
        const QStringView ref = QStringView(s).mid(i + 1, end - i - 1);
        bool ok = false;
        uint code = 0;
        if (ref.startsWith(u"#x"))
            code = ref.mid(2).toUInt(&ok, 16);
        else if (ref.startsWith(u"#"))
            code = ref.mid(1).toUInt(&ok, 10);
        // Code 0 and values past the Unicode range fall through to the named checks, which they
        // never match, so the ampersand stays literal.
        if (ok && code > 0 && code < 0x110000)
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        else if (ref == u"quot")
            out += u'"';
        else if (ref == u"amp")
            out += u'&';
        else if (ref == u"lt")
            out += u'<';
        else if (ref == u"gt")
            out += u'>';
        else if (ref == u"apos")
            out += u'\'';
        else {
            out += s[i];
            continue;
        }
        // Jump to the semicolon; the loop's ++i then moves past it.
        i = end;
    }
    return out;
}

// Splits on any run of CR and LF, trims each line and drops blank ones, so "A\r\n\r\n  B " gives
// ["A", "B"].
QStringList lines(const QString& text)
{
    QStringList out;
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (!l.trimmed().isEmpty())
            out.append(l.trimmed());
    return out;
}

// Values with different types or none at all still order: numbers by
// value, everything else by its text.
bool valueLess(const QVariant& a, const QVariant& b)
{
    // Dates and date-times compare as such only when both sides share that type; any other mix
    // falls to locale-aware text, so 10 against "9" compares "10" with "9".
    if (isNumeric(a) && isNumeric(b))
        return toNumber(a) < toNumber(b);
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return a.toDate() < b.toDate();
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime();
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}

} // namespace

std::unique_ptr<CrossTab> CrossTab::fromObject(const FrNode& object, QString* error)
{
    auto ct = std::make_unique<CrossTab>();
    ct->rowFields = lines(object.attr(u"RowFields.Text"));
    ct->columnFields = lines(object.attr(u"ColumnFields.Text"));
    ct->cellFields = lines(object.attr(u"CellFields.Text"));
    // The field lists read above are replaced by generated names, e.g. RowLevels="2" gives
    // RowLevels0 and RowLevels1; each count is clamped to 1..kMaxCrossLevels.
    if (object.tag == u"TfrxCrossView") {
        // Filled by the script: only the number of levels is stored.
        auto levels = [&](QStringView name) {
            QStringList out;
            for (int i = 0, n = qBound(1, object.integer(name, 1), kMaxCrossLevels); i < n; ++i)
                out.append(QStringLiteral("%1%2").arg(name).arg(i));
            return out;
        };
        ct->rowFields = levels(u"RowLevels");
        ct->columnFields = levels(u"ColumnLevels");
        ct->cellFields = levels(u"CellLevels");
    }
    ct->showColumnTotal = object.boolean(u"ShowColumnTotal", true);
    ct->showRowTotal = object.boolean(u"ShowRowTotal", true);
    ct->showColumnHeader = object.boolean(u"ShowColumnHeader", true);
    ct->showRowHeader = object.boolean(u"ShowRowHeader", true);
    QByteArray xml;
    if (object.has(u"PropData")) {
        PropList props;
        // PropData that does not decode fails the whole cross-tab, with error filled in by
        // decodePropData.
        if (!decodePropData(object.attr(u"PropData"), &props, error))
            return nullptr;
        // If Memos occurs more than once the last wins; a Binary value is taken as bytes, any
        // other as the UTF-8 of its text.
        for (const auto& [name, value] : props)
            if (name == u"Memos")
                xml = value.kind == PropValue::Binary ? value.bytes : value.text.toUtf8();
    }
    // Without a Memos entry xml stays empty, so no memos, functions or sort orders are read and
    // the defaults apply.
    const QString text = TemplateReader::decodeText(xml, nullptr);
    // The non-greedy body and the backreference make each section end at its own closing tag.
    static const QRegularExpression section(
        QStringLiteral(
            "<(cellmemos|cellheadermemos|columnmemos|columntotalmemos|cornermemos|rowmemos|rowtotalmemos|"
            "cellfunctions|columnsort|rowsort)>(.*?)</\\1>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression memoTag(QStringLiteral("<TfrxMemoView\\s([^>]*?)/?>"));
    static const QRegularExpression attr(QStringLiteral("([\\w.]+)=\"([^\"]*)\""));
    static const QRegularExpression item(QStringLiteral("<item\\s+(\\d+)\\s*/>"));
    for (auto s = section.globalMatch(text); s.hasNext();) {
        const auto m = s.next();
        const QString name = m.captured(1);
        const QString body = m.captured(2);
        // These three sections are integer lists in order, e.g. <item 2/><item 0/> gives [2, 0].
        if (name == u"cellfunctions" || name == u"columnsort" || name == u"rowsort") {
            QList<int> values;
            for (auto i = item.globalMatch(body); i.hasNext();)
                values.append(i.next().captured(1).toInt());
            (name == u"cellfunctions" ? ct->functions
             : name == u"columnsort"  ? ct->columnSort
                                      : ct->rowSort) = values;
            continue;
        }
        // Only the attributes of each memo's opening tag are read; they become a flat FrNode,
        // appended in order so memo indexes follow the template.
        for (auto t = memoTag.globalMatch(body); t.hasNext();) {
            const QString attrs = t.next().captured(1);
            auto node = std::make_shared<FrNode>();
            node->tag = QStringLiteral("TfrxMemoView");
            for (auto a = attr.globalMatch(attrs); a.hasNext();) {
                const auto am = a.next();
                node->attrs.append({am.captured(1), unescapeXml(am.captured(2))});
            }
            ct->m_memos[name].append(std::move(node));
        }
    }
    return ct;
}

// An unknown section or an out-of-range index gives null, and layout then falls back to default
// sizes or other memos.
std::shared_ptr<const FrNode> CrossTab::memo(const QString& section, int index) const
{
    const auto it = m_memos.constFind(section);
    if (it == m_memos.constEnd() || index < 0 || index >= it->size())
        return nullptr;
    return it->at(index);
}

// Invalid and null values are ignored entirely, so they count for nothing in Count or Avg. min and
// max use valueLess, so text and dates order too.
void CrossTab::Acc::add(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return;
    ++count;
    last = v;
    const double d = toNumber(v);
    sum += d;
    if (!min.isValid() || valueLess(v, min))
        min = v;
    if (!max.isValid() || valueLess(max, v))
        max = v;
}

// None gives the last value added. Sum, the default, returns an integer when the sum is whole and
// below 1e15 in size: 3.0 gives 3, 2.5 stays 2.5. With no values Sum and Avg give an invalid
// QVariant, while Count gives 0.
QVariant CrossTab::Acc::result(int function) const
{
    switch (function) {
    case None:
        return last;
    case Min:
        return min;
    case Max:
        return max;
    case Avg:
        return count ? QVariant(sum / double(count)) : QVariant();
    case Count:
        return count;
    default:
        if (!count)
            return QVariant();
        if (sum == double(qlonglong(sum)) && std::abs(sum) < 1e15)
            return qlonglong(sum);
        return sum;
    }
}

// Each value contributes its type id, a separator, its text and an end marker, so the int 1 and
// the string "1" yield different keys.
QString CrossTab::keyText(const QVariantList& key)
{
    QString out;
    for (const QVariant& v : key)
        out += QString::number(v.typeId()) + u'\x1f' + v.toString() + u'\x1e';
    return out;
}

// The set is sized to the number of cell fields, at least one, on every call. Extra values are
// dropped, and missing ones leave their accumulators untouched.
void CrossTab::accumulate(Accs& accs, const QVariantList& cells)
{
    accs.resize(size_t(qMax(1, int(cellFields.size()))));
    for (int k = 0; k < cells.size() && size_t(k) < accs.size(); ++k)
        accs[size_t(k)].add(cells[k]);
}

// indexOf numbers new keys in first-seen order, so m_rows and m_columns keep arrival order until
// layout sorts them.
void CrossTab::add(const QVariantList& rowKey, const QVariantList& columnKey, const QVariantList& cells)
{
    auto indexOf = [](QHash<QString, int>& index, QList<QVariantList>& keys, const QVariantList& key) {
        const QString text = keyText(key);
        auto it = index.constFind(text);
        if (it != index.constEnd())
            return *it;
        keys.append(key);
        index.insert(text, int(keys.size() - 1));
        return int(keys.size() - 1);
    };
    // With no row fields r is -1, and only column totals and the grand total grow; columns behave
    // the same way.
    const int r = rowFields.isEmpty() ? -1 : indexOf(m_rowIndex, m_rows, rowKey);
    const int c = columnFields.isEmpty() ? -1 : indexOf(m_columnIndex, m_columns, columnKey);
    // The key packs the row into the high 32 bits and the column into the low 32, e.g. row 2,
    // column 5 gives (2 << 32) | 5.
    if (r >= 0 && c >= 0)
        accumulate(m_cells[(qint64(r) << 32) | quint32(c)], cells);
    if (r >= 0)
        accumulate(m_rowTotals[r], cells);
    if (c >= 0)
        accumulate(m_columnTotals[c], cells);
    accumulate(m_grandTotal, cells);
}

void CrossTab::clear()
{
    m_rowIndex.clear();
    m_columnIndex.clear();
    m_rows.clear();
    m_columns.clear();
    m_cells.clear();
    m_rowTotals.clear();
    m_columnTotals.clear();
    m_grandTotal.clear();
}

// Returns a permutation of key indexes. Each level uses its entry in sort, defaulting to
// Ascending, and the first level that differs decides. An Unsorted level ends the comparison as
// equal, so stable_sort keeps arrival order from there on.
QList<int> CrossTab::sorted(const QList<QVariantList>& keys, const QList<int>& sort) const
{
    QList<int> order;
    for (int i = 0; i < keys.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int l = 0; l < keys[a].size() && l < keys[b].size(); ++l) {
            const int how = l < sort.size() ? sort[l] : Ascending;
            if (how == Unsorted)
                return false;
            const QVariant& x = keys[a][l];
            const QVariant& y = keys[b][l];
            if (valueLess(x, y))
                return how == Ascending;
            if (valueLess(y, x))
                return how == Descending;
        }
        return false;
    });
    return order;
}

QList<CrossTab::Cell> CrossTab::layout(const Callbacks& cb, double maxWidthPx, double gapPx) const
{
    const int R = int(rowFields.size());
    const int C = int(columnFields.size());
    // K is at least one, so a cross-tab without cell fields still lays out one value column per
    // column.
    const int K = qMax(1, int(cellFields.size()));
    auto sizeOf = [](const std::shared_ptr<const FrNode>& m, double fallbackW, double fallbackH) {
        const double w = m ? m->number(u"Width") : 0;
        const double h = m ? m->number(u"Height") : 0;
        return QSizeF(w > 0 ? w : fallbackW, h > 0 ? h : fallbackH);
    };
    // cellmemos is indexed k for plain cells, K+k for column totals, 2K+k for row totals and 3K+k
    // for the grand total. With K = 2, field 1 of the grand total uses memo 7. A missing memo, or
    // one without positive Width, falls back to memo k.
    auto cellMemo = [&](int k, bool columnTotal, bool rowTotal) {
        auto m = memo(QStringLiteral("cellmemos"), k + (columnTotal ? K : 0) + (rowTotal ? 2 * K : 0));
        if (!m || m->number(u"Width") <= 0)
            m = memo(QStringLiteral("cellmemos"), k);
        return m;
    };
    auto valueText = [&](const std::shared_ptr<const FrNode>& m, const QVariant& v) {
        return m ? cb.format(*m, v) : v.toString();
    };
    auto needs = [&](const std::shared_ptr<const FrNode>& m, const QString& text) {
        return m ? cb.width(*m, text) : 0.0;
    };

    // Rows and columns in print order; -1 stands for the total.
    QList<int> rows = sorted(m_rows, rowSort);
    // The total row (-1) is added when there are no row fields, when row totals are shown, or when
    // no rows were collected, so an empty cross-tab still prints its grand total row.
    if (R == 0 || (showRowTotal && !m_rows.isEmpty()) || m_rows.isEmpty())
        rows.append(-1);
    QList<int> columns = sorted(m_columns, columnSort);
    if (C == 0 || (showColumnTotal && !m_columns.isEmpty()) || m_columns.isEmpty())
        columns.append(-1);

    auto accsOf = [&](int r, int c) -> const Accs* {
        if (r < 0 && c < 0)
            return &m_grandTotal;
        if (r < 0) {
            auto it = m_columnTotals.constFind(c);
            return it == m_columnTotals.constEnd() ? nullptr : &*it;
        }
        if (c < 0) {
            auto it = m_rowTotals.constFind(r);
            return it == m_rowTotals.constEnd() ? nullptr : &*it;
        }
        auto it = m_cells.constFind((qint64(r) << 32) | quint32(c));
        return it == m_cells.constEnd() ? nullptr : &*it;
    };
    auto cellText = [&](int r, int c, int k) {
        const Accs* a = accsOf(r, c);
        const QVariant v =
            a && size_t(k) < a->size() ? (*a)[size_t(k)].result(functions.value(k, Sum)) : QVariant();
        return valueText(cellMemo(k, c < 0, r < 0), v);
    };

    // Widths of the cell columns (K per column), heights of the rows.
    QHash<int, QList<double>> colWidths;
    // Each value column starts at its memo's Width (50 when unset) and widens to the widest text
    // any row puts into it.
    for (int c : columns) {
        QList<double> w;
        for (int k = 0; k < K; ++k) {
            double need = sizeOf(cellMemo(k, c < 0, false), 50, 22).width();
            for (int r : rows)
                need = qMax(need, needs(cellMemo(k, c < 0, r < 0), cellText(r, c, k)));
            w.append(need);
        }
        colWidths.insert(c, w);
    }
    // Column headers may widen their columns (the last level spreads over the cells).
    auto columnHeaderText = [&](int c, int level) -> QString {
        if (c < 0)
            return memo(QStringLiteral("columntotalmemos"), 0)
                       ? memo(QStringLiteral("columntotalmemos"), 0)->attr(u"Text")
                       : QString();
        return valueText(memo(QStringLiteral("columnmemos"), level), m_columns[c].value(level));
    };
    // If the last header level needs more width than the column's cells together, the difference
    // goes to its last cell column.
    if (showColumnHeader)
        for (int c : columns) {
            double total = 0;
            for (double w : colWidths[c])
                total += w;
            const auto m = c < 0 ? memo(QStringLiteral("columntotalmemos"), 0)
                                 : memo(QStringLiteral("columnmemos"), C - 1);
            const double need = needs(m, columnHeaderText(c, qMax(0, C - 1)));
            if (need > total)
                colWidths[c].last() += need - total;
        }
    QList<double> headerHeights; // column header rows
    // There is one header row per column level, at least one, each as high as its column memo (22
    // when unset).
    if (showColumnHeader)
        for (int l = 0; l < qMax(1, C); ++l)
            headerHeights.append(sizeOf(memo(QStringLiteral("columnmemos"), l), 50, 22).height());
    QList<double> rowHeaderWidths;
    // Each row header level is as wide as its memo or its widest value; total rows are measured
    // with the row-total memo's text.
    if (showRowHeader)
        for (int l = 0; l < R; ++l) {
            const auto m = memo(QStringLiteral("rowmemos"), l);
            double w = sizeOf(m, 50, 22).width();
            for (int r : rows)
                w = qMax(w, r < 0 ? needs(memo(QStringLiteral("rowtotalmemos"), 0),
                                          memo(QStringLiteral("rowtotalmemos"), 0)
                                              ? memo(QStringLiteral("rowtotalmemos"), 0)->attr(u"Text")
                                              : QString())
                                  : needs(m, valueText(m, m_rows[r].value(l))));
            rowHeaderWidths.append(w);
        }
    // All rows share one height: the tallest of the plain cell memos.
    double rowHeight = 0;
    for (int k = 0; k < K; ++k)
        rowHeight = qMax(rowHeight, sizeOf(cellMemo(k, false, false), 50, 22).height());
    double headerWidth = 0;
    for (double w : rowHeaderWidths)
        headerWidth += w;
    double headerHeight = 0;
    for (double h : headerHeights)
        headerHeight += h;
    // cornermemos index 1 is the title above the column headers and index 0 the corner box. The
    // title counts only when column headers are shown and it is visible with a positive Height.
    const auto title = memo(QStringLiteral("cornermemos"), 1);
    const double titleHeight =
        showColumnHeader && title && title->boolean(u"Visible", true) && title->number(u"Height") > 0
            ? title->number(u"Height")
            : 0;

    // Column blocks that fit the width.
    QList<QList<int>> blocks{{}};
    // Columns are packed greedily, and a block always takes at least one column even when it is
    // too wide. Each block restarts after the row headers, which every block repeats. With
    // headerWidth 100, maxWidthPx 300 and columns of 90, the blocks are [c0, c1] and [c2].
    double used = headerWidth;
    for (int c : columns) {
        double w = 0;
        for (double x : colWidths[c])
            w += x;
        if (!blocks.last().isEmpty() && used + w > maxWidthPx) {
            blocks.append(QList<int>());
            used = headerWidth;
        }
        blocks.last().append(c);
        used += w;
    }

    QList<Cell> out;
    double top = 0;
    for (const QList<int>& block : blocks) {
        double blockWidth = 0;
        for (int c : block)
            for (double x : colWidths[c])
                blockWidth += x;
        // Corner and title row.
        if (titleHeight > 0)
            out.append({QRectF(headerWidth, top, blockWidth, titleHeight), title->attr(u"Text"), title});
        if (const auto corner = memo(QStringLiteral("cornermemos"), 0);
            corner && corner->boolean(u"Visible", true) && headerWidth > 0 && headerHeight + titleHeight > 0)
            out.append(
                {QRectF(0, top, headerWidth, headerHeight + titleHeight), corner->attr(u"Text"), corner});
        // Column headers, a value spanning the columns that share it.
        double y = top + titleHeight;
        for (int l = 0; l < headerHeights.size(); ++l) {
            double x = headerWidth;
            for (int i = 0; i < block.size(); ++i) {
                const int c = block[i];
                double w = 0;
                for (double v : colWidths[c])
                    w += v;
                // The total column's header is drawn once, on the first level, with the height of
                // all header levels together.
                if (c < 0) {
                    if (l == 0) {
                        double h = 0;
                        for (double v : headerHeights)
                            h += v;
                        const auto m = memo(QStringLiteral("columntotalmemos"), 0);
                        out.append({QRectF(x, y, w, h), columnHeaderText(c, 0),
                                    m ? m : memo(QStringLiteral("columnmemos"), 0)});
                    }
                    x += w;
                    continue;
                }
                // A column shares the previous header cell at level l when both have the same
                // first l+1 key values and l is not the last level; the last level always gets its
                // own cell.
                const bool continues = i > 0 && block[i - 1] >= 0 && l < C - 1 &&
                                       m_columns[block[i - 1]].mid(0, l + 1) == m_columns[c].mid(0, l + 1);
                if (continues && !out.isEmpty()) {
                    // Widen the header cell this column shares.
                    for (qsizetype j = out.size() - 1; j >= 0; --j)
                        if (qFuzzyCompare(out[j].rectPx.top() + 1, y + 1) &&
                            qFuzzyCompare(out[j].rectPx.right() + 1, x + 1)) {
                            out[j].rectPx.setRight(x + w);
                            break;
                        }
                } else {
                    out.append({QRectF(x, y, w, headerHeights[l]), columnHeaderText(c, l),
                                memo(QStringLiteral("columnmemos"), l)});
                }
                x += w;
            }
            y += headerHeights[l];
        }
        // Rows: their headers, then the cells.
        for (int ri = 0; ri < rows.size(); ++ri) {
            const int r = rows[ri];
            double x = 0;
            if (r < 0) {
                if (headerWidth > 0) {
                    const auto m = memo(QStringLiteral("rowtotalmemos"), 0);
                    out.append({QRectF(0, y, headerWidth, rowHeight), m ? m->attr(u"Text") : QString(),
                                m ? m : memo(QStringLiteral("rowmemos"), 0)});
                }
            } else {
                for (int l = 0; l < rowHeaderWidths.size(); ++l) {
                    const auto m = memo(QStringLiteral("rowmemos"), l);
                    // Row headers merge downward the same way: an equal key prefix with the
                    // previous row stretches the cell above to cover this row.
                    const bool continues = ri > 0 && rows[ri - 1] >= 0 && l < R - 1 &&
                                           m_rows[rows[ri - 1]].mid(0, l + 1) == m_rows[r].mid(0, l + 1);
                    if (continues) {
                        for (qsizetype j = out.size() - 1; j >= 0; --j)
                            if (qFuzzyCompare(out[j].rectPx.left() + 1, x + 1) &&
                                qFuzzyCompare(out[j].rectPx.bottom() + 1, y + 1)) {
                                out[j].rectPx.setBottom(y + rowHeight);
                                break;
                            }
                    } else {
                        out.append({QRectF(x, y, rowHeaderWidths[l], rowHeight),
                                    valueText(m, m_rows[r].value(l)), m});
                    }
                    x += rowHeaderWidths[l];
                }
            }
            // Cells start after the row headers; each column contributes K cells, each using the
            // memo for its kind of total.
            x = headerWidth;
            for (int c : block)
                for (int k = 0; k < K; ++k) {
                    const double w = colWidths[c][k];
                    out.append({QRectF(x, y, w, rowHeight), cellText(r, c, k), cellMemo(k, c < 0, r < 0)});
                    x += w;
                }
            y += rowHeight;
        }
        // Blocks stack vertically, separated by gapPx.
        top = y + gapPx;
    }
    return out;
}

} // namespace tlp::report
