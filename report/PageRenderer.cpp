#include "report/PageRenderer.h"

#include "report/render/BarcodeRenderer.h"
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
    const QString& tag = item.object->tag;
    if (tag == u"TfrxMemoView" || tag == u"TfrxSysMemoView" || tag == u"TfrxDMPMemoView")
        render::drawMemo(painter, item, cache);
    else if (tag == u"TfrxLineView" || tag == u"TfrxDMPLineView")
        render::drawLine(painter, item);
    else if (tag == u"TfrxShapeView")
        render::drawShape(painter, item);
    else if (tag == u"TfrxGradientView")
        render::drawGradient(painter, item);
    else if (tag == u"TfrxPictureView")
        render::drawPicture(painter, item, cache);
    else if (tag == u"TfrxBarCodeView")
        render::drawBarcode(painter, item, cache);
    else if (tag == u"TfrxBarcode2DView")
        render::drawBarcode2D(painter, item, cache);
    else if (tag == u"TfrxRichView")
        render::drawRich(painter, item, cache);
    else {
        // Bands and containers: only their background and frame.
        render::drawFill(painter, item.rect, render::fillColor(item));
        render::drawFrame(painter, item.rect, render::frameSpec(item));
    }
}

} // namespace

void renderItem(QPainter& painter, const PreparedItem& item, const RenderOptions& options)
{
    render::RenderCache local;
    drawItem(painter, item, options, options.cache ? *options.cache : local);
}

void renderPage(QPainter& painter, const PreparedPage& page, const RenderOptions& options)
{
    render::RenderCache local;
    render::RenderCache& cache = options.cache ? *options.cache : local;
    for (const PreparedItem& item : page.items)
        drawItem(painter, item, options, cache);
}

void setupPainterForPage(QPainter& painter, double dpiX, double dpiY)
{
    painter.resetTransform();
    painter.scale(dpiX / 25.4, dpiY / 25.4);
}

} // namespace tlp::report
