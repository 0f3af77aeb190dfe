#pragma once
// Dots as a ZPL graphic field: ^GFA with the rows in ASCII hex, compressed
// the way ZPL printers read it (repeat counts, ',' and '!' for a row that
// ends white or black, ':' for a row like the one before).

#include <QByteArray>
#include <QImage>

namespace tlp::report {

// ^GFA,... for a one-bit image (QImage::Format_Mono, index 1 = a black dot;
// other formats are cut at 50% grey). Empty for an empty image.
QByteArray zplGraphicField(const QImage& dots);

// The compressed hex of one row of bytes; `previous` is the row before
// (empty for the first).
QByteArray zplCompressRow(const QByteArray& row, const QByteArray& previous);

// False when the image has no black dot.
bool hasDots(const QImage& dots);

} // namespace tlp::report
