#pragma once
// Writers of the HTML list page: the page head with its fixed style sheet,
// one table cell per line, and the page foot. Each appends lines to a text
// buffer. Cell texts go in unchanged: callers escape what is plain text.

#include <QString>
#include <QStringList>

namespace tlp {

// Empties the buffer and appends the page head.
void HtmlPageHead(QStringList& buffer);

// Appends one cell line. Empty texts leave an attribute out; iRowSpan and
// iColSpan only count when above 0, iBorder when 0 or more.
void HtmlCell(QStringList& buffer, const QString& sText, const QString& sAlign, const QString& sWidth,
              const QString& sClass, const QString& sVAlign, int iRowSpan, const QString& sBgColor, int iColSpan,
              int iBorder);

void HtmlPageFoot(QStringList& buffer);

// Plain text as HTML text: <, >, &, " and ' become entities; NUL characters
// are dropped.
QString htmlText(const QString& text);

} // namespace tlp
