/*
 * Turns barcode items of a prepared report into shapes with the zint library and paints them into
 * the items' boxes. barcodeRequestFor maps an item's attributes to a BarcodeRequest. encodeBarcode
 * returns the encoded BarcodeSymbol from RenderCache under a key built from the request, or
 * encodes and stores it. The symbol's rectangles and path are in module units, built either from
 * zint's module matrix or from its vector output. drawBarcode and drawBarcode2D scale them into
 * the item's possibly rotated box, snapping to device dots when the cache knows the device.
 * Failures are noted in the cache and drawn as a red crossed box. preEncodePages fills the cache
 * ahead of drawing, encoding on several threads.
 */
#include "report/render/BarcodeRenderer.h"

#include "report/render/Style.h"
#include "report/render/TextRenderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <zint.h>

#include <QSet>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>
#include <cmath>

namespace tlp::report::render {

namespace {

struct SymbolDeleter
{
    // Used by the unique_ptr in encodeSymbol, so the zint symbol is freed on each of its return
    // paths.
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

bool isAscii(const QByteArray& b)
{
    // In UTF-8, any byte of 0x80 or above belongs to a non-ASCII character.
    for (char c : b)
        if (quint8(c) >= 0x80)
            return false;
    return true;
}

// Joins rectangles of the same horizontal extent that touch vertically (the
// rows of 2D symbols), so that fewer shapes are drawn.
QVector<QRectF> mergeRows(QVector<QRectF> rects)
{
    // Sorting by x, then width, then y puts rectangles of one column and width next to each other,
    // top to bottom, so a single pass can join them.
    std::sort(rects.begin(), rects.end(), [](const QRectF& a, const QRectF& b) {
        if (a.x() != b.x())
            return a.x() < b.x();
        if (a.width() != b.width())
            return a.width() < b.width();
        return a.y() < b.y();
    });
    QVector<QRectF> out;
    out.reserve(rects.size());
    for (const QRectF& r : rects) {
        if (!out.isEmpty()) {
            QRectF& last = out.last();
            // Joins only rectangles that touch within 1e-4. For example, (2, 0, 1, 3) followed by
            // (2, 3, 1, 2) becomes (2, 0, 1, 5).
            if (qFuzzyCompare(last.x(), r.x()) && qFuzzyCompare(last.width(), r.width())
                && std::abs(last.bottom() - r.top()) < 1e-4) {
                last.setBottom(r.bottom());
                continue;
            }
        }
        out.append(r);
    }
    return out;
}

void fillSymbol(QPainter& painter, const BarcodeSymbol& symbol, const QColor& color)
{
    // Shapes are filled with no outline. The painter's transform alone scales module units to the
    // page.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    if (!symbol.rects.isEmpty())
        painter.drawRects(symbol.rects.constData(), int(symbol.rects.size()));
    if (!symbol.path.isEmpty())
        painter.fillPath(symbol.path, color);
}

QString requestKey(const BarcodeRequest& r)
{
    // Every field of the request goes into the key, so equal requests share one cache entry. The
    // data comes last, after the numeric fields, so a '|' inside it cannot make two different
    // requests collide.
    return QString::number(r.symbology) + u'|' + QString::number(r.option1) + u'|' + QString::number(r.option2)
           + u'|' + QString::number(r.quietZone) + u'|' + QString::number(int(r.gs1)) + u'|' + r.data;
}

// Symbologies whose vector output is nothing but the module matrix: bars of
// the symbol's height, or square modules in rows. The others (EAN and UPC
// with their guard bars and quiet zones, postal codes) take zint's vector
// output.
bool drawnFromModules(int symbology)
{
    switch (symbology) {
    case BARCODE_QRCODE:
    case BARCODE_DATAMATRIX:
    case BARCODE_AZTEC:
    case BARCODE_PDF417:
    case BARCODE_CODE128:
    case BARCODE_CODE128B:
    case BARCODE_GS1_128:
    case BARCODE_CODE39:
    case BARCODE_EXCODE39:
    case BARCODE_CODE93:
    case BARCODE_C25INTER:
    case BARCODE_C25IND:
    case BARCODE_C25STANDARD:
    case BARCODE_CODABAR:
    case BARCODE_MSI_PLESSEY:
        return true;
    default:
        return false;
    }
}

bool moduleIsSet(const zint_symbol& s, int row, int column)
{
    // Each matrix row is a bit array, least significant bit first. Column 10, for example, is bit
    // 2 of byte 1.
    return (s.encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

// The dark runs of each row of the module matrix, in module units. Rows
// without a height of their own share what the symbol's height leaves, as
// zint's vector output does. Runs of the same place and width in touching
// rows are joined, and the result comes in the order mergeRows gives (by x,
// width, y) without sorting: one list per column, rows taken top down.
void shapesFromModules(const zint_symbol& s, BarcodeSymbol* out)
{
    // Reads are limited to at most 200 rows and 1152 columns of the matrix.
    const int rows = qBound(0, s.rows, 200);
    const int width = qBound(0, s.width, 144 * 8);
    double fixed = 0;
    int flexible = 0;
    for (int row = 0; row < rows; ++row) {
        if (s.row_height[row] > 0)
            fixed += s.row_height[row];
        else
            ++flexible;
    }
    // Rows without a height split what is left. For example, a symbol height of 50 with one row
    // fixed at 10 and two flexible rows gives each flexible row 20. A negative remainder becomes
    // 0.
    const double shared = flexible > 0 ? qMax(0.0, (double(s.height) - fixed) / flexible) : 0;
    // The quiet zone shifts the modules right and down by whitespace_width and whitespace_height.
    const double x0 = s.whitespace_width;
    double y = s.whitespace_height;
    std::vector<std::vector<QRectF>> byColumn(static_cast<size_t>(width));
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        const double h = s.row_height[row] > 0 ? double(s.row_height[row]) : shared;
        for (int col = 0; col < width;) {
            if (!moduleIsSet(s, row, col)) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < width && moduleIsSet(s, row, col))
                ++col;
            const int runWidth = col - start;
            // Runs are grouped by their starting column. The latest run of the same width there is
            // extended when its bottom is the current row's top. For example, a 2-module run at
            // column 3 in rows 0 and 1 of height 1 becomes one rectangle (3, 0, 2, 2).
            std::vector<QRectF>& column = byColumn[size_t(start)];
            QRectF* above = nullptr;
            for (auto it = column.rbegin(); it != column.rend(); ++it)
                if (int(it->width()) == runWidth) {
                    above = &*it;
                    break;
                }
            if (above && std::abs(above->bottom() - y) < 1e-4) {
                above->setBottom(y + h);
            } else {
                column.push_back(QRectF(x0 + start, y, runWidth, h));
                ++count;
            }
        }
        y += h;
    }
    out->rects.reserve(count);
    for (std::vector<QRectF>& column : byColumn) {
        // The sort is stable, so runs of equal width keep their top-down order.
        std::stable_sort(column.begin(), column.end(),
                         [](const QRectF& a, const QRectF& b) { return a.width() < b.width(); });
        for (const QRectF& r : column)
            out->rects.append(r);
    }
    // The width counts the quiet zone on both sides. y already starts at the top quiet zone, so
    // adding whitespace_height once more covers the bottom one.
    out->size = QSizeF(width + 2.0 * s.whitespace_width, y + s.whitespace_height);
}

void shapesFromVector(const zint_symbol& s, BarcodeSymbol* out)
{
    out->size = QSizeF(s.vector->width, s.vector->height);
    QVector<QRectF> rects;
    // Only rectangles whose colour value is -1 or 7 are kept as bars. Rectangles with any other
    // value are dropped.
    for (const zint_vector_rect* rect = s.vector->rectangles; rect; rect = rect->next)
        if (rect->colour == -1 || rect->colour == 7)
            rects.append(QRectF(rect->x, rect->y, rect->width, rect->height));
    out->rects = mergeRows(std::move(rects));
    QPainterPath path;
    for (const zint_vector_circle* c = s.vector->circles; c; c = c->next)
        if (c->colour == 0)
            path.addEllipse(QPointF(c->x, c->y), c->diameter / 2, c->diameter / 2);
    // Hexagons are approximated by circles of the same diameter.
    for (const zint_vector_hexagon* h = s.vector->hexagons; h; h = h->next)
        path.addEllipse(QPointF(h->x, h->y), h->diameter / 2, h->diameter / 2);
    out->path = path;
}

} // namespace

BarcodeSymbol encodeSymbol(const BarcodeRequest& r, SymbolShapes shapes)
{
    BarcodeSymbol out;
    // ZBarcode_Create can fail, and that case is reported as an error on the returned symbol
    // instead of encoding.
    std::unique_ptr<zint_symbol, SymbolDeleter> s(ZBarcode_Create());
    if (!s) {
        out.error =
            QCoreApplication::translate("tlp::report::Render", "Strichcode-Bibliothek nicht verfügbar");
        return out;
    }
    s->symbology = r.symbology;
    s->input_mode = UNICODE_MODE;
    s->show_hrt = 0;
    s->scale = 0.5f;   // one vector unit = one module
    // A negative option1 leaves zint's own default in place.
    if (r.option1 >= 0)
        s->option_1 = r.option1;
    s->option_2 = r.option2;
    const bool twoD = r.symbology == BARCODE_QRCODE || r.symbology == BARCODE_DATAMATRIX
                      || r.symbology == BARCODE_PDF417 || r.symbology == BARCODE_AZTEC;
    // Linear symbols get a height of 50 units. Drawing stretches the height to the box anyway, so
    // this value cancels out.
    if (!twoD)
        s->height = 50.0f;
    if (r.quietZone > 0) {
        s->whitespace_width = r.quietZone;
        s->whitespace_height = r.quietZone;
    }
    QString data = r.data;
    if (r.gs1) {
        // GS1 data that begins with '(' is read with its application identifiers in parentheses.
        s->input_mode = GS1_MODE | (data.startsWith(u'(') ? GS1PARENS_MODE : 0);
    }
    if (r.symbology == BARCODE_CODABAR && !data.isEmpty()) {
        // Start and stop characters are part of the data; add them when missing.
        const QString ends = QStringLiteral("ABCDabcd");
        // Missing ends are added: "123" becomes "A123B", "A123" becomes "A123B" and a lone "A"
        // becomes "AB".
        if (!ends.contains(data.front()))
            data.prepend(u'A');
        if (data.size() < 2 || !ends.contains(data.back()))
            data.append(u'B');
    }
    const QByteArray utf8 = data.toUtf8();
    if (twoD && !isAscii(utf8) && r.symbology != BARCODE_PDF417)
        s->eci = 26;   // declare UTF-8 so that readers do not guess the code page
    // Data that is still empty here cannot be encoded, so the symbol carries an error instead.
    if (utf8.isEmpty()) {
        out.error = QCoreApplication::translate("tlp::report::Render", "Keine Daten für den Strichcode");
        return out;
    }
    int ret = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()));
    // Return values below ZINT_ERROR are warnings, and encoding goes on.
    if (ret >= ZINT_ERROR) {
        out.error = QString::fromUtf8(s->errtxt);
        return out;
    }
    // The module matrix is used only in Auto mode and for symbologies listed in drawnFromModules.
    // Every other case renders zint's vector output.
    if (shapes == SymbolShapes::Auto && drawnFromModules(r.symbology)) {
        shapesFromModules(*s, &out);
    } else {
        ret = ZBarcode_Buffer_Vector(s.get(), 0);
        if (ret >= ZINT_ERROR || !s->vector) {
            out.error = QString::fromUtf8(s->errtxt);
            return out;
        }
        shapesFromVector(*s, &out);
    }
    out.humanText = QString::fromUtf8(reinterpret_cast<const char*>(s->text));
    // Without text from zint, the request's data is shown as given, without any Codabar ends added
    // above.
    if (out.humanText.isEmpty())
        out.humanText = r.data;
    return out;
}

namespace {

QString itemData(const PreparedItem& item)
{
    // The item's text comes first, then HexData, then the Text attribute.
    if (!item.text.isEmpty())
        return item.text;
    if (item.object && item.object->has(u"HexData")) {
        // Text stored as UTF-16LE hex.
        const QByteArray raw = QByteArray::fromHex(item.object->attr(u"HexData").toLatin1());
        // Each pair of bytes is one UTF-16 unit, low byte first, so "4100" gives "A". An odd last
        // byte is dropped by the division.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(raw.constData()), raw.size() / 2);
    }
    return item.attr(u"Text");
}

// Puts the painter into a local frame where the (possibly rotated) box is
// (0, 0, *w, *h).
void enterBox(QPainter& painter, const QRectF& r, int rotation, double* w, double* h)
{
    // The angle is normalized to 0 to 359, so -90 becomes 270 and 450 becomes 90. Angles other
    // than 90, 180 and 270 are drawn unrotated.
    const int rot = ((rotation % 360) + 360) % 360;
    const bool sideways = rot == 90 || rot == 270;
    *w = sideways ? r.height() : r.width();
    *h = sideways ? r.width() : r.height();
    if (rot == 90) {
        // For 90 degrees, the origin moves to the bottom-left corner and local x runs up the box's
        // left edge, which is why w and h are swapped above.
        painter.translate(r.bottomLeft());
        painter.rotate(-90);
    } else if (rot == 180) {
        painter.translate(r.bottomRight());
        painter.rotate(180);
    } else if (rot == 270) {
        painter.translate(r.topRight());
        painter.rotate(90);
    } else {
        painter.translate(r.topLeft());
    }
}

QColor barColor(const PreparedItem& item)
{
    const QColor c = parseColor(item.attr(u"ColorBar", QStringLiteral("0")), usesArgbColors(item.object));
    // The colour defaults to "0", and a value that parses to an invalid colour falls back to
    // black.
    return c.isValid() ? c : QColor(Qt::black);
}

} // namespace

bool linearBarcodeRequest(const QString& barType, bool check, BarcodeRequest* r)
{
    struct Entry
    {
        const char16_t* name;
        int symbology;
        bool checkOption;   // CalcCheckSum adds an optional check digit
    };
    static const Entry table[] = {
        {u"bcCode_2_5_interleaved", BARCODE_C25INTER, true},
        {u"bcCode_2_5_industrial", BARCODE_C25IND, true},
        {u"bcCode_2_5_matrix", BARCODE_C25STANDARD, true},
        {u"bcCode39", BARCODE_CODE39, true},
        {u"bcCode39Extended", BARCODE_EXCODE39, true},
        {u"bcCode128", BARCODE_CODE128, false},
        {u"bcCode128A", BARCODE_CODE128, false},
        {u"bcCode128B", BARCODE_CODE128B, false},
        {u"bcCode128C", BARCODE_CODE128, false},
        {u"bcCode93", BARCODE_CODE93, false},
        {u"bcCode93Extended", BARCODE_CODE93, false},
        {u"bcCodeMSI", BARCODE_MSI_PLESSEY, true},
        {u"bcCodePostNet", BARCODE_POSTNET, false},
        {u"bcCodeCodabar", BARCODE_CODABAR, true},
        {u"bcCodeEAN8", BARCODE_EANX, false},
        {u"bcCodeEAN13", BARCODE_EANX, false},
        {u"bcCodeUPC_A", BARCODE_UPCA, false},
        {u"bcCodeUPC_E0", BARCODE_UPCE, false},
        {u"bcCodeUPC_E1", BARCODE_UPCE, false},
        {u"bcCodeUPC_Supp2", BARCODE_EANX, false},
        {u"bcCodeUPC_Supp5", BARCODE_EANX, false},
        {u"bcCodeEAN128", BARCODE_GS1_128, false},
        {u"bcCodeEAN128A", BARCODE_GS1_128, false},
        {u"bcCodeEAN128B", BARCODE_GS1_128, false},
        {u"bcCodeEAN128C", BARCODE_GS1_128, false},
    };
    for (const Entry& e : table) {
        // Names match case-insensitively, and several names share one symbology. For example,
        // every bcCodeEAN128 variant becomes GS1_128.
        if (QStringView(e.name).compare(barType, Qt::CaseInsensitive) == 0) {
            r->symbology = e.symbology;
            // A check digit is requested only for entries marked checkOption, and only when check
            // is set.
            r->option2 = e.checkOption && check ? 1 : 0;
            r->gs1 = e.symbology == BARCODE_GS1_128;
            return true;
        }
    }
    // An unknown name returns false and leaves the request unchanged.
    return false;
}

const BarcodeSymbol& encodeBarcode(const BarcodeRequest& request, RenderCache& cache)
{
    const QString key = requestKey(request);
    if (const BarcodeSymbol* s = cache.symbol(key))
        return *s;
    // The returned reference points into the cache, whether the symbol was found there or has just
    // been stored.
    return cache.storeSymbol(key, encodeSymbol(request));
}

bool barcodeRequestFor(const PreparedItem& item, BarcodeRequest* request, QString* error)
{
    // Returns false without setting an error when the item has no object.
    if (!item.object)
        return false;
    if (item.kind == ObjectKind::Barcode2D) {
        const QString barType = item.attr(u"BarType", QStringLiteral("bcCodeQR"));
        if (barType.contains(QStringLiteral("QR"), Qt::CaseInsensitive)) {
            request->symbology = BARCODE_QRCODE;
            const QString level = item.attr(u"BarProperties.ErrorLevels", QStringLiteral("ecL"));
            // The error level maps ecL to 1, ecM to 2, ecQ to 3 and ecH to 4. Any other value also
            // gives 1.
            request->option1 = level == u"ecH" ? 4 : level == u"ecQ" ? 3 : level == u"ecM" ? 2 : 1;
        } else if (barType.contains(QStringLiteral("DataMatrix"), Qt::CaseInsensitive)) {
            request->symbology = BARCODE_DATAMATRIX;
        } else if (barType.contains(QStringLiteral("PDF417"), Qt::CaseInsensitive)) {
            request->symbology = BARCODE_PDF417;
        } else if (barType.contains(QStringLiteral("Aztec"), Qt::CaseInsensitive)) {
            request->symbology = BARCODE_AZTEC;
        } else {
            *error = QCoreApplication::translate("tlp::report::Render", "Unbekannter Strichcodetyp %1")
                         .arg(barType);
            return false;
        }
        // The quiet zone is taken from BarProperties.QuietZone, then from QuietZone, and defaults
        // to 0.
        request->quietZone = clampToInt(item.number(u"BarProperties.QuietZone", item.number(u"QuietZone", 0)));
    } else {
        const QString barType = item.attr(u"BarType", QStringLiteral("bcCode39"));
        if (!linearBarcodeRequest(barType, item.boolean(u"CalcCheckSum", false), request)) {
            *error = QCoreApplication::translate("tlp::report::Render", "Unbekannter Strichcodetyp %1")
                         .arg(barType);
            return false;
        }
    }
    request->data = itemData(item);
    // More than the largest symbol holds (a QR code: 7,089 digits) is a
    // damaged field or template, refused before it reaches the encoder.
    constexpr qsizetype kMaxData = 8000;
    if (request->data.size() > kMaxData) {
        *error = QCoreApplication::translate("tlp::report::Render",
                                             "Strichcode-Daten sind zu lang (%n Zeichen, höchstens %1)", nullptr,
                                             int(request->data.size()))
                     .arg(kMaxData);
        return false;
    }
    return true;
}

namespace {

bool isBarcodeItem(const PreparedItem& item)
{
    return item.object && isBarcodeKind(item.kind);
}

// Encodes the requests spread over the processor's cores, into the cache.
void encodeInParallel(const QList<BarcodeRequest>& todo, const QStringList& keys, RenderCache& cache)
{
    if (todo.isEmpty())
        return;
    // The result vector is sized up front, so each thread writes only the elements whose indexes
    // it claimed.
    std::vector<BarcodeSymbol> done(size_t(todo.size()));
    std::atomic<int> next{0};
    auto work = [&] {
        // Each worker claims the next index from the atomic counter, so every request is encoded
        // exactly once, by whichever thread reaches it first.
        for (int i = next++; i < todo.size(); i = next++)
            done[size_t(i)] = encodeSymbol(todo.at(i));
    };
    // hardware_concurrency can report 0, and the bound turns that into 1. The count is capped at
    // 8.
    const int threads = int(qBound(1u, std::thread::hardware_concurrency(), 8u));
    if (threads <= 1 || todo.size() < 4) {
        work();
    } else {
        std::vector<std::thread> pool;
        // The calling thread works as well, so only min(threads, requests) - 1 extra threads
        // start. For example, 8 threads and 5 requests start 4 extra threads.
        for (int t = 1; t < qMin(threads, int(todo.size())); ++t)
            pool.emplace_back(work);
        work();
        for (std::thread& t : pool)
            t.join();
    }
    // Stored in request order: the cache's content does not depend on the threads.
    for (int i = 0; i < todo.size(); ++i)
        cache.storeSymbol(keys.at(i), std::move(done[size_t(i)]));
}

} // namespace

int preEncodePages(const QList<const PreparedPage*>& pages, int first, RenderCache& cache)
{
    // A start index outside the list covers no pages.
    if (first < 0 || first >= pages.size())
        return 0;
    // The window's symbols and those kept from before must fit the cache
    // together, or drawing would meet symbols dropped again and encode them
    // a second time.
    const int budget = qMax(1, RenderCache::kSymbolCapacity / 2);
    cache.makeRoomForSymbols(budget);
    QList<BarcodeRequest> todo;
    QStringList keys;
    QSet<QString> seen;
    int p = first;
    // Pages are added whole while the collected requests stay within the budget. The first page is
    // always taken, even when it alone exceeds the budget.
    for (; p < pages.size(); ++p) {
        QList<BarcodeRequest> pageTodo;
        QStringList pageKeys;
        for (const PreparedItem& item : pages.at(p)->items) {
            if (!isBarcodeItem(item))
                continue;
            BarcodeRequest request;
            QString error;
            // Items whose request fails are skipped here. Drawing reports them when it meets them.
            if (!barcodeRequestFor(item, &request, &error))
                continue;
            QString key = requestKey(request);
            // Symbols already cached, or already collected for an earlier item, are not encoded
            // again.
            if (cache.symbol(key) || seen.contains(key))
                continue;
            seen.insert(key);
            pageTodo.append(std::move(request));
            pageKeys.append(std::move(key));
        }
        // For example, with a budget of 32, a first page needing 40 symbols is taken, and a second
        // page needing 3 more stops the loop. The call then returns 1.
        if (p > first && todo.size() + pageTodo.size() > budget)
            break;
        todo.append(std::move(pageTodo));
        keys.append(std::move(pageKeys));
    }
    encodeInParallel(todo, keys, cache);
    // The result is the number of pages covered: the index where the loop stopped, minus first.
    return p - first;
}

void drawErrorBox(QPainter& painter, const QRectF& r, const QString& message, RenderCache& cache)
{
    painter.save();
    QPen pen(Qt::red, 0.3);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.drawLine(r.topLeft(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.topRight());
    painter.restore();
    TextBlock block;
    block.text = message;
    block.font.family = QStringLiteral("Arial");
    // The text's em size is a fifth of the box height, kept between 1 and 2.5: a box 8 high gives
    // 1.6.
    block.font.emMm = qBound(1.0, r.height() / 5, 2.5);
    block.font.color = Qt::red;
    block.hAlign = Qt::AlignHCenter;
    block.vAlign = Qt::AlignVCenter;
    block.gapXMm = 0.5;
    drawTextBlock(painter, r, block, cache);
}

void drawBarcode(QPainter& painter, const PreparedItem& item, RenderCache& cache)
{
    const QRectF r = item.rect.normalized();
    drawFill(painter, r, fillColor(item));
    const QString name = item.attr(u"Name");
    BarcodeRequest request;
    QString msg;
    if (!barcodeRequestFor(item, &request, &msg)) {
        // The note names the item, so the cause of each failed barcode can be traced afterwards.
        cache.note(QStringLiteral("%1: %2").arg(name, msg));
        drawErrorBox(painter, r, msg, cache);
        return;
    }
    const BarcodeSymbol& symbol = encodeBarcode(request, cache);
    if (!symbol.error.isEmpty()) {
        cache.note(QStringLiteral("%1 (%2): %3").arg(name, request.data, symbol.error));
        drawErrorBox(painter, r, symbol.error, cache);
        return;
    }

    painter.save();
    double w = 0, h = 0;
    enterBox(painter, r, clampToInt(item.number(u"Rotation", 0)), &w, &h);
    // One module is Zoom pixels wide; a symbol wider than its box is narrowed to fit.
    double moduleMm = qMax(0.01, item.number(u"Zoom", 1)) * kMmPerPx;
    if (symbol.size.width() * moduleMm > w && symbol.size.width() > 0)
        moduleMm = w / symbol.size.width();
    const DeviceGrid& grid = cache.device();
    double dotsX = 0, dotsY = 0;
    // Module widths and the start point are snapped to whole device dots only when the device grid
    // is known and its dots per unit can be worked out.
    const bool snap = grid.known() && dotsPerUnit(grid.toDots(painter), &dotsX, &dotsY);
    if (snap)
        moduleMm = snapModule(moduleMm, symbol.size.width(), w, dotsX);
    const double symW = symbol.size.width() * moduleMm;
    double x0 = 0;
    const QString hAlign = item.attr(u"HAlign");
    // Any alignment other than haCenter and haRight starts the bars at the left edge.
    if (hAlign == u"haCenter")
        x0 = (w - symW) / 2;
    else if (hAlign == u"haRight")
        x0 = w - symW;
    if (snap)
        x0 = snapPoint(grid.toDots(painter), QPointF(x0, 0)).x();

    const bool showText = item.boolean(u"ShowText", true);
    const FontSpec font = fontSpec(item);
    // The text line is 1.2 times the em size and is left out when it needs more than half the box
    // height. For example, an em of 3 in a box 5 high needs 3.6, which is more than 2.5, so no
    // text is drawn.
    double textH = showText ? font.emMm * 1.2 : 0;
    if (textH > h / 2)
        textH = 0;
    const double barsH = h - textH;
    if (symbol.size.height() > 0 && barsH > 0) {
        painter.save();
        painter.translate(x0, 0);
        // x is scaled by the module width, and y stretches the symbol's height to fill the space
        // above the text.
        painter.scale(moduleMm, barsH / symbol.size.height());
        fillSymbol(painter, symbol, grid.ink(barColor(item)));
        painter.restore();
    }
    if (textH > 0) {
        TextBlock block;
        block.text = symbol.humanText;
        block.font = font;
        block.hAlign = Qt::AlignHCenter;
        block.vAlign = Qt::AlignTop;
        block.wordWrap = false;
        block.clip = false;
        // The text is centred under the bars, as wide as the symbol, and is neither wrapped nor
        // clipped.
        drawTextBlock(painter, QRectF(x0, barsH, symW, textH), block, cache);
    }
    painter.restore();
    // The frame is drawn after restore, in page coordinates, so it follows the unrotated box.
    drawFrame(painter, r, frameSpec(item), cache.device());
}

void drawBarcode2D(QPainter& painter, const PreparedItem& item, RenderCache& cache)
{
    const QRectF r = item.rect.normalized();
    drawFill(painter, r, fillColor(item));
    const QString name = item.attr(u"Name");
    BarcodeRequest request;
    QString msg;
    if (!barcodeRequestFor(item, &request, &msg)) {
        cache.note(QStringLiteral("%1: %2").arg(name, msg));
        drawErrorBox(painter, r, msg, cache);
        return;
    }
    const BarcodeSymbol& symbol = encodeBarcode(request, cache);
    if (!symbol.error.isEmpty()) {
        cache.note(QStringLiteral("%1: %2").arg(name, symbol.error));
        drawErrorBox(painter, r, symbol.error, cache);
        return;
    }
    if (symbol.size.width() > 0 && symbol.size.height() > 0) {
        painter.save();
        double w = 0, h = 0;
        enterBox(painter, r, clampToInt(item.number(u"Rotation", 0)), &w, &h);
        // One uniform scale fits the whole symbol into the box. For example, a 25 by 25 symbol in
        // a 30 by 20 box gets min(1.2, 0.8) = 0.8 and is centred at (5, 0).
        double scale = qMin(w / symbol.size.width(), h / symbol.size.height());
        const DeviceGrid& grid = cache.device();
        double dotsX = 0, dotsY = 0;
        // Snapping is used only when the device's horizontal and vertical dot pitches match, since
        // one scale serves both axes.
        const bool snap = grid.known() && dotsPerUnit(grid.toDots(painter), &dotsX, &dotsY)
                          && std::abs(dotsX - dotsY) <= 1e-6 * dotsX;
        if (snap)
            scale = snapModule(scale, 1, scale, dotsX);   // the largest whole dots that fit the box
        QPointF origin((w - symbol.size.width() * scale) / 2, (h - symbol.size.height() * scale) / 2);
        if (snap)
            origin = snapPoint(grid.toDots(painter), origin);
        painter.translate(origin);
        painter.scale(scale, scale);
        fillSymbol(painter, symbol, grid.ink(barColor(item)));
        painter.restore();
    }
    drawFrame(painter, r, frameSpec(item), cache.device());
}

} // namespace tlp::report::render
