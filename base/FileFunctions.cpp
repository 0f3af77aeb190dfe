/*
 * Folder creation, file copying and file listing, all of which first map Windows-style paths to
 * the local form through localPath. EnsureFolder and EnsureFolderAsk check for an existing folder
 * before creating one through CreateFolderPath or makePath. CopyFileShell maps both paths, may ask
 * before overwriting, and copies through QSaveFile so that a failed copy leaves the target
 * untouched. Messages to the user go through ShowMessageDlg or messages(), and systemServices()
 * provides the beep.
 */
#include "base/FileFunctions.h"

#include "base/MessageDialogs.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QSaveFile>

namespace tlp {

namespace {

// If the source or target path is longer than this, no copy is attempted and the failure message
// is shown.
constexpr qsizetype kMaxCopyPathLength = 250;

// A path in the running system's form, matched case-insensitively against
// what exists.
QString localPath(const QString& path)
{
    return resolveCaseInsensitive(nativePath(path));
}

bool folderExists(const QString& path)
{
    // A blank path is rejected before any mapping is done.
    return !path.trimmed().isEmpty() && QFileInfo(localPath(path)).isDir();
}

bool makePath(const QString& path)
{
    const QString local = localPath(path);
    return !local.isEmpty() && QDir().mkpath(local);
}

// Creation folder by folder below the drive ("C:\a\b\").
bool createBelowDrive(const QString& path)
{
    // Expects a path starting with a drive, such as "C:\". For "C:\a\b", built starts as "C:" and
    // grows to "C:\a" and then "C:\a\b", each created in turn. A failing mkdir is accepted when
    // the folder already exists.
    QString rest = path.mid(3);
    QString built = path.left(2);
    while (!rest.isEmpty()) {
        const qsizetype sep = rest.indexOf(u'\\');
        const QString part = sep < 0 ? rest : rest.left(sep);
        rest = sep < 0 ? QString() : rest.mid(sep + 1);
        built += u'\\' + part;
        const QString local = nativePath(built);
        if (!QDir().mkdir(local) && !QFileInfo(local).isDir())
            return false;
    }
    return true;
}

bool copyContents(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file. commit replaces the target only after all the data is
    // written, and cancelWriting discards the temporary file.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    // Reads in chunks of 1 MiB (1 << 20 bytes). read returns empty both at the end and on error,
    // so the error is checked after the loop.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    if (!out.commit())
        return false;
    // Write permission for the owner is added, so a copy of a read-only file can be replaced
    // later.
    QFile::setPermissions(to, in.permissions() | QFileDevice::WriteOwner);
    return true;
}

} // namespace

QString FileNameForUpload(const QString& path)
{
    // lastIndexOf returns -1 when neither character occurs, so mid(0) keeps the whole text. For
    // example, "C:\Daten\Prüf Datei.txt" becomes "Pruf_Datei.txt".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u':'));
    QString name = path.mid(cut + 1);
    name.replace(u' ', u'_');
    name.replace(QChar(0xC4), u'A');
    name.replace(QChar(0xD6), u'O');
    name.replace(QChar(0xDC), u'U');
    name.replace(QChar(0xE4), u'a');
    name.replace(QChar(0xF6), u'o');
    name.replace(QChar(0xFC), u'u');
    name.replace(QChar(0xDF), QLatin1String("ss"));
    return name;
}

int WindowsMajorVersion()
{
    // On other systems this returns 0 at compile time without asking Qt.
    if constexpr (!isWindows())
        return 0;
    const int major = QOperatingSystemVersion::current().majorVersion();
    if (major >= 0 && major <= 3)
        return 3;
    if (major >= 4 && major <= 6)
        return major;
    // Every version from 7 up is reported as 7, so a major version of 10 gives 7. Negative values
    // and values above 1000 give 0.
    if (major >= 7 && major <= 1000)
        return 7;
    return 0;
}

bool CreateFolderPath(const QString& folder)
{
    if (makePath(folder))
        return true;
    // Creation folder by folder is tried only on Windows, after the mapped mkpath has failed.
    if constexpr (!isWindows())
        return false;
    QString path = folder.trimmed();
    if (path.isEmpty())
        return false;
    // The net effect is to drop one trailing backslash. "C:\a\" becomes "C:\a", while "C:\a" gets
    // one added and removed again.
    if (!path.endsWith(u'\\'))
        path += u'\\';
    return createBelowDrive(path.left(path.size() - 1));
}

bool EnsureFolder(const QString& folder, bool announce, bool checkOnly)
{
    QString path = folder;
    if (WindowsMajorVersion() >= 6) {
        // 11 is the length of ":\Programme". Only its first case-sensitive occurrence is replaced,
        // and only on Windows 6 or later.
        const qsizetype at = path.indexOf(QLatin1String(":\\Programme"), 0, Qt::CaseSensitive);
        if (at >= 0)
            path.replace(at, 11, QLatin1String(":\\Program Files"));
    }
    if (folderExists(path))
        return true;
    // With checkOnly, a missing folder returns false before any beep or message.
    if (checkOnly)
        return false;

    systemServices().beep();
    if (announce)
        ShowMessageDlg(QCoreApplication::translate(
                           "tlp::FileFunctions",
                           "Der Ordner [LF][LF]\"[S]\"[LF][LF]existiert nicht, er wird daher neu "
                           "angelegt!"),
                       {path}, MsgDlgType::Information, MsgDlgButton::OK, 0, 0);
    bool created = false;
    // An exception during creation counts as failure, so the warning below is still shown.
    try {
        created = CreateFolderPath(path);
    } catch (const std::exception&) {
        created = false;
    }
    if (created)
        return true;
    systemServices().beep();
    ShowMessageDlg(
        QCoreApplication::translate("tlp::FileFunctions",
                                    "Der Ordner [LF][LF]\"[S]\"[LF][LF]konnte nicht angelegt werden!"),
        {path}, MsgDlgType::Warning, MsgDlgButton::OK, 0, 0);
    return false;
}

QString RemoveDoubledBackslashes(const QString& path)
{
    QString out;
    out.reserve(path.size());
    for (QChar c : path) {
        if (c == u'\\' && out.endsWith(u'\\'))
            continue;
        out += c;
    }
    return out;
}

bool EnsureFolderAsk(const QString& folder, bool ask)
{
    if (folder.trimmed().isEmpty())
        return false;
    if (folderExists(folder))
        return true;
    if (ask) {
        // The path goes in as it is: it is no message text with placeholders.
        const QString question =
            QCoreApplication::translate(
                "tlp::FileFunctions",
                "Das Verzeichnis %1 existiert noch nicht.\r\n\r\nSoll das Verzeichnis jetzt erstellt werden?")
                .arg(folder);
        if (messages().messageBox(question, MsgDlgType::Warning, MsgDlgButton::Yes | MsgDlgButton::No, 0) !=
            mrYes)
            return false;
    }
    if (makePath(folder))
        return true;
    // Second attempt with runs of backslashes collapsed, so "C:\\a\\\b" becomes "C:\a\b".
    if (makePath(RemoveDoubledBackslashes(folder)))
        return true;
    throw FolderError(
        QCoreApplication::translate("tlp::FileFunctions", "Verzeichnis %1 kann nicht erstellt werden")
            .arg(folder));
}

bool CopyFileShell(const QString& source, const QString& target, bool silent)
{
    bool copied = false;
    if (source.size() <= kMaxCopyPathLength && target.size() <= kMaxCopyPathLength && !source.isEmpty() &&
        !target.isEmpty()) {
        const QString from = localPath(source);
        QString to = localPath(target);
        const QFileInfo fromInfo(from);
        if (fromInfo.isFile()) {
            // A folder as target receives the file under its own name.
            if (QFileInfo(to).isDir())
                to = QDir(to).filePath(fromInfo.fileName());
            const QFileInfo toInfo(to);
            // The target's parent folders are created first. If that fails, go is false and the
            // failure message follows.
            bool go = QDir().mkpath(toInfo.absolutePath());
            if (go && !silent && toInfo.exists()) {
                go = ShowMessageDlg(QCoreApplication::translate(
                                        "tlp::FileFunctions",
                                        "Die Datei \"[S]\" ist bereits vorhanden.[LF][LF]Soll sie "
                                        "ersetzt werden?"),
                                    {target}, MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No,
                                    0, 0) == mrYes;
                // Declining to replace returns without showing the failure message.
                if (!go)
                    return false;
            }
            if (go)
                copied = fromInfo.canonicalFilePath() == toInfo.canonicalFilePath() || copyContents(from, to);
        }
    }
    if (!copied) {
        const QString text = QCoreApplication::translate(
            "tlp::FileFunctions", "Das Kopieren \n\rvon %1 \n\rnach %2 konnte nicht durchgeführt werden!");
        // The message names the paths as they were passed in, not the mapped ones.
        messages().plainMessage(text.arg(source, target));
    }
    return copied;
}

void ListFiles(const QString& folder, const QString& mask, QStringList& list)
{
    // The list is cleared first, so a missing folder leaves it empty.
    list.clear();
    const QDir dir(localPath(folder));
    if (!dir.exists())
        return;
    // As on Windows, "*.*" also matches names without a dot.
    const QString filter = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
    const QFileInfoList entries =
        dir.entryInfoList({filter}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& e : entries) {
        if (!e.isDir())
            list.append(e.fileName());
    }
}

} // namespace tlp
