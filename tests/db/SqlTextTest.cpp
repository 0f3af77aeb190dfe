// Table prefix marker and search conditions.

#include "support/QtPrinters.h"
#include "db/DatabaseState.h"
#include "db/SqlText.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace tlp;

namespace {

// Every case runs under several machine locales: search conditions are the
// same on every machine.
class DbSqlText : public ::testing::TestWithParam<const char*>
{
protected:
  // Makes the parameter the default locale for the whole case; the "ist" case further down expects
  // "IST" under tr_TR too, so no step under test may upper-case through the default locale.
  void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
  // Restores the C locale and clears both globals that ApplyTablePrefixToText and BuildFieldFilter
  // read, so values one case leaves behind cannot reach the next case or another suite.
  void TearDown() override
  {
      QLocale::setDefault(QLocale::c());
      CurrentDatabaseType = TDatabaseType::dbtNone;
      CurrentTablePrefix.clear();
    }
};

} // namespace

// Names after the marker are upper-cased, except under MySQL, where they are lower-cased; the
// prefix goes in front, and an empty prefix only drops the marker. The table mode starts off, so
// "SELECT ~MART FROM X" stays as it is: the text opens without the leading blank that " SELECT "
// needs, and X has no marker. After " FROM " the mode stays on through "left outer join", which is
// why ~MART there gets the prefix too.
TEST_P(DbSqlText, ApplyTablePrefix)
{
    struct Case
    {
        TDatabaseType type;
        QString prefix;
        QString sql;
        QString expected;
    };
    const Case cases[] = {
        {TDatabaseType::dbtMSSQL, "dbo.", "SELECT * FROM ~MARTEINZ E left outer join ~MART M on M.ARTNR=E.ARTNR",
         "SELECT * FROM dbo.MARTEINZ E left outer join dbo.MART M on M.ARTNR=E.ARTNR"},
        {TDatabaseType::dbtMSSQL, "", "SELECT * FROM ~MARTEINZ E left outer join ~MART M",
         "SELECT * FROM MARTEINZ E left outer join MART M"},
        {TDatabaseType::dbtMySQL, "dbo.", "SELECT * FROM ~MARTEINZ E left outer join ~MART M",
         "SELECT * FROM dbo.marteinz E left outer join dbo.mart M"},
        {TDatabaseType::dbtMSSQL, "dbo.", "SELECT * FROM ~MART WHERE X='~a' and Y=1",
         "SELECT * FROM dbo.MART WHERE X='~a' and Y=1"},
        {TDatabaseType::dbtMSSQL, "p.", "select A\r\nfrom ~StockLogKisten K\r\nwhere K.X=1",
         "select A\r\nfrom p.STOCKLOGKISTEN K\r\nwhere K.X=1"},
        {TDatabaseType::dbtMSSQL, "p.", "update ~TALPARAM set PARAMTEXT1='~x'\r\nwhere PARAMNAME='~y'",
         "update p.TALPARAM set PARAMTEXT1='~x'\r\nwhere PARAMNAME='~y'"},
        {TDatabaseType::dbtMSSQL, "p.", "insert into ~TALPARAM (PARAMNAME) values ('~z')",
         "insert into p.TALPARAM (PARAMNAME) values ('~z')"},
        // A marker left in a literal does not disturb the tables after it.
        {TDatabaseType::dbtMSSQL, "p.", "SELECT A FROM ~T1 WHERE B='~x' UNION SELECT A FROM ~T2 T",
         "SELECT A FROM p.T1 WHERE B='~x' UNION SELECT A FROM p.T2 T"},
        {TDatabaseType::dbtSQLite, "", "SELECT * FROM ~MART,~MARTEINZ", "SELECT * FROM MART,MARTEINZ"},
        {TDatabaseType::dbtMSSQL, "p.", "SELECT ~MART FROM X", "SELECT ~MART FROM X"},
    };
    for (const auto& c : cases) {
        CurrentDatabaseType = c.type;
        CurrentTablePrefix = c.prefix;
        EXPECT_EQ(ApplyTablePrefixToText(c.sql), c.expected) << c.sql.toStdString();
    }
}

// The marker replacement walks the text without building a string per
// position; it must treat every text as the plain reading does: a window of
// 14 characters, CR LF read as one blank, upper-cased by Unicode (where "ı"
// reads as "I" and "ß" as "SS").
TEST_P(DbSqlText, ApplyTablePrefixReadsLikeThePlainWindowTest)
{
    // One entry per keyword the walk recognises: text must start the upper-cased window,
    // tablePosition says whether markers after it get the prefix, and advance is the jump past a
    // match. For every table keyword advance is one short of the text, so the closing blank opens
    // the next window; " WHERE ", " SET ", " VALUES " and " END IF" are skipped whole.
    struct Keyword
    {
        const char* text;
        bool tablePosition;
        int advance;
    };
    static const Keyword keywords[] = {
        {" FROM ", true, 5},    {"UPDATE ", true, 6},   {"INSERT INTO ", true, 11}, {" TABLE ", true, 6},
        {" SEQUENCE ", true, 9}, {" TRIGGER ", true, 8}, {" SELECT ", true, 7},     {" CREATE ", true, 7},
        {" INDEX ", true, 6},   {" WHERE ", false, 7},  {" SET ", false, 5},        {" VALUES ", false, 8},
        {" BEGIN ", false, 6},  {" END IF", false, 7},
    };
    // Reference reading, built plainly: at each position a fresh window is copied, folded and
    // compared. The loop stops before the last character, so a marker that ends the text is never
    // replaced.
    const auto plain = [](const QString& sql) {
        QString s = sql;
        const bool mySql = CurrentDatabaseType == TDatabaseType::dbtMySQL;
        bool tablePosition = false;
        int i = 0;
        while (i < s.size() - 1) {
            // Only a CR LF pair becomes a blank; a lone CR, LF or tab in front of "from" leaves no
            // keyword. QString::toUpper does not consult the locale, so the window reads the same
            // under every instantiation.
            const QString window = s.mid(i, 14).replace(QLatin1String("\r\n"), QLatin1String(" ")).toUpper();
            bool matched = false;
            for (const Keyword& k : keywords)
                if (window.startsWith(QLatin1String(k.text))) {
                    tablePosition = k.tablePosition;
                    i += k.advance;
                    matched = true;
                    break;
                }
            // There is no ++i after a jump: the position landed on is examined as the start of a
            // new window.
            if (matched)
                continue;
            // Markers only count while the mode is on; after " WHERE ", " SET " or " VALUES " a
            // marker inside a quoted value stays as written.
            if (tablePosition && s[i] == QLatin1Char('~')) {
                int end = i + 1;
                // The name runs up to the next QChar::isSpace character, commas and quotes
                // included: in "~MART,~MARTEINZ" the first name is "MART,~MARTEINZ", and the inner
                // marker is handled when the walk reaches it. A marker right before a blank has an
                // empty name, so "~ " becomes "pre. ".
                while (end < s.size() && !s[end].isSpace())
                    ++end;
                QString name = s.mid(i + 1, end - i - 1);
                name = mySql ? name.toLower() : name.toUpper();
                s.replace(i, end - i, name);
                // The prefix is inserted where the cased name now starts, leaving i on the
                // prefix's first character; after ++i the walk reads on through the rest of the
                // prefix and the name.
                s.insert(i, CurrentTablePrefix);
            }
            ++i;
        }
        return s;
    };
    // Pieces that make keywords, near-keywords, markers and line ends meet
    // in every way; characters beyond ASCII whose upper case is ASCII.
    const QStringList pieces = {
        " ",     "\r\n", "\r",    "\n",    "~",      "~MART", "~mArt", "from",   "FROM",  "fRoM", " where ",
        "set",   "SET ",   "insert", " into ", "update", "Sel",   "ect",   "index",  "tab",   "le",   "values",
        "begin", "end if", "'",      "x",      "1",      "ı",     "ſ",     "ß",      "ﬁ",     "ä",    "İ",
        "ınsert", "ſet",   "ﬅ",     "(",      ",",      "=",     "\t",    "trigger", "sequence", "create"};
    // With a fixed seed, every run and every locale instance generates the same 3000 texts, so a
    // failure reproduces. Each call is a 32-bit linear congruential step, and the shift keeps its
    // upper 24 bits.
    quint32 seed = 20240611;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (const TDatabaseType type : {TDatabaseType::dbtMSSQL, TDatabaseType::dbtMySQL}) {
        CurrentDatabaseType = type;
        CurrentTablePrefix = QStringLiteral("pre.");
        for (int n = 0; n < 3000; ++n) {
            QString sql;
            const int count = int(next() % 24);
            for (int k = 0; k < count; ++k)
                sql += pieces.at(int(next() % pieces.size()));
            // ASSERT stops the case at the first difference, and the message shows that one text.
            ASSERT_EQ(ApplyTablePrefixToText(sql), plain(sql)) << sql.toStdString();
        }
    }
}

TEST_P(DbSqlText, BuildFieldFilter)
{
    struct Case
    {
        TDatabaseType type;
        QString field;
        FieldType fieldType;
        QString search;
        QString expected;
        // When set, the underscore in "E_ARTNR" is written as a point, giving "E.ARTNR"; when not
        // set, the name stays as it is.
        bool underscore = false;
        // The alias is put before the field inside UPPER, while the NULL test writes alias and
        // field upper-cased, as "M.ARTNR" in the alias case shows.
        QString alias;
    };
    using F = FieldType;
    const auto MSSQL = TDatabaseType::dbtMSSQL;
    const auto MYSQL = TDatabaseType::dbtMySQL;
    const auto ORACLE = TDatabaseType::dbtOracle;
    const auto SQLITE = TDatabaseType::dbtSQLite;
    // The cases pin down these rules. Strings are upper-cased, blanks, "?" and "*" turn into "%",
    // apostrophes drop out, and a "%" is appended; "*" alone also admits NULL; "##LEERSTRING##"
    // yields a condition that is never true. A trailing "+" or "-" on a number gives ">=" or "<=",
    // text gives "1=0 ", and plain digits give LIKE except under Interbase. Decimal commas become
    // points and thousands points vanish. Dates before 1900 rise to 1900, and an unreadable date
    // gives an empty literal except under Oracle. Currency keeps only digits and the comma, so "1)
    // OR (1=1" gives 111.
    const Case cases[] = {
        {MSSQL, "ARTNR", F::ftString, "abc", "where  UPPER(ARTNR) LIKE 'ABC%'"},
        {MSSQL, "ARTNR", F::ftString, "*", "where (UPPER(ARTNR) LIKE '%' OR (ARTNR IS NULL))"},
        {MSSQL, "ARTNR", F::ftString, "a b?c*", "where  UPPER(ARTNR) LIKE 'A%B%C%'"},
        {MSSQL, "NAME", F::ftString, "O'Neil", "where  UPPER(NAME) LIKE 'ONEIL%'"},
        {MSSQL, "NAME", F::ftString, "##LEERSTRING##", "where(0 = 1)"},
        {MSSQL, "E_ARTNR", F::ftString, "x", "where  UPPER(E.ARTNR) LIKE 'X%'", true},
        {MSSQL, "E_ARTNR", F::ftString, "x", "where  UPPER(E_ARTNR) LIKE 'X%'", false},
        {MSSQL, "artnr", F::ftString, "*", "where (UPPER(M.artnr) LIKE '%' OR (M.ARTNR IS NULL))", false,
         "M."},
        {MSSQL, "INVNR", F::ftInteger, "100+", "where  INVNR >= 100"},
        {MSSQL, "INVNR", F::ftInteger, "100-", "where  INVNR <= 100"},
        {MSSQL, "INVNR", F::ftInteger, "+", "where  INVNR >= 0"},
        {MSSQL, "INVNR", F::ftInteger, "abc", "where 1=0 "},
        {MSSQL, "INVNR", F::ftInteger, "12", "where  INVNR LIKE '12%'"},
        {MSSQL, "INVNR", F::ftSmallint, "*", "where (INVNR LIKE '%' OR (INVNR IS NULL))"},
        {MYSQL, "PREIS", F::ftFloat, "1,5+", "where  PREIS >= 1.5"},
        {MSSQL, "PREIS", F::ftFloat, "x", "where 1=0 "},
        {MSSQL, "DAT", F::ftDate, "31.01.2024", "where (DAT>='31.01.2024')"},
        {MSSQL, "DAT", F::ftDateTime, "1.2.2024", "where (DAT>='01.02.2024')"},
        {MSSQL, "DAT", F::ftDate, "15.03.1850", "where (DAT>='15.03.1900')"},
        {MSSQL, "DAT", F::ftDate, "xyz", "where (DAT>='')"},
        {ORACLE, "DAT", F::ftDate, "xyz", "where (DAT>=TO_DATE('01.01.1900','DD.MM.YYYY'))"},
        {MYSQL, "DAT", F::ftDate, "31.01.2024", "where (DAT>='2024/01/31/')"},
        {SQLITE, "DAT", F::ftDate, "31.01.2024*", "where (DAT>='2024-01-31')"},
        {MSSQL, "ANZ", F::ftWord, "12a", "where (ANZ=12)"},
        {MSSQL, "AKTIV", F::ftBoolean, "", "where (AKTIV=0 OR AKTIV IS NULL)"},
        {MSSQL, "ID", F::ftAutoInc, "7*", "where (ID>=7)"},
        {MSSQL, "BETRAG", F::ftCurrency, "12,50", "where (BETRAG>=12.50)"},
        // Text typed into a currency search stays a number.
        {MSSQL, "BETRAG", F::ftCurrency, "1) OR (1=1", "where (BETRAG>=111)"},
        {MSSQL, "BETRAG", F::ftCurrency, "1;DROP", "where (BETRAG>=1)"},
        {MSSQL, "TEXT", F::ftMemo, "abc", "where  TEXT LIKE 'ABC%'"},
        // One character stays one character, as the servers' UPPER keeps it.
        {MYSQL, "NAME", F::ftString, "straße", "where  UPPER(NAME) LIKE 'STRAßE%'"},
        {SQLITE, "NAME", F::ftString, "Müller*", "where  UPPER(NAME) LIKE 'MÜLLER%'"},
        {MSSQL, "NAME", F::ftString, "ist", "where  UPPER(NAME) LIKE 'IST%'"},
        {MSSQL, "PREIS", F::ftFloat, "1.234,5-", "where  PREIS <= 1234.5"},
        {SQLITE, "INVNR", F::ftInteger, "12", "where  INVNR LIKE '12%'"},
        {MYSQL, "NAME", F::ftString, "a\\", "where  UPPER(NAME) LIKE 'A\\%'"},
        {TDatabaseType::dbtInterbase, "INVNR", F::ftInteger, "12", "where (INVNR=12)"},
    };
    for (const auto& c : cases) {
        CurrentDatabaseType = c.type;
        FieldDef f;
        f.FieldName = c.field;
        f.DataType = c.fieldType;
        EXPECT_EQ(BuildFieldFilter(f, c.search, "where", c.underscore, c.alias), c.expected)
            << c.field.toStdString() << " / " << c.search.toStdString();
    }
}

// Each locale name also serves as the suffix of the generated test names.
INSTANTIATE_TEST_SUITE_P(MachineLocales, DbSqlText,
                         ::testing::Values("de_DE", "en_US", "C", "fr_FR", "tr_TR"),
                         [](const auto& info) { return std::string(info.param); });
