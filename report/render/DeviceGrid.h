#pragma once
// The dot grid of an output whose resolution is known (a label printer, an
// image). There bar and matrix modules become whole dots and line widths
// whole dots, so that a 203-dpi printer does not print one bar one dot and
// the next two. Output of unknown resolution (PDF, preview) is drawn as the
// template says.

#include <QColor>
#include <QPointF>
#include <QTransform>

class QPainter;

namespace tlp::report::render {

struct DeviceGrid
{
    double dpi = 0;                 // dots per inch of the device; 0: unknown, nothing snapped
    double dotsPerDevicePixel = 1;  // a printer painted at a finer resolution than it prints
    bool monochrome = false;        // codes and lines in pure black: grey would be dithered

    bool known() const { return dpi > 0; }
    // Maps the painter's current coordinates to device dots.
    QTransform toDots(const QPainter& painter) const;
    // Colour of bars, modules and lines on this device.
    QColor ink(const QColor& color) const;
};

// The whole number of dots nearest to `unitsWanted` local units (dotsPerUnit
// dots each) for one module of a symbol `modules` modules wide, kept within
// `boxUnits` when the nearest does not fit; at least one dot. Returned in
// local units.
double snapModule(double unitsWanted, double modules, double boxUnits, double dotsPerUnit);

// Dots per local unit along the painter's x and y axes; false when the
// painter is turned by other than a multiple of 90 degrees.
bool dotsPerUnit(const QTransform& toDots, double* alongX, double* alongY);

// The local point nearest to `local` that lies on a dot corner.
QPointF snapPoint(const QTransform& toDots, const QPointF& local);

// A line width of whole dots (at least one) in local units; unchanged when
// the grid is unknown or the painter turned.
double snapLineWidth(const QPainter& painter, const DeviceGrid& grid, double widthUnits);

} // namespace tlp::report::render
