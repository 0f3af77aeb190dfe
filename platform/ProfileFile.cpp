/*
 * Reads and writes INI files through a process-wide cache of parsed ProfileDocument objects, keyed
 * by resolved path. Every read calls loadDocument, which compares the file's current stamp with
 * the cached one and parses the file again only when they differ. Documents are held as shared_ptr
 * to const, so a caller keeps its document even when the cache entry is replaced. writeString
 * copies the cached document, edits the copy, writes it through QSaveFile and stores the result
 * with the new stamp; the cache is guarded by one mutex.
 */
#include "platform/ProfileFile.h"

#include "platform/Paths.h"
#include "platform/ProfileDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace tlp {

namespace {

// What identifies one state of a file on disk; a change of any part means
// the file must be read again.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    // Set only in the Unix branch; elsewhere it stays 0 in every stamp and so never makes two
    // stamps differ.
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path)
{
    FileStamp st;
#ifdef Q_OS_UNIX
    struct stat sb;
    // A failing stat or anything other than a regular file, such as a folder, gives the default
    // stamp, which counts as missing.
    if (::stat(QFile::encodeName(path).constData(), &sb) != 0 || !S_ISREG(sb.st_mode))
        return st;
    st.exists = true;
    st.size = sb.st_size;
    // Nanoseconds since the epoch; st_ctim also moves when the file's metadata changes, so a
    // change that keeps size and modification time can still be seen.
    st.modified = qint64(sb.st_mtim.tv_sec) * 1000000000 + sb.st_mtim.tv_nsec;
    st.changed = qint64(sb.st_ctim.tv_sec) * 1000000000 + sb.st_ctim.tv_nsec;
    st.inode = sb.st_ino;
#else
    const QFileInfo fi(path);
    if (!fi.isFile())
        return st;
    st.exists = true;
    st.size = fi.size();
    // Here the times have millisecond resolution.
    st.modified = fi.lastModified().toMSecsSinceEpoch();
    st.changed = fi.metadataChangeTime().toMSecsSinceEpoch();
#endif
    return st;
}

using DocPtr = std::shared_ptr<const ProfileDocument>;

struct CacheEntry
{
    FileStamp stamp;
    DocPtr doc;
};

QMutex& cacheMutex()
{
    static QMutex m;
    return m;
}

QHash<QString, CacheEntry>& cache()
{
    static QHash<QString, CacheEntry> c;
    return c;
}

QString& windowsFolderOverride()
{
    static QString folder;
    return folder;
}

// The parsed file, read again only when it changed on disk.
DocPtr loadDocument(const QString& path, QString* error)
{
    // The stamp is taken before the file is read, so a change during the read leaves a cached
    // stamp that differs next time and causes another read.
    const FileStamp stamp = stampOf(path);
    {
        QMutexLocker lock(&cacheMutex());
        const auto it = cache().constFind(path);
        // The lock is released before reading, so two threads may parse the same file at once; the
        // later insert then replaces the earlier entry.
        if (it != cache().cend() && it->stamp == stamp)
            return it->doc;
    }
    // A missing file gives an empty document, which is cached, so reads return their defaults and
    // a write creates the file.
    auto doc = std::make_shared<ProfileDocument>();
    if (stamp.exists) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QCoreApplication::translate("tlp::ProfileFile",
                                                     "Die Datei \"%1\" kann nicht gelesen werden: %2")
                             .arg(path, f.errorString());
            return doc; // unreadable: no keys, not cached
        }
        *doc = ProfileDocument::fromBytes(f.readAll());
    }
    QMutexLocker lock(&cacheMutex());
    cache().insert(path, {stamp, doc});
    return doc;
}

bool isPlainInteger(const QString& v)
{
    if (v.isEmpty())
        return false;
    // A sign alone is no number: "-" and "+" fail, "+12" and "-0" pass, while "12abc" or "0x1F"
    // fail and so read as the default.
    qsizetype i = (v.front() == u'-' || v.front() == u'+') ? 1 : 0;
    if (i == v.size())
        return false;
    for (; i < v.size(); ++i) {
        if (v.at(i) < u'0' || v.at(i) > u'9')
            return false;
    }
    return true;
}

QString programFolder()
{
    // Without an application object applicationDirPath is not available; on Linux the executable's
    // link under /proc gives the folder, otherwise the working directory is used.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    if (exe.exists())
        return QFileInfo(exe.symLinkTarget()).absolutePath();
#endif
    return QDir::currentPath();
}

} // namespace

ProfileFile::ProfileFile(const QString& fileName) : m_path(resolve(fileName)) {}

QString ProfileFile::windowsFolder()
{
    // Order of precedence: the folder set by setWindowsFolder, then an environment variable, then
    // the program's folder.
    if (!windowsFolderOverride().isEmpty())
        return windowsFolderOverride();
    const QString env = qEnvironmentVariable("TALOMIR_WINDIR");
    if (!env.isEmpty())
        return nativePath(env);
    return programFolder();
}

void ProfileFile::setWindowsFolder(const QString& folder)
{
    windowsFolderOverride() = nativePath(folder);
}

QString ProfileFile::resolve(const QString& fileName)
{
    if (fileName.isEmpty())
        return fileName;
    QString path = nativePath(fileName);
    // Only a bare name is placed in the Windows folder; a name with a folder part is kept as
    // given.
    if (!hasFolderPart(fileName)) {
        QString folder = windowsFolder();
        // The separator is added only when missing, so "C:\\Win\\" and "C:\\Win" both give exactly
        // one.
        if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
            folder += u'/';
        path = folder + path;
    }
    return resolveCaseInsensitive(path);
}

bool ProfileFile::exists() const
{
    return stampOf(m_path).exists;
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    // A read of an unreadable file fills m_error, which is mutable so const reads can set it, and
    // returns the default.
    const auto value = loadDocument(m_path, &m_error)->value(section, key);
    return value ? *value : defaultValue;
}

int ProfileFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const auto value = loadDocument(m_path, &m_error)->value(section, key);
    if (!value || !isPlainInteger(*value))
        return defaultValue;
    bool ok = false;
    const int n = value->toInt(&ok, 10);
    // toInt also fails on overflow, so "99999999999" reads as the default as well.
    return ok ? n : defaultValue;
}

bool ProfileFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Any non-zero integer is true: "2" and "-1" read as true, while "yes" reads as the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList ProfileFile::sectionKeys(const QString& section) const
{
    return loadDocument(m_path, &m_error)->keys(section);
}

bool ProfileFile::sectionExists(const QString& section) const
{
    return loadDocument(m_path, &m_error)->hasSection(section);
}

QStringList ProfileFile::sectionNames() const
{
    return loadDocument(m_path, &m_error)->sections();
}

bool ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    m_error.clear();
    if (m_path.isEmpty()) {
        m_error =
            QCoreApplication::translate("tlp::ProfileFile", "Kein Dateiname für die INI-Datei angegeben.");
        return false;
    }
    QString readError;
    // A copy of the cached document, so the shared one other readers hold is never edited.
    ProfileDocument doc = *loadDocument(m_path, &readError);
    if (!readError.isEmpty()) {
        m_error = readError; // never overwrite a file whose content is unknown
        return false;
    }
    const QString before = doc.text();
    // Taken before the write, so only a file that already existed is left alone when the text did
    // not change.
    const bool existed = stampOf(m_path).exists;
    QByteArray bytes;
    if (!doc.setValue(section, key, value) || !doc.toBytes(&bytes)) {
        m_error = QStringLiteral("%1 (%2)").arg(doc.lastError(), m_path);
        return false;
    }

    if (existed && doc.text() == before)
        return true; // same value: leave the file (and its time stamp) alone

    // The new content goes to a temporary file that replaces the old one only
    // when every byte was written. Unbuffered, so that a full disk fails the
    // write itself: a buffered write failing only at commit would still
    // replace the file by the empty temporary one. Where only the file, not
    // its folder, may be written, it is written in place.
    QSaveFile out(m_path);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(bytes) != bytes.size() ||
        out.error() != QFileDevice::NoError || !out.commit()) {
        m_error = QCoreApplication::translate("tlp::ProfileFile",
                                              "Die Datei \"%1\" kann nicht geschrieben werden: %2")
                      .arg(m_path, out.errorString());
        return false;
    }
    QMutexLocker lock(&cacheMutex());
    // The stamp is taken after commit, so the next read finds it equal and reuses this document
    // instead of reading the file back.
    cache().insert(m_path, {stampOf(m_path), std::make_shared<const ProfileDocument>(std::move(doc))});
    return true;
}

bool ProfileFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

} // namespace tlp
