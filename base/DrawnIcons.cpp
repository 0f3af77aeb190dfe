/*
 * Renders icons from painting code instead of image files. drawnIcon runs a painting callback once
 * for each of four pixmap sizes, scaling a 24-unit grid to each size, and paintSymbol draws one
 * IconSymbol shape in the four colours of an IconInk on whatever painter it is given. magnifier,
 * textLines and circled are pieces shared by several symbols.
 */
#include "base/DrawnIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tlp {

QIcon drawnIcon(const std::function<void(QPainter&)>& paint)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // At 16 pixels the scale is 16/24, about 0.67, and at 48 pixels it is 2, so the callback
        // always draws in units from 0 to 24.
        p.scale(size / 24.0, size / 24.0);
        paint(p);
        // The painter has to finish before the pixmap is handed to the icon. QIcon then picks the
        // closest of the four sizes when a size is requested.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

namespace {

void magnifier(QPainter& p, const IconInk& ink, QPointF centre, qreal radius)
{
    p.setPen(roundPen(ink.line, 2.0));
    p.setBrush(ink.paper);
    p.drawEllipse(centre, radius, radius);
    // Moving 0.72 of the radius along each axis puts the handle's start about 1.02 radii from the
    // centre, just outside the rim. For Search (centre 10, radius 6.5) the handle runs from about
    // (14.7, 14.7) to (19.9, 19.9).
    const QPointF handle = centre + QPointF(radius * 0.72, radius * 0.72);
    p.setPen(roundPen(ink.line, 3.0));
    p.drawLine(handle, handle + QPointF(radius * 0.8, radius * 0.8));
}

void textLines(QPainter& p, const IconInk& ink, qreal left, qreal right, std::initializer_list<qreal> ys)
{
    p.setPen(roundPen(ink.line, 1.2));
    for (qreal y : ys)
        p.drawLine(QPointF(left, y), QPointF(right, y));
}

// A filled disc without an outline covering the grid from 2 to 22, drawn as the background of
// Close and Help.
void circled(QPainter& p, const IconInk& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink.fill);
    p.drawEllipse(QRectF(2, 2, 20, 20));
}

} // namespace

void paintSymbol(QPainter& p, IconSymbol symbol, const IconInk& ink)
{
    // save and restore keep the pen, brush, font and the transforms used by Designer and Settings
    // from leaking into the caller's painter.
    p.save();
    p.setPen(roundPen(ink.line, 1.6));
    p.setBrush(Qt::NoBrush);
    switch (symbol) {
    case IconSymbol::Print:
        // The parts are drawn back to front: the body covers the lower part of the incoming paper,
        // and the outgoing paper covers the body.
        p.setBrush(ink.paper);
        p.drawRect(QRectF(6.5, 2.5, 11, 7)); // paper in
        p.setBrush(ink.fill);
        p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2); // body
        p.setBrush(ink.paper);
        p.drawRect(QRectF(6.5, 14.5, 11, 7)); // paper out
        p.setPen(roundPen(ink.accent, 1.4));
        p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
        p.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
        p.setPen(Qt::NoPen);
        p.setBrush(ink.accent);
        p.drawEllipse(QPointF(18.5, 11.5), 1.2, 1.2);
        break;
    case IconSymbol::Preview: {
        p.setBrush(ink.paper);
        QPainterPath page;
        page.moveTo(3.5, 2.5);
        page.lineTo(13.5, 2.5);
        page.lineTo(17.5, 6.5);
        page.lineTo(17.5, 20.5);
        page.lineTo(3.5, 20.5);
        page.closeSubpath();
        p.drawPath(page);
        textLines(p, ink, 6, 13, {7.5, 10.0, 12.5});
        magnifier(p, ink, QPointF(14.5, 14.5), 4.2);
        break;
    }
    case IconSymbol::Search:
        magnifier(p, ink, QPointF(10, 10), 6.5);
        break;
    case IconSymbol::Designer: {
        p.setBrush(ink.paper);
        p.drawRect(QRectF(2.5, 4.5, 14, 17));
        textLines(p, ink, 5, 11, {9.0, 12.0, 15.0});
        // pencil
        p.translate(16, 11);
        p.rotate(45);
        p.setPen(roundPen(ink.line, 1.2));
        p.setBrush(ink.accent);
        p.drawRect(QRectF(-2, -9, 4, 13));
        p.setBrush(ink.paper);
        QPainterPath tip;
        tip.moveTo(-2, 4);
        tip.lineTo(2, 4);
        tip.lineTo(0, 8);
        tip.closeSubpath();
        p.drawPath(tip);
        break;
    }
    case IconSymbol::Refresh: {
        p.setPen(roundPen(ink.line, 2.0));
        // Angles are given in sixteenths of a degree: the arc starts at 40° and runs 270°
        // counter-clockwise, leaving a 90° gap on the right. The open arrow head sits at the upper
        // right, where the arc starts.
        p.drawArc(QRectF(5, 5, 14, 14), 40 * 16, 270 * 16);
        QPainterPath head;
        head.moveTo(19.5, 4.5);
        head.lineTo(19.5, 10);
        head.lineTo(14, 10);
        p.drawPath(head);
        break;
    }
    case IconSymbol::Copy:
        p.setBrush(ink.paper);
        p.drawRoundedRect(QRectF(4, 3.5, 11, 14), 1.2, 1.2);
        p.drawRoundedRect(QRectF(9, 7.5, 11, 13), 1.2, 1.2);
        textLines(p, ink, 11.5, 17.5, {11.5, 14.0, 16.5});
        break;
    case IconSymbol::Ok:
        p.setPen(roundPen(ink.line, 2.6));
        p.drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19.5, 6.5)}));
        break;
    case IconSymbol::Close:
        circled(p, ink);
        // Close draws the disc and then falls through to Cancel's cross, so both symbols share the
        // same cross.
        Q_FALLTHROUGH();
    case IconSymbol::Cancel:
        p.setPen(roundPen(ink.line, 2.4));
        p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
        break;
    case IconSymbol::Settings:
        p.setBrush(ink.fill);
        // Each tooth is rotated inside its own save/restore, so the 45° steps do not add up. The
        // teeth reach from 10.5 to 6.5 units from the centre, and the body of radius 7 covers
        // their inner ends.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45);
            p.drawRect(QRectF(-1.8, -10.5, 3.6, 4));
            p.restore();
        }
        p.drawEllipse(QPointF(12, 12), 7, 7);
        p.setBrush(ink.paper);
        p.drawEllipse(QPointF(12, 12), 2.8, 2.8);
        break;
    case IconSymbol::Folder: {
        p.setBrush(ink.fill);
        QPainterPath folder;
        folder.moveTo(3.5, 6);
        folder.lineTo(9, 6);
        folder.lineTo(11, 8);
        folder.lineTo(20.5, 8);
        folder.lineTo(20.5, 18.5);
        folder.lineTo(3.5, 18.5);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case IconSymbol::Back:
        p.setPen(roundPen(ink.line, 2.4));
        p.drawPolyline(QPolygonF({QPointF(11, 6), QPointF(5, 12), QPointF(11, 18)}));
        p.drawLine(QPointF(5.5, 12), QPointF(19, 12));
        break;
    case IconSymbol::Help: {
        circled(p, ink);
        QFont f(QStringLiteral("DejaVu Sans"));
        // The pixel size is in grid units and scales with the pixmap, like every other coordinate
        // here.
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink.line);
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    p.restore();
}

} // namespace tlp
