/*
 * Loads the host database's table definitions and sample data from compiled-in Qt resources and
 * runs them on a QSqlDatabase. schemaText and seedText read the file for a dialect; statements
 * splits a file into single statements with the table prefix put in; create and loadSeed pass
 * those to runAll, which runs them in order, inside one transaction where the driver offers one.
 * tableNames reads the table names from the SQLite schema file.
 */
#include "db/schema/HostSchema.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

// Resources of an object file in a static library are registered only when
// something refers to them.
static void initHostSchemaResources()
{
    Q_INIT_RESOURCE(hostschema);
}

namespace tlp {

namespace {

QString readResource(const QString& name)
{
    // Run before each read so the resource is registered even when the library is linked
    // statically.
    initHostSchemaResources();
    QFile file(QStringLiteral(":/hostschema/") + name);
    // A missing resource gives an empty text, which create reports as a missing table description.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool runAll(QSqlDatabase& db, const QStringList& statements, QString* error)
{
    QSqlQuery query(db);
    // Without transaction support, or when beginning one fails, the statements run one by one, and
    // those before a failure stay applied.
    const bool transaction = db.driver()->hasFeature(QSqlDriver::Transactions) && db.transaction();
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            if (error) {
                *error = QStringLiteral("Anweisung fehlgeschlagen: %1\n%2")
                             .arg(statement.left(300), query.lastError().text());
            }
            if (transaction)
                db.rollback();
            return false;
        }
    }
    // A failed commit is reported the same way as a failed statement.
    if (transaction && !db.commit()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    return true;
}

} // namespace

QString HostSchema::schemaText(SchemaDialect dialect)
{
    switch (dialect) {
    case SchemaDialect::SQLite:
        return readResource(QStringLiteral("host-schema-sqlite.sql"));
    case SchemaDialect::MariaDB:
        return readResource(QStringLiteral("host-schema-mariadb.sql"));
    case SchemaDialect::MSSQL:
        return readResource(QStringLiteral("host-schema-mssql.sql"));
    }
    return {};
}

QString HostSchema::seedText()
{
    return readResource(QStringLiteral("host-seed.sql"));
}

QStringList HostSchema::statements(const QString& sqlText, const QString& tablePrefix, SchemaDialect dialect)
{
    QStringList result;
    QString current;
    bool inLiteral = false;
    bool lineStart = true;
    const qsizetype n = sqlText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sqlText.at(i);
        if (inLiteral) {
            if (c == QLatin1Char('\'')) {
                // Two apostrophes inside a literal are an escaped apostrophe: both are kept and
                // the literal goes on, so 'it''s' stays one literal.
                if (i + 1 < n && sqlText.at(i + 1) == QLatin1Char('\'')) {
                    current += QLatin1String("''");
                    ++i;
                    continue;
                }
                inLiteral = false;
            } else if (c == QLatin1Char('\\') && dialect == SchemaDialect::MariaDB) {
                current += QLatin1Char('\\');
            }
            current += c;
            continue;
        }
        if (lineStart) {
            // Whole-line comments only; "--" inside a statement line is left alone.
            qsizetype j = i;
            // A comment line may be indented with blanks or tabs; the whole line up to its newline
            // is dropped.
            while (j < n && (sqlText.at(j) == QLatin1Char(' ') || sqlText.at(j) == QLatin1Char('\t')))
                ++j;
            if (sqlText.mid(j, 2) == QLatin1String("--")) {
                while (j < n && sqlText.at(j) != QLatin1Char('\n'))
                    ++j;
                // The loop's increment then steps over the newline, so the newline is not copied
                // and lineStart stays true for the next line.
                i = j;  // the newline itself
                continue;
            }
            lineStart = false;
        }
        if (c == QLatin1Char('\n'))
            lineStart = true;
        if (c == QLatin1Char('\'')) {
            inLiteral = true;
            current += c;
        } else if (c == QLatin1Char('~') && i + 1 < n && isIdentifierStart(sqlText.at(i + 1))) {
            current += tablePrefix;
        } else if (c == QLatin1Char(';')) {
            // Empty statements, as from ";;" or a trailing ";", are dropped.
            const QString statement = current.trimmed();
            if (!statement.isEmpty())
                result << statement;
            current.clear();
        } else {
            current += c;
        }
    }
    // Text after the last ";" still counts as a statement.
    const QString statement = current.trimmed();
    if (!statement.isEmpty())
        result << statement;
    return result;
}

bool HostSchema::create(QSqlDatabase& db, SchemaDialect dialect, const QString& tablePrefix, QString* error)
{
    const QString text = schemaText(dialect);
    if (text.isEmpty()) {
        if (error)
            *error = QStringLiteral("Tabellenbeschreibung nicht gefunden");
        return false;
    }
    return runAll(db, statements(text, tablePrefix, dialect), error);
}

bool HostSchema::loadSeed(QSqlDatabase& db, SchemaDialect dialect, const QString& tablePrefix, QString* error)
{
    QStringList all;
    // The sample data writes dates as YYYY-MM-DD, which a German SQL Server
    // login would read as year-day-month.
    if (dialect == SchemaDialect::MSSQL)
        all << QStringLiteral("SET DATEFORMAT ymd");
    // The SET statement comes first, so it is in force on the same connection for every insert
    // that follows.
    all << statements(seedText(), tablePrefix, dialect);
    return runAll(db, all, error);
}

QStringList HostSchema::tableNames()
{
    // Only lines that begin exactly with "CREATE TABLE ~" match; the names come from the SQLite
    // file alone and without the marker.
    static const QRegularExpression create(QStringLiteral("^CREATE TABLE ~(\\w+)"),
                                           QRegularExpression::MultilineOption);
    QStringList names;
    auto it = create.globalMatch(schemaText(SchemaDialect::SQLite));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

} // namespace tlp
