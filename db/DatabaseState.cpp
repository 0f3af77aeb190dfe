/*
 * Holds the two process-wide values the SQL text layer reads and sets each as a side effect of
 * reading it from the settings. databaseTypeName gives back the spelling DatabaseTypeFromName
 * accepts, so the two round-trip for every type except dbtNone.
 */
#include "db/DatabaseState.h"

#include "platform/Messages.h"

#include <QCoreApplication>

namespace tlp {

TDatabaseType CurrentDatabaseType = TDatabaseType::dbtNone;
QString CurrentTablePrefix;

TDatabaseType DatabaseTypeFromName(const QString& name)
{
    const QString n = name.trimmed().toUpper();
    TDatabaseType type = TDatabaseType::dbtNone;
    if (n == QLatin1String("ORACLE"))
        type = TDatabaseType::dbtOracle;
    else if (n == QLatin1String("MSSQL"))
        type = TDatabaseType::dbtMSSQL;
    else if (n == QLatin1String("MYSQL"))
        type = TDatabaseType::dbtMySQL;
    else if (n == QLatin1String("INTERBASE"))
        type = TDatabaseType::dbtInterbase;
    else if (n == QLatin1String("SQLITE"))
        type = TDatabaseType::dbtSQLite;
    // The global is written before the check, so an unknown name resets it to dbtNone instead of
    // keeping an earlier type.
    CurrentDatabaseType = type;
    if (type == TDatabaseType::dbtNone) {
        messages().plainMessage(
            QCoreApplication::translate("tlp::DatabaseState",
                                        "Fehler bei der Initialisierung des Datenbanktyps. Der "
                                        "Datenbanktyp \"%1\" ist unzulässig. Bitte INI-Datei "
                                        "ändern .")
                .arg(name));
    }
    return type;
}

QString NormalizeTablePrefix(const QString& prefix)
{
    QString p = prefix.trimmed();
    // Example: " dbo " gives "dbo.", "dbo." stays as it is, and "." or "" gives the empty prefix.
    if (p == QLatin1String("."))
        p.clear();
    else if (!p.isEmpty() && !p.endsWith(QLatin1Char('.')))
        p += QLatin1Char('.');
    CurrentTablePrefix = p;
    return p;
}

QString databaseTypeName(TDatabaseType type)
{
    switch (type) {
    case TDatabaseType::dbtInterbase: return QStringLiteral("INTERBASE");
    case TDatabaseType::dbtMSSQL: return QStringLiteral("MSSQL");
    case TDatabaseType::dbtMySQL: return QStringLiteral("MYSQL");
    case TDatabaseType::dbtOracle: return QStringLiteral("ORACLE");
    case TDatabaseType::dbtSQLite: return QStringLiteral("SQLITE");
    case TDatabaseType::dbtNone: break;
    }
    return {};
}

} // namespace tlp
