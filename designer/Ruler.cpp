/*
 * Paints a millimetre scale along one edge of the DesignCanvas. Its zero is placed at the paper
 * corner through the canvas's toWidget mapping and pixelsPerMm, so zooming and scrolling move the
 * scale, but only when the ruler repaints. setMarker stores a position in millimetres and draws it
 * as a red line, and a negative position hides it.
 */
#include "designer/Ruler.h"

#include "designer/DesignCanvas.h"

#include <QPainter>
#include <cmath>

namespace tlp::designer {

Ruler::Ruler(Qt::Orientation orientation, DesignCanvas* canvas, QWidget* parent)
    : QWidget(parent), m_orientation(orientation), m_canvas(canvas)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("rulerH") : QStringLiteral("rulerV"));
    // Only the thickness is fixed. The length follows the layout.
    if (orientation == Qt::Horizontal)
        setFixedHeight(22);
    else
        setFixedWidth(26);
}

QSize Ruler::sizeHint() const
{
    return m_orientation == Qt::Horizontal ? QSize(100, 22) : QSize(26, 100);
}

void Ruler::setMarker(double mm)
{
    m_marker = mm;
    update();
}

void Ruler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xf4, 0xf4, 0xf2));
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    if (m_orientation == Qt::Horizontal)
        p.drawLine(0, height() - 1, width(), height() - 1);
    else
        p.drawLine(width() - 1, 0, width() - 1, height());
    // Where the paper's corner is, in this widget's coordinates.
    const QPointF zero = mapFromGlobal(m_canvas->mapToGlobal(m_canvas->toWidget(QPointF(0, 0)).toPoint()));
    const double ppm = m_canvas->pixelsPerMm();
    const double origin = m_orientation == Qt::Horizontal ? zero.x() : zero.y();
    const int length = m_orientation == Qt::Horizontal ? width() : height();
    const int thick = m_orientation == Qt::Horizontal ? height() : width();
    int labelEvery = 10;
    // Labels are spaced so that neighbouring labels are at least 25 px apart. At 4 px/mm, 10 mm is
    // 40 px, so every 10 mm is labelled. At 2 px/mm every 50 mm is labelled, and at 0.4 px/mm
    // every 100 mm.
    if (ppm * 10 < 25)
        labelEvery = ppm * 50 < 25 ? 100 : 50;
    // The range covers every millimetre inside the widget plus one on each side. It can start
    // negative when the paper corner is scrolled into view.
    const int first = int(std::floor(-origin / ppm)) - 1;
    const int last = int(std::ceil((length - origin) / ppm)) + 1;
    QFont f = font();
    f.setPointSizeF(7);
    p.setFont(f);
    p.setPen(QColor(0x50, 0x50, 0x50));
    for (int mm = first; mm <= last; ++mm) {
        const double at = origin + mm * ppm;
        int tick = 0;
        if (mm % labelEvery == 0)
            tick = thick - 4;
        else if (mm % 5 == 0 && ppm * 5 >= 6)
            tick = thick / 3;
        else if (ppm >= 4)
            tick = thick / 5;
        if (tick == 0)
            continue;
        if (m_orientation == Qt::Horizontal)
            p.drawLine(QPointF(at, thick - 1), QPointF(at, thick - 1 - tick));
        else
            p.drawLine(QPointF(thick - 1, at), QPointF(thick - 1 - tick, at));
        if (mm % labelEvery == 0) {
            const QString label = QString::number(mm);
            if (m_orientation == Qt::Horizontal)
                p.drawText(QPointF(at + 2, 9), label);
            else {
                p.save();
                // Vertical labels are rotated to run along the ruler.
                p.translate(9, at + 2);
                p.rotate(90);
                p.drawText(QPointF(0, 0), label);
                p.restore();
            }
        }
    }
    if (m_marker >= 0) {
        p.setPen(QColor(0xd0, 0x20, 0x20));
        const double at = origin + m_marker * ppm;
        if (m_orientation == Qt::Horizontal)
            p.drawLine(QPointF(at, 0), QPointF(at, thick));
        else
            p.drawLine(QPointF(0, at), QPointF(thick, at));
    }
}

} // namespace tlp::designer
