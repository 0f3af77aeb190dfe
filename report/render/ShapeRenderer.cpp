/*
 * Draws line, shape and gradient items in millimetre coordinates. Lines and shapes build their pen
 * from the item's frame attributes and pass it through the device grid, so that colour and width
 * suit the output; lines can end in filled arrow heads. Shapes take their outline from the Shape
 * attribute and fill with the item's fill colour. Gradients fill the rectangle with a brush chosen
 * by Style and then draw the frame on top.
 */
#include "report/render/ShapeRenderer.h"

#include "report/render/Style.h"
#include "report/render/TextRenderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tlp::report::render {

namespace {

// The line colour comes from Frame.Color when the object or its overrides set one. Otherwise the
// Color attribute is used when it parses, and if it does not, the frame default stays. Square caps
// extend each end by half the width, so the endpoints are fully covered.
QPen linePen(const PreparedItem& item, const QPainter& painter, const DeviceGrid& grid)
{
    FrameSpec frame = frameSpec(item);
    if (!item.object || (!item.object->has(u"Frame.Color") && !item.overrides.contains(QStringLiteral("Frame.Color")))) {
        const QColor c = parseColor(item.attr(u"Color"), usesArgbColors(item.object));
        if (c.isValid())
            frame.color = c;
    }
    frame.color = grid.ink(frame.color);
    frame.widthMm = snapLineWidth(painter, grid, frame.widthMm);
    QPen pen = framePen(frame);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

// Draws a triangle whose point is at tip and whose base lies lengthMm back toward from, widthMm
// across. Example: tip (0,0), from (10,0), length 2 and width 1 give the corners (0,0), (2,0.5)
// and (2,-0.5). Nothing is drawn when the two points coincide.
void arrowHead(QPainter& painter, QPointF tip, QPointF from, double lengthMm, double widthMm)
{
    const QLineF dir(tip, from);
    if (dir.length() <= 0)
        return;
    const QPointF unit = (from - tip) / dir.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip + unit * lengthMm;
    QPolygonF head{tip, base + normal * widthMm / 2, base - normal * widthMm / 2};
    painter.drawPolygon(head);
}

} // namespace

void drawLine(QPainter& painter, const PreparedItem& item, const DeviceGrid& grid)
{
    const QRectF r = item.rect;
    QPointF a = r.topLeft();
    QPointF b = r.bottomRight();
    // A diagonal line runs from corner to corner. Otherwise the 1e-6 tolerance catches sizes that
    // are zero up to rounding and pins the second point to the first point's x or y.
    if (!item.boolean(u"Diagonal", false)) {
        // Straight lines follow their frame edge: vertical lines are zero wide,
        // horizontal ones zero high.
        if (std::abs(r.width()) < 1e-6)
            b = QPointF(a.x(), r.bottom());
        else if (std::abs(r.height()) < 1e-6)
            b = QPointF(r.right(), a.y());
    }
    painter.save();
    const QPen pen = linePen(item, painter, grid);
    painter.setPen(pen);
    painter.drawLine(a, b);
    const bool arrowStart = item.boolean(u"ArrowStart", false);
    const bool arrowEnd = item.boolean(u"ArrowEnd", false);
    if (arrowStart || arrowEnd) {
        // Arrow sizes are stored in template pixels. Because the width is doubled and arrowHead
        // halves it, ArrowWidth ends up as the distance from the shaft to each base corner: the
        // default of 5 px gives about 1.32 mm per side.
        const double len = item.number(u"ArrowLength", 20) * kMmPerPx;
        const double wid = item.number(u"ArrowWidth", 5) * kMmPerPx * 2;
        painter.setBrush(pen.color());
        // The head is filled in the line colour with a zero-width outline, so the pen width does
        // not blunt the point.
        QPen thin = pen;
        thin.setWidthF(0);
        painter.setPen(thin);
        if (arrowStart)
            arrowHead(painter, a, b, len, wid);
        if (arrowEnd)
            arrowHead(painter, b, a, len, wid);
    }
    painter.restore();
}

void drawShape(QPainter& painter, const PreparedItem& item, const DeviceGrid& grid)
{
    const QRectF r = item.rect.normalized();
    const QString shape = item.attr(u"Shape", QStringLiteral("skRectangle"));
    FrameSpec frame = frameSpec(item);
    const QColor fill = fillColor(item);
    painter.save();
    frame.color = grid.ink(frame.color);
    frame.widthMm = snapLineWidth(painter, grid, frame.widthMm);
    QPen pen = framePen(frame);
    pen.setStyle(frame.style);
    painter.setPen(pen);
    painter.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
    if (shape == u"skRoundRectangle") {
        const double curve = item.number(u"Curve", 2);
        // The radius is Curve doubled and converted to mm, capped at half the shorter side.
        // Example: Curve 2 gives 4 px, about 1.06 mm.
        const double radius = qMin(qMin(r.width(), r.height()) / 2, curve * 2 * kMmPerPx);
        painter.drawRoundedRect(r, radius, radius);
    } else if (shape == u"skEllipse") {
        painter.drawEllipse(r);
    } else if (shape == u"skTriangle") {
        painter.drawPolygon(QPolygonF{QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()});
    } else if (shape == u"skDiamond") {
        painter.drawPolygon(QPolygonF{QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                      QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())});
    } else if (shape == u"skDiagonal1") {
        painter.drawLine(r.bottomLeft(), r.topRight());
    } else if (shape == u"skDiagonal2") {
        painter.drawLine(r.topLeft(), r.bottomRight());
    } else {
        // skRectangle and any unknown Shape value draw a plain rectangle.
        painter.drawRect(r);
    }
    painter.restore();
}

void drawGradient(QPainter& painter, const PreparedItem& item)
{
    const QRectF r = item.rect.normalized();
    const bool argb = usesArgbColors(item.object);
    // Each end falls back to white or gray when the stored or default text yields no valid colour.
    QColor begin = parseColor(item.attr(u"BeginColor", QStringLiteral("16777215")), argb);
    QColor end = parseColor(item.attr(u"EndColor", QStringLiteral("8421504")), argb);
    if (!begin.isValid())
        begin = Qt::white;
    if (!end.isValid())
        end = Qt::gray;
    const QString style = item.attr(u"Style", QStringLiteral("gsHorizontal"));
    QBrush brush;
    if (style == u"gsVertical") {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, begin);
        g.setColorAt(1, end);
        brush = QBrush(g);
    } else if (style == u"gsVertCenter") {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, begin);
        g.setColorAt(0.5, end);
        g.setColorAt(1, begin);
        brush = QBrush(g);
    } else if (style == u"gsHorizCenter") {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, begin);
        g.setColorAt(0.5, end);
        g.setColorAt(1, begin);
        brush = QBrush(g);
    } else if (style == u"gsElliptic" || style == u"gsRectangle") {
        // Both radial styles use one circle reaching half the longer side, with EndColor at the
        // centre and BeginColor at the edge. The corners beyond the circle take BeginColor through
        // the default pad spread.
        QRadialGradient g(r.center(), qMax(r.width(), r.height()) / 2);
        g.setColorAt(0, end);
        g.setColorAt(1, begin);
        brush = QBrush(g);
    } else {
        // gsHorizontal and any unknown style run from left to right.
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, begin);
        g.setColorAt(1, end);
        brush = QBrush(g);
    }
    painter.fillRect(r, brush);
    drawFrame(painter, r, frameSpec(item));
}

} // namespace tlp::report::render
