// The program started as the host starts it, against the private MariaDB
// server: both connection variants, the user check, and what the INI file and
// standard error look like afterwards.
#include "ProgramRun.h"

#include "base/Scramble.h"
#include "db/schema/HostSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tlp::e2e;

namespace {

struct Server
{
    QString dsn, database, user, password, port;

    static Server fromEnvironment()
    {
        const auto env = QProcessEnvironment::systemEnvironment();
        return {env.value(QStringLiteral("TLP_DB_DSN")), env.value(QStringLiteral("TLP_DB_NAME")),
                env.value(QStringLiteral("TLP_DB_USER")), env.value(QStringLiteral("TLP_DB_PASSWORD")),
                env.value(QStringLiteral("TLP_DB_PORT"))};
    }
};

// Host tables and sample data on the test server, once for the whole run.
class HostDatabase : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "e2e_db_mariadb";
        static char* argv[] = {name, nullptr};
        m_app = new QCoreApplication(argc, argv);

        const Server s = Server::fromEnvironment();
        ASSERT_FALSE(s.dsn.isEmpty() || s.port.isEmpty()) << "MariaDB fixture settings missing";
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("seed"));
            db.setDatabaseName(s.dsn);
            db.setUserName(s.user);
            db.setPassword(s.password);
            ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
            ASSERT_TRUE(tlp::HostSchema::create(db, tlp::SchemaDialect::MariaDB, QString(), &error))
                << error.toStdString();
            ASSERT_TRUE(tlp::HostSchema::loadSeed(db, tlp::SchemaDialect::MariaDB, QString(), &error))
                << error.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

  private:
    QCoreApplication* m_app = nullptr;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new HostDatabase);

// An installation folder with an INI file written the way the host writes
// it: Windows line ends, ANSI text (one cp1252 byte in a comment).
class MariaDbLogin : public ::testing::Test
{
  protected:
    const Server server = Server::fromEnvironment();
    QTemporaryDir dir;

    QString iniPath() const { return dir.filePath(QStringLiteral("VANTOR.INI")); }
    QString iniSwitch() const { return QStringLiteral("/K=") + dir.filePath(QStringLiteral("VANTOR")); }
    QString serverWithPort() const { return QStringLiteral("127.0.0.1,") + server.port; }

    struct Options
    {
        QString database;   // Database: the ODBC data source name
        QString serverName; // DatabaseServerName
        QString dbPassword; // DatabasePW
        QStringList extra;  // further lines of section Options
    };

    QByteArray writeIni(const Options& o)
    {
        QStringList lines = {
            QStringLiteral("[Path]"),
            QStringLiteral("Prog=") + dir.path() + QLatin1Char('/'),
            QStringLiteral("User=") + dir.filePath(QStringLiteral("User")),
            QStringLiteral("Update="),
            QStringLiteral("Form=") + dir.filePath(QStringLiteral("FORMULAR")),
            QString(),
            QStringLiteral("[Options]"),
            QStringLiteral("Database=") + o.database,
            QStringLiteral("DatabaseName=") + server.database,
            QStringLiteral("DatabaseDriverName=MYSQL"),
            QStringLiteral("DatabaseServerName=") + o.serverName,
            QStringLiteral("DatabaseTblPrefix="),
            QStringLiteral("UseSQLUser=1"),
            QStringLiteral("DatabaseUser=") + server.user,
            QStringLiteral("DatabasePW=") + o.dbPassword,
        };
        lines += o.extra;
        lines += {QString(), QStringLiteral("[Colors]"), QStringLiteral("ColorBackground=16777215"),
                  QStringLiteral("IconsWhite=0")};
        const QByteArray bytes = QByteArray("; Installation Lager M\xfcller\r\n") + iniText(lines);
        EXPECT_TRUE(writeFile(iniPath(), bytes));
        return bytes;
    }

    ProgramRun login(const QString& user, const QString& password)
    {
        return runProgram({iniSwitch(), QStringLiteral("/U=") + user, QStringLiteral("/P=") + password,
                           QStringLiteral("/VANTOR")},
                          dir.path());
    }
};

void expectNoSecret(const ProgramRun& run, const QString& secret)
{
    EXPECT_FALSE(run.err.contains(secret)) << "secret \"" << secret.toStdString() << "\" on standard error:\n"
                                           << run.err.toStdString();
}

// The data source works: the start goes through without a message, the
// first variant is used (no failed attempt in the protocol) and the shared
// INI file is left byte for byte as the host wrote it, a variant key from an
// earlier run included.
TEST_F(MariaDbLogin, DataSourceVariantLogsInAndLeavesTheIniAlone)
{
    for (const QStringList& extra :
         {QStringList(), QStringList{QStringLiteral("MySQLConncetionVariante=1")}}) {
        SCOPED_TRACE(extra.join(QLatin1Char(' ')).toStdString());
        // No server name: the driver variant could not reach the test server.
        const QByteArray before = writeIni({server.dsn, QString(), server.password, extra});
        const ProgramRun run = login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        EXPECT_EQ(run.exitCode, 0) << run.describe();
        EXPECT_FALSE(run.hasErrorOrWarning()) << run.describe();
        EXPECT_FALSE(run.err.contains(QLatin1String("fehlgeschlagen"))) << run.describe();
        EXPECT_TRUE(run.windowShown()) << run.describe();
        EXPECT_EQ(readFile(iniPath()), before);
        expectNoSecret(run, server.password);
    }
}

// A data source that does not exist: the driver string reaches the server,
// and the variant that worked is recorded in section Options; nothing else
// of the file changes.
TEST_F(MariaDbLogin, DriverVariantLogsInAndRecordsTheVariant)
{
    const QByteArray before =
        writeIni({QStringLiteral("KeineSolcheQuelle"), serverWithPort(), server.password, {}});
    const ProgramRun run = login(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    EXPECT_FALSE(run.hasErrorOrWarning()) << run.describe();
    EXPECT_TRUE(run.windowShown()) << run.describe();
    expectNoSecret(run, server.password);

    const QByteArray after = readFile(iniPath());
    const QByteArray keyLine = "MySQLConncetionVariante=1\r\n";
    ASSERT_EQ(countOf(after, "MySQLConncetionVariante"), 1) << after.toStdString();
    const qsizetype at = after.indexOf(keyLine);
    ASSERT_GE(at, 0) << after.toStdString();
    EXPECT_GT(at, after.indexOf("[Options]"));
    EXPECT_LT(at, after.indexOf("[Colors]"));
    QByteArray rest = after;
    rest.remove(at, keyLine.size());
    EXPECT_EQ(rest, before);
}

// The database password as the host's configuration stores it: scrambled in
// DPW2, with the built-in constants or with those the INI file names. Neither
// the plain nor the scrambled form shows on standard error.
TEST_F(MariaDbLogin, ScrambledDatabasePasswordLogsIn)
{
    struct Case
    {
        QStringList keyLines;
        tlp::ScrambleKeys keys;
    };
    const Case cases[] = {
        {{}, tlp::ScrambleKeys{}},
        {{QStringLiteral("ScrambleMask=$3C"), QStringLiteral("ScrambleAddend=17")},
         tlp::ScrambleKeys{0x3C, 17}},
    };
    const tlp::ScrambleKeys saved = tlp::scrambleKeys();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyLines.join(QLatin1Char(' ')).toStdString());
        tlp::setScrambleKeys(c.keys);
        const QString scrambled = tlp::ScrambleText(server.password);
        tlp::setScrambleKeys(saved);
        const QByteArray before = writeIni({server.dsn, QString(), QString(),
                                            c.keyLines + QStringList{QStringLiteral("DPW2=") + scrambled}});
        const ProgramRun run = login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        EXPECT_EQ(run.exitCode, 0) << run.describe();
        EXPECT_FALSE(run.hasErrorOrWarning()) << run.describe();
        expectNoSecret(run, server.password);
        expectNoSecret(run, scrambled);
        EXPECT_EQ(readFile(iniPath()), before);
    }
}

struct LoginCase
{
    const char* name;
    QString user;
    QString password; // as typed after /P=
    int exitCode;
};

class MariaDbUserCheck : public MariaDbLogin, public ::testing::WithParamInterface<LoginCase>
{
};

// The user check against ~TALUSER: a refused user ends the program with
// status 4 before the window opens; the password typed is never echoed.
TEST_P(MariaDbUserCheck, EndsOrOpensAsTheUserTableSays)
{
    const LoginCase& c = GetParam();
    writeIni({server.dsn, serverWithPort(), server.password, {}});
    const ProgramRun run = login(c.user, c.password);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.describe();
    // Refusing a user is not an error of the program: no message box.
    EXPECT_FALSE(run.hasErrorOrWarning()) << run.describe();
    if (c.exitCode == 0) {
        EXPECT_TRUE(run.windowShown()) << run.describe();
        return;
    }
    EXPECT_FALSE(run.windowShown()) << run.describe();
    EXPECT_TRUE(run.err.contains(QLatin1String("Anmeldung des Benutzers fehlgeschlagen"))) << run.describe();
    // Without a window there is no closing, so no remembered choices.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("User/%1.CFG").arg(c.user))));
    if (c.password.trimmed().size() > 3)
        expectNoSecret(run, c.password.trimmed());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MariaDbUserCheck,
    ::testing::Values(LoginCase{"RightPassword", "DEMO", "demo", 0},
                      LoginCase{"WrongPassword", "DEMO", "Xy-Falsch-93", 4},
                      LoginCase{"PasswordInOtherCase", "DEMO", "DEMO", 4},
                      LoginCase{"EmptyPasswordForUserWithOne", "DEMO", "", 4},
                      LoginCase{"BlanksAroundPasswordAreTrimmed", "DEMO", " demo ", 0},
                      // An empty /P= stands for one blank, which equals an empty stored password.
                      LoginCase{"EmptyPasswordForUserWithout", "SCHMIDT", "", 0},
                      LoginCase{"PasswordForUserWithout", "SCHMIDT", "Xy-Irgendwas", 4},
                      // An apostrophe in /U= is looked up as the acute accent, the form the
                      // host stores: O´NEIL logs in as O'NEIL, a stored D'AMATO is not found
                      // (and the statement stays well-formed: no error message).
                      LoginCase{"ApostropheFindsAcuteAccent", "O'NEIL", "Kleeblatt", 0},
                      LoginCase{"ApostropheNotStoredAsSuch", "D'AMATO", "Pasta", 4},
                      // The server compares short names without regard to case.
                      LoginCase{"ShortNameInOtherCase", "demo", "demo", 0},
                      LoginCase{"UnknownUser", "NIEMAND", "Xy-Niemand-1", 4}),
    [](const ::testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

// The connection fails: a database password the server refuses (both
// variants), or no server behind the port. The warning carries the driver's
// text, the program ends at the user check, and the database password
// appears nowhere on standard error (the protocol shows the connection
// string masked).
TEST_F(MariaDbLogin, DatabasePasswordNeverShownWhenTheConnectionFails)
{
    const QString closedPort = QStringLiteral("127.0.0.1,%1").arg(server.port.toInt() + 1);
    struct Case
    {
        QString database, serverName, dbPassword;
        const char* driverText;
    };
    const Case cases[] = {
        {server.dsn, serverWithPort(), QStringLiteral("Falsch-Db-Geheim-5"), "Access denied"},
        // Characters that end or open a value of the connection string.
        {server.dsn, serverWithPort(), QStringLiteral("Db;PWD=Leck-42}x"), "Access denied"},
        {QStringLiteral("KeineSolcheQuelle"), closedPort, server.password, "Can't connect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.serverName + QLatin1Char(' ') + c.dbPassword).toStdString());
        const QByteArray before = writeIni({c.database, c.serverName, c.dbPassword, {}});
        const ProgramRun run = login(QStringLiteral("DEMO"), QStringLiteral("demo"));
        // A failed connection is said once, with what was tried, and ends the
        // program with its own status: no user check, no talk of a password.
        EXPECT_EQ(run.exitCode, 7) << run.describe();
        EXPECT_FALSE(run.windowShown()) << run.describe();
        EXPECT_TRUE(run.err.contains(
            QLatin1String("[WARNUNG] Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.")))
            << run.describe();
        EXPECT_EQ(run.err.count(QLatin1String("[WARNUNG]")), 1) << run.describe();
        EXPECT_EQ(run.err.count(QLatin1String("[FEHLER]")), 0) << run.describe();
        EXPECT_FALSE(run.err.contains(QLatin1String("Keine Verbindung"))) << run.describe();
        EXPECT_FALSE(run.err.contains(QLatin1String("Anmeldung"))) << run.describe();
        EXPECT_FALSE(run.err.contains(QLatin1String("Connected..."))) << run.describe();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Datenquelle „%1“: ").arg(c.database))) << run.describe();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Server „%1“, Datenbank „%2“: ").arg(c.serverName, server.database)))
            << run.describe();
        EXPECT_TRUE(run.err.contains(QLatin1String("keine Verbindung zur Datenbank"))) << run.describe();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.driverText))) << run.describe();
        EXPECT_TRUE(run.err.contains(QLatin1String("Password=***"), Qt::CaseInsensitive)) << run.describe();
        expectNoSecret(run, c.dbPassword);
        expectNoSecret(run, QStringLiteral("Leck-42"));
        expectNoSecret(run, server.password);
        EXPECT_EQ(readFile(iniPath()), before);
    }
}

} // namespace
