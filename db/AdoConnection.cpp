/*
 * Opens named Qt SQL connections from ADO-style connection strings, reports failed attempts and
 * reopens connections that were lost. Open turns the string into a driver spec, registers a
 * QSqlDatabase under the object's name when the object owns that name, opens it and keeps the
 * driver's reason in the last error. MakeADOConnectionString picks the strings to try from
 * CurrentDatabaseType, with two MySQL variants tried in turn, and shows warnings through the
 * message service. Recovery is enabled by setRecovery and needs one earlier successful Open:
 * markLost closes the connection, Reopen opens it again from the stored string and settings and
 * throws DatabaseError if that fails, and isConnectionLoss decides which errors count as a lost
 * connection.
 */
#include "db/AdoConnection.h"

#include "db/ConnectionString.h"
#include "db/DatabaseState.h"
#include "db/DbErrors.h"
#include "db/SqliteFunctions.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlError>

namespace tlp {

namespace {

// fetchAndAddRelaxed returns the previous value, so the first owning connection is named
// "tlp_connection_1" and each later one gets the next number.
QAtomicInt connectionCounter;

// The warning after a failed connection: what was tried and the driver's
// reason, one line per attempt.
QString connectErrorText(const QString& attempts)
{
    return QCoreApplication::translate(
               "tlp::AdoConnection", "Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.") +
           QStringLiteral("\r\n\r\n") + attempts;
}

// One line of the warning, in the form "target: reason".
QString attempt(const QString& target, const QString& reason)
{
    return target + QStringLiteral(": ") + reason;
}

// Shown through the message service with only an OK button.
void warn(const QString& text)
{
    messages().messageBox(text, MsgDlgType::Warning, MsgDlgButton::OK, 0);
}

// The ADO string with another login in place of its own.
QString withLogin(const QString& adoString, const QString& user, const QString& password)
{
    ConnectionPairs pairs = parseConnectionString(adoString);
    const bool odbc = !connectionValue(pairs, QStringLiteral("DRIVER")).isEmpty();
    static const QStringList loginKeys = {QStringLiteral("User ID"), QStringLiteral("User"), QStringLiteral("UID"),
                                          QStringLiteral("Password"), QStringLiteral("PWD"),
                                          QStringLiteral("Integrated Security")};
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(),
                               [](const auto& p) {
                                   return loginKeys.contains(p.first, Qt::CaseInsensitive);
                               }),
                pairs.end());
    const bool dsn = connectionValue(pairs, QStringLiteral("Provider")).startsWith(QLatin1String("MSDASQL"), Qt::CaseInsensitive);
    pairs.append({odbc ? QStringLiteral("USER") : dsn ? QStringLiteral("User") : QStringLiteral("User ID"), user});
    pairs.append({odbc ? QStringLiteral("PASSWORD") : QStringLiteral("Password"), password});
    QString out;
    // When writing the string back, the DRIVER value goes in braces with each "}" doubled. Other
    // values containing ";" or a quote, or with spaces at either end, go in quotes with quotes
    // doubled, e.g. a password a;b becomes Password="a;b";.
    for (const auto& p : pairs) {
        QString v = p.second;
        if (p.first.compare(QLatin1String("DRIVER"), Qt::CaseInsensitive) == 0)
            v = QLatin1Char('{') + v.replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
        else if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) || v != v.trimmed())
            v = QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        out += p.first + QLatin1Char('=') + v + QLatin1Char(';');
    }
    return out;
}

} // namespace

// Prefers the database's own message and falls back to Qt's combined text only when that message
// is empty.
QString sqlErrorText(const QSqlError& error)
{
    const QString db = error.databaseText().trimmed();
    return db.isEmpty() ? error.text().trimmed() : db;
}

AdoConnection::AdoConnection()
    : m_name(QStringLiteral("tlp_connection_%1").arg(connectionCounter.fetchAndAddRelaxed(1) + 1))
{
}

// Wraps a connection someone else registered. It is not owned, so Open does not register it again
// and the destructor leaves it alone.
AdoConnection::AdoConnection(const QString& existingConnectionName) : m_name(existingConnectionName), m_owned(false) {}

AdoConnection::~AdoConnection()
{
    if (m_owned && QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

QSqlDatabase AdoConnection::database() const
{
    // Passing false looks up the connection without opening it.
    return QSqlDatabase::database(m_name, false);
}

bool AdoConnection::Connected() const
{
    return QSqlDatabase::contains(m_name) && database().isOpen();
}

void AdoConnection::Close()
{
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase db = database();
        db.close();
    }
}

QString AdoConnection::maskedConnectionString() const
{
    return MaskConnectionString(m_adoString);
}

// Closes any current connection first, so the previous one stays closed even if this call fails.
// The login is replaced only when user is not empty. Failures leave the reason in m_lastError: a
// bad string, a missing driver, or the driver's own error, with a fixed text if the driver gives
// none.
bool AdoConnection::Open(const QString& adoString, const DbSettings& settings, const QString& user,
                         const QString& password)
{
    Close();
    m_facts.clear();
    m_adoString = user.isEmpty() ? adoString : withLogin(adoString, user, password);
    m_settings = settings;
    m_lastError.clear();
    const QtConnectionSpec spec = translateAdoConnectionString(m_adoString, settings);
    if (!spec.error.isEmpty()) {
        m_lastError = spec.error;
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(spec.driver)) {
        m_lastError = QCoreApplication::translate("tlp::AdoConnection",
                                                  "Der Datenbank-Treiber %1 ist nicht installiert.")
                          .arg(spec.driver);
        return false;
    }
    // An owned name registered for another driver is removed and registered again. A name that is
    // not owned keeps its registration, but still gets the spec's database name, login and
    // options.
    if (m_owned) {
        if (QSqlDatabase::contains(m_name) && database().driverName() != spec.driver)
            QSqlDatabase::removeDatabase(m_name);
        if (!QSqlDatabase::contains(m_name))
            QSqlDatabase::addDatabase(spec.driver, m_name);
    }
    QSqlDatabase db = database();
    db.setDatabaseName(spec.databaseName);
    db.setUserName(spec.userName);
    db.setPassword(spec.password);
    db.setConnectOptions(spec.connectOptions);
    if (!db.open()) {
        m_lastError = sqlErrorText(db.lastError());
        if (m_lastError.isEmpty())
            m_lastError = QCoreApplication::translate("tlp::AdoConnection",
                                                      "Die Verbindung konnte nicht geöffnet werden.");
        return false;
    }
    // SQLite connections also need the upper function installed. If that fails, the connection is
    // closed and the call counts as failed.
    if (spec.driver == QLatin1String("QSQLITE") && !installSqliteUpper(db, &m_lastError)) {
        db.close();
        return false;
    }
    // Set only on success. recoverable() needs it, so a connection that never opened is never
    // reopened.
    m_wasOpen = true;
    return true;
}

// Only the failures the user must act on are shown as warnings, and each failure is written to the
// protocol. The wait cursor stays up until the function returns.
ConnectResult MakeADOConnectionString(AdoConnection& Connection, const DbSettings& settings,
                                      const ConnectionHooks& hooks)
{
    ConnectResult result;
    result.sCastAsInt = castAsIntFor(CurrentDatabaseType);
    WaitCursor wait;
    auto protocolFailure = [&Connection]() {
        protocolLine(QStringLiteral("Datenbank-Verbindung fehlgeschlagen (%1): %2")
                                .arg(Connection.maskedConnectionString(), Connection.lastError()));
    };

    switch (CurrentDatabaseType) {
    case TDatabaseType::dbtMSSQL: {
        const AdoConnectionString ado = BuildAdoConnectionString(settings, TDatabaseType::dbtMSSQL);
        for (const QString& w : ado.warnings)
            warn(w);
        result.connected = Connection.Open(ado.connectionString, settings);
        if (!result.connected) {
            protocolFailure();
            warn(QCoreApplication::translate("tlp::AdoConnection",
                                             "Problem beim Verbinden mit dem SQL-Server!") +
                 QStringLiteral("\r\n\r\n") +
                 attempt(connectionTarget(settings, TDatabaseType::dbtMSSQL), Connection.lastError()));
        }
        break;
    }
    case TDatabaseType::dbtMySQL: {
        bool firstFailed = false;
        QString firstAttempt;
        // Variant 0 is tried first. If it fails, the result switches to variant 1 and keeps that
        // failure's line, so the final warning lists both attempts. A failure of variant 0 alone
        // is only written to the protocol.
        if (result.iMySQLConncetionVariante == 0) {
            const AdoConnectionString ado = BuildAdoConnectionString(settings, TDatabaseType::dbtMySQL, 0);
            result.connected = Connection.Open(ado.connectionString, settings);
            if (!result.connected) {
                protocolFailure();
                result.iMySQLConncetionVariante = 1;
                firstFailed = true;
                firstAttempt = attempt(connectionTarget(settings, TDatabaseType::dbtMySQL, 0), Connection.lastError()) +
                               QStringLiteral("\r\n");
            }
        }
        if (result.iMySQLConncetionVariante == 1) {
            const AdoConnectionString ado = BuildAdoConnectionString(settings, TDatabaseType::dbtMySQL, 1);
            result.connected = Connection.Open(ado.connectionString, settings);
            if (result.connected) {
                // The hook is called only when variant 1 worked after variant 0 failed in this
                // same call.
                if (firstFailed && hooks.writeMySqlConnectionVariant)
                    hooks.writeMySqlConnectionVariant(result.iMySQLConncetionVariante);
            } else {
                protocolFailure();
                systemServices().beep();
                warn(connectErrorText(firstAttempt + attempt(connectionTarget(settings, TDatabaseType::dbtMySQL, 1),
                                                             Connection.lastError())));
            }
        }
        break;
    }
    case TDatabaseType::dbtOracle: {
        const AdoConnectionString ado = BuildAdoConnectionString(settings, TDatabaseType::dbtOracle);
        result.connected = Connection.Open(ado.connectionString, settings);
        if (!result.connected) {
            protocolFailure();
            warn(connectErrorText(attempt(connectionTarget(settings, TDatabaseType::dbtOracle), Connection.lastError())));
        }
        break;
    }
    case TDatabaseType::dbtSQLite: {
        const AdoConnectionString ado = BuildAdoConnectionString(settings, TDatabaseType::dbtSQLite);
        for (const QString& w : ado.warnings)
            warn(w);
        result.connected = Connection.Open(ado.connectionString, settings);
        if (!result.connected) {
            protocolFailure();
            systemServices().beep();
            warn(connectErrorText(attempt(connectionTarget(settings, TDatabaseType::dbtSQLite), Connection.lastError())));
        }
        break;
    }
    // No attempt is made for these types, so connected keeps the value ConnectResult starts with.
    case TDatabaseType::dbtInterbase:
    case TDatabaseType::dbtNone:
        break;
    }
    return result;
}

// Returns true at once for an open connection. Otherwise it opens the stored string and settings
// again, with a new login if sUser is not empty, and beeps and warns if that fails.
bool OpenADOConnection(AdoConnection& Connection, const QString& sUser, const QString& sPW)
{
    if (Connection.Connected())
        return true;
    WaitCursor wait;
    if (Connection.Open(Connection.adoConnectionString(), Connection.settings(), sUser, sPW))
        return true;
    protocolLine(QStringLiteral("Datenbank-Verbindung fehlgeschlagen (%1): %2")
                            .arg(Connection.maskedConnectionString(), Connection.lastError()));
    systemServices().beep();
    warn(connectErrorText(Connection.lastError()));
    return false;
}

QString connectionTarget(const DbSettings& settings, TDatabaseType type, int mySqlVariant)
{
    switch (type) {
    case TDatabaseType::dbtMSSQL:
        return QCoreApplication::translate("tlp::AdoConnection", "Server „%1“, Datenbank „%2“").arg(settings.strSQLServerName, settings.strDatabaseName);
    case TDatabaseType::dbtMySQL:
        // Variant 0 is described by its data source name, variant 1 by server and database,
        // matching the strings tried in MakeADOConnectionString.
        if (mySqlVariant == 0)
            return QCoreApplication::translate("tlp::AdoConnection", "Datenquelle „%1“").arg(settings.strDataBase);
        return QCoreApplication::translate("tlp::AdoConnection", "Server „%1“, Datenbank „%2“").arg(settings.strSQLServerName, settings.strDatabaseName);
    case TDatabaseType::dbtOracle:
        return QCoreApplication::translate("tlp::AdoConnection", "Datenquelle „%1“").arg(settings.strSQLServerName);
    case TDatabaseType::dbtSQLite:
        return QCoreApplication::translate("tlp::AdoConnection", "Datei „%1“").arg(sqliteDatabaseFile(settings));
    default:
        return {};
    }
}

void AdoConnection::setRecovery(Recovery recovery)
{
    m_recovery = std::move(recovery);
    m_recoveryEnabled = true;
}

bool AdoConnection::recoverable() const
{
    // Recovery needs a call to setRecovery, a successful earlier Open and a stored string.
    // m_reopening keeps a failure during Reopen from being handled as a new loss.
    return m_recoveryEnabled && m_wasOpen && !m_reopening && !m_adoString.isEmpty();
}

// Does nothing unless recovery is possible. Otherwise it writes the loss to the protocol and
// closes the connection.
void AdoConnection::markLost()
{
    if (!recoverable())
        return;
    protocolLine(QStringLiteral("Datenbank-Verbindung unterbrochen (%1)").arg(maskedConnectionString()));
    Close();
}

void AdoConnection::Reopen(const QString& lostBecause)
{
    if (!recoverable())
        throw DatabaseError(lostBecause);
    m_reopening = true;
    // Done resets m_reopening on every way out of Reopen, including each throw below.
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_reopening};
    WaitCursor wait;
    // Copied because Open assigns m_adoString and m_settings from its parameters, which would then
    // refer to the members being overwritten. The stored string already holds any login withLogin
    // put in.
    const QString ado = m_adoString;
    const DbSettings settings = m_settings;
    if (!Open(ado, settings)) {
        protocolLine(QStringLiteral("Datenbank-Verbindung fehlgeschlagen (%1): %2")
                         .arg(maskedConnectionString(), m_lastError));
        throw DatabaseError(QCoreApplication::translate("tlp::AdoConnection", "Die Verbindung zum Datenbank-Server ist unterbrochen; ein neuer "
                               "Verbindungsversuch ist fehlgeschlagen:") +
                            QStringLiteral("\n\n") + m_lastError);
    }
    // If the user check fails, the reopened connection is closed again before the throw.
    if (m_recovery.checkUser && !m_recovery.checkUser(*this)) {
        Close();
        protocolLine(QStringLiteral("Datenbank-Verbindung wieder geöffnet, Benutzerprüfung fehlgeschlagen"));
        throw DatabaseError(QCoreApplication::translate("tlp::AdoConnection", "Die Verbindung zum Datenbank-Server war unterbrochen. Sie wurde wieder "
                               "geöffnet, aber die Anmeldung des Benutzers ist fehlgeschlagen."));
    }
    protocolLine(QStringLiteral("Datenbank-Verbindung wiederhergestellt (%1)").arg(maskedConnectionString()));
    if (m_recovery.notice)
        m_recovery.notice(QCoreApplication::translate("tlp::AdoConnection", "Die Verbindung zum Datenbank-Server war unterbrochen und wurde wiederhergestellt."));
}

// An error with no database text counts as a lost connection too. Native codes must match exactly
// after trimming, while the phrases are searched for anywhere in the text, in any case.
bool AdoConnection::isConnectionLoss(const QSqlError& error)
{
    if (error.type() == QSqlError::ConnectionError)
        return true;
    // A statement handle refused on a dropped connection comes without text.
    if (error.databaseText().trimmed().isEmpty())
        return true;
    // Native codes of lost connections: MySQL/MariaDB, FreeTDS, Oracle.
    static const QStringList codes = {
        QStringLiteral("2002"),  QStringLiteral("2003"),  QStringLiteral("2006"),  QStringLiteral("2013"),
        QStringLiteral("2055"),  QStringLiteral("1927"),  QStringLiteral("4031"),  QStringLiteral("20004"),
        QStringLiteral("20006"), QStringLiteral("20017"), QStringLiteral("20047"), QStringLiteral("3113"),
        QStringLiteral("3114"),  QStringLiteral("3135"),  QStringLiteral("12537"), QStringLiteral("12541")};
    if (codes.contains(error.nativeErrorCode().trimmed()))
        return true;
    const QString text = error.databaseText();
    static const char* const phrases[] = {"08S01", "Communication link failure", "gone away", "Lost connection",
                                          "not connected", "connection is dead"};
    for (const char* phrase : phrases)
        if (text.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace tlp
