#pragma once
// The program's database connection: takes an ADO connection string, opens
// what it means through Qt SQL on this platform, and reports failures with
// the driver's own text. Passwords never leave it unmasked.

#include "db/DatabaseType.h"
#include "db/DbSettings.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

class QSqlError;

namespace tlp {

class AdoConnection
{
public:
    // A connection of its own under a unique Qt SQL connection name.
    AdoConnection();
    // Uses an existing Qt SQL connection (opened by someone else).
    explicit AdoConnection(const QString& existingConnectionName);
    ~AdoConnection();
    AdoConnection(const AdoConnection&) = delete;
    AdoConnection& operator=(const AdoConnection&) = delete;

    QString connectionName() const { return m_name; }
    QSqlDatabase database() const;
    bool Connected() const;
    void Close();

    // Closes, then opens the connection that `adoString` describes. `user`
    // and `password`, when the user is not empty, replace the login of the
    // string. False on failure; lastError() then holds the reason.
    bool Open(const QString& adoString, const DbSettings& settings, const QString& user = {},
              const QString& password = {});
    QString lastError() const { return m_lastError; }
    // The ADO string last opened, with the password masked.
    QString maskedConnectionString() const;
    QString adoConnectionString() const { return m_adoString; }
    const DbSettings& settings() const { return m_settings; }

private:
    QString m_name;
    bool m_owned = true;
    QString m_adoString;
    DbSettings m_settings;
    QString m_lastError;
};

// What the application provides to the connection step.
struct ConnectionHooks
{
    // Writes MySQLConncetionVariante into the installation's INI file
    // (section Options).
    std::function<void(int variant)> writeMySqlConnectionVariant;
};

struct ConnectResult
{
    QString sCastAsInt;
    int iMySQLConncetionVariante = 0;
    bool connected = false;
};

// Builds the connection string for CurrentDatabaseType and opens
// `Connection`; reports failures itself (warnings, protocol line).
ConnectResult MakeADOConnectionString(AdoConnection& Connection, const DbSettings& settings,
                                      const ConnectionHooks& hooks = {});

// Opens a connection that is not yet open with another login; true when it
// is open afterwards.
bool OpenADOConnection(AdoConnection& Connection, const QString& sUser, const QString& sPW);

// The driver's text of a Qt SQL error (its general text when the driver gave none).
QString sqlErrorText(const QSqlError& error);

} // namespace tlp
