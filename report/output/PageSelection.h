#pragma once
// Page selection texts such as "1-5" or "1,3,5,7,9".

#include <QList>
#include <QString>

namespace tlp::report {

// Reads a page selection for a report of pageCount pages. Empty text selects
// every page. Parts are single page numbers or ranges "a-b" (a <= b),
// separated by commas or semicolons; blanks are ignored. Pages past the end
// of the report are left out. Returns false with a message for text that is
// no page selection or that selects no page of the report. `pages` receives
// zero-based indexes, ascending, each once.
bool parsePageNumbers(const QString& text, int pageCount, QList<int>* pages, QString* error);

} // namespace tlp::report
