/*
 * Draws rich-text items: first the fill, then the RTF laid out by Qt's text engine inside the
 * item's rectangle, then the frame. richSource takes the RTF from the item's prepared text, or
 * else from the hex-encoded PropData attribute of its template object. richPlainText flattens RTF
 * to plain lines. drawRich lays the document out in template pixels on a 96 dpi image and then
 * scales the painter by kMmPerPx, so the drawing lands in millimetres.
 */
#include "report/render/RichRenderer.h"

#include "report/render/PictureRenderer.h"
#include "report/render/Style.h"
#include "report/render/TextRenderer.h"

#include "base/rtf/RtfDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace tlp::report::render {

QString richSource(const PreparedItem& item)
{
    if (!item.text.isEmpty())
        return item.text;
    if (!item.object || !item.object->has(u"PropData"))
        return {};
    const QByteArray raw = QByteArray::fromHex(item.object->attr(u"PropData").toLatin1());
    // PropData holds hex bytes. The RTF runs from the first "{\rtf" to the last closing brace, or
    // to the end of the bytes when no brace comes after the start.
    const int at = int(raw.indexOf("{\\rtf"));
    if (at < 0)
        return {};
    int end = int(raw.lastIndexOf('}'));
    if (end < at)
        end = int(raw.size()) - 1;
    return QString::fromLatin1(raw.mid(at, end - at + 1));
}

QString richPlainText(const QString& rtf)
{
    QString text = rtf::rtfToPlainText(rtf);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void drawRich(QPainter& painter, const PreparedItem& item, RenderCache& cache)
{
    const QRectF r = item.rect;
    drawFill(painter, r, fillColor(item));
    const QString source = richSource(item);
    if (!source.isEmpty()) {
        // The document is laid out in pixels of a 96 dpi device, as the
        // object's geometry is.
        static thread_local QImage device = [] {
            QImage img(1, 1, QImage::Format_RGB32);
            img.setDotsPerMeterX(qRound(96 / 0.0254));
            img.setDotsPerMeterY(qRound(96 / 0.0254));
            return img;
        }();
        QTextDocument doc;
        // Without this device the layout would use the screen's resolution, and text widths would
        // no longer match the object's pixel geometry.
        doc.documentLayout()->setPaintDevice(&device);
        const FontSpec font = fontSpec(item);
        QFont base(font.family);
        // Example: an em of 3.175 mm is 12 px at 96 dpi. Sizes that round below one pixel become
        // 1.
        base.setPixelSize(qMax(1, qRound(font.emMm / kMmPerPx)));
        doc.setDefaultFont(base);
        doc.setDocumentMargin(0);
        rtf::readRtf(source).fillTextDocument(&doc);
        const double gapX = item.number(u"GapX", 2);
        const double gapY = item.number(u"GapY", 1);
        const double widthPx = r.width() / kMmPerPx - 2 * gapX;
        doc.setTextWidth(qMax(1.0, widthPx));
        painter.save();
        // The transforms run in this order so that document pixel (0,0) lands at the rectangle's
        // top-left plus the gaps. The clip keeps overflowing text inside the item.
        painter.setClipRect(r, Qt::IntersectClip);
        painter.translate(r.topLeft());
        painter.scale(kMmPerPx, kMmPerPx);
        painter.translate(gapX, gapY);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, font.color);
        doc.documentLayout()->draw(&painter, ctx);
        painter.restore();
    }
    drawFrame(painter, r, frameSpec(item), cache.device());
}

} // namespace tlp::report::render
