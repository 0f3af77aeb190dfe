#pragma once
// Counted text replacement, line-break functions, rich text to plain text and
// the clipboard.

#include <QString>

class QWidget;

namespace tlp {

// Replaces OldText by NewText in S, each time searching again from the start
// of the changed text. Count 0 replaces all, a positive Count at most that
// many, a negative Count changes nothing. When NewText contains OldText the
// inserted text is never searched again.
QString ReplaceOccurrences(const QString& S, const QString& OldText, const QString& NewText,
                           bool CaseSensitive, int Count);

// Removes single line breaks (CR LF) and keeps paragraph breaks (two CR LF).
QString JoinWrappedLines(const QString& S);

// Plain text of a rich text (plain text stays as it is), lines joined by
// CR LF. With Convert, paragraphs become single lines separated by one line
// break, wrapped lines are joined and lines starting with "-" stay separate.
// `Owner` is not needed to read the text.
QString RtfToText(QWidget* Owner, const QString& RtfText, bool Convert);

// Puts S on the clipboard as plain text.
void CopyTextToClipboard(const QString& S);

} // namespace tlp
