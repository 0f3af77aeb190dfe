#pragma once
// Turns what a ZPL label printer receives back into pictures: the graphics a
// job downloads (~DG) or draws in place (^GF), in ASCII hex with ZPL's
// compression, each as a one-bit image (black = a printed dot).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace tlp::testing {

// Every graphic of the job in the order it comes; empty with *error when a
// graphic cannot be read.
QList<QImage> zplGraphics(const QByteArray& job, QString* error);

// One graphic's data in ZPL's compressed ASCII hex: hex nibbles, repeat
// counts before a nibble (G..Y = 1..19, g..z = 20..400, added up), ','
// ends the row with white, '!' with black, ':' repeats the row before.
QImage decodeZplHex(const QByteArray& data, int bytesPerRow, int rows, QString* error);

} // namespace tlp::testing
