#pragma once
// Icons drawn at run time, so the program carries no image files for them:
// the drawing on a 24 x 24 grid at the usual icon sizes, and the symbols the
// windows share, each drawn in the colours of the set that shows it.

#include <QColor>
#include <QIcon>
#include <QPen>

#include <functional>

class QPainter;

namespace tlp {

// Colours of a symbol: outlines, filled areas, paper (pages, lens, inner
// parts) and details.
struct IconInk
{
    QColor line;
    QColor fill;
    QColor paper;
    QColor accent;
};

enum class IconSymbol {
    Print,
    Preview,
    Search,
    Designer,
    Refresh,
    Copy,
    Ok,
    Cancel,
    Close,
    Settings,
    Folder,
    Back,
    Help,
};

// An icon that `paint` draws on a 24 x 24 grid, at 16, 24, 32 and 48 pixels.
QIcon drawnIcon(const std::function<void(QPainter&)>& paint);

// Draws `symbol` on the 24 x 24 grid.
void paintSymbol(QPainter& p, IconSymbol symbol, const IconInk& ink);

// A pen with round caps and joins.
QPen roundPen(const QColor& colour, qreal width);

} // namespace tlp
