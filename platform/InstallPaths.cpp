/*
 * Finds the installed data folder beside the program's folder and lists the folders searched for
 * translations; both give less without an application object.
 */
#include "platform/InstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tlp {

QString installedDataFolder(const QString& programFolder)
{
    if (programFolder.isEmpty())
        return {};
    // For a program in /usr/bin this resolves to /usr/share/talomir-label-print, with the '..' and
    // any symbolic links removed.
    const QFileInfo data(programFolder + QStringLiteral("/../share/talomir-label-print"));
    return data.isDir() ? data.canonicalFilePath() : QString();
}

QString installedDataFolder()
{
    if (!QCoreApplication::instance())
        return {};
    return installedDataFolder(QCoreApplication::applicationDirPath());
}

QStringList translationFolders()
{
    // The resources come first, so the built-in translation beats a file of the same name.
    QStringList folders{QStringLiteral(":/i18n")};
    if (QCoreApplication::instance()) {
        const QString dir = QCoreApplication::applicationDirPath();
        folders << dir << dir + QStringLiteral("/i18n");
        if (const QString data = installedDataFolder(dir); !data.isEmpty())
            folders << data + QStringLiteral("/i18n");
    }
    return folders;
}

} // namespace tlp
