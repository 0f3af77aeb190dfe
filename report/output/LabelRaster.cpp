/*
 * Turns a prepared page into a one-bit image for label printers and draws it back.
 * renderPageDots() paints the page onto a white RGB canvas at the effective resolution with every
 * smoothing hint off, thresholds it to mono, makes bit 1 black and stamps the resolution into the
 * image. drawPageDots() places that image at the origin with its size in millimetres from
 * dotsToMm().
 */
#include "report/output/LabelRaster.h"

#include "report/PageRenderer.h"
#include "report/render/RenderCache.h"

#include <QPainter>

namespace tlp::report {

QImage renderPageDots(const PreparedPage& page, const render::DeviceGrid& grid, render::RenderCache& cache,
                      bool printing, double enlarge)
{
    // Falls back to 203 dpi when the grid has none; enlarge multiplies it, e.g. 203 x 1.5 = 304.5
    // dpi.
    const double dpi = (grid.dpi > 0 ? grid.dpi : 203) * (enlarge > 0 ? enlarge : 1);
    const QSizeF mm = page.paperSize.isValid() && !page.paperSize.isEmpty() ? page.paperSize : QSizeF(210, 297);
    // A label larger than half a square metre is no label: drawn smaller
    // rather than asking for gigabytes.
    const double scale = qMin(1.0, 20000.0 * 25.4 / dpi / qMax(mm.width(), mm.height()));
    // scale caps the longer side at 20000 pixels: an A4 page at 203 dpi is about 2374 pixels high,
    // so scale is 1, while a 3000 mm side at 600 dpi gives scale 0.28 and exactly 20000 pixels.
    const QSize size(qMax(1, qRound(mm.width() / 25.4 * dpi * scale)), qMax(1, qRound(mm.height() / 25.4 * dpi * scale)));
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        setupPainterForPage(painter, dpi * scale, dpi * scale);
        RenderOptions options;
        options.printing = printing;
        options.cache = &cache;
        options.device = grid;
        // The render options carry the reduced resolution at one dot per pixel, so the renderer's
        // grid matches the canvas.
        options.device.dpi = dpi * scale;
        options.device.dotsPerDevicePixel = 1;
        renderPage(painter, page, options);
    }
    QImage dots = canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
    // Index 1 is black, as a printer's dot.
    if (dots.colorCount() == 2 && qGray(dots.color(1)) > qGray(dots.color(0))) {
        // When index 1 is the lighter colour, every bit is flipped and the colour table rewritten,
        // so the picture is unchanged while bit 1 now means black.
        dots.invertPixels();
        dots.setColor(0, qRgb(255, 255, 255));
        dots.setColor(1, qRgb(0, 0, 0));
    }
    // Dots per metre from dpi: 203 dpi gives 203 / 0.0254 = 7992.
    const int dpm = qRound(dpi * scale / 0.0254);
    dots.setDotsPerMeterX(dpm);
    dots.setDotsPerMeterY(dpm);
    return dots;
}

QSizeF dotsToMm(QSize pixels, double dpi)
{
    return QSizeF(pixels.width() * 25.4 / dpi, pixels.height() * 25.4 / dpi);
}

} // namespace tlp::report

namespace tlp::report {

void drawPageDots(QPainter& painter, const QImage& dots, double dpi)
{
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // The target rectangle is the image size in millimetres, so this expects a painter working in
    // millimetres.
    painter.drawImage(QRectF(QPointF(0, 0), dotsToMm(dots.size(), dpi)), dots);
    painter.restore();
}

} // namespace tlp::report
