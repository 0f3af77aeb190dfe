/*
 * Turns a picture file name from a template script into a canonical path that may be read, or into
 * an empty string with a translated reason in *problem. A relative name is taken against the first
 * folder. The file must exist as a regular file whose canonical path lies below one of the
 * folders, and it must be no larger than kMaxPictureFileBytes.
 */
#include "report/script/Sandbox.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tlp::report::script {

QString allowedPictureFile(const QString& pathIn, const QStringList& folders, QString* problem)
{
    QString path = nativePath(pathIn.trimmed());
    // A blank name yields an empty result without setting *problem.
    if (path.isEmpty())
        return {};
    if (QDir::isRelativePath(path) && !folders.isEmpty())
        path = QDir(folders.first()).filePath(path);
    path = resolveCaseInsensitive(QDir::cleanPath(path));
    const QFileInfo info(path);
    // Symbolic links and ".." resolved: the file itself must lie inside.
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !info.isFile()) {
        *problem = QCoreApplication::translate("tlp::report::Script", "die Bilddatei \"%1\" gibt es nicht")
                       .arg(pathIn);
        return {};
    }
    bool inside = false;
    for (const QString& folder : folders) {
        const QString root = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
        // Comparing against the root plus a slash keeps "/forms2/a.png" from counting as inside
        // "/forms". A folder that does not exist canonicalises to empty and admits nothing.
        if (!root.isEmpty() && canonical.startsWith(root.endsWith(u'/') ? root : root + u'/'))
            inside = true;
    }
    if (!inside) {
        *problem = QCoreApplication::translate("tlp::report::Script",
                                               "die Bilddatei \"%1\" liegt außerhalb des Vorlagen- und des "
                                               "Formularordners und wird nicht gelesen")
                       .arg(pathIn);
        return {};
    }
    if (info.size() > kMaxPictureFileBytes) {
        *problem =
            QCoreApplication::translate("tlp::report::Script", "die Bilddatei \"%1\" ist größer als %2 MB")
                .arg(pathIn)
                .arg(kMaxPictureFileBytes / (1024 * 1024));
        return {};
    }
    return canonical;
}

} // namespace tlp::report::script
