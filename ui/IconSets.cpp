/*
 * Draws and caches the icons of the two named icon sets. iconFromSet checks the set name and
 * index, then returns a cached icon or draws a new one. symbolOf maps the index to a painted
 * symbol, and drawIcon paints it either as dark lines or as white lines on a rounded blue tile.
 * setImageIndex only stores the index as a button property.
 */
#include "ui/IconSets.h"

#include "base/DrawnIcons.h"

#include <QHash>
#include <QObject>
#include <QPainter>
#include <QVariant>

namespace tlp {

namespace {

IconSymbol symbolOf(int index)
{
    switch (index) {
    case imgPrint:
        return IconSymbol::Print;
    case imgPreview:
        return IconSymbol::Preview;
    case imgSearch:
        return IconSymbol::Search;
    case imgDesigner:
        return IconSymbol::Designer;
    case imgRefresh:
        return IconSymbol::Refresh;
    case imgCopy:
        return IconSymbol::Copy;
    case imgOk:
        return IconSymbol::Ok;
    case imgCancel:
        return IconSymbol::Cancel;
    case imgClose:
        return IconSymbol::Close;
    case imgSettings:
        return IconSymbol::Settings;
    case imgFolder:
        return IconSymbol::Folder;
    case imgBack:
        return IconSymbol::Back;
    // imgHelp and any unlisted index fall through to the help symbol.
    default:
        return IconSymbol::Help;
    }
}

const QColor kTile(0x2a, 0x6f, 0xb5);

QIcon drawIcon(int index, bool white)
{
    const IconSymbol symbol = symbolOf(index);
    if (!white) {
        // Dark lines on a light blue; nothing in the symbols is white.
        const QColor light(0xdd, 0xea, 0xf7);
        const IconInk ink{QColor(0x2f, 0x3b, 0x4a), light, light, kTile};
        return drawnIcon([symbol, ink](QPainter& p) { paintSymbol(p, symbol, ink); });
    }
    return drawnIcon([symbol](QPainter& p) {
        // White symbols need a ground of their own on light buttons.
        p.setPen(Qt::NoPen);
        p.setBrush(kTile);
        p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 5, 5);
        // Scales the symbol to 80% around the centre (12,12), so it sits inside the tile's edge.
        p.translate(12, 12);
        p.scale(0.8, 0.8);
        p.translate(-12, -12);
        paintSymbol(p, symbol, IconInk{Qt::white, kTile, kTile, Qt::white});
    });
}

} // namespace

QIcon iconFromSet(const QString& set, int index)
{
    const bool white = set == kIconSetWhite;
    // Gives a null icon for any other set name, and for imgNone or anything at or beyond imgCount,
    // e.g. 0 and 14.
    if ((!white && set != kIconSetStandard) || index <= imgNone || index >= imgCount)
        return {};
    static QHash<int, QIcon> cache;
    // Two cache slots per index, even for the standard set and odd for white, e.g. imgSearch 3
    // gives keys 6 and 7.
    const int key = index * 2 + (white ? 1 : 0);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, drawIcon(index, white));
    return *it;
}

void setImageIndex(QObject* button, int index)
{
    if (button)
        button->setProperty("ImageIndex", index);
}

} // namespace tlp
