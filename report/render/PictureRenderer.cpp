/*
 * Loads a picture item's image from one of three sources: blob bytes, a linked file, or the hex
 * PropData of the template object. The first source present is the only one tried. Every result,
 * including a failed decode, is cached under the blob bytes, a "file:"-prefixed path or the object
 * pointer, so each failure is noted once. The image is then stretched or drawn at natural size.
 */
#include "report/render/PictureRenderer.h"

#include "report/render/Style.h"
#include "report/render/TextRenderer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtEndian>

namespace tlp::report::render {

namespace {

bool looksLikeImage(const QByteArray& b)
{
    // Compares the leading bytes with common image-file signatures.
    return b.startsWith("\x89PNG") || b.startsWith("\xFF\xD8") || b.startsWith("BM") || b.startsWith("GIF8");
}

// A graphic class stream: <length byte><class name>[<uint32 size>]<file>.
QByteArray unwrapGraphic(const QByteArray& val)
{
    if (val.isEmpty())
        return {};
    const int n = quint8(val.at(0));
    // A zero-length name, or a name running past the end, means the bytes are not such a stream.
    if (n == 0 || 1 + n > val.size())
        return {};
    QByteArray rest = val.mid(1 + n);
    // The four-byte size is stripped only when it equals exactly the bytes that follow; otherwise
    // everything after the name is the file.
    if (rest.size() >= 4 && qFromLittleEndian<quint32>(rest.constData()) == quint32(rest.size() - 4))
        rest = rest.mid(4);
    return rest;
}

} // namespace

QByteArray picturePropDataBytes(const QString& hex)
{
    const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
    if (looksLikeImage(raw))
        return raw;
    // Property stream: <length><name> 0x0A <uint32 size> <payload>, ended by 0.
    int i = 0;
    while (i < raw.size()) {
        const int n = quint8(raw.at(i++));
        // The walk stops at a zero length byte, a record type other than 0x0A, or a record running
        // past the end.
        if (n == 0 || i + n + 1 > raw.size())
            break;
        const QByteArray name = raw.mid(i, n);
        i += n;
        const int type = quint8(raw.at(i++));
        if (type != 0x0A || i + 4 > raw.size())
            break;
        const quint32 size = qFromLittleEndian<quint32>(raw.constData() + i);
        i += 4;
        if (size > quint32(raw.size() - i))
            break;
        const QByteArray val = raw.mid(i, int(size));
        i += int(size);
        // A "Data" record is unwrapped and returned. Another record is returned only if it already
        // looks like an image; otherwise the walk goes on.
        if (name == "Data")
            return unwrapGraphic(val);
        if (looksLikeImage(val))
            return val;
    }
    return {};
}

QImage decodePictureBytes(const QByteArray& bytes)
{
    QImage img;
    if (img.loadFromData(bytes))
        return img;
    // If the bytes do not load as they are, they are tried again with a graphic class name
    // stripped from the front.
    const QByteArray inner = unwrapGraphic(bytes);
    if (!inner.isEmpty() && img.loadFromData(inner))
        return img;
    return {};
}

void drawPicture(QPainter& painter, const PreparedItem& item, RenderCache& cache)
{
    const QRectF r = item.rect.normalized();
    QImage image;
    if (!item.blob.isEmpty()) {
        if (!cache.blobPicture(item.blob, &image)) {
            image = decodePictureBytes(item.blob);
            cache.storeBlobPicture(item.blob, image);
            if (image.isNull())
                cache.note(QCoreApplication::translate("tlp::report::Render",
                                                       "Bild in %1 konnte nicht gelesen werden.")
                               .arg(item.attr(u"Name")));
        }
    } else if (const QString link = item.attr(u"FileLink"); !link.isEmpty()) {
        // The prefix keeps file keys apart from the blob keys in the same cache.
        const QByteArray key = "file:" + link.toUtf8();
        if (!cache.blobPicture(key, &image)) {
            image = QImage(link);
            cache.storeBlobPicture(key, image);
            if (image.isNull())
                cache.note(QCoreApplication::translate("tlp::report::Render",
                                                       "Bilddatei %1 konnte nicht gelesen werden.")
                               .arg(link));
        }
    } else if (item.object && item.object->has(u"Picture.PropData")) {
        if (!cache.picture(item.object, &image)) {
            image = decodePictureBytes(picturePropDataBytes(item.object->attr(u"Picture.PropData")));
            cache.storePicture(item.object, image);
            if (image.isNull())
                cache.note(QCoreApplication::translate("tlp::report::Render",
                                                       "Bild in %1 konnte nicht gelesen werden.")
                               .arg(item.attr(u"Name")));
        }
    }
    drawFill(painter, r, fillColor(item));
    if (!image.isNull() && r.width() > 0 && r.height() > 0) {
        const bool stretched = item.boolean(u"Stretched", true);
        const bool keepAspect = item.boolean(u"KeepAspectRatio", true);
        const bool center = item.boolean(u"Center", false);
        QSizeF size;
        if (stretched) {
            size = r.size();
            if (keepAspect) {
                size = QSizeF(image.width(), image.height());
                // With the aspect ratio kept, the image size is scaled to fit inside the
                // rectangle.
                size.scale(r.size(), Qt::KeepAspectRatio);
            }
        } else {
            // Without stored resolution 96 dpi is assumed. Example: 960 pixels at 96/0.0254 dots
            // per metre gives 960/3779.5*1000 = 254 mm.
            const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
            const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96 / 0.0254;
            size = QSizeF(image.width() / dpmX * 1000, image.height() / dpmY * 1000);
        }
        QPointF topLeft = r.topLeft();
        if (center)
            topLeft = r.center() - QPointF(size.width() / 2, size.height() / 2);
        painter.save();
        // Only a picture at natural size can overflow the rectangle, so only then is it clipped.
        if (!stretched)
            painter.setClipRect(r, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(topLeft, size), image);
        painter.restore();
    }
    drawFrame(painter, r, frameSpec(item), cache.device());
}

} // namespace tlp::report::render
