#include "base/TextFunctions.h"

#include <vector>

namespace tlp {

namespace {

const QString kMarker = QStringLiteral("|||");
// Used instead when the usual marker itself contains the searched text, which
// would make the replacement loop without end.
const QString kSpareMarker = QString(QChar(0xE000)) + QChar(0xE001) + QChar(0xE002);

bool sameChar(QChar a, QChar b, bool caseSensitive)
{
    return caseSensitive ? a == b : a.toUpper() == b.toUpper();
}

bool contains(const QString& haystack, const QString& needle, bool caseSensitive)
{
    if (caseSensitive)
        return haystack.contains(needle, Qt::CaseSensitive);
    // Per-character upper case keeps lengths (the sharp s stays one letter).
    for (qsizetype i = 0; i + needle.size() <= haystack.size(); ++i) {
        qsizetype j = 0;
        while (j < needle.size() && sameChar(haystack.at(i + j), needle.at(j), false))
            ++j;
        if (j == needle.size())
            return true;
    }
    return false;
}

} // namespace

QString ReplaceOccurrences(const QString& S, const QString& OldText, const QString& NewText,
                           bool CaseSensitive, int Count)
{
    if (S.isEmpty() || OldText.isEmpty() || Count < 0)
        return S;

    QString marker;
    if (contains(NewText, OldText, CaseSensitive))
        marker = contains(kMarker, OldText, CaseSensitive) ? kSpareMarker : kMarker;
    const QString& insert = marker.isEmpty() ? NewText : marker;

    // The text scanned so far never holds an occurrence, so the first
    // occurrence from the start is the first one that ends in newly scanned
    // characters. Inserted text goes back onto the input and is scanned again,
    // which is what searching anew from the start amounts to.
    QString out;
    out.reserve(S.size());
    std::vector<QChar> pending; // input, last character first
    pending.reserve(S.size());
    for (qsizetype i = S.size() - 1; i >= 0; --i)
        pending.push_back(S.at(i));

    const qsizetype oldLen = OldText.size();
    int replaced = 0;
    while (!pending.empty()) {
        if (Count > 0 && replaced >= Count) {
            while (!pending.empty()) {
                out.append(pending.back());
                pending.pop_back();
            }
            break;
        }
        out.append(pending.back());
        pending.pop_back();
        if (out.size() < oldLen)
            continue;
        const qsizetype start = out.size() - oldLen;
        qsizetype j = 0;
        while (j < oldLen && sameChar(out.at(start + j), OldText.at(j), CaseSensitive))
            ++j;
        if (j < oldLen)
            continue;
        out.truncate(start);
        for (qsizetype k = insert.size() - 1; k >= 0; --k)
            pending.push_back(insert.at(k));
        ++replaced;
    }

    if (!marker.isEmpty())
        out.replace(marker, NewText, Qt::CaseSensitive);
    return out;
}

QString JoinWrappedLines(const QString& S)
{
    QString r = ReplaceOccurrences(S, QStringLiteral("\r\n\r\n"), QStringLiteral("[LF][LF]"), false, 0);
    r = ReplaceOccurrences(r, QStringLiteral("\r\n"), QString(), false, 0);
    return ReplaceOccurrences(r, QStringLiteral("[LF]"), QStringLiteral("\r\n"), false, 0);
}

} // namespace tlp
