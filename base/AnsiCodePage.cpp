/*
 * Converts between code page 1252 bytes and Qt characters: bytes 0x80 to 0x9F go through the local
 * 32-entry table, and every other byte keeps its number as the code point. fromCp1252 and toCp1252
 * work one character at a time on top of cp1252ToChar and charToCp1252. decodeCodePage tries the
 * table-based AnsiCodePage first, then a QStringDecoder chosen by name, and falls back to
 * fromCp1252.
 */
#include "base/AnsiCodePage.h"

#include "platform/AnsiCodePage.h"

#include <QStringDecoder>

namespace tlp {

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar cp1252ToChar(unsigned char byte)
{
    // Byte 0x85 reads table entry 5, while byte 0xE4 lies outside the range and becomes U+00E4.
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(char16_t(byte));
}

bool charToCp1252(QChar ch, unsigned char* byte)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        *byte = static_cast<unsigned char>(u);
        return true;
    }
    // Linear search over the 32 entries. A code point from U+0080 to U+009F maps back only when
    // the table holds it.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == u) {
            *byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

QString fromCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.append(cp1252ToChar(static_cast<unsigned char>(c)));
    return out;
}

QByteArray toCp1252(const QString& text)
{
    QByteArray out;
    // Space is reserved per UTF-16 unit; the output is never longer than that, since each unit or
    // surrogate pair yields at most one byte.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        unsigned char b = 0;
        if (charToCp1252(ch, &b)) {
            out.append(static_cast<char>(b));
        } else {
            // A character outside the Basic Multilingual Plane yields one '?' rather than two,
            // because its low surrogate is skipped.
            out.append('?');
            // A surrogate pair is one character of the text.
            if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
        }
    }
    return out;
}

QString decodeCodePage(const QByteArray& bytes, int codePage)
{
    // The Windows single-byte code pages by table, every byte round-tripping.
    if (AnsiCodePage::isSupported(codePage))
        return AnsiCodePage(codePage).decode(bytes);
    // This point is reached only for code pages AnsiCodePage does not support. 1252 has no case
    // here, so it falls to default and is decoded with the local table.
    const char* name = nullptr;
    switch (codePage) {
    case 437:
        name = "IBM437";
        break;
    case 850:
        name = "IBM850";
        break;
    case 874:
        name = "windows-874";
        break;
    case 932:
        name = "Shift_JIS";
        break;
    case 936:
        name = "GBK";
        break;
    case 949:
        name = "windows-949";
        break;
    case 950:
        name = "Big5";
        break;
    case 1250:
        name = "windows-1250";
        break;
    case 1251:
        name = "windows-1251";
        break;
    case 1253:
        name = "windows-1253";
        break;
    case 1254:
        name = "windows-1254";
        break;
    case 1255:
        name = "windows-1255";
        break;
    case 1256:
        name = "windows-1256";
        break;
    case 1257:
        name = "windows-1257";
        break;
    case 1258:
        name = "windows-1258";
        break;
    case 10000:
        name = "macintosh";
        break;
    case 65001:
        return QString::fromUtf8(bytes);
    default:
        break;
    }
    // isValid is false when this Qt build cannot decode the name. The bytes are then decoded as
    // 1252, as for any code page without a case.
    if (name) {
        QStringDecoder decoder(name);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return fromCp1252(bytes);
}

} // namespace tlp
