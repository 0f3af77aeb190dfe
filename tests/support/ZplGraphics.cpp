/*
 * Turns ZPL graphics in a printer job back into one-bit images. zplGraphics finds each ~DG or ^GFA
 * header, reads the total byte count and the bytes per row from it, and hands the job from the end
 * of that header to decodeZplHex. decodeZplHex fills one row buffer nibble by nibble, applying
 * summed repeat counts, row-ending fill characters and repetition of the previous row, and copies
 * each full row into the image. The first bad header or short graphic makes the whole result
 * empty, with the reason in *error.
 */
#include "ZplGraphics.h"

#include <QRegularExpression>
#include <cstring>

namespace tlp::testing {

namespace {

// -1 marks a character that is not a hex digit, which sends decodeZplHex to its other cases.
int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// 0 means no repeat letter, so the caller can use the result as a test: 'G' is 1, 'Y' 19, 'g' 20,
// 'z' 400.
int repeatCount(char c)
{
    if (c >= 'G' && c <= 'Y')
        return c - 'G' + 1;
    if (c >= 'g' && c <= 'z')
        return (c - 'g' + 1) * 20;
    return 0;
}

} // namespace

QImage decodeZplHex(const QByteArray& data, int bytesPerRow, int rows, QString* error)
{
    // Rejects sizes that are zero, negative or above 64 MiB before the image is allocated.
    if (bytesPerRow <= 0 || rows <= 0 || qint64(bytesPerRow) * rows > 64 * 1024 * 1024) {
        *error = QStringLiteral("implausible graphic size %1 x %2").arg(bytesPerRow).arg(rows);
        return {};
    }
    // Color index 1 is black, so a set bit is a printed dot.
    QImage image(bytesPerRow * 8, rows, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    const int nibblesPerRow = bytesPerRow * 2;
    // previous holds the last finished row for ':'; before the first row it is all zeros, that is
    // white.
    QByteArray row(bytesPerRow, 0), previous(bytesPerRow, 0);
    int at = 0;   // nibble position in the row
    int y = 0;
    int count = 0;
    // An even position writes the high half and clears the low half; an odd position ORs in the
    // low half.
    auto put = [&](int value) {
        const int byte = at / 2;
        if (at % 2 == 0)
            row[byte] = char((value & 15) << 4);
        else
            row[byte] = char(row[byte] | (value & 15));
        ++at;
    };
    auto finishRow = [&] {
        std::memcpy(image.scanLine(y), row.constData(), size_t(bytesPerRow));
        previous = row;
        row.fill(0);
        at = 0;
        ++y;
    };
    for (char c : data) {
        if (y >= rows)
            break;
        // Repeat letters add up: "gHF" is 20 + 2, so 22 nibbles of F.
        if (const int n = repeatCount(c)) {
            count += n;
            continue;
        }
        const int value = nibble(c);
        if (value >= 0) {
            // Without a count a nibble is written once; a run that reaches the row's end carries
            // on into the next row.
            for (int i = 0; i < qMax(1, count) && y < rows; ++i) {
                put(value);
                if (at == nibblesPerRow)
                    finishRow();
            }
            count = 0;
        } else if (c == ',' || c == '!') {
            // With 2 bytes a row and only "A" written so far, ',' pads three 0 nibbles and '!'
            // three F nibbles.
            while (at < nibblesPerRow)
                put(c == '!' ? 15 : 0);
            finishRow();
            count = 0;
        } else if (c == ':') {
            row = previous;
            at = nibblesPerRow;
            finishRow();
            count = 0;
        } else if (c == '\r' || c == '\n' || c == ' ') {
            continue;
        } else {
            break;   // the graphic's data end here
        }
    }
    // Data that runs out, or stops at an unknown character, before the last row is an error.
    if (y < rows) {
        *error = QStringLiteral("graphic ends after %1 of %2 rows").arg(y).arg(rows);
        return {};
    }
    return image;
}

QList<QImage> zplGraphics(const QByteArray& job, QString* error)
{
    // ~DGname,total,perRow,data   and   ^GFA,binaryBytes,total,perRow,data
    static const QRegularExpression header(
        QStringLiteral("~DG[^,]*,(\\d+),(\\d+),|\\^GFA,\\d+,(\\d+),(\\d+),"));
    // Latin-1 keeps one character per byte, so capturedEnd is also the byte offset into job.
    const QString text = QString::fromLatin1(job);
    QList<QImage> out;
    auto it = header.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // Group 1 is only filled by the ~DG alternative; ^GFA fills groups 3 and 4.
        const bool download = !m.captured(1).isEmpty();
        const int total = (download ? m.captured(1) : m.captured(3)).toInt();
        const int perRow = (download ? m.captured(2) : m.captured(4)).toInt();
        // The total must split into whole rows: 800 bytes at 10 per row gives 80 rows.
        if (perRow <= 0 || total % perRow != 0) {
            *error = QStringLiteral("bad graphic header: %1").arg(m.captured(0));
            return {};
        }
        // Everything after the header is passed; decoding stops once all rows are done or at the
        // first character it does not know.
        const QImage image = decodeZplHex(job.mid(m.capturedEnd()), perRow, total / perRow, error);
        if (image.isNull())
            return {};
        out.append(image);
    }
    if (out.isEmpty())
        *error = QStringLiteral("no graphic in the job");
    return out;
}

} // namespace tlp::testing
