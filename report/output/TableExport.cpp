/*
 * Turns a prepared report into a spreadsheet grid and writes it as XLSX through libxlsxwriter or
 * as XML Spreadsheet. buildTableGrid() stacks the pages one under another and takes the left and
 * top edges of every visible, non-blank text object. Edges within kSnapMm are merged into columns
 * and rows, and each object goes into the cell whose edges it starts at, with its plain text, font
 * style and alignment. Both writers read only that grid: column widths and row heights in
 * millimetres, cells ordered by row then column, and the rows where pages begin.
 */
#include "report/output/TableExport.h"

#include "report/render/RichRenderer.h"
#include "report/render/TextRenderer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <algorithm>
#include <map>
#include <xlsxwriter.h>

namespace tlp::report {

namespace {

// Edges closer than this fall into the same row or column.
constexpr double kSnapMm = 0.5;

// Each value is compared with the last kept edge, not with its neighbour: [10, 10.3, 10.9, 20]
// gives [10, 10.9, 20].
QList<double> distinctEdges(QList<double> values)
{
    std::sort(values.begin(), values.end());
    QList<double> out;
    for (double v : values)
        if (out.isEmpty() || v - out.last() > kSnapMm)
            out.append(v);
    return out;
}

int indexOfEdge(const QList<double>& edges, double v)
{
    // This picks the last edge at or below v + kSnapMm, so a value slightly off an edge still
    // lands on it. With edges [10, 10.9, 20], 10.3 gives 0 and 20.2 gives 2; values before the
    // first edge give 0.
    auto it = std::upper_bound(edges.begin(), edges.end(), v + kSnapMm);
    return int(qMax<qsizetype>(0, (it - edges.begin()) - 1));
}

bool isTextObject(const PreparedItem& item)
{
    return item.object && isTextKind(item.kind);
}

// Rich text is reduced to the plain text of its source. Otherwise, with AllowHTMLTags, tags are
// parsed out and their formatting dropped. On both of these last two paths CRLF has already become
// LF.
QString cellText(const PreparedItem& item)
{
    QString text = item.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (item.kind == ObjectKind::Rich)
        return render::richPlainText(render::richSource(item));
    if (item.boolean(u"AllowHTMLTags", false)) {
        QString plain;
        QList<QTextLayout::FormatRange> formats;
        render::parseHtmlTags(text, &plain, &formats);
        return plain;
    }
    return text;
}

// An override wins; after that, the object and its parents are searched for as long as each allows
// ParentFont (default true). "0" is returned when none sets Font.Style. The caller reads the value
// as bits, 1 bold, 2 italic and 4 underline, so "5" is bold and underlined.
QString fontStyleOf(const PreparedItem& item)
{
    const QString key = QStringLiteral("Font.Style");
    if (item.overrides.contains(key))
        return item.overrides.value(key);
    for (const FrNode* n = item.object; n; n = n->parent) {
        if (n->has(key))
            return n->attr(key);
        if (!n->boolean(u"ParentFont", true))
            break;
    }
    return QStringLiteral("0");
}

} // namespace

TableGrid buildTableGrid(const PreparedReport& report)
{
    struct Placed
    {
        const PreparedItem* item;
        QRectF rect;   // page offset applied
    };
    QList<Placed> placed;
    QList<double> pageTops;
    // Pages are stacked by paper height, so item tops become positions on one long sheet and a
    // page's rows follow those of the page before.
    double offset = 0;
    for (const PreparedPage& page : report.pages) {
        pageTops.append(offset);
        for (const PreparedItem& item : page.items) {
            // Only visible text objects with non-blank text become cells; other items add no
            // edges.
            if (!isTextObject(item) || !item.boolean(u"Visible", true))
                continue;
            if (item.text.trimmed().isEmpty())
                continue;
            placed.append({&item, item.rect.normalized().translated(0, offset)});
        }
        offset += page.paperSize.height();
    }
    TableGrid grid;
    QList<double> xs, ys;
    double right = 0, bottom = 0;
    for (const Placed& p : placed) {
        xs.append(p.rect.left());
        ys.append(p.rect.top());
        right = qMax(right, p.rect.right());
        bottom = qMax(bottom, p.rect.bottom());
    }
    const QList<double> cols = distinctEdges(xs);
    const QList<double> rows = distinctEdges(ys);
    // Each column runs to the next column's edge, and the last runs to the rightmost right edge of
    // any cell. Rows work the same way with the lowest bottom.
    for (int i = 0; i < cols.size(); ++i)
        grid.columnWidthsMm.append((i + 1 < cols.size() ? cols.at(i + 1) : right) - cols.at(i));
    for (int i = 0; i < rows.size(); ++i)
        grid.rowHeightsMm.append((i + 1 < rows.size() ? rows.at(i + 1) : bottom) - rows.at(i));
    // For each page after the first, the first row at or below its top (within kSnapMm) begins a
    // print page. Row 0 is never added, so the break list built later never holds a 0 before its
    // terminator.
    for (int i = 1; i < pageTops.size(); ++i) {
        const int r = int(std::lower_bound(rows.begin(), rows.end(), pageTops.at(i) - kSnapMm) - rows.begin());
        if (r > 0 && r < rows.size())
            grid.pageStartRows.append(r);
    }

    // Keying by (row, column) both merges objects that fall into one cell and orders the cells by
    // row, then column, which the row loop in exportXmlSpreadsheet relies on.
    std::map<std::pair<int, int>, TableCell> cells;
    for (const Placed& p : placed) {
        const PreparedItem& item = *p.item;
        TableCell cell;
        cell.row = indexOfEdge(rows, p.rect.top());
        cell.column = indexOfEdge(cols, p.rect.left());
        cell.text = cellText(item);
        const int style = fontStyleOf(item).toInt();
        cell.bold = style & 1;
        cell.italic = style & 2;
        cell.underline = style & 4;
        // A missing or unknown HAlign means left; VAlign likewise falls back to top.
        const QString h = item.attr(u"HAlign");
        cell.hAlign = h == u"haRight" ? Qt::AlignRight : h == u"haCenter" ? Qt::AlignHCenter
                      : h == u"haBlock" ? Qt::AlignJustify : Qt::AlignLeft;
        const QString v = item.attr(u"VAlign");
        cell.vAlign = v == u"vaCenter" ? Qt::AlignVCenter : v == u"vaBottom" ? Qt::AlignBottom : Qt::AlignTop;
        // Wrapping is on when the object does not set WordWrap.
        cell.wrap = item.boolean(u"WordWrap", true);
        auto key = std::make_pair(cell.row, cell.column);
        auto it = cells.find(key);
        if (it == cells.end())
            cells.emplace(key, cell);
        else
            it->second.text += u' ' + cell.text;   // two objects in one cell: keep both texts
    }
    for (auto& [key, cell] : cells)
        grid.cells.append(cell);
    return grid;
}

bool exportXlsx(const PreparedReport& report, const QString& fileName, QString* error)
{
    const TableGrid grid = buildTableGrid(report);
    const QByteArray path = QFile::encodeName(fileName);
    // Nothing reaches the disk before workbook_close(). workbook_new() returns null when it cannot
    // start the workbook.
    lxw_workbook* workbook = workbook_new(path.constData());
    if (!workbook) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output",
                                                 "Die Datei %1 kann nicht geschrieben werden.")
                         .arg(fileName);
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    for (int c = 0; c < grid.columnWidthsMm.size(); ++c) {
        // Column width in characters of the default font (7 px each, 5 px padding).
        const double px = grid.columnWidthsMm.at(c) * 96 / 25.4;
        // For example, 25.4 mm is 96 px, giving (96 - 5) / 7 = 13 characters; narrow columns keep
        // at least 0.5.
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), qMax(0.5, (px - 5) / 7), nullptr);
    }
    // Row heights are given in points, 72 per inch, and are at least 1.
    for (int r = 0; r < grid.rowHeightsMm.size(); ++r)
        worksheet_set_row(sheet, lxw_row_t(r), qMax(1.0, grid.rowHeightsMm.at(r) * 72 / 25.4), nullptr);
    // A format is made once per distinct look and reused for every cell with that look; the
    // workbook owns the formats.
    QHash<QString, lxw_format*> formats;
    for (const TableCell& cell : grid.cells) {
        const QString key = QStringLiteral("%1%2%3%4%5%6")
                                .arg(cell.bold).arg(cell.italic).arg(cell.underline)
                                .arg(int(cell.hAlign)).arg(int(cell.vAlign)).arg(cell.wrap);
        lxw_format* format = formats.value(key);
        if (!format) {
            format = workbook_add_format(workbook);
            if (cell.bold)
                format_set_bold(format);
            if (cell.italic)
                format_set_italic(format);
            if (cell.underline)
                format_set_underline(format, LXW_UNDERLINE_SINGLE);
            format_set_align(format, cell.hAlign == Qt::AlignRight     ? LXW_ALIGN_RIGHT
                                     : cell.hAlign == Qt::AlignHCenter ? LXW_ALIGN_CENTER
                                     : cell.hAlign == Qt::AlignJustify ? LXW_ALIGN_JUSTIFY
                                                                       : LXW_ALIGN_LEFT);
            format_set_align(format, cell.vAlign == Qt::AlignVCenter  ? LXW_ALIGN_VERTICAL_CENTER
                                     : cell.vAlign == Qt::AlignBottom ? LXW_ALIGN_VERTICAL_BOTTOM
                                                                      : LXW_ALIGN_VERTICAL_TOP);
            // A text with a line break wraps even when WordWrap is off, so the break shows as a
            // new line in the cell.
            if (cell.wrap || cell.text.contains(u'\n'))
                format_set_text_wrap(format);
            formats.insert(key, format);
        }
        const QByteArray utf8 = cell.text.toUtf8();
        worksheet_write_string(sheet, lxw_row_t(cell.row), lxw_col_t(cell.column), utf8.constData(), format);
    }
    std::vector<lxw_row_t> breaks;
    for (int r : grid.pageStartRows)
        breaks.push_back(lxw_row_t(r));
    // worksheet_set_h_pagebreaks() takes a list ending in 0. With no page starts, only that
    // terminator is present and no breaks are set.
    breaks.push_back(0);
    if (breaks.size() > 1)
        worksheet_set_h_pagebreaks(sheet, breaks.data());
    // workbook_close() writes the file and releases the workbook whatever the result, so only the
    // returned code is checked.
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output",
                                                 "Die Datei %1 kann nicht geschrieben werden: %2")
                         .arg(fileName, QString::fromUtf8(lxw_strerror(result)));
        return false;
    }
    return true;
}

bool exportXmlSpreadsheet(const PreparedReport& report, const QString& fileName, QString* error)
{
    const TableGrid grid = buildTableGrid(report);
    // QSaveFile writes to a temporary file and replaces fileName only on commit().
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output",
                                                 "Die Datei %1 kann nicht geschrieben werden.")
                         .arg(fileName);
        return false;
    }
    const QString ss = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    xml.writeStartElement(QStringLiteral("Workbook"));
    xml.writeDefaultNamespace(ss);
    xml.writeNamespace(ss, QStringLiteral("ss"));

    // One style per distinct look of the cells.
    QStringList styleKeys;
    // The same key decides both the style list and each cell's StyleID, so IDs s1, s2, ... follow
    // the order in which looks first appear among the cells.
    auto styleKey = [](const TableCell& c) {
        return QStringLiteral("%1%2%3|%4|%5|%6").arg(c.bold).arg(c.italic).arg(c.underline)
            .arg(int(c.hAlign)).arg(int(c.vAlign)).arg(c.wrap);
    };
    for (const TableCell& c : grid.cells)
        if (!styleKeys.contains(styleKey(c)))
            styleKeys.append(styleKey(c));
    xml.writeStartElement(QStringLiteral("Styles"));
    for (int i = 0; i < styleKeys.size(); ++i) {
        // Every key came from some cell, so a sample is always found.
        const TableCell* sample = nullptr;
        for (const TableCell& c : grid.cells)
            if (styleKey(c) == styleKeys.at(i)) {
                sample = &c;
                break;
            }
        xml.writeStartElement(QStringLiteral("Style"));
        xml.writeAttribute(ss, QStringLiteral("ID"), QStringLiteral("s%1").arg(i + 1));
        // Alignment and Font are empty elements; the writeEndElement after them closes Style.
        xml.writeEmptyElement(QStringLiteral("Alignment"));
        xml.writeAttribute(ss, QStringLiteral("Horizontal"),
                           sample->hAlign == Qt::AlignRight     ? QStringLiteral("Right")
                           : sample->hAlign == Qt::AlignHCenter ? QStringLiteral("Center")
                           : sample->hAlign == Qt::AlignJustify ? QStringLiteral("Justify")
                                                                : QStringLiteral("Left"));
        xml.writeAttribute(ss, QStringLiteral("Vertical"),
                           sample->vAlign == Qt::AlignVCenter  ? QStringLiteral("Center")
                           : sample->vAlign == Qt::AlignBottom ? QStringLiteral("Bottom")
                                                               : QStringLiteral("Top"));
        if (sample->wrap)
            xml.writeAttribute(ss, QStringLiteral("WrapText"), QStringLiteral("1"));
        xml.writeEmptyElement(QStringLiteral("Font"));
        if (sample->bold)
            xml.writeAttribute(ss, QStringLiteral("Bold"), QStringLiteral("1"));
        if (sample->italic)
            xml.writeAttribute(ss, QStringLiteral("Italic"), QStringLiteral("1"));
        if (sample->underline)
            xml.writeAttribute(ss, QStringLiteral("Underline"), QStringLiteral("Single"));
        xml.writeEndElement();
    }
    xml.writeEndElement();   // Styles

    xml.writeStartElement(QStringLiteral("Worksheet"));
    xml.writeAttribute(ss, QStringLiteral("Name"), QStringLiteral("Bericht"));
    xml.writeStartElement(QStringLiteral("Table"));
    // Sizes are written in points, e.g. 10 mm becomes 28.35.
    auto pt = [](double mm) { return QString::number(mm * 72 / 25.4, 'f', 2); };
    for (double w : grid.columnWidthsMm) {
        xml.writeEmptyElement(QStringLiteral("Column"));
        xml.writeAttribute(ss, QStringLiteral("Width"), pt(w));
    }
    // c walks the cells once across all rows, which works because cells come sorted by row then
    // column; each row takes the cells whose row equals r.
    int c = 0;
    for (int r = 0; r < grid.rowHeightsMm.size(); ++r) {
        xml.writeStartElement(QStringLiteral("Row"));
        xml.writeAttribute(ss, QStringLiteral("Index"), QString::number(r + 1));
        xml.writeAttribute(ss, QStringLiteral("Height"), pt(grid.rowHeightsMm.at(r)));
        for (; c < grid.cells.size() && grid.cells.at(c).row == r; ++c) {
            const TableCell& cell = grid.cells.at(c);
            xml.writeStartElement(QStringLiteral("Cell"));
            // The 1-based Index puts a cell in its column even when the columns before it in that
            // row are empty.
            xml.writeAttribute(ss, QStringLiteral("Index"), QString::number(cell.column + 1));
            xml.writeAttribute(ss, QStringLiteral("StyleID"),
                               QStringLiteral("s%1").arg(styleKeys.indexOf(styleKey(cell)) + 1));
            xml.writeStartElement(QStringLiteral("Data"));
            xml.writeAttribute(ss, QStringLiteral("Type"), QStringLiteral("String"));
            xml.writeCharacters(cell.text);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();   // Table
    xml.writeEndElement();   // Worksheet
    xml.writeEndElement();   // Workbook
    xml.writeEndDocument();
    // Without commit(), QSaveFile drops its temporary file, so a write error leaves no partial
    // output and any earlier file stays as it was.
    if (xml.hasError() || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output",
                                                 "Die Datei %1 kann nicht geschrieben werden.")
                         .arg(fileName);
        return false;
    }
    return true;
}

} // namespace tlp::report
