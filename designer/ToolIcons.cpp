#include "designer/ToolIcons.h"

#include "base/DrawnIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace tlp::designer {

namespace {

// Draws alternating dark and light stripes from a fixed width pattern of 18 px in total, starting
// with a dark stripe and stopping once the stripes pass the rectangle's right edge.
void bars(QPainter& p, const QRectF& r)
{
    const int pattern[] = {2, 1, 1, 2, 1, 3, 1, 1, 2, 1, 1, 2};
    double x = r.left();
    bool dark = true;
    for (int w : pattern) {
        if (dark)
            p.fillRect(QRectF(x, r.top(), w, r.height()), QColor(30, 30, 30));
        x += w;
        dark = !dark;
        if (x > r.right())
            break;
    }
}

// Fills a 7×7 grid in which each cell is dark or light depending on one bit of a hash of its
// position and the seed. The same seed always gives the same pattern, and different seeds give
// different patterns.
void matrix(QPainter& p, const QRectF& r, int seed)
{
    const int n = 7;
    const double c = r.width() / n;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (((x * 7 + y * 3 + seed) * 2654435761u >> 13) & 1)
                p.fillRect(QRectF(r.left() + x * c, r.top() + y * c, c, c), QColor(30, 30, 30));
}

// Each tool name has its own drawing on a 24×24 grid. A name matched by no branch gets only the
// pen setup and draws nothing.
void paintTool(QPainter& p, const QString& name)
{
    const QColor ink(40, 40, 40), blue(0x2a, 0x6c, 0xc4);
    p.setPen(QPen(ink, 1.5));
    if (name == u"select") {
        QPainterPath arrow;
        arrow.moveTo(7, 3);
        arrow.lineTo(7, 19);
        arrow.lineTo(11, 15);
        arrow.lineTo(14, 21);
        arrow.lineTo(16.5, 20);
        arrow.lineTo(13.5, 14);
        arrow.lineTo(19, 14);
        arrow.closeSubpath();
        p.setBrush(Qt::white);
        p.setPen(roundPen(ink, 1.3));
        p.drawPath(arrow);
    } else if (name == u"memo") {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(17);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("A"));
        p.setPen(QPen(blue, 1));
        p.drawRect(QRectF(2.5, 2.5, 19, 19));
    } else if (name == u"line") {
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(3, 20), QPointF(21, 4));
    } else if (name == u"shape") {
        p.setBrush(QColor(0xc8, 0xdc, 0xf4));
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 3, 3);
    } else if (name == u"picture") {
        p.setBrush(QColor(0xdf, 0xef, 0xff));
        p.drawRect(QRectF(2.5, 4.5, 19, 15));
        QPainterPath m;
        m.moveTo(4, 18);
        m.lineTo(10, 10);
        m.lineTo(14, 15);
        m.lineTo(17, 12);
        m.lineTo(20, 18);
        m.closeSubpath();
        p.setBrush(QColor(0x4f, 0x9a, 0x4f));
        p.setPen(Qt::NoPen);
        p.drawPath(m);
        p.setBrush(QColor(0xf0, 0xc0, 0x30));
        p.drawEllipse(QPointF(16, 8), 2, 2);
    } else if (name == u"barcode") {
        bars(p, QRectF(3, 4, 18, 16));
    } else if (name == u"qr" || name == u"datamatrix" || name == u"aztec") {
        // The name's length is the seed, so "qr", "datamatrix" and "aztec" get different dot
        // patterns.
        matrix(p, QRectF(3, 3, 18, 18), int(name.size()));
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::NoBrush);
        if (name == u"qr") {
            // The qr icon gets three finder squares at the top-left, top-right and bottom-left
            // corners, each cleared to white first so the dots do not show through.
            for (QPointF c : {QPointF(3, 3), QPointF(14, 3), QPointF(3, 14)}) {
                p.fillRect(QRectF(c, QSizeF(7, 7)), Qt::white);
                p.drawRect(QRectF(c + QPointF(0.75, 0.75), QSizeF(5.5, 5.5)));
                p.fillRect(QRectF(c + QPointF(2.5, 2.5), QSizeF(2, 2)), ink);
            }
        } else if (name == u"datamatrix") {
            // The datamatrix icon gets an L-shaped solid border along the left and bottom edges.
            p.fillRect(QRectF(3, 3, 1.8, 18), ink);
            p.fillRect(QRectF(3, 19.2, 18, 1.8), ink);
        } else {
            // The aztec icon gets a square target cleared in the centre.
            p.fillRect(QRectF(8, 8, 8, 8), Qt::white);
            p.drawRect(QRectF(9, 9, 6, 6));
        }
    } else if (name == u"pdf417") {
        // The pdf417 icon combines stripes on both sides with a dot pattern in the middle.
        bars(p, QRectF(2, 5, 6, 14));
        matrix(p, QRectF(8, 5, 10, 10), 3);
        bars(p, QRectF(18, 5, 5, 14));
    } else if (name == u"rich") {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(15);
        f.setItalic(true);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0xb0, 0x30, 0x30));
        p.drawText(QRectF(0, 0, 14, 24), Qt::AlignCenter, QStringLiteral("R"));
        p.setPen(QPen(ink, 1.2));
        for (int y : {8, 12, 16})
            p.drawLine(QPointF(14, y), QPointF(22, y));
    } else if (name == u"band") {
        p.fillRect(QRectF(2, 5, 20, 4), QColor(0xd6, 0xe4, 0xf5).darker(120));
        p.setBrush(QColor(0xd6, 0xe4, 0xf5));
        p.drawRect(QRectF(2.5, 9.5, 19, 10));
    } else if (name.startsWith(u"align-") || name.startsWith(u"same-") || name.startsWith(u"dist-")) {
        p.setBrush(QColor(0xc8, 0xdc, 0xf4));
        p.setPen(QPen(ink, 1));
        if (name == u"align-left" || name == u"align-right" || name == u"align-hcenter") {
            // The blue guide line sits at the edge or centre the two boxes are aligned to: x = 4,
            // 20 or 12.
            const double x = name == u"align-left" ? 4 : name == u"align-right" ? 20 : 12;
            p.drawRect(name == u"align-right"  ? QRectF(8, 5, 12, 5)
                       : name == u"align-left" ? QRectF(4, 5, 12, 5)
                                               : QRectF(6, 5, 12, 5));
            p.drawRect(name == u"align-right"  ? QRectF(12, 14, 8, 5)
                       : name == u"align-left" ? QRectF(4, 14, 8, 5)
                                               : QRectF(8, 14, 8, 5));
            p.setPen(QPen(blue, 1.5));
            p.drawLine(QPointF(x, 2), QPointF(x, 22));
        } else if (name == u"align-top" || name == u"align-bottom" || name == u"align-vcenter") {
            // This is the vertical counterpart: the guide line is at y = 4, 20 or 12.
            const double y = name == u"align-top" ? 4 : name == u"align-bottom" ? 20 : 12;
            p.drawRect(name == u"align-bottom" ? QRectF(5, 8, 5, 12)
                       : name == u"align-top"  ? QRectF(5, 4, 5, 12)
                                               : QRectF(5, 6, 5, 12));
            p.drawRect(name == u"align-bottom" ? QRectF(14, 12, 5, 8)
                       : name == u"align-top"  ? QRectF(14, 4, 5, 8)
                                               : QRectF(14, 8, 5, 8));
            p.setPen(QPen(blue, 1.5));
            p.drawLine(QPointF(2, y), QPointF(22, y));
        } else if (name == u"same-width") {
            p.drawRect(QRectF(4, 4, 16, 6));
            p.drawRect(QRectF(4, 14, 16, 6));
        } else if (name == u"same-height") {
            p.drawRect(QRectF(4, 4, 6, 16));
            p.drawRect(QRectF(14, 4, 6, 16));
        } else if (name == u"dist-h") {
            for (int x : {2, 9, 16})
                p.drawRect(QRectF(x, 7, 5, 10));
        } else {
            // Any other "align-", "same-" or "dist-" name falls through to this branch and draws
            // the vertical distribution icon.
            for (int y : {2, 9, 16})
                p.drawRect(QRectF(7, y, 10, 5));
        }
    } else if (name == u"grid") {
        p.setPen(QPen(ink, 1));
        for (int i = 4; i <= 20; i += 4)
            for (int j = 4; j <= 20; j += 4)
                p.drawPoint(QPointF(i, j));
        p.setPen(QPen(blue, 1.5));
        p.drawRect(QRectF(6.5, 6.5, 9, 9));
    } else if (name == u"zoom-fit") {
        p.setPen(QPen(ink, 1.3));
        p.drawRect(QRectF(5.5, 3.5, 13, 17));
        p.setPen(QPen(blue, 1.5));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
    } else if (name == u"page") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 13, 19));
        p.setPen(QPen(blue, 1, Qt::DashLine));
        p.drawRect(QRectF(8, 5, 8, 14));
    }
}

} // namespace

QIcon toolIcon(const QString& name)
{
    // The name is captured by value, so the drawing callback does not depend on the caller's
    // string.
    return drawnIcon([name](QPainter& p) { paintTool(p, name); });
}

} // namespace tlp::designer
