#pragma once
// A page as the dots of a monochrome label printer: drawn at the printer's
// resolution without anti-aliasing, bar and matrix modules on whole dots,
// then cut to black and white. Printed as an image of exactly one pixel per
// dot, the page keeps its bar widths whatever fraction of a dot the
// spooler moves it by, where vector bars would be rasterized a dot wider or
// narrower at random; the ZPL writer sends the same dots as graphics.

#include "report/Prepared.h"
#include "report/render/DeviceGrid.h"

#include <QImage>

class QPainter;

namespace tlp::report {

namespace render {
class RenderCache;
}

// The page at grid.dpi, one bit per dot (QImage::Format_Mono, 1 = black),
// enlarged by scale. printing leaves out objects that are not printable.
QImage renderPageDots(const PreparedPage& page, const render::DeviceGrid& grid, render::RenderCache& cache,
                      bool printing, double scale = 1);

// Size in millimetres of an image of `pixels` at `dpi`.
QSizeF dotsToMm(QSize pixels, double dpi);

// Draws dots made by renderPageDots() at the paper's top-left corner of a
// page set up with setupPainterForPage(), losslessly: a PDF would otherwise
// store them as a JPEG picture, whose blur a printer's driver turns into
// dots that were never there.
void drawPageDots(QPainter& painter, const QImage& dots, double dpi);

} // namespace tlp::report
