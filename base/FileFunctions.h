#pragma once
// Folder and file functions. Paths are written the Windows way (backslashes,
// drive letters) as the INI file and the database hold them; on other systems
// they are mapped to the running system's form before use, and existing
// folders whose names differ only in case are used as they are.

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace tlp {

// A folder that could not be created; the text is meant for the user.
class FolderError : public std::runtime_error
{
  public:
    explicit FolderError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

  private:
    QString m_message;
};

// The name after the last backslash or colon, with blanks as "_", German
// umlauts without dots and the sharp s as "ss". A slash does not end the
// folder part: links ("//host/folder/name") keep their path.
QString FileNameForUpload(const QString& path);

// True when the folder exists or was created. Beeps and tells the user
// (announce: before creating; always: when creation fails).
bool EnsureFolder(const QString& folder, bool announce, bool checkOnly);

// True when the folder exists or was created; false for an empty path or when
// the user declines. Throws FolderError when the folder cannot be created.
bool EnsureFolderAsk(const QString& folder, bool ask);

// Copies one file, creating missing target folders and replacing an existing
// target only once the copy is complete. Without `silent` the user confirms
// replacing. On failure shows the copy message and returns false.
bool CopyFileShell(const QString& source, const QString& target, bool silent);

// Fills `list` with the names of the files (no folders) in `folder` that
// match `mask` (wildcards, case ignored), in the file system's order.
void ListFiles(const QString& folder, const QString& mask, QStringList& list);

// Creates the folder with all missing parents.
bool CreateFolderPath(const QString& folder);

// Every run of backslashes becomes a single one.
QString RemoveDoubledBackslashes(const QString& path);

// 3 to 7 for the running Windows version, 0 on other systems.
int WindowsMajorVersion();

} // namespace tlp
