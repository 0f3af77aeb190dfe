/*
 * Builds the SQL lines of the individual-article search and declares the fields of its result.
 * artikelSearchStatement copies the fixed SELECT of kSelect and appends one condition for the
 * typed text on the sort column, then the status and branch conditions, ORDER BY and, where
 * supported, LIMIT. Column qualifiers come from isArticleColumn: article-master columns get "M.",
 * all others "E.". caseSensitiveColumns asks the server's catalogue, for MySQL and SQL Server
 * only, and stores the answer on the connection, so each connection asks once.
 */
#include "ui/ArtikelSearch.h"

#include "db/AdoConnection.h"
#include "db/AdoQuery.h"
#include "db/DatabaseState.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "db/SqlText.h"

#include <QCoreApplication>

namespace tlp {

namespace {

// These select lines end with FROM and a left outer join, so items whose article is missing are
// still listed, with NULL article columns. The WHERE and ORDER BY lines are appended after them.
const QStringList kSelect = {
    QStringLiteral("SELECT E.ARTNR,E.LFDNR,E.IDENTNR,E.INVENTARNR,E.ANLAGENNR,E.ALTEINVNR,E.KENNZEICHEN,E.HERSTELLER,"
                   "E.HERSTELLERBEZ,E.EKPREIS, E.ZEITWERT,"),
    QStringLiteral("E.LIEFERDATUM,E.LIEFERANT,E.ANSCHDATUM,E.PROJEKTNR,E.PROJEKTBEZ,E.DISPONIERBAR,E.STATUS,E.STATUSNR,"
                   "E.LAGERORT,"),
    QStringLiteral("E.RAUM,E.FILIALE,E.AKTSTANDORT,E.ADRNUMMER,E.AUFTRNR,E.AUFTRPOS,E.AUFTRUNTPOS,E.LIEFSCHNR,"
                   "E.LIEFPOSNR,E.WARTDATLETZTE,E.BESCHAUFTNR,"),
    QStringLiteral("E.EIGENTUEMER,E.ZUSINFO1,E.ZUSINFO2,E.DATVON,E.ZEITVON,E.DATBIS,E.ZEITBIS,E.BETRIEBSSTD,"),
    QStringLiteral("M.TYP,M.BEZEICHNUNG,M.KENNZ1,M.KENNZ2,M.KENNZ3,M.KENNZ4,M.KENNZ5,VDE_PRUEF_DATUM,VDE_PRUEF_USER,"
                   "M.EINZELARTIKEL"),
    QStringLiteral("FROM ~MARTEINZ E left outer join ~MART M on E.ARTNR=M.ARTNR"),
};

// Columns that come from the article master; every other one is the item's.
bool isArticleColumn(const QString& upperName)
{
    // This list must name every "M." column of kSelect that can be a sort column. A column left
    // out here would be qualified as "E." by aliasOf.
    static const QStringList article = {QStringLiteral("TYP"),    QStringLiteral("BEZEICHNUNG"),
                                        QStringLiteral("KENNZ1"), QStringLiteral("KENNZ2"),
                                        QStringLiteral("KENNZ3"), QStringLiteral("KENNZ4"),
                                        QStringLiteral("KENNZ5"), QStringLiteral("EINZELARTIKEL")};
    return article.contains(upperName);
}

// The name must already be upper case, because the list lookup is case-sensitive: "TYP" gives
// "M.", while "typ" and "LAGERORT" give "E.".
QString aliasOf(const QString& upperName)
{
    return isArticleColumn(upperName) ? QStringLiteral("M.") : QStringLiteral("E.");
}

// Returns the first field whose name matches without regard to case, or null. The pointer points
// into the given list and is valid only while that list is unchanged.
const FieldDef* findField(const QList<FieldDef>& fields, const QString& name)
{
    for (const FieldDef& f : fields)
        if (f.FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Every database gets the same clause. It must follow each LIKE whose pattern comes from
// likePatternBody, because that function escapes with '!'.
QString likeEscape(TDatabaseType db)
{
    Q_UNUSED(db);
    return QStringLiteral(" ESCAPE '!'");
}

} // namespace

// The name is upper-cased before the lookup, so any case works: "typ" gives "M.TYP" and "Lagerort"
// gives "E.LAGERORT".
QString searchColumn(const QString& fieldName)
{
    const QString upper = fieldName.toUpper();
    return aliasOf(upper) + upper;
}

QStringList caseSensitiveColumns(AdoConnection& connection, TDatabaseType db)
{
    // Other servers return an empty list without a query or a cached fact.
    if (db != TDatabaseType::dbtMySQL && db != TDatabaseType::dbtMSSQL)
        return {};
    const QString key = QStringLiteral("ArtikelSearch/caseSensitiveColumns");
    // Once a result is stored under this key, later calls on the same connection return it without
    // asking the server again.
    const QVariant known = connection.fact(key);
    if (known.isValid())
        return known.toStringList();
    // The schema of a prefix ("vantor." on MySQL, "dbo." on SQL Server), else
    // the connection's own.
    QString schema = CurrentTablePrefix;
    // The schema comes from the table prefix: "vantor." gives "vantor" and "x.dbo." gives "dbo".
    // An empty prefix makes the condition name the connection's current schema instead.
    if (schema.endsWith(u'.'))
        schema.chop(1);
    schema = schema.section(u'.', -1);
    QString where = schema.isEmpty() ? (db == TDatabaseType::dbtMySQL ? QStringLiteral("TABLE_SCHEMA=DATABASE()")
                                                                       : QStringLiteral("TABLE_SCHEMA=SCHEMA_NAME()"))
                                     : QStringLiteral("TABLE_SCHEMA=") + QuotedSqlString(schema);
    AdoQuery query(QStringLiteral("qryCollation"), &connection);
    query.SQL = QStringList{
        QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLLATION_NAME FROM INFORMATION_SCHEMA.COLUMNS"),
        QStringLiteral("WHERE ") + where +
            QStringLiteral(" AND UPPER(TABLE_NAME) IN ('MARTEINZ','MART') AND COLLATION_NAME IS NOT NULL")};
    QStringList columns;
    try {
        if (OpenQuery(query, false)) {
            for (; !query.Eof(); query.Next()) {
                const QString collation = FieldAsTrimmedString(query, QStringLiteral("COLLATION_NAME")).toUpper();
                // Only binary or case-sensitive collations count. "utf8mb4_bin" and
                // "Latin1_General_CS_AS" are kept; "Latin1_General_CI_AS" is skipped.
                if (!collation.contains(QLatin1String("_BIN")) && !collation.contains(QLatin1String("_CS")))
                    continue;
                const bool article =
                    FieldAsTrimmedString(query, QStringLiteral("TABLE_NAME")).compare(QLatin1String("MART"),
                                                                                     Qt::CaseInsensitive) == 0;
                const QString column = FieldAsTrimmedString(query, QStringLiteral("COLUMN_NAME")).toUpper();
                // Only the table the statement takes the column from counts.
                if (article == isArticleColumn(column))
                    columns << searchColumn(column);
            }
        }
    } catch (...) {
        // No answer (no rights on the catalogue): compare as the server does.
    }
    // The query is closed after both success and failure, because this line comes after the try
    // block.
    CloseAndClearQuery(query);
    // Even an empty list is stored, since an empty list is still a valid cached value and ends
    // further queries.
    connection.setFact(key, columns);
    return columns;
}

// The lines carry no "where" or "AND". The caller puts its joiner in front. Choice 1 accepts two
// status numbers.
QString statusCondition(int status)
{
    switch (status) {
    case 1:
        return QStringLiteral("( (STATUSNR=0) OR (STATUSNR=6) )");
    case 2:
        return QStringLiteral("(STATUSNR=1)");
    case 3:
        return QStringLiteral("(STATUSNR=5)");
    default:
        return {};
    }
}

// Traced on SQL Server, "A_[1]'s" becomes "A!_![1]s". On MySQL, "C:\x" becomes "C:\\x". "%" passes
// unescaped and stays a wildcard.
QString likePatternBody(const QString& text, TDatabaseType db)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        // Apostrophes are dropped rather than doubled, so the body never contains a quote of its
        // own.
        if (c == QChar(0) || c == QLatin1Char('\''))
            continue;
        // The escape character goes in front of the character it protects, and "!" is escaped as
        // well, so a typed "!" matches itself.
        if (c == QLatin1Char('!') || c == QLatin1Char('_') ||
            (c == QLatin1Char('[') && db == TDatabaseType::dbtMSSQL))
            out += QLatin1Char('!');
        if (c == QLatin1Char('\\') && db == TDatabaseType::dbtMySQL)
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QStringList artikelSearchStatement(const ArtikelSearch& search, const QList<FieldDef>& fields, TDatabaseType db,
                                   int firstRows)
{
    // The sort column is upper-cased here, which the name comparisons and aliasOf below both
    // depend on.
    const QString orderBy = search.orderBy.isEmpty() ? QStringLiteral("INVENTARNR") : search.orderBy.toUpper();
    // The fixed lines are copied, so kSelect itself is never changed.
    QStringList lines = kSelect;

    // The condition on the sort column.
    QString joiner;
    if (!search.text.isEmpty()) {
        // These three columns are always qualified with "E." and compared without UPPER; only the
        // pattern is upper-cased.
        const bool named = orderBy == QLatin1String("ARTNR") || orderBy == QLatin1String("HERSTELLER") ||
                           orderBy == QLatin1String("LAGERORT");
        const FieldDef* field = findField(fields, orderBy);
        // A sort column is treated as text when its field is a string or memo. An unknown column
        // is searched as text as well.
        const bool text = field && (field->DataType == FieldType::ftString || field->DataType == FieldType::ftMemo);
        if (named) {
            // "*" is a wildcard, apostrophes are dropped.
            QString t = search.text;
            // Traced: "mh*25" becomes "MH%25" and gives "where E.ARTNR like ('MH%25%') ESCAPE
            // '!'".
            t.replace(QLatin1Char('*'), QLatin1Char('%'));
            t = likePatternBody(t, db).toUpper();
            lines << QStringLiteral("where E.") + orderBy + QStringLiteral(" like ('") + t + QStringLiteral("%')") +
                         likeEscape(db);
        } else if (text || !field) {
            // Prefix search without regard to case; "*", "?" and blanks are wildcards.
            QString t = search.text;
            t.replace(QLatin1Char('*'), QLatin1Char('%'));
            t.replace(QLatin1Char('?'), QLatin1Char('%'));
            t.replace(QLatin1Char(' '), QLatin1Char('%'));
            // Upper-casing after escaping leaves the '!' escapes and the '%' wildcards as they
            // are.
            t = likePatternBody(t, db).toUpper();
            const QString column = aliasOf(orderBy) + orderBy;
            // MySQL and SQL Server compare text without regard to case already;
            // there a plain comparison lets an index on the column serve the search.
            // A binary or case-sensitive column collation needs the fold.
            const bool fold =
                search.caseSensitive || (db != TDatabaseType::dbtMySQL && db != TDatabaseType::dbtMSSQL);
            // Folding wraps the column, for example "UPPER(M.BEZEICHNUNG)", and the pattern is
            // already upper-cased to match.
            const QString compared = fold ? QStringLiteral("UPPER(") + column + QLatin1Char(')') : column;
            // A text of only "*", "?" or blanks turns into "%". LIKE '%' skips NULL values, so the
            // extra test keeps rows whose column is empty.
            if (t == QLatin1String("%"))
                lines << QStringLiteral("where (") + compared + QStringLiteral(" LIKE '%' OR (") + column +
                             QStringLiteral(" IS NULL))");
            else
                lines << QStringLiteral("where  ") + compared + QStringLiteral(" LIKE '") + t +
                             (t.endsWith(QLatin1Char('%')) ? QStringLiteral("'") : QStringLiteral("%'")) +
                             likeEscape(db);
        } else {
            // A copy of the definition is used, renamed to the upper-case sort column, so the
            // caller's field list stays unchanged.
            FieldDef def = *field;
            def.FieldName = orderBy;
            // Known columns that are not text, such as numbers and dates, get their condition from
            // BuildFieldFilter, which receives "where" and the table qualifier.
            lines << BuildFieldFilter(def, search.text, QStringLiteral("where"), false, aliasOf(orderBy));
        }
        // Any later condition is joined to the text condition with " AND ".
        joiner = QStringLiteral(" AND ");
    }

    const QString status = statusCondition(search.status);
    if (!status.isEmpty()) {
        lines << joiner + status;
        joiner = QStringLiteral(" AND ");
    }

    // Keeps items of the given branch, plus every item whose article has EINZELARTIKEL=0, whatever
    // its branch.
    if (search.multiLager)
        lines << QStringLiteral("and (E.FILIALE=") + QuotedSqlString(search.filiale) +
                     QStringLiteral(" or M.EINZELARTIKEL=0)");

    // The two branches agree for these three names, since none of them is an article column and
    // aliasOf would also give "E.".
    if (orderBy == QLatin1String("ARTNR") || orderBy == QLatin1String("HERSTELLER") ||
        orderBy == QLatin1String("LAGERORT"))
        lines << QStringLiteral("ORDER BY E.") + orderBy;
    else
        lines << QStringLiteral("ORDER BY ") + aliasOf(orderBy) + orderBy;

    // A firstRows of 0 or less adds nothing; 500 adds "LIMIT 500".
    if (firstRows > 0 && (db == TDatabaseType::dbtMySQL || db == TDatabaseType::dbtSQLite))
        lines << QStringLiteral("LIMIT %1").arg(firstRows);
    return lines;
}

void declareArtikelSearchFields(AdoQuery& query)
{
    using F = FieldType;
    // For non-string types the size is 0. Hidden columns have width 0 and visible false.
    struct Def
    {
        const char* name;
        F type;
        int size;
        const char* label; // column title
        int width;
        bool visible;
    };
    // The labels are only marked for translation here. They are translated when the fields are
    // added, so they use the language active at that call.
    static const Def defs[] = {
        {"ArtNr", F::ftString, 20, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "ArtNr"), 13, true},
        {"TYP", F::ftString, 40, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Typ"), 18, true},
        {"BEZEICHNUNG", F::ftString, 255, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Bezeichnung"), 31, true},
        {"LfdNr", F::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "LfdNr"), 4, true},
        {"InventarNr", F::ftString, 20, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "InventarNr"), 8, true},
        {"IDENTNR", F::ftString, 40, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Serien-Nr."), 16, true},
        {"AlteInvNr", F::ftString, 16, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Alt.InvNr"), 10, true},
        {"Kennzeichen", F::ftString, 2, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Kennzeichen"), 10, true},
        {"Hersteller", F::ftString, 30, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Hersteller"), 12, true},
        {"HerstellerBez", F::ftString, 40, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "HerstellerBez"), 24, true},
        {"Disponierbar", F::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Disponierbar"), 10, true},
        {"Status", F::ftString, 4, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Status"), 5, true},
        {"Lagerort", F::ftString, 10, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Lagerort"), 10, true},
        {"Raum", F::ftString, 20, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Raum"), 20, true},
        {"Filiale", F::ftString, 8, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Filiale"), 8, true},
        {"AktStandort", F::ftString, 40, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "AktStandort"), 20, true},
        {"AdrNummer", F::ftInteger, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "AdrNummer"), 10, true},
        {"Eigentuemer", F::ftString, 10, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Eigentuemer"), 10, true},
        {"ZusInfo1", F::ftString, 60, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "ZusInfo1"), 33, true},
        {"ZusInfo2", F::ftString, 60, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "ZusInfo2"), 22, true},
        {"EINZELARTIKEL", F::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Einz.art."), 6, true},
        {"AnlagenNr", F::ftString, 16, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "AnlagenNr"), 0, false},
        {"Lieferdatum", F::ftDateTime, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Lieferdatum"), 0, false},
        {"Lieferant", F::ftString, 10, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Lieferant"), 0, false},
        {"AnschDatum", F::ftDateTime, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "AnschDatum"), 0, false},
        {"ProjektNr", F::ftInteger, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "ProjektNr"), 0, false},
        {"ProjektBez", F::ftString, 30, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "ProjektBez"), 0, false},
        {"StatusNr", F::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "StatusNr"), 0, false},
        {"AuftrNr", F::ftInteger, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "AuftrNr"), 0, false},
        {"AuftrPos", F::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "AuftrPos"), 0, false},
        {"AuftrUntPos", F::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "AuftrUntPos"), 0, false},
        {"LiefSchNr", F::ftInteger, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "LiefSchNr"), 0, false},
        {"LiefPosNr", F::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "LiefPosNr"), 0, false},
        {"DatVon", F::ftDateTime, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "DatVon"), 0, false},
        {"ZeitVon", F::ftString, 5, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "ZeitVon"), 0, false},
        {"DatBis", F::ftDateTime, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "DatBis"), 0, false},
        {"ZeitBis", F::ftString, 5, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "ZeitBis"), 0, false},
        {"BetriebsStd", F::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "BetriebsStd"), 0, false},
        {"KENNZ1", F::ftString, 15, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "KENNZ1"), 0, false},
        {"KENNZ2", F::ftString, 15, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "KENNZ2"), 0, false},
        {"KENNZ3", F::ftString, 15, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "KENNZ3"), 0, false},
        {"KENNZ4", F::ftString, 15, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "KENNZ4"), 0, false},
        {"KENNZ5", F::ftString, 15, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "KENNZ5"), 0, false},
        {"WARTDATLETZTE", F::ftDateTime, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Letzte Wart."), 0, false},
        {"BeschAuftNr", F::ftString, 15, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "BeschAuftr"), 0, false},
        {"VDE_PRUEF_DATUM", F::ftDateTime, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "VDE-Prüf. am"), 0, false},
        {"VDE_PRUEF_USER", F::ftString, 20, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "VDE-Prüfer"), 0, false},
        {"EKPREIS", F::ftFloat, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "Wert"), 0, false},
        {"ZEITWERT", F::ftFloat, 0, QT_TRANSLATE_NOOP("tlp::ArtikelSearch", "ZEITWERT"), 0, false},
    };
    // The old fields are cleared first, so calling this again does not add the definitions twice.
    query.persistentFields().clear();
    // The fields are added in the order of the table, which sets their order in the result.
    for (const Def& d : defs) {
        const QString name = QString::fromLatin1(d.name);
        // The translation context must match the one used in the QT_TRANSLATE_NOOP marks, or the
        // label stays untranslated.
        query.addField(name, d.type, d.size, QCoreApplication::translate("tlp::ArtikelSearch", d.label), d.width,
                       d.visible);
    }
}

} // namespace tlp
