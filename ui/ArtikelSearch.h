#pragma once
// The statement of the individual-article search: the items (~MARTEINZ)
// joined with their article (~MART), one condition for the typed text on the
// sort column, the status choice and the branch rule, ordered by the sort
// column. Also the field definitions of the result.

#include "db/DatabaseType.h"
#include "db/FieldTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tlp {

class AdoConnection;
class AdoQuery;

struct ArtikelSearch
{
    QString text;         // as typed
    QString orderBy;      // field name of the sort column; empty: INVENTARNR
    int status = 0;       // rgrpStatus: 0 all, 1 in stock, 2 issued, 3 in repair
    bool multiLager = false;
    QString filiale;      // caption of the branch panel
    // The sort column's collation tells upper and lower case apart (binary
    // or case-sensitive): the comparison folds the case itself.
    bool caseSensitive = false;
};

// Text columns of the item and article tables whose collation tells case
// apart, upper-cased, as "E.NAME" / "M.NAME"; read once per connection
// (MySQL and SQL Server; empty for other servers).
QStringList caseSensitiveColumns(AdoConnection& connection, TDatabaseType db);

// The sort column as the statement names it: "M.TYP" for columns of the
// article, "E.INVENTARNR" for the item's; upper case.
QString searchColumn(const QString& fieldName);

// The condition line of a status choice; empty for "Alle" and unknown indexes.
QString statusCondition(int status);

// The statement lines. `fields` are the result's field definitions (for the
// type of the sort column). `firstRows` > 0 ends the statement with "LIMIT"
// on MySQL and SQLite, whose every version knows it and whose drivers would
// otherwise fetch the whole result; on SQL Server and Oracle the statement
// stays without such a clause (older versions know none) and the caller
// reads the first rows of the result (AdoQuery::MaxRows).
QStringList artikelSearchStatement(const ArtikelSearch& search, const QList<FieldDef>& fields,
                                   TDatabaseType db, int firstRows = 0);

// A typed text as the body of a LIKE pattern with "!" as escape character:
// "!" and "_" (and "[" on SQL Server) match themselves; on MySQL backslashes
// are doubled for the string literal; NUL characters are dropped. Wildcards
// the user may type ("%", and those the caller turned into "%") stay.
QString likePatternBody(const QString& text, TDatabaseType db);

// Declares the result fields of the search query (types, labels, widths,
// visibility).
void declareArtikelSearchFields(AdoQuery& query);

} // namespace tlp
