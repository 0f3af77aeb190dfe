/*
 * Turns the records of an AdoQuery into an HTML list page and prints such pages. BuildHtmlTable
 * picks the columns with hardcopyFields and sizes them with hardcopyWidths from each field's
 * default display width. It writes a header row from the field labels, then walks the records with
 * the query's controls disabled, writing one row per record through hardcopyCellText and the
 * HtmlWriters functions. printHtmlPages lays the finished HTML out on a QTextDocument sized to the
 * printer's page and paints the requested pages one by one.
 */
#include "ui/GridHardcopy.h"

#include "base/MessageDialogs.h"
#include "db/AdoQuery.h"
#include "db/AdoQueryModel.h"
#include "ui/HtmlWriters.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <cmath>

namespace tlp {

namespace {

// Written wherever a cell would otherwise have no text, so every cell gets some content.
const QString kNbsp = QStringLiteral("&nbsp;");

// Restores a query's controls however the walk ends.
class ControlsDisabled
{
public:
    // Disables on construction and re-enables in the destructor, so an early return or an
    // exception still re-enables the controls.
    explicit ControlsDisabled(AdoQuery& query) : m_query(query) { m_query.DisableControls(); }
    ~ControlsDisabled() { m_query.EnableControls(); }

private:
    AdoQuery& m_query;
};

} // namespace

QList<int> hardcopyFields(const AdoQuery& query)
{
    QList<int> fields;
    // Declared fields take precedence and are looked up by name. One that is missing from the
    // result has index -1 and is skipped, so the list can be shorter than the declarations.
    if (!query.persistentFields().isEmpty()) {
        for (const FieldDef& d : query.persistentFields()) {
            const int i = query.fieldIndex(d.FieldName);
            if (i >= 0)
                fields << i;
        }
        return fields;
    }
    // Without declarations every result column is used in order, e.g. FieldCount 3 gives 0, 1, 2.
    for (int i = 0; i < query.FieldCount(); ++i)
        fields << i;
    return fields;
}

QStringList hardcopyWidths(const QList<int>& displayWidths)
{
    double sum = 0;
    for (int w : displayWidths)
        sum += w;
    QStringList out;
    for (int w : displayWidths) {
        // Share of the total. For example, widths 10, 20 and 30 (sum 60) give 16.7, 33.3 and 50,
        // written 17%, 33% and 50%. When the sum is 0, each column gets an equal share, e.g. three
        // zero widths give 33% each. An empty list gives an empty result.
        const double share = sum > 0 ? w / sum * 100.0 : 100.0 / qMax<qsizetype>(1, displayWidths.size());
        // nearbyint rounds halves to the even neighbour.
        out << QString::number(static_cast<long long>(std::nearbyint(share))) + QLatin1Char('%');
    }
    return out;
}

QString hardcopyCellText(const AdoQuery& query, int field)
{
    const AdoField f = query.Fields(field);
    switch (f.DataType()) {
    // Small integers read as check marks. Null or 0 gives an empty cell and 1 gives X. Any other
    // number gives its digits followed by a space entity, e.g. 5 becomes 5&nbsp;.
    case FieldType::ftSmallint: {
        if (f.IsNull())
            return kNbsp;
        const int v = f.AsInteger();
        if (v == 0)
            return kNbsp;
        if (v == 1)
            return QStringLiteral("X");
        return QString::number(v) + kNbsp;
    }
    case FieldType::ftString:
    // Empty text or memo gives the empty-cell entity; any other text is escaped.
    case FieldType::ftMemo: {
        const QString text = f.AsString();
        return text.isEmpty() ? kNbsp : htmlText(text);
    }
    // Other types are escaped as text, so an empty value gives an empty cell here.
    default:
        return htmlText(f.AsString());
    }
}

bool BuildHtmlTable(QStringList& buffer, AdoQuery& query, int maxColumns, const QString& caption,
                    const std::function<void(int, int)>& progress)
{
    // An inactive query counts as 0 records. It never triggers the question and produces a table
    // with only its header row.
    const int total = query.Active() ? query.RecordCount() : 0;
    if (total > kHardcopyConfirmLimit) {
        const QString question = QCoreApplication::translate(
            "tlp::GridHardcopy",
            "Hinweis: Es sollen %n Datensätze angezeigt werden.[LF]Das kann einige Zeit dauern. Sie sollten Ihre "
            "Auswahl deshalb etwas einschränken,[LF]damit weniger Daten angezeigt werden.[LF][LF]Wollen Sie trotzdem "
            "weitermachen?",
            nullptr, total);
        const int answer =
            ShowMessageDlg(question, {}, MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No);
        // Any result other than mrYes returns before buffer is touched.
        if (answer != mrYes)
            return false;
    }

    QList<int> fields = hardcopyFields(query);
    // Keeps the first maxColumns fields, e.g. 8 fields with maxColumns 5 keep the first 5. A
    // maxColumns of 0 or less keeps none.
    fields = fields.mid(0, qMax(0, qMin<int>(fields.size(), maxColumns)));
    QList<int> displayWidths;
    for (int f : fields)
        displayWidths << defaultDisplayWidth(query.fieldDef(f));
    const QStringList widths = hardcopyWidths(displayWidths);

    // From here until the function exits, the query's controls stay disabled.
    ControlsDisabled detached(query);
    // The page is built in a local list because HtmlPageHead clears its argument; buffer receives
    // the page only at the end.
    QStringList page;
    HtmlPageHead(page);
    page << htmlText(caption) + QStringLiteral("<br>");
    page << QStringLiteral(
        "<table align=\"left\" width=100% border=\"1\" bordercolorlight=\"#e1e1e1\" bordercolordark=\"#828282\">");
    page << QStringLiteral("<tr>");
    for (int c = 0; c < fields.size(); ++c) {
        // Tildes in a label become spaces before escaping.
        const QString title = htmlText(query.fieldDef(fields[c]).label().replace(QLatin1Char('~'), QLatin1Char(' ')));
        // Only header cells carry widths; data cells get none and follow the header's columns.
        HtmlCell(page, title, QStringLiteral("left"), widths[c], QStringLiteral("cell"), QStringLiteral("center"), 0,
                 QString(), 0, 1);
    }
    page << QStringLiteral("</tr>");

    if (query.Active()) {
        int done = 0;
        // done counts from 1, so the last call reports (total, total) when the walk visits
        // RecordCount records.
        for (query.First(); !query.Eof(); query.Next()) {
            ++done;
            if (progress)
                progress(done, total);
            page << QStringLiteral("<tr>");
            for (int f : fields)
                HtmlCell(page, hardcopyCellText(query, f), QStringLiteral("left"), QString(), QStringLiteral("cell"),
                         QStringLiteral("center"), 0, QString(), 0, 1);
            page << QStringLiteral("</tr>");
        }
    }
    page << QStringLiteral("</table>");
    HtmlPageFoot(page);
    buffer = page;
    return true;
}

int printHtmlPages(const QString& html, QPrinter& printer, int from, int to, QString* error)
{
    QTextDocument doc;
    // Laying out against the printer measures fonts at the printer's resolution, so page breaks
    // match the printed output.
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setHtml(html);
    // The printable area in device pixels becomes the document's page size, which splits the one
    // long layout into pages of that height.
    const QSizeF body = printer.pageRect(QPrinter::DevicePixel).size();
    doc.setPageSize(body);
    const int pages = doc.pageCount();
    // Clamps the range to the pages there are, e.g. 12 pages with from 0 and to 99 print pages 1
    // to 12. A from beyond the last page returns 0 without opening the printer.
    from = qMax(1, from);
    to = qMin(pages, to);
    if (from > to)
        return 0;
    QPainter painter;
    if (!painter.begin(&printer)) {
        // error may be null; then only the -1 reports the failure.
        if (error) {
            // A file output has no printer name: its file stands for it.
            const QString name =
                printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
            *error = name.isEmpty()
                         ? QCoreApplication::translate("tlp::GridHardcopy",
                                                       "Es ist kein Drucker gewählt. Die Liste wurde nicht gedruckt.")
                         : QCoreApplication::translate("tlp::GridHardcopy",
                                                       "Der Drucker \"%1\" kann nicht geöffnet werden. Die Liste "
                                                       "wurde nicht gedruckt.")
                               .arg(name);
        }
        return -1;
    }
    int printed = 0;
    for (int page = from; page <= to; ++page) {
        // Starts a new sheet only between pages, since begin already opened the first one.
        if (printed > 0)
            printer.newPage();
        painter.save();
        // Page n covers y from (n-1)·height to n·height of the layout. Moving the painter up by
        // the page's top draws that strip at the sheet's origin, e.g. page 3 of 1000-pixel pages
        // starts at y 2000.
        const QRectF clip(0, (page - 1) * body.height(), body.width(), body.height());
        painter.translate(0, -clip.top());
        doc.drawContents(&painter, clip);
        painter.restore();
        ++printed;
    }
    painter.end();
    return printed;
}

} // namespace tlp
