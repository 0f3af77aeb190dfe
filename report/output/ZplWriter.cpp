/*
 * Writes prepared report pages as ZPL label programs, one ^XA…^XZ block per page. Writer::page
 * resets the shared output buffer m_out and passes each item to a builder for its kind. The
 * builders send text, boxes, lines, ellipses and bar codes as native printer commands. When a
 * builder returns false, the item is drawn into a one-bit bitmap and sent as a ^GFA field instead.
 * writeZpl drives one Writer over the chosen pages, handles copies and collation, and merges the
 * render cache's notes. exportZpl writes every page to a file.
 */
#include "report/output/ZplWriter.h"

#include "report/PageRenderer.h"
#include "report/output/ZplGraphic.h"
#include "report/render/BarcodeRenderer.h"
#include "report/render/RenderCache.h"
#include "report/render/Style.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QSaveFile>
#include <cmath>
#include <zint.h>

namespace tlp::report {

namespace {

// Fonts close enough to the printer's scalable font to be sent as text.
bool isPlainSans(const QString& family)
{
    static const QStringList sans = {
        QStringLiteral("Arial"),         QStringLiteral("Helvetica"),       QStringLiteral("Tahoma"),
        QStringLiteral("Verdana"),       QStringLiteral("Segoe UI"),        QStringLiteral("Calibri"),
        QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),   QStringLiteral("Roboto"),
        QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
    };
    for (const QString& s : sans)
        if (family.compare(s, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Dark means an opaque colour with grey below 128, which the printer can draw as black.
bool isDark(const QColor& c)
{
    return c.isValid() && c.alpha() > 0 && qGray(c.rgb()) < 128;
}

// Paper means invisible on a white label: invalid, fully transparent, or grey 250 or higher. Such
// colours need nothing printed.
bool isPaper(const QColor& c)
{
    return !c.isValid() || c.alpha() == 0 || qGray(c.rgb()) >= 250;
}

// Field data with ZPL's control characters as hex escapes (^FH, indicator '_').
QByteArray fieldData(const QString& text)
{
    QByteArray out;
    // Used together with ^FH. Example: '^' (0x5E) becomes _5E and a tab becomes _09. UTF-8 bytes
    // at 0x80 and above pass unchanged, which matches the ^CI28 (UTF-8) set in page().
    for (char c : text.toUtf8()) {
        if (c == '^' || c == '~' || c == '_' || c == '\\' || quint8(c) < 0x20)
            out += '_' + QByteArray::number(quint8(c), 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

class Writer
{
  public:
    // m_dpm is dots per millimetre at the printer's dpi. The render cache draws at dpi times
    // scale, so bitmaps match the scaled label.
    Writer(const ZplOptions& options) : m_options(options), m_dpm(options.dpi / 25.4)
    {
        render::DeviceGrid grid;
        grid.dpi = options.dpi * options.scale;
        grid.monochrome = true;
        m_cache.setDevice(grid);
    }

    QByteArray page(const PreparedPage& page, int copies)
    {
        // ^CI28 selects UTF-8 field data and ^LH0,0 puts the label home at the corner. ^PW and ^LL
        // give the label size in dots: 100 mm at 203 dpi and scale 1 is round(100 × 7.99) = 799.
        m_out = "^XA\n^CI28\n^LH0,0\n";
        m_out += "^PW" + QByteArray::number(length(page.paperSize.width())) + '\n';
        m_out += "^LL" + QByteArray::number(length(page.paperSize.height())) + '\n';
        for (const PreparedItem& item : page.items)
            this->item(item);
        // ^PQ is left out for one copy, since the printer prints one label by default.
        if (copies > 1)
            m_out += "^PQ" + QByteArray::number(copies) + '\n';
        m_out += "^XZ\n";
        return m_out;
    }

    QStringList notes() const { return m_cache.notes(); }

  private:
    // Positions are scaled first, then shifted by the offset, which is not scaled. Anything left
    // of or above the origin is clamped to dot 0.
    int x(double mm) const { return qMax(0, qRound((mm * m_options.scale + m_options.offsetMm.x()) * m_dpm)); }
    int y(double mm) const { return qMax(0, qRound((mm * m_options.scale + m_options.offsetMm.y()) * m_dpm)); }
    // Sizes use the scale but not the offset, and never come out below one dot.
    int length(double mm) const { return qMax(1, qRound(mm * m_options.scale * m_dpm)); }
    double dotsPerMm() const { return m_dpm * m_options.scale; }

    void fieldOrigin(int dx, int dy) { m_out += "^FO" + QByteArray::number(dx) + ',' + QByteArray::number(dy); }

    void item(const PreparedItem& item)
    {
        // Hidden or non-printable objects produce no output at all.
        if (!item.object || !item.boolean(u"Visible", true) || !item.boolean(u"Printable", true))
            return;
        bool done = false;
        switch (item.kind) {
        case ObjectKind::Memo: done = memo(item); break;
        case ObjectKind::Line: done = line(item); break;
        case ObjectKind::Shape: done = shape(item); break;
        case ObjectKind::Barcode: done = barcode(item); break;
        case ObjectKind::Barcode2D: done = barcode2D(item); break;
        // Other objects are sent natively only as their frame. That is possible only when the fill
        // is paper; otherwise the whole object becomes a bitmap.
        case ObjectKind::Other: done = isPaper(render::fillColor(item)) && frame(item); break;
        default: break;
        }
        // Each builder returns false when it cannot express the item natively; graphic() is then
        // the fallback for every kind.
        if (!done)
            graphic(item);
    }

    // The item drawn alone into dots, placed where it lies on the label.
    void graphic(const PreparedItem& item)
    {
        const render::FrameSpec frame = render::frameSpec(item);
        // The area grows by the frame width, or twice that for a double frame, so strokes centred
        // on the edges or drawn outside the rectangle are not cut off.
        const double margin = (frame.edges & 15) ? frame.widthMm * (frame.isDouble ? 2 : 1) : 0;
        const QRectF area = item.rect.normalized().adjusted(-margin, -margin, margin, margin);
        // The item is skipped only when both sides are empty. A horizontal line has zero height
        // but still has width, so it is still drawn.
        if (area.width() <= 0 && area.height() <= 0)
            return;
        const double dpm = dotsPerMm();
        const int left = x(area.left()), top = y(area.top());
        const int w = qMax(1, qRound(area.width() * dpm) + 1), h = qMax(1, qRound(area.height() * dpm) + 1);
        // The +1 keeps strokes on the far edge inside the canvas. Items needing more than 64 Mi
        // pixels are skipped rather than allocated.
        if (double(w) * h > 64.0 * 1024 * 1024)
            return;
        QImage canvas(w, h, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            // Dot (left, top) of the label is pixel (0, 0) of the canvas.
            painter.translate(-(left - (m_options.offsetMm.x() * m_dpm)), -(top - (m_options.offsetMm.y() * m_dpm)));
            painter.scale(dpm, dpm);
            RenderOptions options;
            options.printing = true;
            options.cache = &m_cache;
            options.device = m_cache.device();
            renderItem(painter, item, options);
        }
        const QImage dots = canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
        // An item that thresholds to pure white adds no field to the label.
        if (!hasDots(dots))
            return;
        fieldOrigin(left, top);
        m_out += zplGraphicField(dots) + "^FS\n";
    }

    void box(double leftMm, double topMm, double widthMm, double heightMm, int thickness, const QByteArray& extra = {})
    {
        // A side is never thinner than the stroke, because ^GB needs width and height at least
        // equal to its thickness.
        const int w = qMax(thickness, qRound(widthMm * dotsPerMm()));
        const int h = qMax(thickness, qRound(heightMm * dotsPerMm()));
        fieldOrigin(x(leftMm), y(topMm));
        m_out += "^GB" + QByteArray::number(w) + ',' + QByteArray::number(h) + ',' + QByteArray::number(thickness)
                 + extra + "^FS\n";
    }

    int thickness(double widthMm) const { return qMax(1, qRound(widthMm * dotsPerMm())); }

    // Frame edges of an object as boxes; false when they cannot be sent so.
    bool frame(const PreparedItem& item)
    {
        const render::FrameSpec f = render::frameSpec(item);
        // Edge bits: 1 left, 2 right, 4 top, 8 bottom. With no edges there is nothing to draw,
        // which counts as success.
        if (!(f.edges & 15))
            return true;
        // Dashed, double or grey frames cannot be drawn with ^GB. They count as done only when
        // their colour would not show anyway.
        if (f.style != Qt::SolidLine || f.isDouble || !isDark(f.color))
            return isPaper(f.color);
        const QRectF r = item.rect.normalized();
        const int t = thickness(f.widthMm);
        const double tMm = t / dotsPerMm();
        // ^GB draws its border inside the box. Growing the box by one thickness and shifting it by
        // half centres the stroke on the object's edge. Example: t = 3 dots at 8 dots/mm gives a
        // shift of 0.1875 mm.
        if ((f.edges & 15) == 15) {
            box(r.left() - tMm / 2, r.top() - tMm / 2, r.width() + tMm, r.height() + tMm, t);
            return true;
        }
        if (f.edges & 1)
            box(r.left() - tMm / 2, r.top() - tMm / 2, tMm, r.height() + tMm, t);
        if (f.edges & 2)
            box(r.right() - tMm / 2, r.top() - tMm / 2, tMm, r.height() + tMm, t);
        if (f.edges & 4)
            box(r.left() - tMm / 2, r.top() - tMm / 2, r.width() + tMm, tMm, t);
        if (f.edges & 8)
            box(r.left() - tMm / 2, r.bottom() - tMm / 2, r.width() + tMm, tMm, t);
        return true;
    }

    bool memo(const PreparedItem& item)
    {
        const render::FontSpec font = render::fontSpec(item);
        // Only a plain sans family in dark colour, at most bold (style bit 1) and with no other
        // style bits, maps onto the printer's scalable font 0.
        if (!isPlainSans(font.family) || (font.style & ~1) || !isDark(font.color))
            return false;
        if (item.boolean(u"AllowHTMLTags", false) || clampToInt(item.number(u"Rotation", 0)) % 360 != 0)
            return false;
        if (!isPaper(render::fillColor(item)))
            return false;
        const render::FrameSpec f = render::frameSpec(item);
        // Frame styles frame() would refuse are rejected here. So the frame() call at the end
        // always succeeds, and text already written to m_out is never drawn a second time by
        // graphic().
        if ((f.edges & 15) && (f.style != Qt::SolidLine || f.isDouble || !(isDark(f.color) || isPaper(f.color))))
            return false;
        const QString text = memoLayoutText(item.text);
        const QRectF r = item.rect.normalized();
        // Blank text writes no field, but the frame is still sent.
        if (!text.trimmed().isEmpty()) {
            const double gapX = item.number(u"GapX", 2) * render::kMmPerPx;
            const double gapY = item.number(u"GapY", 1) * render::kMmPerPx;
            const double dpm = dotsPerMm();
            // The font height in dots is the em size, at least 8 dots. GapX and GapY are given in
            // pixels and converted to millimetres.
            const int height = qMax(8, qRound(font.emMm * dpm));
            const int width = qMax(1, qRound((r.width() - 2 * gapX) * dpm));
            // Lines the text takes, measured with the template's font.
            QFont measure(font.family);
            measure.setPixelSize(height);
            measure.setBold(font.style & 1);
            const QFontMetricsF fm(measure);
            const bool wrap = item.boolean(u"WordWrap", true);
            // The text is wrapped like the printer would wrap it, in a block the width of the
            // field and practically unlimited in height. The number of lines is that height
            // divided by the line spacing.
            const QRectF used = fm.boundingRect(QRectF(0, 0, width, 1e6), wrap ? Qt::TextWordWrap : 0, text);
            const double lineDots = height * 1.15;
            const int lines = qMax(1, qRound(used.height() / fm.lineSpacing()));
            // Each line takes 1.15 × height dots, and the last line does not need its extra
            // spacing. Example: 20 free dots and height 10 give floor((20 + 3) / 11.5) = 2 lines.
            const int maxLines = qMax(1, int(std::floor(((r.height() - 2 * gapY) * dpm + 0.3 * height) / lineDots)));
            const int shown = qMin(lines, maxLines);
            double top = r.top() + gapY;
            const QString vAlign = item.attr(u"VAlign");
            // The block is the shown lines without the gap after the last one. Two lines of height
            // 10 give 23 − 1.5 = 21.5 dots, which is used for the vertical alignment.
            const double textMm = (shown * lineDots - (lineDots - height)) / dpm;
            if (vAlign == u"vaCenter")
                top = r.top() + (r.height() - textMm) / 2;
            else if (vAlign == u"vaBottom")
                top = r.bottom() - gapY - textMm;
            const QString hAlign = item.attr(u"HAlign");
            const char justify = hAlign == u"haCenter" ? 'C' : hAlign == u"haRight" ? 'R' : hAlign == u"haBlock" ? 'J' : 'L';
            fieldOrigin(x(r.left() + gapX), y(top));
            // ^A0N sets font 0 upright at height × height dots. ^FB wraps the text to the width in
            // dots, cuts it at maxLines, adds the extra line gap and applies the justification
            // ('J' is block), with no hanging indent.
            m_out += "^A0N," + QByteArray::number(height) + ',' + QByteArray::number(height) + "^FB"
                     + QByteArray::number(width) + ',' + QByteArray::number(maxLines) + ','
                     + QByteArray::number(qRound(lineDots - height)) + ',' + justify + ",0^FH^FD"
                     + fieldData(text).replace('\n', "\\&") + "^FS\n";
        }
        return frame(item);
    }

    bool line(const PreparedItem& item)
    {
        render::FrameSpec f = render::frameSpec(item);
        const QColor c = render::parseColor(item.attr(u"Color"), render::usesArgbColors(item.object));
        // The line's own Color attribute is used only when the frame colour is not set explicitly.
        if (item.object && !item.object->has(u"Frame.Color") && c.isValid())
            f.color = c;
        // Arrows and non-solid or grey lines need a bitmap, unless the colour would not show on
        // paper.
        if (!isDark(f.color) || f.style != Qt::SolidLine || item.boolean(u"ArrowStart", false)
            || item.boolean(u"ArrowEnd", false))
            return isPaper(f.color);
        const QRectF r = item.rect;
        const int t = thickness(f.widthMm);
        const double tMm = t / dotsPerMm();
        const bool diagonal = item.boolean(u"Diagonal", false);
        // Lines with (almost) zero height or width become thin ^GB boxes, lengthened by one
        // thickness so their ends are covered like in the rendered form.
        if (!diagonal && std::abs(r.height()) < 1e-6) {
            box(qMin(r.left(), r.right()) - tMm / 2, r.top() - tMm / 2, std::abs(r.width()) + tMm, tMm, t);
        } else if (!diagonal && std::abs(r.width()) < 1e-6) {
            box(r.left() - tMm / 2, qMin(r.top(), r.bottom()) - tMm / 2, tMm, std::abs(r.height()) + tMm, t);
        } else {
            const QRectF n = r.normalized();
            // Right-leaning: from bottom left to top right.
            const bool rising = (r.width() > 0) != (r.height() > 0);
            fieldOrigin(x(n.left()), y(n.top()));
            m_out += "^GD" + QByteArray::number(length(n.width())) + ',' + QByteArray::number(length(n.height())) + ','
                     + QByteArray::number(t) + ",B," + (rising ? 'R' : 'L') + "^FS\n";
        }
        return true;
    }

    bool shape(const PreparedItem& item)
    {
        const QString kind = item.attr(u"Shape", QStringLiteral("skRectangle"));
        const render::FrameSpec f = render::frameSpec(item);
        const QColor fill = render::fillColor(item);
        // Frame and fill must each be either black or invisible; grey or dashed parts need a
        // bitmap.
        if (f.style != Qt::SolidLine || !(isDark(f.color) || isPaper(f.color)) || !(isDark(fill) || isPaper(fill)))
            return false;
        const QRectF r = item.rect.normalized();
        const int w = length(r.width()), h = length(r.height());
        int t = isDark(f.color) ? thickness(f.widthMm) : 0;
        // A dark fill uses a thickness equal to the shorter side, which makes ^GB or ^GE draw a
        // solid shape. This also covers a dark frame.
        if (isDark(fill))
            t = qMin(w, h);
        // Paper frame on paper fill: nothing would show.
        if (t == 0)
            return true;
        if (kind == u"skRectangle" || kind == u"skRoundRectangle") {
            // ^GB parameters: line colour B, corner rounding 3.
            const QByteArray rounding = kind == u"skRoundRectangle" ? QByteArrayLiteral(",B,3") : QByteArray();
            fieldOrigin(x(r.left()), y(r.top()));
            m_out += "^GB" + QByteArray::number(w) + ',' + QByteArray::number(h) + ',' + QByteArray::number(t)
                     + rounding + "^FS\n";
            return true;
        }
        if (kind == u"skEllipse") {
            fieldOrigin(x(r.left()), y(r.top()));
            m_out += "^GE" + QByteArray::number(w) + ',' + QByteArray::number(h) + ',' + QByteArray::number(t) + "^FS\n";
            return true;
        }
        // Other shape kinds fall back to a bitmap.
        return false;
    }

    // A code the printer can draw itself: upright, on a blank background,
    // with data the engine can encode.
    static bool uprightCodeOnPaper(const PreparedItem& item, render::BarcodeRequest* request)
    {
        if (clampToInt(item.number(u"Rotation", 0)) % 360 != 0 || !isPaper(render::fillColor(item)))
            return false;
        QString error;
        // The error text is discarded; a failed request only means the code is drawn as a bitmap.
        return render::barcodeRequestFor(item, request, &error);
    }

    bool barcode(const PreparedItem& item)
    {
        render::BarcodeRequest request;
        if (!uprightCodeOnPaper(item, &request))
            return false;
        QByteArray command;
        QString data = request.data;
        const bool check = request.option2 == 1;
        const bool showText = item.boolean(u"ShowText", true);
        const char yn = showText ? 'Y' : 'N';
        const QString barType = item.attr(u"BarType");
        // The lambda may shorten data itself. Example: 13 EAN-13 digits lose their last one and
        // are then accepted as 12; letters, or any other length, make it fail.
        auto digits = [&](int n) {
            for (QChar c : data)
                if (!c.isDigit())
                    return false;
            if (data.size() == n + 1)
                data.chop(1);   // the printer adds the check digit itself
            return data.size() == n;
        };
        switch (request.symbology) {
        case BARCODE_CODE128:
        // The %h placeholder is filled in with the bar height below. The 'A' at the end selects
        // the printer's automatic Code 128 mode.
        case BARCODE_CODE128B: command = "^BCN,%h," + QByteArray(1, yn) + ",N,N,A"; break;
        case BARCODE_EANX:
            // The engine's EAN symbology covers both lengths, so BarType decides between ^BE and
            // ^B8. Any other type leaves the command empty.
            if (barType.compare(QStringLiteral("bcCodeEAN13"), Qt::CaseInsensitive) == 0 && digits(12))
                command = "^BEN,%h," + QByteArray(1, yn) + ",N";
            else if (barType.compare(QStringLiteral("bcCodeEAN8"), Qt::CaseInsensitive) == 0 && digits(7))
                command = "^B8N,%h," + QByteArray(1, yn) + ",N";
            break;
        case BARCODE_UPCA:
            // A UPC-A symbol is the EAN-13 symbol of its number with a leading zero.
            if (digits(11)) {
                data.prepend(u'0');
                command = "^BEN,%h," + QByteArray(1, yn) + ",N";
            }
            break;
        case BARCODE_CODE39: command = "^B3N," + QByteArray(check ? "Y" : "N") + ",%h," + yn + ",N"; break;
        case BARCODE_C25INTER: command = "^B2N,%h," + QByteArray(1, yn) + ",N," + (check ? 'Y' : 'N'); break;
        default: break;
        }
        // No matching printer command, or bars that are not dark, send the code as a bitmap.
        if (command.isEmpty() || !isDark(render::parseColor(item.attr(u"ColorBar", QStringLiteral("0")),
                                                             render::usesArgbColors(item.object))))
            return false;
        // Encoding gives the width in modules, so the printer's module size can be chosen to match
        // the template's.
        const render::BarcodeSymbol& symbol = render::encodeBarcode(request, m_cache);
        if (!symbol.error.isEmpty() || symbol.size.width() <= 0)
            return false;
        const QRectF r = item.rect.normalized();
        // Zoom is pixels per module, converted to millimetres. If the whole symbol is wider than
        // the object, the module size shrinks to fit.
        double moduleMm = qMax(0.01, item.number(u"Zoom", 1)) * render::kMmPerPx;
        if (symbol.size.width() * moduleMm > r.width())
            moduleMm = r.width() / symbol.size.width();
        const int module = qRound(render::snapModule(moduleMm, symbol.size.width(), r.width(), dotsPerMm()) * dotsPerMm());
        const double symbolMm = symbol.size.width() * module / dotsPerMm();
        double left = r.left();
        const QString hAlign = item.attr(u"HAlign");
        if (hAlign == u"haCenter")
            left += (r.width() - symbolMm) / 2;
        else if (hAlign == u"haRight")
            left += r.width() - symbolMm;
        const render::FontSpec font = render::fontSpec(item);
        // The human-readable line is given 1.2 em. It is dropped from the height if it would take
        // more than half of the object, so the bars keep the rest.
        double textMm = showText ? font.emMm * 1.2 : 0;
        if (textMm > r.height() / 2)
            textMm = 0;
        const int barsHeight = qMax(1, qRound((r.height() - textMm) * dotsPerMm()));
        fieldOrigin(x(left), y(r.top()));
        // ^BY sets the module width in dots, ratio 3 and the default height. The same height then
        // replaces %h in the symbology command.
        m_out += "^BY" + QByteArray::number(module) + ",3," + QByteArray::number(barsHeight)
                 + command.replace("%h", QByteArray::number(barsHeight)) + "^FH^FD" + fieldData(data) + "^FS\n";
        return frame(item);
    }

    bool barcode2D(const PreparedItem& item)
    {
        render::BarcodeRequest request;
        if (!uprightCodeOnPaper(item, &request))
            return false;
        // Only QR Code and Data Matrix have printer commands here.
        if ((request.symbology != BARCODE_QRCODE && request.symbology != BARCODE_DATAMATRIX)
            || !isDark(render::parseColor(item.attr(u"ColorBar", QStringLiteral("0")), render::usesArgbColors(item.object))))
            return false;
        const render::BarcodeSymbol& symbol = render::encodeBarcode(request, m_cache);
        if (!symbol.error.isEmpty() || symbol.size.isEmpty())
            return false;
        const QRectF r = item.rect.normalized();
        const double fit = qMin(r.width() / symbol.size.width(), r.height() / symbol.size.height());
        // fit is the largest module in millimetres that keeps the symbol inside the object. In
        // dots it is kept between 1 and 10.
        const int module = qBound(1, qRound(render::snapModule(fit, 1, fit, dotsPerMm()) * dotsPerMm()), 10);
        const double moduleMm = module / dotsPerMm();
        const double quiet = request.quietZone * moduleMm;
        // The symbol is centred in the object, and the field origin is moved in by the quiet-zone
        // modules.
        const double left = r.left() + (r.width() - symbol.size.width() * moduleMm) / 2 + quiet;
        const double top = r.top() + (r.height() - symbol.size.height() * moduleMm) / 2 + quiet;
        if (request.symbology == BARCODE_QRCODE) {
            // Printers place a QR code the bar-code height of ^BY below its
            // field origin: 10 dots, set here, are taken off.
            m_out += "^BY1,3,10";
            fieldOrigin(x(left), qMax(0, y(top) - 10));
            static const char levels[] = {'L', 'L', 'M', 'Q', 'H'};
            // Error correction from option1, clamped to 0–4. 0 and 1 both give level L.
            const char level = levels[qBound(0, request.option1, 4)];
            // ^BQN,2 is model 2 with the module as magnification. In the data, the level letter is
            // followed by 'A' for automatic input mode.
            m_out += "^BQN,2," + QByteArray::number(module) + "^FH^FD" + level + "A," + fieldData(request.data) + "^FS\n";
        } else {
            fieldOrigin(x(left), y(top));
            // ^BX quality 200 selects ECC 200 Data Matrix.
            m_out += "^BXN," + QByteArray::number(module) + ",200^FH^FD" + fieldData(request.data) + "^FS\n";
        }
        return frame(item);
    }

    ZplOptions m_options;
    double m_dpm;
    render::RenderCache m_cache;
    QByteArray m_out;
};

} // namespace

QByteArray writeZpl(const PreparedReport& report, const QList<int>& pages, const ZplOptions& options, QStringList* notes)
{
    Writer writer(options);
    // Example: three labels, two copies, collated: the output is labels 0,1,2,0,1,2 with no ^PQ.
    // Not collated, each label appears once with ^PQ2. A single label always uses ^PQ.
    const int copies = qMax(1, options.copies);
    QByteArray out;
    // Collated copies of several labels repeat the whole set; otherwise each
    // label asks the printer for its copies.
    const bool repeatSet = options.collate && copies > 1 && pages.size() > 1;
    for (int round = 0; round < (repeatSet ? copies : 1); ++round)
        for (int index : pages)
            if (index >= 0 && index < report.pages.size())
                out += writer.page(report.pages.at(index), repeatSet ? 1 : copies);
    if (notes)
        for (const QString& n : writer.notes())
            if (!notes->contains(n))
                notes->append(n);
    return out;
}

bool exportZpl(const PreparedReport& report, const QString& fileName, double dpi, QString* error, QStringList* notes)
{
    QList<int> pages;
    for (int i = 0; i < report.pages.size(); ++i)
        pages.append(i);
    // Apart from dpi, the defaults of ZplOptions are used, and every page is written in order.
    ZplOptions options;
    options.dpi = dpi;
    const QByteArray zpl = writeZpl(report, pages, options, notes);
    QSaveFile file(fileName);
    // QSaveFile replaces the target only on commit. A failed open, a short write or a failed
    // commit leaves any existing file unchanged and reports a translated message naming the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(zpl) != zpl.size() || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Output", "Die Datei %1 kann nicht geschrieben werden.")
                         .arg(fileName);
        return false;
    }
    return true;
}

} // namespace tlp::report
