#pragma once
// The program's database connection: takes an ADO connection string, opens
// what it means through Qt SQL on this platform, and reports failures with
// the driver's own text. Passwords never leave it unmasked.

#include "db/DatabaseType.h"
#include "db/DbSettings.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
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

    // Recovery after a lost connection. Once set, a statement that finds the
    // connection gone opens it once more with the stored string, runs the
    // user check on it and tells the user; queries repeat a read then.
    struct Recovery
    {
        // The user check on the reopened connection; false refuses it.
        std::function<bool(AdoConnection&)> checkUser;
        // Tells the user that the connection was opened once more.
        std::function<void(const QString& text)> notice;
    };
    void setRecovery(Recovery recovery);
    // True when a connection that is not open now may be opened once more.
    bool recoverable() const;
    // Closes a connection a statement found gone, so that the next
    // statement opens it once more.
    void markLost();
    // Opens the lost connection once more and checks the user. Throws
    // DatabaseError saying why when that fails (`lostBecause` is the error
    // that showed the loss).
    void Reopen(const QString& lostBecause);
    // Whether a failed statement's error means the connection is gone.
    static bool isConnectionLoss(const QSqlError& error);

    // Facts learned about the server on this connection (a column's
    // collation, say); forgotten whenever the connection is opened anew.
    QVariant fact(const QString& key) const { return m_facts.value(key); }
    void setFact(const QString& key, const QVariant& value) { m_facts.insert(key, value); }

private:
    QString m_name;
    bool m_owned = true;
    QString m_adoString;
    DbSettings m_settings;
    QString m_lastError;
    QHash<QString, QVariant> m_facts;
    Recovery m_recovery;
    bool m_recoveryEnabled = false;
    bool m_wasOpen = false;   // opened successfully at least once
    bool m_reopening = false;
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

// What a connection of the settings is opened to, for messages: the data
// source, the server and database, or the database file.
QString connectionTarget(const DbSettings& settings, TDatabaseType type, int mySqlVariant = 0);

// Builds the connection string for CurrentDatabaseType and opens
// `Connection`; reports a failure itself, once, naming what it tried to
// reach and the driver's reason (warning, protocol line).
ConnectResult MakeADOConnectionString(AdoConnection& Connection, const DbSettings& settings,
                                      const ConnectionHooks& hooks = {});

// Opens a connection that is not yet open with another login; true when it
// is open afterwards.
bool OpenADOConnection(AdoConnection& Connection, const QString& sUser, const QString& sPW);

// The driver's text of a Qt SQL error (its general text when the driver gave none).
QString sqlErrorText(const QSqlError& error);

} // namespace tlp
