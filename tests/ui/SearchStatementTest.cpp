// The text of the item search's statement and the colours of its rows.

#include "db/AdoQuery.h"
#include "db/DatabaseState.h"
#include "ui/ArtikelSearch.h"
#include "ui/SearchResultView.h"

#include <gtest/gtest.h>

using namespace tlp;
using DB = TDatabaseType;

namespace {

// The persistent field definitions the dialog's query declares, which artikelSearchStatement turns
// into the select list.
QList<FieldDef> searchFields()
{
    AdoQuery query;
    declareArtikelSearchFields(query);
    return query.persistentFields();
}

// The lines after FROM.
QStringList tail(const ArtikelSearch& search, DB db, int firstRows = 0)
{
    // The statement reads the global database type as well as its db argument, so the helper sets
    // both. ConditionLines sets the global back at its end.
    CurrentDatabaseType = db;
    const QStringList lines = artikelSearchStatement(search, searchFields(), db, firstRows);
    return lines.mid(6);
}

} // namespace

TEST(ArtikelSearchStatement, SelectsItemsWithTheirArticle)
{
    // An empty search with no sort column yields no WHERE at all, only the default ORDER BY.
    const QStringList lines = artikelSearchStatement({}, searchFields(), DB::dbtMySQL);
    ASSERT_GE(lines.size(), 7);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("SELECT E.ARTNR,E.LFDNR,E.IDENTNR,E.INVENTARNR,")));
    EXPECT_EQ(lines.at(4), QStringLiteral("M.TYP,M.BEZEICHNUNG,M.KENNZ1,M.KENNZ2,M.KENNZ3,M.KENNZ4,M.KENNZ5,"
                                          "VDE_PRUEF_DATUM,VDE_PRUEF_USER,M.EINZELARTIKEL"));
    EXPECT_EQ(lines.at(5), QStringLiteral("FROM ~MARTEINZ E left outer join ~MART M on E.ARTNR=M.ARTNR"));
    EXPECT_EQ(lines.mid(6), QStringList{QStringLiteral("ORDER BY E.INVENTARNR")});
}

TEST(ArtikelSearchStatement, ConditionLines)
{
    struct Case
    {
        const char* name;
        ArtikelSearch search;
        DB db;
        QStringList expected;
    };
    // ArtikelSearch fields in order: text, sort field, status index, several-warehouses flag,
    // branch and, when given, a flag for a case-sensitive column.
    const Case cases[] = {
        {"default column", {"1", {}, 0, false, {}}, DB::dbtOracle,
         {"where  UPPER(E.INVENTARNR) LIKE '1%' ESCAPE '!'", "ORDER BY E.INVENTARNR"}},
        {"default column, case-blind server", {"1", {}, 0, false, {}}, DB::dbtMySQL,
         {"where  E.INVENTARNR LIKE '1%' ESCAPE '!'", "ORDER BY E.INVENTARNR"}},
        {"status and branch", {"1", {}, 1, true, "01"}, DB::dbtMySQL,
         {"where  E.INVENTARNR LIKE '1%' ESCAPE '!'", " AND ( (STATUSNR=0) OR (STATUSNR=6) )",
          "and (E.FILIALE='01' or M.EINZELARTIKEL=0)", "ORDER BY E.INVENTARNR"}},
        {"issued, in repair", {"x", {}, 2, false, {}}, DB::dbtSQLite,
         {"where  UPPER(E.INVENTARNR) LIKE 'X%' ESCAPE '!'", " AND (STATUSNR=1)", "ORDER BY E.INVENTARNR"}},
        {"article number: star, apostrophe", {"a*b'c", "ArtNr", 3, false, {}}, DB::dbtMSSQL,
         {"where E.ARTNR like ('A%BC%') ESCAPE '!'", " AND (STATUSNR=5)", "ORDER BY E.ARTNR"}},
        {"maker: underscore, backslash", {"t_o\\", "HERSTELLER", 0, false, {}}, DB::dbtMySQL,
         {"where E.HERSTELLER like ('T!_O\\\\%') ESCAPE '!'", "ORDER BY E.HERSTELLER"}},
        {"place: backslash outside MySQL", {"l\\", "Lagerort", 0, false, {}}, DB::dbtSQLite,
         {"where E.LAGERORT like ('L\\%') ESCAPE '!'", "ORDER BY E.LAGERORT"}},
        {"article column, blanks and ?", {"typ 1?", "TYP", 0, false, {}}, DB::dbtSQLite,
         {"where  UPPER(M.TYP) LIKE 'TYP%1%' ESCAPE '!'", "ORDER BY M.TYP"}},
        {"all of a text column", {"*", "Raum", 0, false, {}}, DB::dbtSQLite,
         {"where (UPPER(E.RAUM) LIKE '%' OR (E.RAUM IS NULL))", "ORDER BY E.RAUM"}},
        {"number from", {"100+", "AdrNummer", 0, false, {}}, DB::dbtMySQL,
         {"where  E.ADRNUMMER >= 100", "ORDER BY E.ADRNUMMER"}},
        {"letters in a number column", {"abc", "AdrNummer", 0, false, {}}, DB::dbtMySQL,
         {"where 1=0 ", "ORDER BY E.ADRNUMMER"}},
        // A column whose collation tells case apart keeps UPPER() everywhere.
        {"case-sensitive column, MySQL", {"ab", {}, 0, false, {}, true}, DB::dbtMySQL,
         {"where  UPPER(E.INVENTARNR) LIKE 'AB%' ESCAPE '!'", "ORDER BY E.INVENTARNR"}},
        {"case-sensitive column, SQL Server", {"ab", "TYP", 0, false, {}, true}, DB::dbtMSSQL,
         {"where  UPPER(M.TYP) LIKE 'AB%' ESCAPE '!'", "ORDER BY M.TYP"}},
    };
    // Worked example, the article number case: "a*b'c" becomes A%BC%. It is upper-cased, the star
    // turns into %, the apostrophe is dropped and a % is appended. Status 3 adds STATUSNR=5.
    // Letters in a number column give 1=0, which matches nothing.
    for (const Case& c : cases)
        EXPECT_EQ(tail(c.search, c.db), c.expected) << c.name;

    // The first rows: LIMIT where every server version of the type knows it;
    // older SQL Server and Oracle know no such clause, the rows are read
    // from the result there.
    const ArtikelSearch one{"1", {}, 0, false, {}};
    EXPECT_EQ(tail(one, DB::dbtMySQL, 101).last(), QStringLiteral("LIMIT 101"));
    EXPECT_EQ(tail(one, DB::dbtSQLite, 101).last(), QStringLiteral("LIMIT 101"));
    EXPECT_EQ(tail(one, DB::dbtMSSQL, 101).last(), QStringLiteral("ORDER BY E.INVENTARNR"));
    EXPECT_EQ(tail(one, DB::dbtOracle, 101).last(), QStringLiteral("ORDER BY E.INVENTARNR"));
    // Resets the global so later tests do not inherit Oracle.
    CurrentDatabaseType = DB::dbtNone;
}

TEST(ArtikelSearchStatement, LikePatternBody)
{
    // The NUL between a and b must vanish from the pattern.
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    // The body keeps case and adds no trailing %. Because ! is the escape character, _ and !
    // itself get one. MySQL doubles a backslash, and SQL Server escapes [ because its LIKE reads
    // brackets as a character set. Apostrophes and NULs are dropped.
    const std::tuple<QString, DB, QString> cases[] = {
        {"A_B!", DB::dbtMySQL, "A!_B!!"},
        {"C:\\x", DB::dbtMySQL, "C:\\\\x"},
        {"C:\\x", DB::dbtSQLite, "C:\\x"},
        {"[a]", DB::dbtMSSQL, "![a]"},
        {"[a]", DB::dbtOracle, "[a]"},
        {"50%", DB::dbtSQLite, "50%"},
        {"O'Neil", DB::dbtMySQL, "ONeil"},
        {nul, DB::dbtMySQL, "ab"},
    };
    for (const auto& [text, db, expected] : cases)
        EXPECT_EQ(likePatternBody(text, db), expected) << text.toStdString();
}

TEST(SearchRows, Colours)
{
    // The invalid QColor named none means the row keeps the view's own colour.
    const QColor grey(247, 247, 247), red(255, 0, 0), navy(0, 0, 128), white(Qt::white), none;
    struct Case
    {
        int einzel, status;
        bool selected, statusColumn;
        QColor background, text;
    };
    // Rows of articles with EINZELARTIKEL 0 are grey unless selected. Status 1 colours the text
    // red and status 5 navy, and when a row is selected that colour becomes the background with
    // white text. In the status column, status 1 shows white on red even when not selected, while
    // status 5 keeps navy text.
    const Case cases[] = {
        {1, 0, false, false, none, none},
        {0, 0, false, false, grey, none},
        {0, 0, true, false, none, none},
        {1, 1, false, false, none, red},
        {1, 1, true, false, red, white},
        {0, 1, false, false, grey, red},
        {1, 5, false, false, none, navy},
        {1, 5, true, false, navy, white},
        {1, 1, false, true, red, white},
        {1, 5, false, true, none, navy},
    };
    for (const Case& c : cases) {
        const RowColors colors = searchRowColors(c.einzel, c.status, c.selected, c.statusColumn);
        EXPECT_EQ(colors.background, c.background) << c.einzel << c.status << c.selected << c.statusColumn;
        EXPECT_EQ(colors.text, c.text) << c.einzel << c.status << c.selected << c.statusColumn;
    }
}
