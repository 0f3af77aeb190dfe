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

class AdoQuery;

struct ArtikelSearch
{
    QString text;         // as typed
    QString orderBy;      // field name of the sort column; empty: INVENTARNR
    int status = 0;       // rgrpStatus: 0 all, 1 in stock, 2 issued, 3 in repair
    bool multiLager = false;
    QString filiale;      // caption of the branch panel
};

// The condition line of a status choice; empty for "Alle" and unknown indexes.
QString statusCondition(int status);

// The statement lines. `fields` are the result's field definitions (for the
// type of the sort column). `firstRows` > 0 ends the statement with a clause
// that reads only that many rows (in the database type's own syntax).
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
