#pragma once
// The list page of a query: every record as a row of an HTML table, the
// columns its first fields, and printing such a page with a page range.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace tlp {

class AdoQuery;

// Above this many records the user is asked before the page is built.
constexpr int kHardcopyConfirmLimit = 5000;

// The query's fields in field order: the declared ones in their order when
// it declares fields, else the result's columns.
QList<int> hardcopyFields(const AdoQuery& query);

// Column widths as percentages of the sum of the display widths, rounded
// to the nearest whole number (halves to the even one), each with "%".
QStringList hardcopyWidths(const QList<int>& displayWidths);

// The cell text of a field of the current record, as HTML.
QString hardcopyCellText(const AdoQuery& query, int field);

// Builds the page into `buffer`: at most `maxColumns` columns, `caption`
// above the table. Above kHardcopyConfirmLimit records the user is asked
// first; false when the answer was not Yes (the buffer is left as it was).
// `progress` is told each record (done, total). The query is walked with
// its controls disabled and stands after its last record afterwards.
bool BuildHtmlTable(QStringList& buffer, AdoQuery& query, int maxColumns, const QString& caption,
                    const std::function<void(int, int)>& progress = {});

// Lays `html` out on the printer's pages and prints pages `from` to `to`
// (1-based, cut to the pages there are). Returns the pages printed; -1 when
// the printer could not be opened, with the reason in `error`.
int printHtmlPages(const QString& html, QPrinter& printer, int from, int to, QString* error = nullptr);

} // namespace tlp
