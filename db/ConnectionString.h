#pragma once
// Connection strings: the ADO form built from the settings (pure text work),
// its translation to what Qt SQL opens on this platform, and the masked form
// that may be shown or logged.

#include "db/DatabaseType.h"
#include "db/DbSettings.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tlp {

struct AdoConnectionString
{
    QString provider;          // "SQLOLEDB", "MSDASQL", empty when the string names it
    QString connectionString;  // empty: nothing to open (Interbase, none)
    QStringList warnings;      // missing pieces, in the order they were found
};

// Builds the ADO connection string for `type`. `mySqlVariant` 0 uses the data
// source name, 1 the ODBC driver of sMySQLOdbcDriver. Values that would break the
// string (";", quotes, braces, surrounding blanks) are quoted.
AdoConnectionString BuildAdoConnectionString(const DbSettings& settings, TDatabaseType type,
                                             int mySqlVariant = 0);

// "int", on MySQL "SIGNED", on SQLite "INTEGER": the type name of integer casts.
QString castAsIntFor(TDatabaseType type);

// The database file of an SQLite installation: DatabaseName, a relative name
// resolved against the INI file's folder.
QString sqliteDatabaseFile(const DbSettings& settings);

// Key/value pairs of a connection string; values unquoted.
using ConnectionPairs = QList<QPair<QString, QString>>;
ConnectionPairs parseConnectionString(const QString& text);
QString connectionValue(const ConnectionPairs& pairs, const QString& key);

// What Qt SQL needs to open a connection.
struct QtConnectionSpec
{
    QString driver;            // "QODBC", "QSQLITE"
    QString databaseName;
    QString userName;
    QString password;
    QString connectOptions;
    QString error;             // not empty: cannot be opened on this platform
};

QtConnectionSpec translateAdoConnectionString(const QString& adoString, const DbSettings& settings);

// The string with every password value replaced by "***".
QString MaskConnectionString(const QString& text);

// A value for an ODBC string, in braces when it would break the string.
QString odbcValue(const QString& value);

} // namespace tlp
