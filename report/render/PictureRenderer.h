#pragma once
// Pictures: embedded in the template, from a data field or from a file.

#include "report/Prepared.h"
#include "report/render/RenderCache.h"

class QPainter;

namespace tlp::report::render {

// The image file inside a Picture.PropData value (hex of a property stream
// whose "Data" holds a graphic class name and that class's data). Returns
// empty bytes when the value holds no picture.
QByteArray picturePropDataBytes(const QString& hex);

// Image bytes of a data field: a plain image file, or a graphic stream with
// a class name in front.
QImage decodePictureBytes(const QByteArray& bytes);

void drawPicture(QPainter& painter, const PreparedItem& item, RenderCache& cache);

} // namespace tlp::report::render
