/*
 * Decodes the binary property streams that templates embed as hex text. decodeHex turns the hex
 * into bytes, and StreamReader walks those bytes with bounds-checked reads. Each value is
 * introduced by a one-byte type tag, and props reads name/value pairs until a zero byte.
 * decodePropStream and decodePropData return a flat property list, decodeDfm returns a tree of
 * classed, named objects after a four-byte signature, and pictureFromPropData picks image bytes
 * out of such a stream. parseAttributeText separately pulls name="value" pairs out of plain text.
 */
#include "report/model/PropData.h"

#include "report/model/TemplateReader.h"

#include <QCoreApplication>
#include <functional>
#include <QRegularExpression>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace tlp::report {

namespace {

// Returns -1 for any non-hex character, which decodeHex uses to locate the bad digit.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

class StreamReader
{
public:
    // Holds a reference to the bytes, so the array must outlive the reader. Every read either
    // advances m_pos or fails.
    explicit StreamReader(const QByteArray& b) : m_b(b) {}

    bool atEnd() const { return m_pos >= m_b.size(); }
    bool peek(quint8* v) const
    {
        if (atEnd())
            return false;
        *v = quint8(m_b[m_pos]);
        return true;
    }
    bool u8(quint8* v)
    {
        if (!peek(v))
            return fail();
        ++m_pos;
        return true;
    }
    bool take(qsizetype n, QByteArray* out)
    {
        // Written as n > size - pos so that a huge n cannot overflow pos + n. On failure the
        // position does not move.
        if (n < 0 || n > m_b.size() - m_pos)
            return fail();
        *out = m_b.mid(m_pos, n);
        m_pos += n;
        return true;
    }
    bool shortString(QByteArray* out)
    {
        // One length byte followed by that many bytes. A length of 0 yields a valid empty string.
        quint8 n;
        return u8(&n) && take(n, out);
    }
    bool u32(quint32* v)
    {
        QByteArray b;
        if (!take(4, &b))
            return false;
        *v = qFromLittleEndian<quint32>(b.constData());
        return true;
    }
    bool fail()
    {
        // Only the first failure is kept, so the message names the offset where reading first
        // stopped.
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("tlp::report::Template",
                                                  "PropData endet mitten in einem Wert (Byte %1)")
                          .arg(m_pos);
        return false;
    }
    bool fail(const QString& msg)
    {
        if (m_error.isEmpty())
            m_error = msg;
        return false;
    }
    qsizetype pos() const { return m_pos; }
    // Unchecked; every caller skips only a byte it has just peeked.
    void skip(qsizetype n) { m_pos += n; }
    QString error() const { return m_error; }

    bool value(PropValue* v, int depth);
    bool props(PropList* out, int depth);

private:
    const QByteArray& m_b;
    qsizetype m_pos = 0;
    QString m_error;
};

bool StreamReader::value(PropValue* v, int depth)
{
    // Each nested list or collection adds one level. Beyond 64 levels the stream is rejected
    // instead of recursing further.
    if (depth > 64)
        return fail(
            QCoreApplication::translate("tlp::report::Template", "PropData ist zu tief verschachtelt"));
    quint8 t;
    if (!u8(&t))
        return false;
    QByteArray b;
    switch (t) {
    // Tags 0 and 13 carry no payload.
    case 0:
    case 13:
        v->kind = PropValue::Null;
        return true;
    // Items follow until a zero byte, which is consumed. Running out of bytes before that byte is
    // an error.
    case 1: {
        v->kind = PropValue::List;
        quint8 next;
        while (true) {
            if (!peek(&next))
                return fail();
            if (next == 0) {
                skip(1);
                return true;
            }
            PropValue item;
            if (!value(&item, depth + 1))
                return false;
            v->items.append(item);
        }
    }
    // Tags 2, 3 and 4 are signed little-endian integers of 1, 2 and 4 bytes, widened into integer.
    // Under tag 2, the byte 0xFF gives -1.
    case 2:
        if (!take(1, &b))
            return false;
        v->kind = PropValue::Integer;
        v->integer = qint8(b[0]);
        return true;
    case 3:
        if (!take(2, &b))
            return false;
        v->kind = PropValue::Integer;
        v->integer = qFromLittleEndian<qint16>(b.constData());
        return true;
    case 4:
        if (!take(4, &b))
            return false;
        v->kind = PropValue::Integer;
        v->integer = qFromLittleEndian<qint32>(b.constData());
        return true;
    // The sign is bit 15 of the last two bytes, the exponent is biased by 16383, and the 64-bit
    // mantissa holds its integer bit, so value = mant × 2^(exp − 16383 − 63). For 1.0, mant = 2^63
    // and exponent 16383 give 2^63 × 2^−63 = 1. A zero mantissa gives 0 whatever the exponent.
    case 5: {  // 80-bit extended
        if (!take(10, &b))
            return false;
        const quint64 mant = qFromLittleEndian<quint64>(b.constData());
        const quint16 se = qFromLittleEndian<quint16>(b.constData() + 8);
        const int exp = (se & 0x7fff) - 16383 - 63;
        double d = mant == 0 ? 0.0 : std::ldexp(double(mant), exp);
        v->kind = PropValue::Float;
        v->number = (se & 0x8000) ? -d : d;
        return true;
    }
    // Both tags are short strings with one length byte: 6 becomes String and 7 becomes Ident. Each
    // keeps its raw bytes plus text decoded by TemplateReader::decodeText.
    case 6:
    case 7:
        if (!shortString(&b))
            return false;
        v->kind = t == 6 ? PropValue::String : PropValue::Ident;
        v->bytes = b;
        v->text = TemplateReader::decodeText(b, nullptr);
        return true;
    // Boolean with no payload: 8 is false and 9 is true.
    case 8:
    case 9:
        v->kind = PropValue::Boolean;
        v->integer = t == 9;
        return true;
    // A four-byte little-endian length, then the bytes. Tag 10 stays Binary with no text, 12
    // becomes text decoded like a short string, and 20 becomes UTF-8 text.
    case 10:
    case 12:
    case 20: {
        quint32 n;
        if (!u32(&n) || !take(qsizetype(n), &b))
            return false;
        v->kind = t == 10 ? PropValue::Binary : PropValue::String;
        v->bytes = b;
        if (t == 20)
            v->text = QString::fromUtf8(b);
        else if (t == 12)
            v->text = TemplateReader::decodeText(b, nullptr);
        return true;
    }
    // Short strings are read until an empty one ends the set. Each becomes an Ident item read as
    // Latin-1.
    case 11:
        v->kind = PropValue::Set;
        while (true) {
            if (!shortString(&b))
                return false;
            if (b.isEmpty())
                return true;
            PropValue item;
            item.kind = PropValue::Ident;
            item.text = QString::fromLatin1(b);
            v->items.append(item);
        }
    // Items are read until a zero byte. An item may start with an integer index (tags 2 to 4),
    // which is read and discarded, then an optional marker byte 1, then a property list closed by
    // its own zero byte.
    case 14: {
        v->kind = PropValue::Collection;
        quint8 next;
        while (true) {
            if (!peek(&next))
                return fail();
            if (next == 0) {
                skip(1);
                return true;
            }
            if (next == 2 || next == 3 || next == 4) {
                PropValue index;
                if (!value(&index, depth + 1))
                    return false;
                if (!peek(&next))
                    return fail();
            }
            if (next == 1)
                skip(1);
            PropList item;
            if (!props(&item, depth + 1))
                return false;
            v->collection.append(item);
        }
    }
    // Four-byte little-endian float.
    case 15:
        if (!take(4, &b))
            return false;
        v->kind = PropValue::Float;
        {
            float f;
            std::memcpy(&f, b.constData(), 4);
            v->number = qFromLittleEndian(f);
        }
        return true;
    // An eight-byte signed integer scaled down by 10000, so a stored 12345 reads as 1.2345.
    case 16:
        if (!take(8, &b))
            return false;
        v->kind = PropValue::Float;
        v->number = double(qFromLittleEndian<qint64>(b.constData())) / 10000.0;
        return true;
    // An eight-byte little-endian double, kept as Date under tag 17 and as Float under tag 21.
    case 17:
    case 21:
        if (!take(8, &b))
            return false;
        v->kind = t == 17 ? PropValue::Date : PropValue::Float;
        {
            double d;
            std::memcpy(&d, b.constData(), 8);
            v->number = qFromLittleEndian(d);
        }
        return true;
    case 18: {
        quint32 n;
        // n counts UTF-16 units. Capping n at 0x3fffffff keeps the byte count n × 2 below 2^31
        // before the bounds-checked take.
        if (!u32(&n) || n > 0x3fffffff || !take(qsizetype(n) * 2, &b))
            return false;
        v->kind = PropValue::String;
        v->text = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), n);
        return true;
    }
    case 19:
        // Eight-byte signed little-endian integer.
        if (!take(8, &b))
            return false;
        v->kind = PropValue::Integer;
        v->integer = qFromLittleEndian<qint64>(b.constData());
        return true;
    default:
        // The reported offset is that of the tag byte itself, because u8 has already advanced past
        // it.
        return fail(QCoreApplication::translate("tlp::report::Template",
                                                "PropData enthält den unbekannten Werttyp %1 (Byte %2)")
                        .arg(t)
                        .arg(pos() - 1));
    }
}

// Reads pairs of a short-string name (taken as Latin-1) and a value until a zero byte or the end
// of the data. The zero byte is consumed, and a stream that ends without it still counts as
// complete. depth is passed unchanged, so only nested values deepen it.
bool StreamReader::props(PropList* out, int depth)
{
    quint8 next;
    while (peek(&next) && next != 0) {
        QByteArray name;
        if (!shortString(&name))
            return false;
        PropValue v;
        if (!value(&v, depth))
            return false;
        out->append({QString::fromLatin1(name), v});
    }
    if (!atEnd())
        skip(1);
    return true;
}

} // namespace

// Surrounding whitespace is ignored, but whitespace between digits counts as a bad digit.
// badOffset is measured in the original string: for "  4G" the trimmed part starts at 2, so the
// bad digit is reported at 3. An empty or all-whitespace input decodes to an empty array and
// succeeds.
bool decodeHex(QStringView hex, QByteArray* out, qsizetype* badOffset)
{
    out->clear();
    QStringView h = hex.trimmed();
    // Offset of the trimmed text within hex: the first occurrence of its first character, which
    // cannot lie in the stripped whitespace.
    const qsizetype lead = hex.indexOf(h.isEmpty() ? QStringView() : h.left(1));
    // With an odd digit count, the last digit is reported as the bad one.
    if (h.size() % 2 != 0) {
        if (badOffset)
            *badOffset = lead + h.size() - 1;
        return false;
    }
    out->resize(h.size() / 2);
    char* d = out->data();
    for (qsizetype i = 0; i < h.size(); i += 2) {
        const int hi = hexDigit(h[i]);
        const int lo = hexDigit(h[i + 1]);
        if (hi < 0 || lo < 0) {
            if (badOffset)
                *badOffset = lead + i + (hi < 0 ? 0 : 1);
            out->clear();
            return false;
        }
        d[i / 2] = char(hi * 16 + lo);
    }
    return true;
}

bool decodePropStream(const QByteArray& bytes, PropList* out, QString* error)
{
    // out is cleared first, so after a failure it may still hold the pairs read before the error.
    StreamReader r(bytes);
    out->clear();
    if (!r.props(out, 0)) {
        if (error)
            *error = r.error();
        return false;
    }
    return true;
}

bool decodeDfm(const QByteArray& bytes, DfmObject* out, QString* error)
{
    // The four-byte signature must lead the data, and the rest is read as one object.
    if (!bytes.startsWith("TPF0")) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Template", "PropData enthält kein Formular-Objekt");
        return false;
    }
    const QByteArray body = bytes.mid(4);
    StreamReader r(body);
    // A std::function lets the lambda call itself for child objects. Nesting past 16 levels fails.
    std::function<bool(DfmObject*, int)> object = [&](DfmObject* o, int depth) {
        if (depth > 16)
            return r.fail(QCoreApplication::translate("tlp::report::Template", "PropData ist zu tief verschachtelt"));
        quint8 flags;
        if (!r.peek(&flags))
            return r.fail();
        // A first byte with all four high bits set is a flags byte and is consumed. If bit 0x02 is
        // set, a value follows and is read only to step past it. Any other first byte already
        // belongs to the class name.
        if ((flags & 0xF0) == 0xF0) {
            r.skip(1);
            if (flags & 0x02) {  // position among the parent's children
                PropValue pos;
                if (!r.value(&pos, depth))
                    return false;
            }
        }
        QByteArray cls, name;
        // Class name, then object name, then the property list up to its zero byte.
        if (!r.shortString(&cls) || !r.shortString(&name) || !r.props(&o->props, depth))
            return false;
        o->className = QString::fromLatin1(cls);
        o->name = QString::fromLatin1(name);
        quint8 next;
        // Child objects follow until a zero byte, which is consumed unless the data has already
        // ended.
        while (r.peek(&next) && next != 0) {
            DfmObject child;
            if (!object(&child, depth + 1))
                return false;
            o->children.append(child);
        }
        if (!r.atEnd())
            r.skip(1);
        return true;
    };
    *out = DfmObject();
    if (!object(out, 0)) {
        if (error)
            *error = r.error();
        return false;
    }
    return true;
}

bool decodePropData(QStringView hex, PropList* out, QString* error)
{
    QByteArray bytes;
    QString why;
    // A hex error gets the generic message because decodeHex records no text. A stream error
    // passes StreamReader's message through.
    if (!decodeHex(hex, &bytes) || !decodePropStream(bytes, out, &why)) {
        if (error)
            *error = why.isEmpty() ? QCoreApplication::translate("tlp::report::Template", "PropData ist keine Hex-Folge")
                                   : why;
        return false;
    }
    return true;
}

// Depth-first: the value's own text if it is a String or Ident, then the strings of all nested
// items. The property lists of a Collection are not searched.
QStringList propStrings(const PropValue& value)
{
    QStringList out;
    if (value.kind == PropValue::String || value.kind == PropValue::Ident)
        out.append(value.text);
    for (const PropValue& item : value.items)
        out += propStrings(item);
    return out;
}

// Finds every name="value" pair, in text order and including duplicates. Names start with a letter
// or underscore and continue with word characters and dots, and a value cannot contain a double
// quote.
QList<QPair<QString, QString>> parseAttributeText(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(([A-Za-z_][\w.]*)\s*=\s*"([^"]*)\")"));
    QList<QPair<QString, QString>> out;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        QString v = m.captured(2);
        // Numeric character references as in the XML form.
        static const QRegularExpression ref(QStringLiteral("&#(\\d{1,7});"));
        // Only decimal &#N; references of up to seven digits are replaced. Other entities stay as
        // written, and code points of 0 or above 0x10FFFF are dropped.
        if (v.contains(u'&')) {
            QString decoded;
            qsizetype last = 0;
            auto rit = ref.globalMatch(v);
            while (rit.hasNext()) {
                const auto rm = rit.next();
                decoded += v.mid(last, rm.capturedStart() - last);
                const uint cp = rm.captured(1).toUInt();
                if (cp > 0 && cp <= 0x10FFFF)
                    decoded += QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
                last = rm.capturedEnd();
            }
            decoded += v.mid(last);
            v = decoded;
        }
        out.append({m.captured(1), v});
    }
    return out;
}

// Returns the first binary property named PNG as it is, or decodes the first non-empty binary Data
// property. The result is empty on any decoding failure or when no such property exists.
QByteArray pictureFromPropData(QStringView hex)
{
    QByteArray bin;
    if (!decodeHex(hex, &bin))
        return {};
    PropList props;
    if (!decodePropStream(bin, &props, nullptr))
        return {};
    for (const auto& [name, value] : props) {
        if (value.kind != PropValue::Binary)
            continue;
        const QByteArray& p = value.bytes;
        if (name == u"PNG")
            return p;
        if (name != u"Data" || p.isEmpty())
            continue;
        // Data starts with a length byte and a class name of that length. A length that runs past
        // the data gives an empty result.
        const int n = quint8(p[0]);
        if (1 + n > p.size())
            return {};
        const QByteArray cls = p.mid(1, n);
        QByteArray rest = p.mid(1 + n);
        if (cls == "TJPEGImage" || cls == "TBitmap") {
            if (rest.size() < 4)
                return {};
            // TJPEGImage and TBitmap prefix the image with a four-byte little-endian size, which
            // is cut to the bytes present. With 10 bytes after the class name and a size of 100,
            // the 6 bytes after the size are returned.
            const quint32 size = qFromLittleEndian<quint32>(rest.constData());
            return rest.mid(4, qsizetype(qMin<quint32>(size, quint32(rest.size() - 4))));
        }
        return rest;  // PNG classes and others: the file directly
    }
    return {};
}

} // namespace tlp::report
