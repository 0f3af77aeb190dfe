// The host tables and sample data: the three dialect files describe the same
// tables, the splitter keeps literals intact, and the sample data loads into
// SQLite with and without a table prefix and holds what the other tests and
// the demo rely on.

#include "db/schema/HostSchema.h"
#include "support/QtPrinters.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace tlp;

namespace {

// Table name -> column names, in file order.
QList<QPair<QString, QStringList>> describe(const QString& ddl)
{
    QList<QPair<QString, QStringList>> tables;
    // Each match runs from "CREATE TABLE ~name (" to the first line that opens with ")", so every
    // column must sit on its own line in every dialect file; the first word of each line is taken
    // as the column, and lines starting with PRIMARY are skipped.
    static const QRegularExpression block(QStringLiteral("CREATE TABLE ~(\\w+) \\((.*?)\\n\\)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    auto it = block.globalMatch(ddl);
    while (it.hasNext()) {
        const auto m = it.next();
        QStringList columns;
        for (const QString& line : m.captured(2).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString word = line.trimmed().section(QLatin1Char(' '), 0, 0);
            if (!word.isEmpty() && word != QLatin1String("PRIMARY"))
                columns << word;
        }
        tables.append({m.captured(1), columns});
    }
    return tables;
}

// Returns an "<error: ...>" text instead of failing, so a broken query shows up in the EXPECT_EQ
// message, and a test can check for an expected failure by that start.
QString scalar(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<error: %1>").arg(q.lastError().text());
    return q.value(0).toString();
}

// A UUID connection name keeps the instances made by the loop below from sharing a Qt connection;
// the database file lives in the object's own temporary directory.
class SqliteDb
{
public:
    SqliteDb()
        : m_name(QUuid::createUuid().toString())
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(dir.filePath(QStringLiteral("host.db")));
        db.open();
    }
    ~SqliteDb()
    {
        // The handle is closed and dropped before removeDatabase, since Qt warns when a connection
        // is removed while a handle still refers to it; dir, declared first, is destroyed last.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QTemporaryDir dir;
    QSqlDatabase db;

private:
    QString m_name;
};

} // namespace

TEST(db_integration_schema, dialectFilesDescribeTheSameTables)
{
    const auto sqlite = describe(HostSchema::schemaText(SchemaDialect::SQLite));
    const auto mariadb = describe(HostSchema::schemaText(SchemaDialect::MariaDB));
    const auto mssql = describe(HostSchema::schemaText(SchemaDialect::MSSQL));
    ASSERT_FALSE(sqlite.isEmpty());
    // The lists compare in order, so the dialect files must also agree on the order of tables and
    // of columns.
    EXPECT_EQ(sqlite, mariadb);
    EXPECT_EQ(sqlite, mssql);

    const QStringList needed = {
        "TALUSER", "TALPARAM", "MARTEINZ", "MART", "SETPOS", "SETKOPF", "MARTFILBESTAND", "MARTZUB",
        "MARTSTLIS", "MARTTEXT", "FERETEIL", "FERTYPEN", "FERAGKOP", "MAUFKO", "MAUFPO", "StockLogFahrauftrag",
        "StockLogFahrauftragPos", "StockLogKisten", "ADR", "ADRANSPR", "MARTBILD"};
    for (const QString& table : needed)
        EXPECT_TRUE(HostSchema::tableNames().contains(table)) << table.toStdString();
}

TEST(db_integration_schema, splitterKeepsLiteralsIntact)
{
    struct Case
    {
        const char* sql;
        SchemaDialect dialect;
        QStringList expected;
    };
    // In these cases a comment line is dropped together with its semicolon and marker, and a
    // semicolon or marker inside a literal stays. Doubled quotes survive. Under MariaDB
    // backslashes in literals are doubled, while under SQLite they are kept. A comment after code
    // stays in its statement, and a text holding only a comment gives no statement.
    const QList<Case> cases = {
        {"-- comment; with ~T\nINSERT INTO ~T VALUES ('a;b', '~X');\nSELECT 1;", SchemaDialect::SQLite,
         {"INSERT INTO p.T VALUES ('a;b', '~X')", "SELECT 1"}},
        {"INSERT INTO ~T VALUES ('it''s; ~T');", SchemaDialect::SQLite, {"INSERT INTO p.T VALUES ('it''s; ~T')"}},
        {"INSERT INTO ~T VALUES ('{\\rtf1 \\''fc}', 'C:\\x');", SchemaDialect::MariaDB,
         {"INSERT INTO p.T VALUES ('{\\\\rtf1 \\\\''fc}', 'C:\\\\x')"}},
        {"INSERT INTO ~T VALUES ('{\\rtf1}');", SchemaDialect::SQLite, {"INSERT INTO p.T VALUES ('{\\rtf1}')"}},
        {"  -- only a comment\n\n", SchemaDialect::SQLite, {}},
        {"SELECT 5 -- 3;", SchemaDialect::SQLite, {"SELECT 5 -- 3"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HostSchema::statements(QString::fromUtf8(c.sql), QStringLiteral("p."), c.dialect), c.expected)
            << c.sql;
    }
}

TEST(db_integration_schema, seedLoadsIntoSqliteWithAndWithoutPrefix)
{
    for (const QString prefix : {QString(), QStringLiteral("lager.")}) {
        SqliteDb s;
        ASSERT_TRUE(s.db.isOpen());
        // The prefix names a schema, so "lager." needs an attached database for the tables to go
        // into.
        if (!prefix.isEmpty()) {
            QSqlQuery attach(s.db);
            ASSERT_TRUE(attach.exec(QStringLiteral("ATTACH DATABASE '%1' AS lager")
                                        .arg(s.dir.filePath(QStringLiteral("lager.db")))));
        }
        QString error;
        ASSERT_TRUE(HostSchema::create(s.db, SchemaDialect::SQLite, prefix, &error)) << error.toStdString();
        ASSERT_TRUE(HostSchema::loadSeed(s.db, SchemaDialect::SQLite, prefix, &error)) << error.toStdString();
        // Creating again starts from empty tables.
        ASSERT_TRUE(HostSchema::create(s.db, SchemaDialect::SQLite, prefix, &error)) << error.toStdString();
        ASSERT_TRUE(HostSchema::loadSeed(s.db, SchemaDialect::SQLite, prefix, &error)) << error.toStdString();

        // Every "~" in the query becomes the prefix, so these queries keep the marker out of their
        // literals.
        auto q = [&](const QString& sql) { return scalar(s.db, QString(sql).replace('~', prefix)); };
        EXPECT_EQ(q("select count(*) from ~TALUSER"), "7");
        if (!prefix.isEmpty()) {
            // With a prefix, the tables must be in the attached database only, not in main.
            EXPECT_TRUE(q("select count(*) from main.TALUSER").startsWith("<error"));
        }
        EXPECT_EQ(q("select PASSWORT from ~TALUSER where KURZNAME='D''AMATO'"), "Pasta");
        // toString gives "" for an empty text and for NULL alike, so this accepts either.
        EXPECT_EQ(q("select PASSWORT from ~TALUSER where KURZNAME='SCHMIDT'"), "");
        EXPECT_EQ(q("select count(*) from ~TALPARAM where PARAMNAME='MultiLager' and PARAMVARIANTE='1'"), "1");
        // Three articles with 5 to 12 items each.
        EXPECT_EQ(q("select count(*) from (select ARTNR from ~MARTEINZ group by ARTNR "
                    "having count(*) between 5 and 12)"),
                  "3");
        // Inventory numbers compare as text: 1000 lies in 100..200, 99 does not.
        EXPECT_EQ(q("select group_concat(INVENTARNR) from (select INVENTARNR from ~MARTEINZ "
                    "where INVENTARNR >= '100' and INVENTARNR <= '200' and ARTNR='LED-200' order by INVENTARNR)"),
                  "100,1000,105,110,120,150,200");
        EXPECT_EQ(q("select count(*) from ~SETPOS where ARTNR='LED-200' and LFDNR=1"), "2");
        const QString rtf = q("select TEXT from ~MARTTEXT where ARTNR='TRAV-3M'");
        EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains("Zul\\'e4ssige")) << rtf.toStdString();
        EXPECT_EQ(q("select PFADNAME from ~MARTBILD where ARTNR='TRAV-3M'"), "\\\\fileserver\\dokumente\\Rigging\\");
        EXPECT_EQ(q("select FELD2 from ~FERTYPEN where ARTNR='DIMMER-6'"), "230/400 V 3N~ 50 Hz");
        EXPECT_EQ(q("select count(*) from ~ADRANSPR where ADRNR=10001"), "3");
        // The expected 6.5 requires the division not to truncate, and VERP_EINHEIT > 0 keeps zero
        // divisors out of the sum.
        EXPECT_EQ(q("select sum(AuftrMenge / VERP_EINHEIT) from ~MAUFPO P join ~MART M on M.ARTNR=P.ArtNr "
                    "where AuftrNr=24001 and M.VERP_EINHEIT > 0"),
                  "6.5");
    }
}
