/*
 * Turns an image into a ZPL ^GFA graphic field. The image is reduced to one bit per dot, with a
 * set bit meaning a black dot, and each row's bytes become hex nibbles. zplCompressRow then
 * shortens each row with repeat counts, ',' or '!' fillers at the end, and ':' for a repeated row.
 * hasDots uses the same conversion to tell whether a field would print anything.
 */
#include "report/output/ZplGraphic.h"

#include <cstring>

namespace tlp::report {

namespace {

QImage monoBlackIsOne(const QImage& image)
{
    QImage mono = image.format() == QImage::Format_Mono
                      ? image
                      : image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
    // A palette whose index 1 is the lighter colour would make set bits mean white. Inverting the
    // pixels and swapping the palette keeps the picture but makes a set bit a black dot, which the
    // hex rows below rely on.
    if (mono.colorCount() == 2 && qGray(mono.color(1)) > qGray(mono.color(0))) {
        mono.invertPixels();
        mono.setColor(0, qRgb(255, 255, 255));
        mono.setColor(1, qRgb(0, 0, 0));
    }
    return mono;
}

void putRepeat(QByteArray& out, char c, int count)
{
    // Counts before a character add up: z = 400, g..y = 20..380, G..Y = 1..19.
    if (count > 1) {
        for (; count >= 400; count -= 400)
            out += 'z';
        if (count >= 20) {
            out += char('f' + count / 20);
            count %= 20;
        }
        if (count > 0)
            out += char('F' + count);
    }
    out += c;
}

} // namespace

QByteArray zplCompressRow(const QByteArray& row, const QByteArray& previous)
{
    // The row is only compared against a real previous row, so the first row is never written as
    // ':'.
    if (!previous.isEmpty() && row == previous)
        return QByteArrayLiteral(":");
    static const char hex[] = "0123456789ABCDEF";
    QByteArray nibbles;
    nibbles.reserve(row.size() * 2);
    for (char b : row) {
        nibbles += hex[(quint8(b) >> 4) & 15];
        nibbles += hex[quint8(b) & 15];
    }
    // Trailing white or black ends the row with ',' or '!'.
    int end = int(nibbles.size());
    char filler = 0;
    // Example: the bytes F0 00 give the nibbles F000. The trailing zeros are dropped, so the row
    // is written as F followed by ','. An all-white row becomes just ','.
    if (end > 0 && (nibbles.at(end - 1) == '0' || nibbles.at(end - 1) == 'F')) {
        filler = nibbles.at(end - 1);
        while (end > 0 && nibbles.at(end - 1) == filler)
            --end;
    }
    QByteArray out;
    for (int i = 0; i < end;) {
        int j = i;
        while (j < end && nibbles.at(j) == nibbles.at(i))
            ++j;
        putRepeat(out, nibbles.at(i), j - i);
        i = j;
    }
    if (filler)
        out += filler == '0' ? ',' : '!';
    return out;
}

bool hasDots(const QImage& image)
{
    const QImage dots = monoBlackIsOne(image);
    const int full = dots.width() / 8;
    const int rest = dots.width() % 8;
    // Format_Mono keeps the leftmost dot in the top bit. For a width of 10 the last byte is masked
    // with 0xC0, so its six padding bits are not taken for dots.
    const uchar restMask = uchar(0xFF << (8 - rest));
    for (int y = 0; y < dots.height(); ++y) {
        const uchar* line = dots.constScanLine(y);
        for (int x = 0; x < full; ++x)
            if (line[x])
                return true;
        if (rest && (line[full] & restMask))
            return true;
    }
    return false;
}

QByteArray zplGraphicField(const QImage& image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    const QImage dots = monoBlackIsOne(image);
    const int bytesPerRow = (dots.width() + 7) / 8;
    const int rest = dots.width() % 8;
    QByteArray data;
    QByteArray previous;
    for (int y = 0; y < dots.height(); ++y) {
        QByteArray row(reinterpret_cast<const char*>(dots.constScanLine(y)), bytesPerRow);
        if (rest)   // the padding bits of the last byte stay white
            row[bytesPerRow - 1] = char(quint8(row[bytesPerRow - 1]) & quint8(0xFF << (8 - rest)));
        data += zplCompressRow(row, previous);
        // previous holds the masked row, so two rows that differ only in their padding bits still
        // compress to ':'.
        previous = row;
    }
    // ZPL's ^GFA takes the binary byte count, the field byte count and the bytes per row. For
    // width 10 and height 5 this gives 10,10,2.
    const int total = bytesPerRow * dots.height();
    return QByteArrayLiteral("^GFA,") + QByteArray::number(total) + ',' + QByteArray::number(total) + ','
           + QByteArray::number(bytesPerRow) + ',' + data;
}

} // namespace tlp::report
