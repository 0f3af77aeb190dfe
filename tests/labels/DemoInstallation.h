#pragma once
// A demo installation in a temporary folder (scripts/make-demo), with a
// test template that lists what each printed item carries. The host
// database is the demo's SQLite file, or the same tables and sample data on
// the private MariaDB server of the test run (reached through ODBC).

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tlp::testing {

enum class DemoBackend { SQLite, MariaDb };

// The MariaDB test server's settings, from the environment CTest sets.
struct DemoMariaDb
{
    QString dsn, database, user, password, port;
    bool available() const { return !dsn.isEmpty() && !port.isEmpty(); }
    static DemoMariaDb fromEnvironment();
};

class DemoInstallation
{
  public:
    // Writes the installation; false (with error()) when the script or the
    // database set-up failed. For MariaDB the INI file names the server's
    // data source and the host tables are created there afresh.
    bool create(DemoBackend backend = DemoBackend::SQLite);
    QString error() const { return m_error; }
    DemoBackend backend() const { return m_backend; }

    QString dir() const { return m_dir.path(); }
    QString iniBase() const { return m_dir.filePath(QStringLiteral("demo")); }
    QString iniFile() const { return m_dir.filePath(QStringLiteral("demo.INI")); }
    QString database() const { return m_dir.filePath(QStringLiteral("demo.db")); }
    QString formFolder() const { return m_dir.filePath(QStringLiteral("FORMULAR")); }
    QString cfgFile() const { return m_dir.filePath(QStringLiteral("User/DEMO.CFG")); }

    // Replaces the remembered choices of the demo user.
    void writeCfg(const QStringList& lines) const;
    // Runs statements on the demo's host database.
    bool exec(const QStringList& statements);
    // The first value of a query's first row as text (empty without a row or for null).
    bool query(const QString& sql, QString& value);

    // Writes the listing template "Liste.fr3" into a template folder: per
    // item "I:<LfdNr>:<ArtNr>:<InventarNr>:<stock place>", then its
    // accessories "Z:<ArtNr>:<text>", parts "S:<ArtikelNr>" and texts
    // "T:<Kurzname>:<text>".
    void writeListingTemplate(const QString& subFolder) const;
    // Writes a template that prints `text` once per item of "Einzelartikel".
    void writeItemTemplate(const QString& subFolder, const QString& fileName, const QString& text) const;
    // Writes a template that prints `text` once per row of the data set `dataSet`.
    void writeRowTemplate(const QString& subFolder, const QString& fileName, const QString& dataSet,
                          const QString& text) const;

    // The host's command line for an item.
    QStringList commandLine(const QStringList& modeSwitches) const;

  private:
    bool setUpMariaDb();
    bool pointIniAtMariaDb(const DemoMariaDb& server);

    QTemporaryDir m_dir;
    QString m_error;
    DemoBackend m_backend = DemoBackend::SQLite;
};

} // namespace tlp::testing
