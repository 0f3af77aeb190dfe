// Database type, table prefix, ADO connection strings, their translation for
// Qt SQL and the masked form.

#include "support/QtPrinters.h"
#include "RecordingMessages.h"
#include "db/ConnectionString.h"
#include "db/DatabaseState.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tlp;

// Names match in any case with surrounding blanks or tabs trimmed. Each call also sets the global
// CurrentDatabaseType and raises no message.
TEST(DbConnection, DatabaseTypeFromName)
{
    struct Case
    {
        QString name;
        TDatabaseType type;
    };
    const Case cases[] = {
        {"MSSQL", TDatabaseType::dbtMSSQL},     {"  mssql ", TDatabaseType::dbtMSSQL},
        {"MYSQL", TDatabaseType::dbtMySQL},     {"Oracle", TDatabaseType::dbtOracle},
        {"INTERBASE", TDatabaseType::dbtInterbase}, {"sqlite", TDatabaseType::dbtSQLite},
        {"\tMySql\t", TDatabaseType::dbtMySQL},
    };
    test::RecordingMessages msgs;
    for (const auto& c : cases) {
        // The global is reset first, so a match passes only if the call itself set it.
        CurrentDatabaseType = TDatabaseType::dbtNone;
        EXPECT_EQ(DatabaseTypeFromName(c.name), c.type) << c.name.toStdString();
        EXPECT_EQ(CurrentDatabaseType, c.type);
    }
    EXPECT_TRUE(msgs.calls().isEmpty());
}

// Any other name yields dbtNone, including one with an inner blank or a suffix. It also resets the
// global from MSSQL and raises one plain message that quotes the name untrimmed.
TEST(DbConnection, UnknownDatabaseTypeIsReportedWithTheNameAsPassed)
{
    struct Case
    {
        QString name;
        QString shownName;
    };
    const Case cases[] = {{"", ""}, {" MS SQL ", " MS SQL "}, {"POSTGRES", "POSTGRES"}, {"MSSQL2", "MSSQL2"}};
    for (const auto& c : cases) {
        // The recorder is made per case, so each case must raise exactly one message of its own.
        test::RecordingMessages msgs;
        CurrentDatabaseType = TDatabaseType::dbtMSSQL;
        EXPECT_EQ(DatabaseTypeFromName(c.name), TDatabaseType::dbtNone);
        EXPECT_EQ(CurrentDatabaseType, TDatabaseType::dbtNone);
        ASSERT_EQ(msgs.calls().size(), 1);
        EXPECT_EQ(msgs.calls()[0].kind, RecordingMessageService::Kind::PlainMessage);
        EXPECT_EQ(msgs.calls()[0].text, "Fehler bei der Initialisierung des Datenbanktyps. Der Datenbanktyp \"" +
                                          c.shownName + "\" ist unzulässig. Bitte INI-Datei ändern .");
    }
}

// After trimming, an empty prefix or a lone "." becomes empty. Otherwise one "." is appended
// unless the prefix already ends in one, so "dbo.." stays. The global follows the result and is
// cleared at the end for later tests.
TEST(DbConnection, NormalizeTablePrefix)
{
    const QPair<QString, QString> cases[] = {
        {"", ""},         {"   ", ""},     {".", ""},       {" . ", ""},        {"dbo", "dbo."},
        {" dbo ", "dbo."}, {"dbo.", "dbo."}, {"a.b", "a.b."}, {"dbo..", "dbo.."},
    };
    for (const auto& c : cases) {
        // The value "x" shows whether each call overwrote the global.
        CurrentTablePrefix = "x";
        EXPECT_EQ(NormalizeTablePrefix(c.first), c.second) << c.first.toStdString();
        EXPECT_EQ(CurrentTablePrefix, c.second);
    }
    CurrentTablePrefix.clear();
}

namespace {

// Every case starts from these settings. bUseSQLUser keeps its default, under which MSSQL builds
// integrated security.
DbSettings baseSettings()
{
    DbSettings s;
    s.strDataBase = "VANTOR_DSN";
    s.strDatabaseName = "VANTOR";
    s.strSQLServerName = "SRV01";
    s.sSQLUser = "sa";
    s.sSQLPW = "geheim";
    return s;
}

} // namespace

// Each case changes the base settings through a lambda, then builds for a type and variant and
// compares the string and the warnings.
TEST(DbConnection, AdoStringsPerType)
{
    struct Case
    {
        const char* what;
        TDatabaseType type;
        int variant;
        std::function<void(DbSettings&)> change;
        QString expected;
        QStringList warnings;
    };
    const QString mssqlHead = "Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;";
    const QString noDb = "Der Datenbank-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!";
    const QString noSrv = "Der Server-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!";
    // MSSQL wraps a value holding ";" or a quote in double quotes, with inner quotes doubled:
    // a;b"c becomes "a;b""c". It also quotes a blank name, which counts as present. The MySQL
    // driver variant braces such values with "}" doubled: x;y} becomes {x;y}}}. Empty parts are
    // left out, and among these cases only MSSQL warns about them.
    const Case cases[] = {
        {"mssql integrated", TDatabaseType::dbtMSSQL, 0, [](DbSettings&) {},
         mssqlHead + "Integrated Security=SSPI;User ID=\"\";database=VANTOR;Server=SRV01;", {}},
        {"mssql user", TDatabaseType::dbtMSSQL, 0, [](DbSettings& s) { s.bUseSQLUser = true; },
         mssqlHead + "User ID=sa;Password=geheim;database=VANTOR;Server=SRV01;", {}},
        {"mssql user flag, empty user", TDatabaseType::dbtMSSQL, 0,
         [](DbSettings& s) {
             // The user flag with an empty user writes neither integrated security nor
             // credentials.
             s.bUseSQLUser = true;
             s.sSQLUser.clear();
         },
         mssqlHead + "database=VANTOR;Server=SRV01;", {}},
        {"mssql nothing named", TDatabaseType::dbtMSSQL, 0,
         [](DbSettings& s) {
             s.strDatabaseName.clear();
             s.strSQLServerName.clear();
         },
         mssqlHead + "Integrated Security=SSPI;User ID=\"\";", {noDb, noSrv}},
        {"mssql blank names count as present", TDatabaseType::dbtMSSQL, 0,
         [](DbSettings& s) { s.strSQLServerName = " "; }, mssqlHead + "Integrated Security=SSPI;User ID=\"\";database=VANTOR;Server=\" \";", {}},
        {"mssql password with semicolon", TDatabaseType::dbtMSSQL, 0,
         [](DbSettings& s) {
             s.bUseSQLUser = true;
             s.sSQLPW = "a;b\"c";
         },
         mssqlHead + "User ID=sa;Password=\"a;b\"\"c\";database=VANTOR;Server=SRV01;", {}},
        {"mysql dsn, integrated", TDatabaseType::dbtMySQL, 0, [](DbSettings&) {}, "Provider=MSDASQL;DSN=VANTOR_DSN;", {}},
        {"mysql dsn, user", TDatabaseType::dbtMySQL, 0, [](DbSettings& s) { s.bUseSQLUser = true; },
         "Provider=MSDASQL;DSN=VANTOR_DSN;User=sa;Password=geheim;", {}},
        {"mysql dsn empty", TDatabaseType::dbtMySQL, 0,
         [](DbSettings& s) {
             // An empty DSN and an empty user leave just the provider.
             s.strDataBase.clear();
             s.bUseSQLUser = true;
             s.sSQLUser.clear();
         },
         "Provider=MSDASQL;", {}},
        {"mysql driver adds user regardless of the flag", TDatabaseType::dbtMySQL, 1, [](DbSettings&) {},
         "DRIVER={MySQL ODBC 3.51 Driver};SERVER=SRV01;DATABASE=VANTOR;USER=sa;PASSWORD=geheim;OPTION=3;", {}},
        {"mysql driver, nothing named", TDatabaseType::dbtMySQL, 1,
         [](DbSettings& s) {
             // With server, database and user empty, the driver string keeps only DRIVER and
             // OPTION=3.
             s.strSQLServerName.clear();
             s.strDatabaseName.clear();
             s.sSQLUser.clear();
         },
         "DRIVER={MySQL ODBC 3.51 Driver};OPTION=3;", {}},
        {"mysql driver, braces for odd values", TDatabaseType::dbtMySQL, 1, [](DbSettings& s) { s.sSQLPW = "x;y}"; },
         "DRIVER={MySQL ODBC 3.51 Driver};SERVER=SRV01;DATABASE=VANTOR;USER=sa;PASSWORD={x;y}}};OPTION=3;", {}},
        {"oracle microsoft", TDatabaseType::dbtOracle, 0, [](DbSettings& s) { s.bUseSQLUser = true; },
         "Provider=MSDAORA.1; Data Source=SRV01;User ID=sa;Password=geheim;", {}},
        {"oracle 1", TDatabaseType::dbtOracle, 0, [](DbSettings& s) { s.iAdoOracleTreiber = 1; },
         "Provider=OraOLEDB.Oracle.1; Data Source=SRV01;Integrated Security=SSPI;User ID=\"\";", {}},
        {"oracle 2", TDatabaseType::dbtOracle, 0, [](DbSettings& s) { s.iAdoOracleTreiber = 2; s.bUseSQLUser = true; },
         "Provider=OraOLEDB.Oracle.1; Data Source=SRV01;User ID=sa;Password=geheim;", {}},
        {"oracle -1", TDatabaseType::dbtOracle, 0,
         [](DbSettings& s) {
             // The default driver value gives MSDAORA.1, while 1, 2 and -1 all give
             // OraOLEDB.Oracle.1.
             s.iAdoOracleTreiber = -1;
             s.bUseSQLUser = true;
             s.sSQLUser.clear();
         },
         "Provider=OraOLEDB.Oracle.1; Data Source=SRV01;", {}},
        {"interbase", TDatabaseType::dbtInterbase, 0, [](DbSettings&) {}, "", {}},
        {"none", TDatabaseType::dbtNone, 0, [](DbSettings&) {}, "", {}},
        {"sqlite absolute", TDatabaseType::dbtSQLite, 0, [](DbSettings& s) { s.strDatabaseName = "/data/v.db"; },
         "Provider=SQLITE;Data Source=/data/v.db;", {}},
        {"sqlite relative to the ini folder", TDatabaseType::dbtSQLite, 0,
         [](DbSettings& s) {
             // A relative SQLite name is resolved against the ini file's folder: db/v.db with
             // /inst/vantor.ini gives /inst/db/v.db.
             s.strDatabaseName = "db/v.db";
             s.strIniFile = "/inst/vantor.ini";
         },
         "Provider=SQLITE;Data Source=/inst/db/v.db;", {}},
    };
    for (const auto& c : cases) {
        DbSettings s = baseSettings();
        c.change(s);
        const AdoConnectionString r = BuildAdoConnectionString(s, c.type, c.variant);
        EXPECT_EQ(r.connectionString, c.expected) << c.what;
        EXPECT_EQ(r.warnings, c.warnings) << c.what;
    }
}

// MySQL casts to SIGNED, and every other type shown casts to int.
TEST(DbConnection, CastAsInt)
{
    EXPECT_EQ(castAsIntFor(TDatabaseType::dbtMySQL), "SIGNED");
    EXPECT_EQ(castAsIntFor(TDatabaseType::dbtMSSQL), "int");
    EXPECT_EQ(castAsIntFor(TDatabaseType::dbtOracle), "int");
    EXPECT_EQ(castAsIntFor(TDatabaseType::dbtNone), "int");
}

// Keys match in any case, with blanks around them trimmed. A braced value ends at a single "}",
// with "}}" standing for one. A double-quoted value ends at a single quote, with doubled quotes
// standing for one. Single quotes keep inner blanks, and the last pair needs no ";".
TEST(DbConnection, ParsingHonoursQuotesAndBraces)
{
    const ConnectionPairs p =
        parseConnectionString("DRIVER={My Driver};Password=\"a;\"\"b\";PWD={x}}y;z}; User ID = ' q ' ;OPTION=3");
    EXPECT_EQ(connectionValue(p, "driver"), "My Driver");
    EXPECT_EQ(connectionValue(p, "PASSWORD"), "a;\"b");
    EXPECT_EQ(connectionValue(p, "pwd"), "x}y;z");
    EXPECT_EQ(connectionValue(p, "User ID"), " q ");
    EXPECT_EQ(connectionValue(p, "OPTION"), "3");
}

TEST(DbConnection, TranslationForQtSql)
{
    DbSettings s = baseSettings();
    s.bUseSQLUser = true;
    s.iConnectionTimeout = 7;
    s.iCommandTimeout = 9;

    // SQL Server through the ODBC driver of the settings.
    QtConnectionSpec q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtMSSQL).connectionString, s);
    // SQL Server goes through QODBC with the settings' ODBC driver, FreeTDS here. The connection
    // time-out 7 becomes the login time-out, and the command time-out 9 becomes both Timeout and
    // the connection time-out.
    EXPECT_EQ(q.driver, "QODBC");
    EXPECT_EQ(q.databaseName, "DRIVER={FreeTDS};SERVER=SRV01;DATABASE=VANTOR;UID=sa;PWD=geheim;TDS_Version=7.4;"
                              "Language=German;ClientCharset=UTF-8;Timeout=9");
    EXPECT_EQ(q.connectOptions, "SQL_ATTR_LOGIN_TIMEOUT=7;SQL_ATTR_CONNECTION_TIMEOUT=9");
    EXPECT_TRUE(q.error.isEmpty());

    // "host,port" in the server name is split into SERVER and PORT.
    s.strSQLServerName = "db.local,1444";
    s.sMSSQLOdbcDriver = "ODBC Driver 18 for SQL Server";
    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtMSSQL).connectionString, s);
    EXPECT_TRUE(q.databaseName.startsWith("DRIVER={ODBC Driver 18 for SQL Server};SERVER=db.local;PORT=1444;"))
        << q.databaseName.toStdString();
    s.strSQLServerName = "SRV01";
    s.sMSSQLOdbcDriver = "FreeTDS";

    // Integrated security has no counterpart here: a clear error, no attempt.
    s.bUseSQLUser = false;
    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtMSSQL).connectionString, s);
    // Without the user flag both MSSQL and Oracle give an error naming Integrated Security.
    EXPECT_TRUE(q.error.contains("Integrated Security"));
    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtOracle).connectionString, s);
    EXPECT_TRUE(q.error.contains("Integrated Security"));
    s.bUseSQLUser = true;

    // Data source by name: Qt puts "DSN=" in front itself; no ";" at the end.
    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtMySQL, 0).connectionString, s);
    // The DSN form renames User and Password to UID and PWD and adds the time-outs and the
    // charset.
    EXPECT_EQ(q.databaseName, "VANTOR_DSN;UID=sa;PWD=geheim;CONN_TIMEOUT=7;READ_TIMEOUT=9;WRITE_TIMEOUT=9;CHARSET=utf8mb4");

    // The driver string as it stands, with the time-outs added.
    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtMySQL, 1).connectionString, s);
    EXPECT_EQ(q.databaseName, "DRIVER={MySQL ODBC 3.51 Driver};SERVER=SRV01;DATABASE=VANTOR;USER=sa;PASSWORD=geheim;"
                              "OPTION=3;CONN_TIMEOUT=7;READ_TIMEOUT=9;WRITE_TIMEOUT=9;CHARSET=utf8mb4");
    EXPECT_FALSE(q.databaseName.endsWith(';'));

    // "host,port" in the server name becomes SERVER and PORT for the driver.
    s.strSQLServerName = "127.0.0.1,33917";
    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtMySQL, 1).connectionString, s);
    EXPECT_TRUE(q.databaseName.startsWith("DRIVER={MySQL ODBC 3.51 Driver};SERVER=127.0.0.1;PORT=33917;DATABASE=VANTOR;"))
        << q.databaseName.toStdString();
    s.strSQLServerName = "SRV01";

    // The driver entry of the second variant is a setting.
    s.sMySQLOdbcDriver = "MariaDB ODBC 3.1 Driver";
    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtMySQL, 1).connectionString,
                                     s);
    EXPECT_TRUE(q.databaseName.startsWith("DRIVER={MariaDB ODBC 3.1 Driver};SERVER=SRV01;"))
        << q.databaseName.toStdString();
    s.sMySQLOdbcDriver = "MySQL ODBC 3.51 Driver";

    // A password that would break the string stays one value.
    s.sSQLPW = "p;SERVER=evil";
    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtMySQL, 0).connectionString, s);
    // The braced password contains "SERVER=". Qt's ODBC driver adds "DSN=" only to strings holding
    // neither "DRIVER=" nor "SERVER=", so here the translation writes it itself.
    EXPECT_EQ(q.databaseName, "DSN=VANTOR_DSN;UID=sa;PWD={p;SERVER=evil};CONN_TIMEOUT=7;READ_TIMEOUT=9;WRITE_TIMEOUT=9;"
                              "CHARSET=utf8mb4");
    s.sSQLPW = "geheim";

    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtOracle).connectionString, s);
    // Oracle maps the data source to DBQ and adds no time-outs.
    EXPECT_EQ(q.databaseName, "DRIVER={Oracle ODBC Driver};DBQ=SRV01;UID=sa;PWD=geheim");

    // SQLite: the file must exist (an empty new database would hide the error).
    QTemporaryDir dir;
    s.strIniFile = dir.filePath("v.ini");
    s.strDatabaseName = "missing.db";
    q = translateAdoConnectionString(BuildAdoConnectionString(s, TDatabaseType::dbtSQLite).connectionString, s);
    EXPECT_EQ(q.driver, "QSQLITE");
    EXPECT_EQ(q.databaseName, dir.filePath("missing.db"));
    // The error reports the missing file, while databaseName still carries the resolved path.
    EXPECT_TRUE(q.error.contains("existiert nicht"));
}

// Values of Password, PWD or PASSWORD in any case become ***. The whole value is replaced even
// when quoted or braced, and even when empty; a string without one comes back unchanged.
TEST(DbConnection, PasswordsAreMasked)
{
    const QPair<QString, QString> cases[] = {
        {"Provider=SQLOLEDB.1;User ID=sa;Password=geheim;database=V;",
         "Provider=SQLOLEDB.1;User ID=sa;Password=***;database=V;"},
        {"DRIVER={X};UID=u;PWD={a;b}}c};OPTION=3", "DRIVER={X};UID=u;PWD=***;OPTION=3"},
        {"USER=u;PASSWORD=\"x;y\";SERVER=s", "USER=u;PASSWORD=***;SERVER=s"},
        {"pwd=abc", "pwd=***"},
        {"Provider=MSDASQL;DSN=V;", "Provider=MSDASQL;DSN=V;"},
        {"Password=;Server=s", "Password=***;Server=s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskConnectionString(c.first), c.second) << c.first.toStdString();
}
