/*
 * Converts Windows-style paths to this system's form and finds existing files whose names differ
 * only in case, walking the path one component at a time.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tlp {

namespace {

// Only an ASCII letter followed by a colon counts as a drive: "c:\x" matches, "ä:" and ":x" do
// not.
bool startsWithDrive(const QString& path)
{
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() && path.at(0).unicode() < 128;
}

} // namespace

QString nativePath(const QString& path)
{
    if constexpr (isWindows())
        return path;
    QString p = path;
    if (startsWithDrive(p))
        p.remove(0, 2);
    p.replace(u'\\', u'/');
    QString out;
    out.reserve(p.size());
    for (QChar c : std::as_const(p)) {
        // Skipping a separator after another one collapses "a//b", and "a\\b" after the backslash
        // rewrite, into "a/b".
        if (c == u'/' && out.endsWith(u'/'))
            continue;
        out.append(c);
    }
    return out;
}

bool hasFolderPart(const QString& path)
{
    return path.contains(u'/') || path.contains(u'\\') || startsWithDrive(path);
}

QString resolveCaseInsensitive(const QString& path)
{
    if constexpr (isWindows())
        return path;
    // A path that exists as written, or is empty, needs no folder listings.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString built = absolute ? QStringLiteral("/") : QString();
    bool matching = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        QString chosen = part;
        // '.' and '..' are kept as written; once a component found no match, matching stays off
        // and the rest is appended unchanged.
        if (matching && part != u"." && part != u"..") {
            const QString dirPath = built.isEmpty() ? QStringLiteral(".") : built;
            const QString candidate = (built.isEmpty() || built.endsWith(u'/'))
                                          ? QString(built + part)
                                          : QString(built + u'/' + part);
            if (!QFileInfo::exists(candidate)) {
                QStringList entries = QDir(dirPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                              QDir::NoDotAndDotDot);
                // Sorting makes the choice fixed when several entries differ only in case: for
                // "readme" with README and Readme present, README wins because 'E' sorts before
                // 'e'.
                std::sort(entries.begin(), entries.end());
                const auto hit = std::find_if(entries.cbegin(), entries.cend(), [&](const QString& e) {
                    return e.compare(part, Qt::CaseInsensitive) == 0;
                });
                if (hit != entries.cend())
                    chosen = *hit;
                else
                    matching = false; // nothing below a missing folder can exist
            }
        }
        // Joins with one '/', so a relative path stays relative and an absolute one keeps its
        // single leading slash.
        if (!built.isEmpty() && !built.endsWith(u'/'))
            built += u'/';
        built += chosen;
    }
    // The split dropped empty parts, so a trailing slash of the input is put back here.
    if (path.endsWith(u'/') && !built.endsWith(u'/'))
        built += u'/';
    return built;
}

} // namespace tlp
