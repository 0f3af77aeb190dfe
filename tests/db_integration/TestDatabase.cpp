/*
 * Shared setup for the integration tests: names for the test parameters, MariaDB settings read
 * from the environment, and the settings, database type and schema dialect for each backend.
 * HostDbTest::SetUp skips MariaDB runs without a server, creates the SQLite file, sets the global
 * database type and table prefix, opens the connection through the program's own connection-string
 * builder, creates the prefix schema, installs the message recorder and builds and seeds the host
 * tables. TearDown releases the query and connection and resets the globals. execRaw and scalarRaw
 * go past the layer but replace "~" the same way.
 */
#include "TestDatabase.h"

#include "db/ConnectionString.h"
#include "db/DatabaseState.h"

#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>

namespace tlp::testing {

std::string paramName(const ::testing::TestParamInfo<BackendParam>& info)
{
    // Backend name plus "_Prefix" or "_NoPrefix", e.g. "SQLite_Prefix", gives the six instances
    // distinct test names.
    std::string name;
    switch (info.param.backend) {
    case Backend::SQLiteFile:
        name = "SQLite";
        break;
    case Backend::MariaDbDsn:
        name = "MariaDbDsn";
        break;
    case Backend::MariaDbDriver:
        name = "MariaDbDriver";
        break;
    }
    return name + (info.param.prefix.isEmpty() ? "_NoPrefix" : "_Prefix");
}

MariaDbEnv MariaDbEnv::fromEnvironment()
{
    const auto env = QProcessEnvironment::systemEnvironment();
    MariaDbEnv e;
    // DSN, database and user have defaults; password, port and socket are empty when unset, and an
    // empty port makes available() false.
    e.dsn = env.value(QStringLiteral("TLP_DB_DSN"), QStringLiteral("TalomirTest"));
    e.database = env.value(QStringLiteral("TLP_DB_NAME"), QStringLiteral("vantor"));
    e.user = env.value(QStringLiteral("TLP_DB_USER"), QStringLiteral("talomir"));
    e.password = env.value(QStringLiteral("TLP_DB_PASSWORD"));
    e.port = env.value(QStringLiteral("TLP_DB_PORT"));
    e.socket = env.value(QStringLiteral("TLP_DB_SOCKET"));
    return e;
}

DbSettings settingsFor(Backend backend, const QString& sqliteFile)
{
    DbSettings s;
    const MariaDbEnv env = MariaDbEnv::fromEnvironment();
    // Short timeouts keep a server that does not answer from holding a test long.
    s.iConnectionTimeout = 5;
    s.iCommandTimeout = 10;
    switch (backend) {
    case Backend::SQLiteFile:
        s.strDatabaseName = sqliteFile;
        break;
    case Backend::MariaDbDsn:
    case Backend::MariaDbDriver:
        s.strDataBase = env.dsn;
        s.strDatabaseName = env.database;
        // The host's driver string has no port key: the server name carries it.
        s.strSQLServerName = QStringLiteral("127.0.0.1,") + env.port;
        s.sSQLUser = env.user;
        s.sSQLPW = env.password;
        s.bUseSQLUser = true;
        break;
    }
    return s;
}

TDatabaseType typeFor(Backend backend)
{
    // Both MariaDB backends use the MySQL database type.
    return backend == Backend::SQLiteFile ? TDatabaseType::dbtSQLite : TDatabaseType::dbtMySQL;
}

SchemaDialect dialectFor(Backend backend)
{
    return backend == Backend::SQLiteFile ? SchemaDialect::SQLite : SchemaDialect::MariaDB;
}

// The host's driver string has no port key. Until the connection layer
// reads a port from the server name ("host,port"), the test server's port
// is added here.
QString withServerPort(QString ado, Backend backend)
{
    if (backend != Backend::MariaDbDriver || ado.contains(QLatin1String("PORT="), Qt::CaseInsensitive))
        return ado;
    const MariaDbEnv env = MariaDbEnv::fromEnvironment();
    ado.replace(QStringLiteral("SERVER=127.0.0.1,") + env.port, QStringLiteral("SERVER=127.0.0.1;PORT=") + env.port);
    return ado;
}

QString openConnection(AdoConnection& connection, Backend backend, const DbSettings& settings)
{
    // Variant 1 is the driver string, variant 0 the DSN string and the SQLite one.
    const int variant = backend == Backend::MariaDbDriver ? 1 : 0;
    const AdoConnectionString ado = BuildAdoConnectionString(settings, typeFor(backend), variant);
    if (!connection.Open(withServerPort(ado.connectionString, backend), settings))
        return connection.lastError() + QStringLiteral(" [") + connection.maskedConnectionString() + QLatin1Char(']');
    return {};
}

void HostDbTest::SetUp()
{
    if (isMariaDb() && !MariaDbEnv::fromEnvironment().available())
        GTEST_SKIP() << "no MariaDB test server (run through CTest)";
    ASSERT_TRUE(m_dir.isValid());
    const QString file = m_dir.filePath(QStringLiteral("host.db"));
    if (backend() == Backend::SQLiteFile) {
        // The program opens an existing database file only.
        QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("create"));
        create.setDatabaseName(file);
        ASSERT_TRUE(create.open());
        create.close();
        create = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("create"));
    }
    m_settings = settingsFor(backend(), file);
    CurrentDatabaseType = typeFor(backend());
    // The configured prefix is normalised, e.g. "lager" to "lager.", and that form is kept for the
    // raw helpers.
    m_prefix = NormalizeTablePrefix(GetParam().prefix);

    m_connection = std::make_unique<AdoConnection>();
    const QString error = openConnection(*m_connection, backend(), m_settings);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    m_db = m_connection->database();

    if (!m_prefix.isEmpty()) {
        // "lager." without the dot names the schema, either an attached SQLite file or a MariaDB
        // database, so "lager.TALPARAM" reaches it.
        const QString schema = m_prefix.chopped(1);
        QSqlQuery q(m_db);
        const QString sql = backend() == Backend::SQLiteFile
                                ? QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                      .arg(m_dir.filePath(QStringLiteral("prefixed.db")), schema)
                                : QStringLiteral("CREATE DATABASE IF NOT EXISTS %1 CHARACTER SET utf8mb4").arg(schema);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    // Installed after the connection is open, so only messages from schema setup and the test
    // itself are recorded.
    setMessageService(&m_messages);
    m_query = std::make_unique<AdoQuery>(QStringLiteral("qry1Ado"), m_connection.get());

    QString error2;
    // Tables are created under the prefix and seeded; every test starts from this seed.
    ASSERT_TRUE(HostSchema::create(m_db, dialectFor(backend()), m_prefix, &error2)) << error2.toStdString();
    ASSERT_TRUE(HostSchema::loadSeed(m_db, dialectFor(backend()), m_prefix, &error2)) << error2.toStdString();
}

void HostDbTest::TearDown()
{
    // The query goes before the connection it uses, and the m_db handle is dropped before the
    // connection is destroyed; the globals are reset for the next instance.
    m_query.reset();
    m_db = QSqlDatabase();
    m_connection.reset();
    setMessageService(nullptr);
    CurrentTablePrefix.clear();
    CurrentDatabaseType = TDatabaseType::dbtNone;
}

QString HostDbTest::rawTable(const QString& table) const
{
    const QString name = m_prefix + table;
    // e.g. "lager." and "TALPARAM" give "lager.talparam" on MariaDB and "lager.TALPARAM" on
    // SQLite.
    return isMariaDb() ? name.toLower() : name;
}

void HostDbTest::execRaw(const QString& sql)
{
    QSqlQuery q(m_db);
    // Every "~" becomes the prefix, even one inside a string literal.
    const QString text = QString(sql).replace(QLatin1Char('~'), m_prefix);
    ASSERT_TRUE(q.exec(text)) << text.toStdString() << ": " << q.lastError().text().toStdString();
}

QVariant HostDbTest::scalarRaw(const QString& sql)
{
    QSqlQuery q(m_db);
    const QString text = QString(sql).replace(QLatin1Char('~'), m_prefix);
    // Marks the test failed but lets it continue, returning an invalid QVariant.
    if (!q.exec(text)) {
        ADD_FAILURE() << text.toStdString() << ": " << q.lastError().text().toStdString();
        return {};
    }
    // No row also gives an invalid QVariant.
    if (!q.next())
        return {};
    return q.value(0);
}

} // namespace tlp::testing
