#pragma once
// Byte encodings of text files shared with Windows programs: UTF-8 (with or
// without byte-order mark), UTF-16 (with byte-order mark, or without one when
// the zero bytes of Latin text give it away), and the Windows ANSI
// code page (see AnsiCodePage.h) for everything else. Decoding and encoding
// round-trip every byte exactly, so untouched parts of a file can be written
// back unchanged.

#include "platform/AnsiCodePage.h"

#include <QByteArray>
#include <QString>

namespace tlp {

enum class TextEncoding { Ascii, Ansi, Utf8, Utf8Bom, Utf16LE, Utf16BE, Utf16LENoBom, Utf16BENoBom };

struct DecodedText
{
    QString text; // without the byte-order mark
    TextEncoding encoding = TextEncoding::Ascii;
};

// Detects the encoding of `bytes` and decodes them; bytes that are neither
// UTF-8 nor UTF-16 are read in the ANSI code page `ansi`.
DecodedText decodeText(const QByteArray& bytes, const AnsiCodePage& ansi = ansiCodePage());

// Encodes `text` (byte-order mark included where the encoding has one).
// Ascii and Ansi encode in the code page `ansi`. Returns false when a
// character cannot be represented in the encoding.
bool encodeText(const QString& text, TextEncoding encoding, QByteArray* out,
                const AnsiCodePage& ansi = ansiCodePage());

} // namespace tlp
