#pragma once
// Path rules for paths written the Windows way (in the INI file, in the
// database, built by the program). On other systems a backslash is the folder
// separator and a drive letter has no meaning; file names that differ only in
// case are the same file on Windows, so existing paths are matched that way.

#include <QString>

namespace tlp {

// True when the program runs on Windows: the drive-letter walk of folder
// creation and the "Programme" rewrite apply there only.
constexpr bool isWindows()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

// A Windows-style path in the form the running system uses. On systems other
// than Windows backslashes become '/', runs of separators collapse into one
// and a leading drive letter is dropped: "c:\install\vantor" -> "/install/vantor".
// On Windows the path comes back unchanged.
QString nativePath(const QString& path);

// An existing path whose components may differ in case from `path`: each
// component that does not exist as written is replaced by the first existing
// entry (in name order) whose name matches it case-insensitively. Components
// without such an entry, and everything after them, stay as written. On
// Windows the path comes back unchanged.
QString resolveCaseInsensitive(const QString& path);

// True when `path` has a folder part (contains a separator or a drive).
bool hasFolderPart(const QString& path);

} // namespace tlp
