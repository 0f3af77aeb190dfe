#pragma once
// A demo installation in a temporary folder (scripts/make-demo), with a
// test template that lists what each printed item carries.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tlp::testing {

class DemoInstallation
{
public:
    // Writes the installation; false (with error()) when the script failed.
    bool create();
    QString error() const { return m_error; }

    QString dir() const { return m_dir.path(); }
    QString iniBase() const { return m_dir.filePath(QStringLiteral("demo")); }
    QString database() const { return m_dir.filePath(QStringLiteral("demo.db")); }
    QString formFolder() const { return m_dir.filePath(QStringLiteral("FORMULAR")); }
    QString cfgFile() const { return m_dir.filePath(QStringLiteral("User/DEMO.CFG")); }

    // Replaces the remembered choices of the demo user.
    void writeCfg(const QStringList& lines) const;
    // Runs statements on the demo database.
    bool exec(const QStringList& statements);

    // Writes the listing template "Liste.fr3" into a template folder: per
    // item "I:<LfdNr>:<ArtNr>:<InventarNr>:<stock place>", then its
    // accessories "Z:<ArtNr>:<text>", parts "S:<ArtikelNr>" and texts
    // "T:<Kurzname>:<text>".
    void writeListingTemplate(const QString& subFolder) const;

    // The host's command line for an item.
    QStringList commandLine(const QStringList& modeSwitches) const;

private:
    QTemporaryDir m_dir;
    QString m_error;
};

} // namespace tlp::testing
