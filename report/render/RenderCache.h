#pragma once
// What the renderer keeps between items and pages of one output run: encoded
// bar-code symbols, decoded pictures and fonts. A cache must not outlive the
// prepared report whose objects it was used with.

#include "report/render/DeviceGrid.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tlp::report {

class FrNode;

namespace render {

// A bar code encoded once, in module units (one module = 1.0).
struct BarcodeSymbol
{
    QVector<QRectF> rects;  // dark modules, adjacent ones merged
    QPainterPath path;      // dots and hexagons of the few symbologies that use them
    QSizeF size;            // whole symbol without human-readable text
    QString humanText;      // text to print below a linear code (check digits included)
    QString error;          // empty when encoded
};

// Glyphs and advances of one font, looked up once per character: laying out
// simple text this way avoids shaping every memo anew.
struct FontGlyphs
{
    QRawFont raw;
    double ascent = 0;
    double lineHeight = 0;   // ascent + descent
    QHash<char32_t, QPair<quint32, double>> map;   // character -> glyph, advance
    // False when the font has no glyph for c.
    bool lookup(char32_t c, quint32* glyph, double* advance);
};

class RenderCache
{
public:
    QFont font(const QString& family, int pixelSize, int style);
    FontGlyphs& glyphs(const QFont& font);

    // Symbols kept at most by default; encoding ahead uses half of it.
    static constexpr int kSymbolCapacity = 4096;
    int symbolCapacity() const { return m_symbolCapacity; }
    void setSymbolCapacity(int n) { m_symbolCapacity = qMax(1, n); }
    const BarcodeSymbol* symbol(const QString& key) const;
    const BarcodeSymbol& storeSymbol(const QString& key, BarcodeSymbol symbol);
    // Drops the stored symbols when n more would not fit.
    void makeRoomForSymbols(int n);
    // Symbols stored so far, dropped ones included: how many were encoded.
    qint64 symbolsStored() const { return m_symbolsStored; }

    // Pictures decoded from a template object (keyed by the object) or from
    // data bytes (keyed by their content).
    bool picture(const void* key, QImage* image) const;
    void storePicture(const void* key, const QImage& image);
    bool blobPicture(const QByteArray& bytes, QImage* image) const;
    void storeBlobPicture(const QByteArray& bytes, const QImage& image);

    // The dot grid of the output drawn on (unknown by default).
    const DeviceGrid& device() const { return m_device; }
    void setDevice(const DeviceGrid& device) { m_device = device; }

    // Problems met while drawing, each reported once.
    void note(const QString& text);
    QStringList notes() const { return m_notes; }

private:
    QHash<QString, QFont> m_fonts;
    QHash<QString, FontGlyphs> m_glyphs;
    QHash<QString, BarcodeSymbol> m_symbols;
    qint64 m_symbolsStored = 0;
    int m_symbolCapacity = kSymbolCapacity;
    QHash<const void*, QImage> m_pictures;
    QHash<QByteArray, QImage> m_blobPictures;
    QStringList m_notes;
    DeviceGrid m_device;
};

} // namespace render
} // namespace tlp::report
