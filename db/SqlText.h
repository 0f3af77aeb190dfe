#pragma once
// Search conditions and the table-prefix marker of SQL text.

#include "db/FieldTypes.h"

#include <QString>

namespace tlp {

class AdoQuery;

// One search condition on one field for a user's search text, starting with
// `keyword` ("where", "and"). "*", "?" and blanks are wildcards; a text
// searches by prefix; "+"/"-" after a number searches from/up to it; a date
// searches from that day on. With `underscore`, a second character "_" in the
// field name becomes "." (E_ARTNR addresses E.ARTNR).
QString BuildFieldFilter(const FieldDef& field, const QString& searchText, const QString& keyword = QStringLiteral("where"),
                         bool underscore = false, const QString& alias = {});

// Puts CurrentTablePrefix in place of each "~" that marks a table name after
// FROM, JOIN, UPDATE, INSERT INTO and the like (up to WHERE, SET, VALUES).
// On MySQL the table names come out in lower case, elsewhere in upper case.
QString ApplyTablePrefixToText(const QString& sql);
void ApplyTablePrefix(AdoQuery& query);

} // namespace tlp
