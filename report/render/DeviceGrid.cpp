/*
 * Rounds sizes, line widths and points to whole device dots. It extends the painter's device
 * transform down to dots, rounds in dot space and maps the result back to local units.
 */
#include "report/render/DeviceGrid.h"

#include <QPainter>
#include <cmath>

namespace tlp::report::render {

QTransform DeviceGrid::toDots(const QPainter& painter) const
{
    return painter.deviceTransform() * QTransform::fromScale(dotsPerDevicePixel, dotsPerDevicePixel);
}

QColor DeviceGrid::ink(const QColor& color) const
{
    if (!monochrome || !color.isValid())
        return color;
    // Anything but (nearly) white prints; what prints, prints black.
    return qGray(color.rgb()) >= 250 ? QColor(Qt::white) : QColor(Qt::black);
}

double snapModule(double unitsWanted, double modules, double boxUnits, double dotsPerUnit)
{
    if (!(dotsPerUnit > 0) || !(modules > 0))
        return unitsWanted;
    // Example: 0.3 units at 8 dots per unit rounds to 2 dots. For 100 modules in a 20-unit box,
    // 200 dots exceed the 160 available, so floor(1.6) gives 1 dot, returned as 0.125 units.
    double dots = std::max(1.0, std::round(unitsWanted * dotsPerUnit));
    if (dots * modules > boxUnits * dotsPerUnit + 1e-6)
        dots = std::max(1.0, std::floor(boxUnits * dotsPerUnit / modules + 1e-6));
    return dots / dotsPerUnit;
}

bool dotsPerUnit(const QTransform& t, double* alongX, double* alongY)
{
    const bool upright = std::abs(t.m12()) < 1e-9 && std::abs(t.m21()) < 1e-9;
    const bool sideways = std::abs(t.m11()) < 1e-9 && std::abs(t.m22()) < 1e-9;
    if (!(upright || sideways))
        return false;
    *alongX = std::hypot(t.m11(), t.m12());
    *alongY = std::hypot(t.m21(), t.m22());
    return *alongX > 0 && *alongY > 0;
}

QPointF snapPoint(const QTransform& toDots, const QPointF& local)
{
    bool invertible = false;
    const QTransform back = toDots.inverted(&invertible);
    if (!invertible)
        return local;
    const QPointF dots = toDots.map(local);
    return back.map(QPointF(std::round(dots.x()), std::round(dots.y())));
}

double snapLineWidth(const QPainter& painter, const DeviceGrid& grid, double widthUnits)
{
    if (!grid.known() || widthUnits <= 0)
        return widthUnits;
    double x = 0, y = 0;
    // Both axes must have equal dots per unit, because one width serves lines in either direction.
    if (!dotsPerUnit(grid.toDots(painter), &x, &y) || std::abs(x - y) > 1e-6 * x)
        return widthUnits;
    return std::max(1.0, std::round(widthUnits * x)) / x;
}

} // namespace tlp::report::render
