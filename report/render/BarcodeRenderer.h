#pragma once
// Linear and two-dimensional bar codes, encoded by zint and drawn as vectors.

#include "report/Prepared.h"
#include "report/render/RenderCache.h"

class QPainter;

namespace tlp::report::render {

struct BarcodeRequest
{
    int symbology = 0;   // zint symbology
    int option1 = -1;    // zint option_1 (error level of QR)
    int option2 = 0;     // zint option_2 (check digits)
    int quietZone = 0;   // modules around a 2D symbol
    bool gs1 = false;
    QString data;
};

// zint settings for a BarType of a linear bar code; false for an unknown type.
bool linearBarcodeRequest(const QString& barType, bool calcCheckSum, BarcodeRequest* request);

// zint settings and data of a bar-code item; false with a message for an
// unknown type.
bool barcodeRequestFor(const PreparedItem& item, BarcodeRequest* request, QString* error);

// Where a symbol's shapes come from: Auto takes bars and square modules
// straight from zint's module matrix where that is all the symbology draws,
// and zint's vector output otherwise; Vector always takes the vector output.
enum class SymbolShapes { Auto, Vector };

// Encodes one symbol; symbol.error is set when the data do not suit the
// symbology.
BarcodeSymbol encodeSymbol(const BarcodeRequest& request, SymbolShapes shapes = SymbolShapes::Auto);

// Encodes the bar codes of pages[first], pages[first + 1], ... into the
// cache, spread over the processor's cores: as many pages as the cache holds
// the symbols of (one page at least). Returns the number of pages covered;
// drawing them finds every symbol in the cache.
int preEncodePages(const QList<const PreparedPage*>& pages, int first, RenderCache& cache);

// Encodes (or takes from the cache) the symbol; symbol.error is set when the
// data do not suit the symbology.
const BarcodeSymbol& encodeBarcode(const BarcodeRequest& request, RenderCache& cache);

void drawBarcode(QPainter& painter, const PreparedItem& item, RenderCache& cache);
void drawBarcode2D(QPainter& painter, const PreparedItem& item, RenderCache& cache);

// A red crossed box with the reason, for objects that cannot be drawn.
void drawErrorBox(QPainter& painter, const QRectF& rectMm, const QString& message, RenderCache& cache);

} // namespace tlp::report::render
