#include "platform/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tlp {

namespace {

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

// UTF-16 written without a byte-order mark: a text file never holds zero
// bytes otherwise, and in UTF-16 text of Latin letters every second byte is
// zero (nine in ten are asked for, so that other text appended to such
// bytes does not turn them into UTF-16). 0 when the bytes do not look like
// that, else 1 (little endian) or 2 (big endian).
int bomLessUtf16(const QByteArray& bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 || !bytes.contains('\0'))
        return 0;
    qsizetype zeroEven = 0, zeroOdd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\0')
            ++(i % 2 ? zeroOdd : zeroEven);
    }
    const qsizetype pairs = bytes.size() / 2;
    if (zeroEven == 0 && zeroOdd * 10 >= pairs * 9)
        return 1;
    if (zeroOdd == 0 && zeroEven * 10 >= pairs * 9)
        return 2;
    return 0;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes, const AnsiCodePage& ansi)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray body = bytes.mid(3);
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = dec.decode(body);
        if (!dec.hasError() && text.toUtf8() == body)
            return {text, TextEncoding::Utf8Bom};
        return {ansi.decode(bytes), TextEncoding::Ansi};
    }
    if (bytes.startsWith("\xFF\xFE"))
        return {decodeUtf16(bytes.mid(2), false), TextEncoding::Utf16LE};
    if (bytes.startsWith("\xFE\xFF"))
        return {decodeUtf16(bytes.mid(2), true), TextEncoding::Utf16BE};

    if (const int utf16 = bomLessUtf16(bytes))
        return {decodeUtf16(bytes, utf16 == 2),
                utf16 == 2 ? TextEncoding::Utf16BENoBom : TextEncoding::Utf16LENoBom};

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
    return {ansi.decode(bytes), TextEncoding::Ansi};
}

bool encodeText(const QString& text, TextEncoding encoding, QByteArray* out, const AnsiCodePage& ansi)
{
    out->clear();
    switch (encoding) {
    case TextEncoding::Ascii:
    case TextEncoding::Ansi: {
        out->resize(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!ansi.toByte(text.at(i), out->data() + i))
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
    case TextEncoding::Utf16BE:
    case TextEncoding::Utf16LENoBom:
    case TextEncoding::Utf16BENoBom: {
        const bool be = encoding == TextEncoding::Utf16BE || encoding == TextEncoding::Utf16BENoBom;
        if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE)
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
