#pragma once
// INI ("profile") files with the behaviour of the Windows profile functions:
// sections and keys case-insensitive, first match wins, values trimmed and one
// pair of surrounding quotes removed, a write changes only its own line.

#include <QString>
#include <QStringList>

namespace tlp {

class ProfileFile
{
public:
    // A name without a folder resolves in windowsFolder(). When the exact file
    // does not exist, an existing file whose name differs only in case is used.
    explicit ProfileFile(const QString& fileName);

    QString fileName() const { return m_path; }  // resolved path
    bool exists() const;

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // A value that is not an integer reads as the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    QStringList sectionKeys(const QString& section) const;
    bool sectionExists(const QString& section) const;
    QStringList sectionNames() const;

    // Creates the file or section when missing; keeps every other byte.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    // Why the last write (or a read of an unreadable file) failed; empty after success.
    QString lastError() const { return m_error; }

    // Folder that stands for the Windows folder (where bare INI names live).
    static QString windowsFolder();
    static void setWindowsFolder(const QString& folder);
    // Resolves a name as the constructor does.
    static QString resolve(const QString& fileName);

private:
    QString m_path;
    mutable QString m_error;
};

} // namespace tlp
