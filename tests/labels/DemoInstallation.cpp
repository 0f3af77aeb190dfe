/*
 * Builds a demo installation for the label tests in a temporary folder. create runs the make-demo
 * script into the folder. For MariaDB it then rewrites the INI's connection keys and creates the
 * host schema and sample data on the test server. withDatabase opens a named connection for each
 * set-up, exec and query call and removes it afterwards, so no connection outlives a call. The
 * backend that create remembers decides between the SQLite file and the ODBC server. The template
 * writers emit report XML with one band per data set, and commandLine builds the host's switches
 * for the demo INI.
 */
#include "DemoInstallation.h"

#include "db/schema/HostSchema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace tlp::testing {

namespace {

// Every withDatabase call reuses this one connection name, so the calls run one after another and
// never hold two set-up connections at once.
const QString kSetupConnection = QStringLiteral("demo-setup");

// Runs `work` on a connection of its own to the demo's host database.
template <typename Work>
bool withDatabase(DemoBackend backend, const QString& sqliteFile, QString& error, Work work)
{
    // ok stays false when opening fails, and the driver's text goes to error. It is false too when
    // work reports failure.
    bool ok = false;
    {
        // The handle lives only in this inner block, so no QSqlDatabase object still refers to the
        // connection when removeDatabase runs below.
        QSqlDatabase db;
        if (backend == DemoBackend::SQLite) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSetupConnection);
            db.setDatabaseName(sqliteFile);
        } else {
            // The server settings are read from the environment again on every call, not stored.
            const DemoMariaDb server = DemoMariaDb::fromEnvironment();
            db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), kSetupConnection);
            db.setDatabaseName(server.dsn);
            db.setUserName(server.user);
            db.setPassword(server.password);
        }
        if (!db.open())
            error = db.lastError().text();
        else
            ok = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(kSetupConnection);
    return ok;
}

} // namespace

// Unset variables give empty strings, and available() then reports no server when the DSN or the
// port is empty.
DemoMariaDb DemoMariaDb::fromEnvironment()
{
    const auto env = QProcessEnvironment::systemEnvironment();
    return {env.value(QStringLiteral("TLP_DB_DSN")), env.value(QStringLiteral("TLP_DB_NAME")),
            env.value(QStringLiteral("TLP_DB_USER")), env.value(QStringLiteral("TLP_DB_PASSWORD")),
            env.value(QStringLiteral("TLP_DB_PORT"))};
}

bool DemoInstallation::create(DemoBackend backend)
{
    m_backend = backend;
    QProcess p;
    // TLP_SOURCE_DIR is a compile-time string literal joined to the script path. The script gets
    // the temporary folder as its only argument.
    p.start(QStringLiteral(TLP_SOURCE_DIR "/scripts/make-demo"), {m_dir.path()});
    // After 60 s, or when the process cannot start or exits non-zero, the script's standard error
    // becomes the error text.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        m_error = QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    // m_backend is set first because setUpMariaDb's withDatabase call reads it. For SQLite the
    // script's output is the whole installation.
    return backend == DemoBackend::SQLite || setUpMariaDb();
}

bool DemoInstallation::setUpMariaDb()
{
    const DemoMariaDb server = DemoMariaDb::fromEnvironment();
    // Only the DSN and the port are required. User and password may be empty.
    if (!server.available()) {
        m_error = QStringLiteral("no MariaDB test server (TLP_DB_DSN, TLP_DB_PORT)");
        return false;
    }
    // The INI is rewritten before any database work, so a missing server or an unreadable INI
    // stops before tables are touched.
    if (!pointIniAtMariaDb(server))
        return false;
    // The same tables and sample data as the demo's SQLite file, and the
    // documents' folder as make-demo sets it.
    const QString docs = QDir(dir()).filePath(QStringLiteral("Dokumente")) + QLatin1Char('/');
    // database() is only used by the SQLite branch of withDatabase. Here it connects through the
    // DSN.
    return withDatabase(m_backend, database(), m_error, [&](QSqlDatabase& db) {
        if (!HostSchema::create(db, SchemaDialect::MariaDB, QString(), &m_error) ||
            !HostSchema::loadSeed(db, SchemaDialect::MariaDB, QString(), &m_error))
            return false;
        QSqlQuery q(db);
        QString literal = docs;
        // Backslashes are doubled for the MariaDB string literal, and quotes are doubled as SQL
        // requires. For example, C:\a'b becomes C:\\a''b.
        literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('\''), QStringLiteral("''"));
        // The statement has no where clause and sets the folder on every MARTBILD row.
        if (!q.exec(QStringLiteral("UPDATE MARTBILD SET PFADNAME='%1'").arg(literal))) {
            m_error = q.lastError().text();
            return false;
        }
        return true;
    });
}

bool DemoInstallation::pointIniAtMariaDb(const DemoMariaDb& server)
{
    QFile f(iniFile());
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read ") + iniFile();
        return false;
    }
    // Splitting on '\n' leaves any '\r' at the line ends, and joining with '\n' puts them back
    // unchanged. The key matching below only looks at line starts, so it is unaffected.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    // The host writes these keys for MySQL reached through an ODBC data source.
    const QList<QPair<QString, QString>> options = {
        {QStringLiteral("Database"), server.dsn},
        {QStringLiteral("DatabaseName"), server.database},
        {QStringLiteral("DatabaseDriverName"), QStringLiteral("MYSQL")},
        {QStringLiteral("DatabaseServerName"), QStringLiteral("127.0.0.1,") + server.port},
        {QStringLiteral("UseSQLUser"), QStringLiteral("1")},
        {QStringLiteral("DatabaseUser"), server.user},
        {QStringLiteral("DatabasePW"), server.password},
    };
    // Matching on "key=" keeps keys that share a prefix apart: "Database=" does not match a
    // "DatabaseName=" line. Lines are matched in any section, and every matching line is replaced.
    for (const auto& [key, value] : options) {
        const QString entry = key + QLatin1Char('=') + value;
        bool replaced = false;
        for (QString& line : lines)
            if (line.startsWith(key + QLatin1Char('='))) {
                line = entry;
                replaced = true;
            }
        // An unknown key goes right after "[Options]". Without that header, indexOf gives -1, and
        // the entry is inserted at the top of the file.
        if (!replaced)
            lines.insert(lines.indexOf(QStringLiteral("[Options]")) + 1, entry);
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = QStringLiteral("cannot write ") + iniFile();
        return false;
    }
    f.write(lines.join(QLatin1Char('\n')).toUtf8());
    return true;
}

// The whole CFG is replaced by a single section header and the given lines, each ended with CRLF.
void DemoInstallation::writeCfg(const QStringList& lines) const
{
    QFile f(cfgFile());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("[FrmMainTalomirLabelPrint]\r\n");
    for (const QString& line : lines)
        f.write(line.toUtf8() + "\r\n");
}

// Execution stops at the first failing statement, and statements already run stay applied. The
// error names the statement that failed.
bool DemoInstallation::exec(const QStringList& statements)
{
    return withDatabase(m_backend, database(), m_error, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        for (const QString& s : statements)
            if (!q.exec(s)) {
                m_error = s + QStringLiteral(": ") + q.lastError().text();
                return false;
            }
        return true;
    });
}

bool DemoInstallation::query(const QString& sql, QString& value)
{
    // Cleared first, so value is empty after a failure, for a query without rows, and (through
    // toString) for a null value.
    value.clear();
    return withDatabase(m_backend, database(), m_error, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            m_error = sql + QStringLiteral(": ") + q.lastError().text();
            return false;
        }
        if (q.next())
            value = q.value(0).toString();
        return true;
    });
}

namespace {

// The text is escaped for use inside the Text attribute.
QString memo(const QString& name, const QString& text)
{
    return QStringLiteral(
               "<TfrxMemoView Name=\"%1\" Left=\"0\" Top=\"0\" Width=\"700\" Height=\"10\" Text=\"%2\"/>")
        .arg(name, text.toHtmlEscaped().replace(u'"', QStringLiteral("&#34;")));
}

// The first arg call fills both %1 places with the tag and %2 with the name. The memo goes in
// last, so any %-markers in the item text are not replaced. The memo's name is the band name plus
// "Memo", e.g. "MDMemo".
QString band(const QString& tag, const QString& name, int top, const QString& dataSet, const QString& text)
{
    return QStringLiteral(
               "<%1 Name=\"%2\" Left=\"0\" Top=\"%3\" Width=\"700\" Height=\"10\" DataSetName=\"%4\">%5</%1>")
        .arg(tag, name)
        .arg(top)
        .arg(dataSet, memo(name + QStringLiteral("Memo"), text));
}

void writeTemplate(const QString& path, const QString& body)
{
    // One page, 2000 tall and without margins, holds all the bands.
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport Version=\"6.9\">"
                       "<TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"2000\" "
                       "LeftMargin=\"0\" RightMargin=\"0\" TopMargin=\"0\" BottomMargin=\"0\">%1"
                       "</TfrxReportPage></TfrxReport>\n")
            .arg(body);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(xml.toUtf8());
}

} // namespace

void DemoInstallation::writeListingTemplate(const QString& subFolder) const
{
    // The master band for Einzelartikel comes at top 0, and the accessory, parts-list and text
    // detail bands follow at 20, 40 and 60. Each band's memo prints a letter-prefixed,
    // colon-separated line.
    const QString body =
        band(QStringLiteral("TfrxMasterData"), QStringLiteral("MD"), 0, QStringLiteral("Einzelartikel"),
             QStringLiteral(
                 "I:[Einzelartikel.\"EinzelLfdNr\"]:[Einzelartikel.\"ArtNr\"]:[Einzelartikel.\"InventarNr\"]:"
                 "[Einzelartikel.\"MArtFilBestand_LagerOrt\"]")) +
        band(QStringLiteral("TfrxDetailData"), QStringLiteral("DZ"), 20, QStringLiteral("ArtikelZubehoer"),
             QStringLiteral("Z:[ArtikelZubehoer.\"ArtNr\"]:[ArtikelZubehoer.\"TextOhneRtf\"]")) +
        band(QStringLiteral("TfrxDetailData"), QStringLiteral("DS"), 40, QStringLiteral("ArtikelStückliste"),
             QStringLiteral("S:[ArtikelStückliste.\"ArtikelNr\"]")) +
        band(QStringLiteral("TfrxDetailData"), QStringLiteral("DT"), 60, QStringLiteral("ArtikelText"),
             QStringLiteral("T:[ArtikelText.\"Kurzname\"]:[ArtikelText.\"TextOhneRtf\"]"));
    // The subfolder has to exist already, since opening a QFile does not create folders.
    writeTemplate(formFolder() + QStringLiteral("/") + subFolder + QStringLiteral("/Liste.fr3"), body);
}

void DemoInstallation::writeItemTemplate(const QString& subFolder, const QString& fileName,
                                         const QString& text) const
{
    writeTemplate(formFolder() + QStringLiteral("/") + subFolder + QStringLiteral("/") + fileName,
                  band(QStringLiteral("TfrxMasterData"), QStringLiteral("MD"), 0,
                       QStringLiteral("Einzelartikel"), text));
}

void DemoInstallation::writeRowTemplate(const QString& subFolder, const QString& fileName, const QString& dataSet,
                                        const QString& text) const
{
    writeTemplate(formFolder() + QStringLiteral("/") + subFolder + QStringLiteral("/") + fileName,
                  band(QStringLiteral("TfrxMasterData"), QStringLiteral("MD"), 0, dataSet, text));
}

QStringList DemoInstallation::commandLine(const QStringList& modeSwitches) const
{
    // The /K= switch takes the INI path without its extension. The mode switches follow the fixed
    // login switches.
    QStringList args = {QStringLiteral("/K=") + iniBase(), QStringLiteral("/U=DEMO"),
                        QStringLiteral("/P=demo"), QStringLiteral("/VANTOR")};
    return args + modeSwitches;
}

} // namespace tlp::testing
