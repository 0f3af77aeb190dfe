#include "platform/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tlp {

namespace {

// Code page 1252 for the bytes 0x80-0x9F; 0 marks the five unassigned bytes,
// which map to the control characters of the same number (as Windows does).
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool cp1252Byte(char16_t c, char* byte)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        *byte = char(c);
        return true;
    }
    if (c >= 0x80 && c <= 0x9F) {
        // Only the unassigned bytes decode to these control characters.
        if (kCp1252High[c - 0x80] == 0) {
            *byte = char(c);
            return true;
        }
        return false;
    }
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == c) {
            *byte = char(0x80 + i);
            return true;
        }
    }
    return false;
}

QString decodeUtf16(const QByteArray& bytes, bool bigEndian)
{
    QString s;
    const qsizetype n = bytes.size() / 2;
    s.resize(n);
    for (qsizetype i = 0; i < n; ++i) {
        const auto a = uchar(bytes.at(2 * i)), b = uchar(bytes.at(2 * i + 1));
        s[i] = QChar(char16_t(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    // A truncated file's odd last byte is kept as a character of its own.
    if (bytes.size() % 2)
        s.append(QChar(char16_t(uchar(bytes.back()))));
    return s;
}

} // namespace

QString cp1252ToUnicode(const QByteArray& bytes)
{
    QString s;
    s.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = uchar(bytes.at(i));
        char16_t c = b;
        if (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80] != 0)
            c = kCp1252High[b - 0x80];
        s[i] = QChar(c);
    }
    return s;
}

bool fitsCp1252(const QString& text)
{
    char b;
    for (QChar c : text) {
        if (!cp1252Byte(c.unicode(), &b))
            return false;
    }
    return true;
}

DecodedText decodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray body = bytes.mid(3);
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = dec.decode(body);
        if (!dec.hasError() && text.toUtf8() == body)
            return {text, TextEncoding::Utf8Bom};
        return {cp1252ToUnicode(bytes), TextEncoding::Cp1252};
    }
    if (bytes.startsWith("\xFF\xFE"))
        return {decodeUtf16(bytes.mid(2), false), TextEncoding::Utf16LE};
    if (bytes.startsWith("\xFE\xFF"))
        return {decodeUtf16(bytes.mid(2), true), TextEncoding::Utf16BE};

    bool ascii = true;
    for (char c : bytes) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return {QString::fromLatin1(bytes), TextEncoding::Ascii};

    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = dec.decode(bytes);
    if (!dec.hasError() && text.toUtf8() == bytes)
        return {text, TextEncoding::Utf8};
    return {cp1252ToUnicode(bytes), TextEncoding::Cp1252};
}

bool encodeText(const QString& text, TextEncoding encoding, QByteArray* out)
{
    out->clear();
    switch (encoding) {
    case TextEncoding::Ascii:
    case TextEncoding::Cp1252: {
        out->resize(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!cp1252Byte(text.at(i).unicode(), out->data() + i))
                return false;
        }
        return true;
    }
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        if (encoding == TextEncoding::Utf8Bom)
            out->append("\xEF\xBB\xBF");
        out->append(text.toUtf8());
        return true;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool be = encoding == TextEncoding::Utf16BE;
        out->append(be ? "\xFE\xFF" : "\xFF\xFE");
        for (QChar c : text) {
            const char16_t u = c.unicode();
            const char hi = char(u >> 8), lo = char(u & 0xFF);
            out->append(be ? hi : lo);
            out->append(be ? lo : hi);
        }
        return true;
    }
    }
    return false;
}

} // namespace tlp
