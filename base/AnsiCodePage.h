#pragma once
// Code page 1252 by a table of our own (every byte maps to one character and
// back; the five undefined bytes map to the control characters of the same
// number, as Windows does), and the decoding of a Windows code page that a
// file names (rich text, templates). The process's own ANSI code page is
// platform/AnsiCodePage.h.

#include <QByteArray>
#include <QString>

namespace tlp {

// One byte of code page 1252 as a character.
QChar cp1252ToChar(unsigned char byte);
// The byte for a character; false when code page 1252 has none.
bool charToCp1252(QChar ch, unsigned char* byte);

QString fromCp1252(const QByteArray& bytes);
// Characters without a byte in code page 1252 become '?', as the system's
// conversion does.
QByteArray toCp1252(const QString& text);

// Decodes bytes of a Windows code page (1252, 1250, 1251, 932, ...). An
// unknown code page decodes as 1252.
QString decodeCodePage(const QByteArray& bytes, int codePage);

} // namespace tlp
