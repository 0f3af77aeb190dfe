/*
 * Draws prepared items with QPainter by handing each item to the routine for its kind. Items
 * without a template object, items with Visible false and, when printing, items with Printable
 * false are skipped; these flags are read through the item, so highlight overrides apply.
 * renderPage draws in list order, so later items paint over earlier ones. Both entry points use
 * the caller's cache or a temporary one, and set its device grid before drawing.
 * setupPainterForPage maps millimetres to device pixels.
 */
#include "report/PageRenderer.h"

#include "report/render/BarcodeRenderer.h"
#include "report/render/ChartRenderer.h"
#include "report/render/PictureRenderer.h"
#include "report/render/RenderCache.h"
#include "report/render/RichRenderer.h"
#include "report/render/ShapeRenderer.h"
#include "report/render/Style.h"
#include "report/render/TextRenderer.h"

#include <QPainter>

namespace tlp::report {

namespace {

void drawItem(QPainter& painter, const PreparedItem& item, const RenderOptions& options, render::RenderCache& cache)
{
    if (!item.object)
        return;
    if (!item.boolean(u"Visible", true))
        return;
    if (options.printing && !item.boolean(u"Printable", true))
        return;
    switch (item.kind) {
    case ObjectKind::Memo: render::drawMemo(painter, item, cache); break;
    case ObjectKind::Line: render::drawLine(painter, item, cache.device()); break;
    case ObjectKind::Shape: render::drawShape(painter, item, cache.device()); break;
    case ObjectKind::Gradient: render::drawGradient(painter, item); break;
    case ObjectKind::Picture: render::drawPicture(painter, item, cache); break;
    case ObjectKind::Barcode: render::drawBarcode(painter, item, cache); break;
    case ObjectKind::Barcode2D: render::drawBarcode2D(painter, item, cache); break;
    case ObjectKind::Rich: render::drawRich(painter, item, cache); break;
    case ObjectKind::Chart: render::drawChart(painter, item); break;
    // Sub-report and cross-tab objects draw nothing of their own here.
    case ObjectKind::Subreport:
    case ObjectKind::CrossTab:
        break;
    case ObjectKind::Other:
        // Bands and containers: only their background and frame.
        render::drawFill(painter, item.rect, render::fillColor(item));
        render::drawFrame(painter, item.rect, render::frameSpec(item), cache.device());
        break;
    }
}

} // namespace

void renderItem(QPainter& painter, const PreparedItem& item, const RenderOptions& options)
{
    render::RenderCache local;
    // A local cache lives only for this call, so nothing decoded in it is reused on another page.
    render::RenderCache& cache = options.cache ? *options.cache : local;
    // Set on every call, so a shared cache always follows the device of the current options.
    cache.setDevice(options.device);
    drawItem(painter, item, options, cache);
}

void renderPage(QPainter& painter, const PreparedPage& page, const RenderOptions& options)
{
    render::RenderCache local;
    render::RenderCache& cache = options.cache ? *options.cache : local;
    cache.setDevice(options.device);
    for (const PreparedItem& item : page.items)
        drawItem(painter, item, options, cache);
}

void setupPainterForPage(QPainter& painter, double dpiX, double dpiY)
{
    // Drops any earlier transform, so the origin is the device origin.
    painter.resetTransform();
    // 25.4 mm per inch: at 600 dpi one unit is 600 / 25.4 ≈ 23.62 device pixels.
    painter.scale(dpiX / 25.4, dpiY / 25.4);
}

} // namespace tlp::report
