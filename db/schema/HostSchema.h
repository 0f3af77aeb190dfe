#pragma once
// The host database's tables and the shared sample data, compiled in from
// the SQL files beside this header. Tests create the tables in SQLite or
// MariaDB with them; the demo builds its database from the same files.

#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace tlp {

enum class SchemaDialect { SQLite, MariaDB, MSSQL };

class HostSchema
{
public:
    // SQL text of the tables for a dialect and of the sample data, with "~"
    // in front of every table name.
    static QString schemaText(SchemaDialect dialect);
    static QString seedText();

    // Splits SQL text into statements at ";" outside string literals, drops
    // comment lines and puts the prefix in place of every "~" outside
    // literals. For MariaDB backslashes inside literals are doubled, since
    // the files write them as plain characters.
    static QStringList statements(const QString& sqlText, const QString& tablePrefix, SchemaDialect dialect);

    // Drops and creates every host table. The schema a prefix names (an
    // attached SQLite database, a MariaDB database) must exist already.
    static bool create(QSqlDatabase& db, SchemaDialect dialect, const QString& tablePrefix, QString* error);
    // Inserts the sample data into freshly created tables.
    static bool loadSeed(QSqlDatabase& db, SchemaDialect dialect, const QString& tablePrefix, QString* error);

    // Table names as the schema spells them.
    static QStringList tableNames();
};

} // namespace tlp
