/*
 * Builds ADO-style connection strings from DbSettings for each database type, reads such strings
 * back into key/value pairs, turns them into the driver, database name and options that Qt SQL's
 * ODBC or SQLite driver opens, and masks password values for display. The keys
 * BuildAdoConnectionString writes (Provider, User ID, database, Server, DSN, Data Source) are the
 * keys translateAdoConnectionString looks up after parseConnectionString, so the two must change
 * together. Two quoting schemes are used: double quotes with doubled inner quotes for the ADO
 * form, braces with a doubled closing brace for the ODBC form; the parser and the masker accept
 * both. Problems come back as translated warnings or as spec.error, not as thrown errors.
 */
#include "db/ConnectionString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tlp {

namespace {

// Built on each call, not stored, so the text follows the interface language in force when it is
// needed.
QString missingDatabaseName()
{
    return QCoreApplication::translate(
        "tlp::ConnectionString",
        "Der Datenbank-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!");
}

QString missingServerName()
{
    return QCoreApplication::translate(
        "tlp::ConnectionString",
        "Der Server-Name fehlt! Er muss in der Datenbank-Konfiguration eingetragen werden!");
}

// An empty value never needs quoting and is written bare after the '='. Leading or trailing blanks
// force quoting because the parser trims unquoted values; " x" is quoted for that reason alone.
bool needsQuoting(const QString& v, const QString& specials)
{
    if (v.isEmpty())
        return false;
    if (v.front().isSpace() || v.back().isSpace())
        return true;
    for (QChar c : v) {
        if (specials.contains(c))
            return true;
    }
    return false;
}

// A value for an OLE DB string: in double quotes when it would break it.
QString adoValue(const QString& v)
{
    // Only double quotes are doubled inside: a'b;c becomes "a'b;c" and a"b becomes "a""b", which
    // parseConnectionString reads back by collapsing the doubled quote.
    if (!needsQuoting(v, QStringLiteral(";\"'")))
        return v;
    QString q = v;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// An absolute name is only cleaned; a relative one is joined to strIniFolder, or to the absolute
// folder of strIniFile when that is empty, so data/x.db with folder /opt/app gives
// /opt/app/data/x.db. With neither folder known the relative name comes back unchanged, and an
// empty name gives an empty path.
QString sqliteFile(const DbSettings& s)
{
    if (s.strDatabaseName.isEmpty())
        return {};
    if (QDir::isAbsolutePath(s.strDatabaseName))
        return QDir::cleanPath(s.strDatabaseName);
    QString folder = s.strIniFolder;
    if (folder.isEmpty() && !s.strIniFile.isEmpty())
        folder = QFileInfo(s.strIniFile).absolutePath();
    if (folder.isEmpty())
        return s.strDatabaseName;
    return QDir::cleanPath(QDir(folder).filePath(s.strDatabaseName));
}

// The password is written even when empty (adoValue leaves it bare, giving Password=;), and
// userKey lets the same piece serve the "User ID" and "User" spellings. The closing ';' lets
// further pieces follow.
QString sqlUserPieces(const DbSettings& s, const QString& userKey)
{
    return userKey + QLatin1Char('=') + adoValue(s.sSQLUser) + QStringLiteral(";Password=") + adoValue(s.sSQLPW) +
           QLatin1Char(';');
}

} // namespace

QString sqliteDatabaseFile(const DbSettings& settings)
{
    return sqliteFile(settings);
}

// Braces are the ODBC quoting and only the closing brace is doubled inside: a}b;c becomes
// {a}}b;c}. Unlike adoValue, '=' also forces quoting here.
QString odbcValue(const QString& value)
{
    if (!needsQuoting(value, QStringLiteral(";{}=")))
        return value;
    QString q = value;
    q.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + q + QLatin1Char('}');
}

// Every type other than MySQL and SQLite, dbtNone included, gets "int".
QString castAsIntFor(TDatabaseType type)
{
    if (type == TDatabaseType::dbtMySQL)
        return QStringLiteral("SIGNED");
    if (type == TDatabaseType::dbtSQLite)
        return QStringLiteral("INTEGER");
    return QStringLiteral("int");
}

// Each case appends key=value pieces that each end in ';'. A missing database or server name adds
// a warning but the string is still returned, so the caller decides whether to go on.
AdoConnectionString BuildAdoConnectionString(const DbSettings& s, TDatabaseType type, int mySqlVariant)
{
    AdoConnectionString r;
    QString& c = r.connectionString;
    switch (type) {
    case TDatabaseType::dbtMSSQL:
        c = QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Current Language=German;");
        // Without bUseSQLUser the string asks for integrated security, which
        // translateAdoConnectionString rejects; with bUseSQLUser but no user name, neither
        // credentials nor integrated security are written.
        if (!s.bUseSQLUser)
            c += QStringLiteral("Integrated Security=SSPI;User ID=\"\";");
        else if (!s.sSQLUser.isEmpty())
            c += sqlUserPieces(s, QStringLiteral("User ID"));
        if (!s.strDatabaseName.isEmpty())
            c += QStringLiteral("database=") + adoValue(s.strDatabaseName) + QLatin1Char(';');
        else
            r.warnings << missingDatabaseName();
        if (!s.strSQLServerName.isEmpty())
            c += QStringLiteral("Server=") + adoValue(s.strSQLServerName) + QLatin1Char(';');
        else
            r.warnings << missingServerName();
        r.provider = QStringLiteral("SQLOLEDB");
        break;
    case TDatabaseType::dbtMySQL:
        r.provider = QStringLiteral("MSDASQL");
        // Variant 0 names a data source and writes credentials only when bUseSQLUser is set; any
        // other variant names the driver and writes credentials whenever a user name is set,
        // whatever bUseSQLUser says.
        if (mySqlVariant == 0) {
            c = QStringLiteral("Provider=MSDASQL;");
            if (!s.strDataBase.isEmpty())
                c += QStringLiteral("DSN=") + adoValue(s.strDataBase) + QLatin1Char(';');
            if (!s.sSQLUser.isEmpty() && s.bUseSQLUser)
                c += sqlUserPieces(s, QStringLiteral("User"));
        } else {
            // The driver name is always braced, with closing braces doubled, whether or not it
            // holds special characters; joinOdbc writes DRIVER the same way.
            c = QStringLiteral("DRIVER={") +
                QString(s.sMySQLOdbcDriver).replace(QLatin1Char('}'), QStringLiteral("}}")) +
                QStringLiteral("};");
            if (!s.strSQLServerName.isEmpty())
                c += QStringLiteral("SERVER=") + odbcValue(s.strSQLServerName) + QLatin1Char(';');
            if (!s.strDatabaseName.isEmpty())
                c += QStringLiteral("DATABASE=") + odbcValue(s.strDatabaseName) + QLatin1Char(';');
            if (!s.sSQLUser.isEmpty())
                c += QStringLiteral("USER=") + odbcValue(s.sSQLUser) + QStringLiteral(";PASSWORD=") +
                     odbcValue(s.sSQLPW) + QLatin1Char(';');
            c += QStringLiteral("OPTION=3;");
        }
        break;
    case TDatabaseType::dbtOracle:
        // The server setting is the Oracle data source and no warning is raised when it is empty.
        // iAdoOracleTreiber 0 picks the first provider text, any other value the second.
        c = (s.iAdoOracleTreiber == 0 ? QStringLiteral("Provider=MSDAORA.1; Data Source=")
                                      : QStringLiteral("Provider=OraOLEDB.Oracle.1; Data Source=")) +
            adoValue(s.strSQLServerName) + QLatin1Char(';');
        if (!s.bUseSQLUser)
            c += QStringLiteral("Integrated Security=SSPI;User ID=\"\";");
        else if (!s.sSQLUser.isEmpty())
            c += sqlUserPieces(s, QStringLiteral("User ID"));
        break;
    case TDatabaseType::dbtSQLite:
        // The string is built even after the warning: sqliteFile then gives an empty path, Data
        // Source= stays empty, and translateAdoConnectionString reports the missing file.
        if (s.strDatabaseName.isEmpty())
            r.warnings << missingDatabaseName();
        c = QStringLiteral("Provider=SQLITE;Data Source=") + adoValue(sqliteFile(s)) + QLatin1Char(';');
        r.provider = QStringLiteral("SQLITE");
        break;
    // Both leave string and provider empty, the sign that there is nothing to open.
    case TDatabaseType::dbtInterbase:
    case TDatabaseType::dbtNone:
        break;
    }
    return r;
}

// Walks the text once. Keys and unquoted values are trimmed; a value opening with ", ' or { runs
// to its matching closer, and anything after that closer up to the next ';' is dropped. Order and
// repeated keys are kept. Example: Server = "a;b" ;User=x gives (Server, a;b) and (User, x).
ConnectionPairs parseConnectionString(const QString& text)
{
    ConnectionPairs pairs;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        // Blanks and empty pieces such as ";;" are skipped, so a trailing ';' adds no pair.
        while (i < n && (text[i].isSpace() || text[i] == QLatin1Char(';')))
            ++i;
        if (i >= n)
            break;
        const int eq = text.indexOf(QLatin1Char('='), i);
        const int semi = text.indexOf(QLatin1Char(';'), i);
        // A piece with no '=' before its ';' becomes a key with an empty value.
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            // A piece without a value.
            pairs.append({text.mid(i, (semi < 0 ? n : semi) - i).trimmed(), QString()});
            i = semi < 0 ? n : semi + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed();
        i = eq + 1;
        // Blanks after '=' are skipped so that a quote or brace behind them still opens a quoted
        // value.
        while (i < n && text[i].isSpace() && text[i] != QLatin1Char(';'))
            ++i;
        QString value;
        if (i < n && (text[i] == QLatin1Char('"') || text[i] == QLatin1Char('\'') || text[i] == QLatin1Char('{'))) {
            const QChar close = text[i] == QLatin1Char('{') ? QLatin1Char('}') : text[i];
            ++i;
            while (i < n) {
                if (text[i] == close) {
                    // A doubled closer stands for one literal closer: {a}}b} reads as a}b and
                    // "x""y" as x"y.
                    if (i + 1 < n && text[i + 1] == close) {
                        value += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            // i stops on the ';', which the next round skips as a separator.
            while (i < n && text[i] != QLatin1Char(';'))
                ++i;
        } else {
            // An unquoted value runs to the next ';' and is trimmed, so it can hold neither ';'
            // nor surrounding blanks; that is why the builders quote such values.
            const int end = text.indexOf(QLatin1Char(';'), i);
            value = text.mid(i, (end < 0 ? n : end) - i).trimmed();
            i = end < 0 ? n : end;
        }
        pairs.append({key, value});
    }
    return pairs;
}

// Keys match without regard to case and the first pair wins when a key repeats. An absent key and
// an empty value both give an empty string; hasKey tells them apart.
QString connectionValue(const ConnectionPairs& pairs, const QString& key)
{
    for (const auto& p : pairs) {
        if (p.first.compare(key, Qt::CaseInsensitive) == 0)
            return p.second;
    }
    return {};
}

namespace {

bool hasKey(const ConnectionPairs& pairs, const QString& key)
{
    for (const auto& p : pairs) {
        if (p.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// DRIVER is always braced, matching BuildAdoConnectionString; other values go through odbcValue
// and are braced only when they need it.
QString joinOdbc(const ConnectionPairs& pairs)
{
    QStringList parts;
    for (const auto& p : pairs) {
        if (p.first.compare(QLatin1String("DRIVER"), Qt::CaseInsensitive) == 0)
            parts << p.first + QStringLiteral("={") + QString(p.second).replace(QLatin1Char('}'), QStringLiteral("}}")) +
                         QLatin1Char('}');
        else
            parts << p.first + QLatin1Char('=') + odbcValue(p.second);
    }
    // No ";" at the end: the ODBC driver manager would read an empty piece.
    return parts.join(QLatin1Char(';'));
}

// Oracle gets its own text; every other type gets the SQL Server text.
QString integratedSecurityError(TDatabaseType type)
{
    if (type == TDatabaseType::dbtOracle)
        return QCoreApplication::translate(
            "tlp::ConnectionString",
            "Die Windows-Anmeldung (Integrated Security) ist für Oracle auf diesem System nicht verfügbar. "
            "Bitte in "
            "der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.");
    return QCoreApplication::translate(
        "tlp::ConnectionString",
        "Die Windows-Anmeldung (Integrated Security) ist für den SQL-Server auf diesem System nicht "
        "verfügbar. Bitte "
        "in der INI-Datei UseSQLUser=1 setzen und DatabaseUser sowie das Passwort eintragen.");
}

// The connection time-out becomes the login time-out and the command time-out the connection
// time-out, both in seconds as DbSettings stores them, joined with ';' as connect options.
QString odbcTimeouts(const DbSettings& s)
{
    return QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2")
        .arg(s.iConnectionTimeout)
        .arg(s.iCommandTimeout);
}

// MariaDB's driver ignores the ODBC login time-out: it needs its own keys.
void addMySqlKeys(ConnectionPairs& pairs, const DbSettings& s)
{
    // Each extra key is added only when absent, so a time-out or CHARSET already in the string
    // wins. Both the driver-string and the data-source paths call this; the SQL Server and Oracle
    // paths do not.
    const QList<QPair<QString, QString>> extra = {
        {QStringLiteral("CONN_TIMEOUT"), QString::number(s.iConnectionTimeout)},
        {QStringLiteral("READ_TIMEOUT"), QString::number(s.iCommandTimeout)},
        {QStringLiteral("WRITE_TIMEOUT"), QString::number(s.iCommandTimeout)},
        {QStringLiteral("CHARSET"), QStringLiteral("utf8mb4")},
    };
    for (const auto& e : extra) {
        if (!hasKey(pairs, e.first))
            pairs.append(e);
    }
}

} // namespace

// The path is chosen from the string's content, not from the database type: a DRIVER key wins over
// any Provider, then the upper-cased provider's prefix decides. Each ODBC path rebuilds the pairs
// under ODBC key names and joins them into databaseName, so userName and password stay empty and
// the credentials travel inside that string.
QtConnectionSpec translateAdoConnectionString(const QString& adoString, const DbSettings& s)
{
    QtConnectionSpec spec;
    const ConnectionPairs pairs = parseConnectionString(adoString);
    const QString provider = connectionValue(pairs, QStringLiteral("Provider")).toUpper();
    const bool integrated =
        connectionValue(pairs, QStringLiteral("Integrated Security")).compare(QLatin1String("SSPI"), Qt::CaseInsensitive) == 0;
    // Only the SQLite branch replaces this default and only the unknown-provider branch clears it;
    // the early error returns keep it.
    spec.driver = QStringLiteral("QODBC");

    if (hasKey(pairs, QStringLiteral("DRIVER"))) {
        // An ODBC driver string: used as it stands. A server written as
        // "host,port" (the form SQL Server installations use) is split, as
        // the MariaDB driver takes the port only from PORT=.
        ConnectionPairs odbc = pairs;
        // Only when no PORT is given, and only for the first SERVER pair: SERVER=db1,4000 becomes
        // SERVER=db1 followed by PORT=4000. An empty or non-numeric part after the comma makes
        // toUShort fail and leaves the server as written.
        if (!hasKey(odbc, QStringLiteral("PORT"))) {
            for (qsizetype i = 0; i < odbc.size(); ++i) {
                if (odbc[i].first.compare(QLatin1String("SERVER"), Qt::CaseInsensitive) != 0)
                    continue;
                const QString server = odbc[i].second;
                const int comma = server.indexOf(QLatin1Char(','));
                bool numeric = false;
                if (comma > 0)
                    server.mid(comma + 1).trimmed().toUShort(&numeric);
                if (numeric) {
                    odbc[i].second = server.left(comma).trimmed();
                    odbc.insert(i + 1, {QStringLiteral("PORT"), server.mid(comma + 1).trimmed()});
                }
                break;
            }
        }
        addMySqlKeys(odbc, s);
        spec.databaseName = joinOdbc(odbc);
        spec.connectOptions = odbcTimeouts(s);
    } else if (provider.startsWith(QLatin1String("SQLOLEDB"))) {
        // Integrated security cannot be carried over to the ODBC driver, so the branch ends with
        // an error before anything else is built.
        if (integrated) {
            spec.error = integratedSecurityError(TDatabaseType::dbtMSSQL);
            return spec;
        }
        ConnectionPairs odbc;
        odbc.append({QStringLiteral("DRIVER"), s.sMSSQLOdbcDriver});
        // Unlike the driver path, any text after a comma becomes PORT, numeric or not, and an
        // empty Server still writes SERVER= with an empty value.
        QString server = connectionValue(pairs, QStringLiteral("Server"));
        QString port;
        const int comma = server.indexOf(QLatin1Char(','));
        if (comma >= 0) {
            port = server.mid(comma + 1).trimmed();
            server = server.left(comma).trimmed();
        }
        odbc.append({QStringLiteral("SERVER"), server});
        if (!port.isEmpty())
            odbc.append({QStringLiteral("PORT"), port});
        if (hasKey(pairs, QStringLiteral("database")))
            odbc.append({QStringLiteral("DATABASE"), connectionValue(pairs, QStringLiteral("database"))});
        if (hasKey(pairs, QStringLiteral("User ID"))) {
            odbc.append({QStringLiteral("UID"), connectionValue(pairs, QStringLiteral("User ID"))});
            // PWD is written whenever a user is, empty when the string has no Password.
            odbc.append({QStringLiteral("PWD"), connectionValue(pairs, QStringLiteral("Password"))});
        }
        odbc.append({QStringLiteral("TDS_Version"), QStringLiteral("7.4")});
        const QString language = connectionValue(pairs, QStringLiteral("Current Language"));
        if (!language.isEmpty())
            odbc.append({QStringLiteral("Language"), language});
        odbc.append({QStringLiteral("ClientCharset"), QStringLiteral("UTF-8")});
        odbc.append({QStringLiteral("Timeout"), QString::number(s.iCommandTimeout)});
        spec.databaseName = joinOdbc(odbc);
        spec.connectOptions = odbcTimeouts(s);
    } else if (provider.startsWith(QLatin1String("MSDASQL"))) {
        // An ODBC data source by name. The Qt driver puts "DSN=" in front of
        // anything that names no driver or server.
        ConnectionPairs odbc;
        // DSN goes first so the joined text starts with the four characters "DSN=" that the cut
        // below removes.
        odbc.append({QStringLiteral("DSN"), connectionValue(pairs, QStringLiteral("DSN"))});
        if (hasKey(pairs, QStringLiteral("User"))) {
            odbc.append({QStringLiteral("UID"), connectionValue(pairs, QStringLiteral("User"))});
            odbc.append({QStringLiteral("PWD"), connectionValue(pairs, QStringLiteral("Password"))});
        }
        addMySqlKeys(odbc, s);
        QString text = joinOdbc(odbc);
        spec.databaseName = text.mid(4);  // without "DSN="
        // The Qt driver adds DSN= only to text naming no driver or server; if any value makes the
        // text contain DRIVER= or SERVER=, that prefix would not be added, so the full text with
        // its own DSN= is used.
        if (spec.databaseName.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) ||
            spec.databaseName.contains(QLatin1String("SERVER="), Qt::CaseInsensitive))
            spec.databaseName = text;
        spec.connectOptions = odbcTimeouts(s);
    } else if (provider.startsWith(QLatin1String("MSDAORA")) || provider.startsWith(QLatin1String("ORAOLEDB"))) {
        if (integrated) {
            spec.error = integratedSecurityError(TDatabaseType::dbtOracle);
            return spec;
        }
        ConnectionPairs odbc;
        odbc.append({QStringLiteral("DRIVER"), s.sOracleOdbcDriver});
        // The Oracle data source becomes DBQ; no time-out or charset keys are added on this path.
        odbc.append({QStringLiteral("DBQ"), connectionValue(pairs, QStringLiteral("Data Source"))});
        if (hasKey(pairs, QStringLiteral("User ID"))) {
            odbc.append({QStringLiteral("UID"), connectionValue(pairs, QStringLiteral("User ID"))});
            odbc.append({QStringLiteral("PWD"), connectionValue(pairs, QStringLiteral("Password"))});
        }
        spec.databaseName = joinOdbc(odbc);
        spec.connectOptions = odbcTimeouts(s);
    } else if (provider == QLatin1String("SQLITE")) {
        spec.driver = QStringLiteral("QSQLITE");
        spec.databaseName = connectionValue(pairs, QStringLiteral("Data Source"));
        // The busy time-out is in milliseconds: a command time-out of 60 seconds becomes 60000.
        spec.connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(s.iCommandTimeout * 1000);
        if (spec.databaseName.isEmpty())
            spec.error = QCoreApplication::translate(
                "tlp::ConnectionString", "Die Datenbank-Datei ist nicht angegeben (DatabaseName).");
        else if (spec.databaseName != QLatin1String(":memory:") && !QFileInfo::exists(spec.databaseName))
            spec.error = QCoreApplication::translate("tlp::ConnectionString",
                                                     "Die Datenbank-Datei \"%1\" existiert nicht.")
                             .arg(spec.databaseName);
    } else {
        // The error carries the upper-cased provider, which is empty when the string had no
        // Provider key.
        spec.driver.clear();
        spec.error =
            QCoreApplication::translate("tlp::ConnectionString", "Unbekannter Datenbank-Provider \"%1\".")
                .arg(provider);
    }
    return spec;
}

// Copies the text piece by piece and replaces only the values of PWD and PASSWORD keys, in any
// case, with ***; keys, separators, spacing and other values stay as written. Quotes and braces
// are scanned as parseConnectionString scans them, so a ';' inside a quoted password does not
// leave its tail visible: UID=a;PWD={x;y} becomes UID=a;PWD=***.
QString MaskConnectionString(const QString& text)
{
    QString out;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const int eq = text.indexOf(QLatin1Char('='), i);
        // With no '=' left, the rest is copied unchanged.
        if (eq < 0) {
            out += text.mid(i);
            break;
        }
        const int semi = text.indexOf(QLatin1Char(';'), i);
        // A piece without '=' is copied up to and including its ';'.
        if (semi >= 0 && semi < eq) {
            out += text.mid(i, semi + 1 - i);
            i = semi + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed();
        out += text.mid(i, eq + 1 - i);
        i = eq + 1;
        // Find the end of the value, honouring quotes and braces.
        int j = i;
        while (j < n && text[j].isSpace() && text[j] != QLatin1Char(';'))
            ++j;
        if (j < n && (text[j] == QLatin1Char('"') || text[j] == QLatin1Char('\'') || text[j] == QLatin1Char('{'))) {
            const QChar close = text[j] == QLatin1Char('{') ? QLatin1Char('}') : text[j];
            ++j;
            while (j < n) {
                if (text[j] == close) {
                    if (j + 1 < n && text[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
        }
        // The value ends at the first ';' after any closing quote or brace; i stays on that ';' so
        // the next round copies it through the value-less branch.
        int end = text.indexOf(QLatin1Char(';'), j);
        if (end < 0)
            end = n;
        const bool secret = key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 ||
                            key.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0;
        out += secret ? QStringLiteral("***") : text.mid(i, end - i);
        i = end;
    }
    return out;
}

} // namespace tlp
