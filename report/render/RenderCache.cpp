/*
 * Keeps per-render lookups so they are computed once: fonts by family, size and style bits; glyph
 * tables by font key; barcode symbols by request key; and decoded pictures by object pointer or by
 * bytes. It also collects notes for the user without duplicates. The symbol and blob-picture
 * stores are emptied completely when full.
 */
#include "report/render/RenderCache.h"

#include <QFontMetricsF>

namespace tlp::report::render {

namespace {
constexpr int kMaxBlobPictures = 256;
} // namespace

QFont RenderCache::font(const QString& family, int pixelSize, int style)
{
    // Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
    const QString key = family + u'|' + QString::number(pixelSize) + u'|' + QString::number(style);
    auto it = m_fonts.constFind(key);
    if (it != m_fonts.constEnd())
        return it.value();
    QFont f(family);
    f.setPixelSize(qMax(1, pixelSize));
    f.setBold(style & 1);
    f.setItalic(style & 2);
    f.setUnderline(style & 4);
    f.setStrikeOut(style & 8);
    f.setHintingPreference(QFont::PreferNoHinting);
    m_fonts.insert(key, f);
    return f;
}

bool FontGlyphs::lookup(char32_t c, quint32* glyph, double* advance)
{
    auto it = map.constFind(c);
    if (it == map.constEnd()) {
        const QString s = QString::fromUcs4(&c, 1);
        const QList<quint32> indexes = raw.glyphIndexesForString(s);
        QPair<quint32, double> entry(0, 0);
        // A character that maps to more than one glyph, or to glyph 0, is stored as missing.
        // Misses are cached too, so each character is looked up in the raw font once.
        if (indexes.size() == 1 && indexes.first() != 0) {
            const QList<QPointF> adv = raw.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
            entry = {indexes.first(), adv.isEmpty() ? 0.0 : adv.first().x()};
        }
        it = map.insert(c, entry);
    }
    *glyph = it->first;
    *advance = it->second;
    return it->first != 0;
}

FontGlyphs& RenderCache::glyphs(const QFont& font)
{
    const QString key = font.key();
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end())
        return it.value();
    FontGlyphs g;
    g.raw = QRawFont::fromFont(font);
    const QFontMetricsF fm(font);
    g.ascent = fm.ascent();
    g.lineHeight = fm.height();
    return m_glyphs.insert(key, g).value();
}

const BarcodeSymbol* RenderCache::symbol(const QString& key) const
{
    auto it = m_symbols.constFind(key);
    return it == m_symbols.constEnd() ? nullptr : &it.value();
}

const BarcodeSymbol& RenderCache::storeSymbol(const QString& key, BarcodeSymbol symbol)
{
    makeRoomForSymbols(1);
    ++m_symbolsStored;
    return *m_symbols.insert(key, std::move(symbol));
}

void RenderCache::makeRoomForSymbols(int n)
{
    // When the new symbols would not fit, the whole symbol store is emptied.
    if (m_symbols.size() + n > m_symbolCapacity)
        m_symbols.clear();
}

bool RenderCache::picture(const void* key, QImage* image) const
{
    auto it = m_pictures.constFind(key);
    if (it == m_pictures.constEnd())
        return false;
    *image = it.value();
    return true;
}

void RenderCache::storePicture(const void* key, const QImage& image)
{
    m_pictures.insert(key, image);
}

bool RenderCache::blobPicture(const QByteArray& bytes, QImage* image) const
{
    auto it = m_blobPictures.constFind(bytes);
    if (it == m_blobPictures.constEnd())
        return false;
    *image = it.value();
    return true;
}

void RenderCache::storeBlobPicture(const QByteArray& bytes, const QImage& image)
{
    // Once 256 pictures are held, all of them are dropped before the new one is stored.
    if (m_blobPictures.size() >= kMaxBlobPictures)
        m_blobPictures.clear();
    m_blobPictures.insert(bytes, image);
}

void RenderCache::note(const QString& text)
{
    // Notes keep the order in which they were first seen; repeats are dropped.
    if (!m_notes.contains(text))
        m_notes.append(text);
}

} // namespace tlp::report::render
