#pragma once
// Draws prepared pages with QPainter. The one renderer behind preview,
// printing, PDF and PNG output.

#include "report/Prepared.h"
#include "report/render/DeviceGrid.h"

class QPainter;

namespace tlp::report {

namespace render {
class RenderCache;
}

struct RenderOptions
{
    bool printing = false;   // objects with Printable=False are left out
    // Keeps encoded bar codes, decoded pictures and fonts between pages of one
    // output run; must not outlive the prepared report. Null: a cache per call.
    render::RenderCache* cache = nullptr;
    // The output's dot grid when its resolution is known (printer, image).
    render::DeviceGrid device;
};

// The painter's logical unit must be one millimetre, origin the paper's
// top-left corner (use setupPainterForPage()).
void renderPage(QPainter& painter, const PreparedPage& page, const RenderOptions& options = {});
void renderItem(QPainter& painter, const PreparedItem& item, const RenderOptions& options = {});

// Scales and translates the painter so that one unit is one millimetre of
// a paper whose device resolution is dpi.
void setupPainterForPage(QPainter& painter, double dpiX, double dpiY);

} // namespace tlp::report
