#pragma once
// Byte encodings of text files shared with Windows programs: UTF-8 (with or
// without byte-order mark), UTF-16 with byte-order mark, and the Windows ANSI
// code page 1252 for everything else. Decoding and encoding round-trip every
// byte exactly, so untouched parts of a file can be written back unchanged.

#include <QByteArray>
#include <QString>

namespace tlp {

enum class TextEncoding { Ascii, Cp1252, Utf8, Utf8Bom, Utf16LE, Utf16BE };

struct DecodedText
{
    QString text; // without the byte-order mark
    TextEncoding encoding = TextEncoding::Ascii;
};

// Detects the encoding of `bytes` and decodes them.
DecodedText decodeText(const QByteArray& bytes);

// Encodes `text` (byte-order mark included where the encoding has one).
// Ascii encodes as code page 1252. Returns false when a character cannot be
// represented in the encoding.
bool encodeText(const QString& text, TextEncoding encoding, QByteArray* out);

// True when every character of `text` has a byte in code page 1252.
bool fitsCp1252(const QString& text);

QString cp1252ToUnicode(const QByteArray& bytes);

} // namespace tlp
