#pragma once
// The backends the integration suite runs on, and a fixture that gives each
// test freshly created host tables with the sample data, with or without a
// table prefix. MariaDB comes from the CTest fixture (scripts/services/mariadb);
// its settings arrive in the environment.

#include "db/AdoConnection.h"
#include "db/DatabaseType.h"
#include "db/DbSettings.h"
#include "db/AdoQuery.h"
#include "db/schema/HostSchema.h"
#include "platform/RecordingMessageService.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tlp::testing {

enum class Backend { SQLiteFile, MariaDbDsn, MariaDbDriver };

struct BackendParam
{
    Backend backend;
    QString prefix;  // as configured: "" or e.g. "lager" (normalised to "lager.")
};

std::string paramName(const ::testing::TestParamInfo<BackendParam>& info);

// The MariaDB test server's settings from the environment.
struct MariaDbEnv
{
    QString dsn, database, user, password, port, socket;
    bool available() const { return !port.isEmpty(); }
    static MariaDbEnv fromEnvironment();
};

// Settings of the host installation that lead to a backend, as the INI file
// would give them. `sqliteFile` is used for the SQLite backend.
DbSettings settingsFor(Backend backend, const QString& sqliteFile);
TDatabaseType typeFor(Backend backend);
SchemaDialect dialectFor(Backend backend);

// Opens a connection the way the program does: the ADO string of the
// backend's variant built from the settings and handed to the connection.
// Returns an error text on failure.
QString openConnection(AdoConnection& connection, Backend backend, const DbSettings& settings);

class HostDbTest : public ::testing::TestWithParam<BackendParam>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A statement straight through Qt SQL, past the layer under test; the
    // prefix marker "~" is replaced. Fails the test on an error.
    void execRaw(const QString& sql);
    QVariant scalarRaw(const QString& sql);
    QString rawTable(const QString& table) const;  // prefix + name, lower case on MariaDB

    Backend backend() const { return GetParam().backend; }
    bool isMariaDb() const { return backend() != Backend::SQLiteFile; }

    QTemporaryDir m_dir;
    DbSettings m_settings;
    std::unique_ptr<AdoConnection> m_connection;
    QSqlDatabase m_db;
    QString m_prefix;  // normalised
    RecordingMessageService m_messages;  // installed for every test
    std::unique_ptr<AdoQuery> m_query;   // the general-purpose query (qry1Ado)
};

// Every backend, with and without a table prefix.
#define TLP_INSTANTIATE_BACKENDS(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(                                                                                    \
        Backends, Suite,                                                                                         \
        ::testing::Values(BackendParam{Backend::SQLiteFile, {}}, BackendParam{Backend::SQLiteFile, "lager"},     \
                          BackendParam{Backend::MariaDbDsn, {}}, BackendParam{Backend::MariaDbDsn, "lager"},     \
                          BackendParam{Backend::MariaDbDriver, {}}, BackendParam{Backend::MariaDbDriver, "lager"}), \
        paramName)

} // namespace tlp::testing
