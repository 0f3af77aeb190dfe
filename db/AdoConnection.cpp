#include "db/AdoConnection.h"

#include "db/ConnectionString.h"
#include "db/DatabaseState.h"
#include "db/SqliteFunctions.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlError>

namespace tlp {

namespace {

QAtomicInt connectionCounter;

// The warning after a failed connection, with the driver's reason below.
QString connectErrorText(const QString& reason)
{
    return QCoreApplication::translate(
               "tlp::AdoConnection", "Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.") +
           QStringLiteral("\r\n\r\n") + reason;
}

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

QString sqlErrorText(const QSqlError& error)
{
    const QString db = error.databaseText().trimmed();
    return db.isEmpty() ? error.text().trimmed() : db;
}

AdoConnection::AdoConnection()
    : m_name(QStringLiteral("tlp_connection_%1").arg(connectionCounter.fetchAndAddRelaxed(1) + 1))
{
}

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

bool AdoConnection::Open(const QString& adoString, const DbSettings& settings, const QString& user,
                         const QString& password)
{
    Close();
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
    if (spec.driver == QLatin1String("QSQLITE") && !installSqliteUpper(db, &m_lastError)) {
        db.close();
        return false;
    }
    return true;
}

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
                                             "Problem beim Verbinden mit dem SQL-Server!"));
        }
        break;
    }
    case TDatabaseType::dbtMySQL: {
        bool firstFailed = false;
        if (result.iMySQLConncetionVariante == 0) {
            const AdoConnectionString ado = BuildAdoConnectionString(settings, TDatabaseType::dbtMySQL, 0);
            result.connected = Connection.Open(ado.connectionString, settings);
            if (!result.connected) {
                protocolFailure();
                result.iMySQLConncetionVariante = 1;
                firstFailed = true;
            }
        }
        if (result.iMySQLConncetionVariante == 1) {
            const AdoConnectionString ado = BuildAdoConnectionString(settings, TDatabaseType::dbtMySQL, 1);
            result.connected = Connection.Open(ado.connectionString, settings);
            if (result.connected) {
                if (firstFailed && hooks.writeMySqlConnectionVariant)
                    hooks.writeMySqlConnectionVariant(result.iMySQLConncetionVariante);
            } else {
                protocolFailure();
                systemServices().beep();
                warn(connectErrorText(Connection.lastError()));
            }
        }
        break;
    }
    case TDatabaseType::dbtOracle: {
        const AdoConnectionString ado = BuildAdoConnectionString(settings, TDatabaseType::dbtOracle);
        result.connected = Connection.Open(ado.connectionString, settings);
        if (!result.connected) {
            protocolFailure();
            warn(connectErrorText(Connection.lastError()));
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
            warn(connectErrorText(Connection.lastError()));
        }
        break;
    }
    case TDatabaseType::dbtInterbase:
    case TDatabaseType::dbtNone:
        break;
    }
    return result;
}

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

} // namespace tlp
