#pragma once
// Reading the drawing attributes of template objects: units, colours, fonts,
// frames and fills.

#include "report/Prepared.h"

#include <QColor>
#include <QFont>
#include <QPen>

namespace tlp::report::render {

// Object geometry, frame widths and gaps are stored in pixels at 96 dpi.
constexpr double kMmPerPx = 25.4 / 96.0;
// Larger frame widths from a template are cut to this.
constexpr double kMaxFrameMm = 100;

// A colour value as templates store it: a decimal 0x00BBGGRR integer, a
// system colour (0xFF0000nn / 0x800000nn), the "none" value 0x1FFFFFFF or a
// clXxx name. argb selects the ARGB form written by the cross-platform
// designer. Returns an invalid QColor for "none" and for text that is no colour.
QColor parseColor(const QString& value, bool argb = false);

// True when the object comes from a template of the cross-platform designer
// (colours stored as ARGB).
bool usesArgbColors(const FrNode* object);

// An attribute of the item, inherited from the enclosing band or page when the
// object keeps its parent's font (only used for Font.*).
QString fontAttr(const PreparedItem& item, QStringView name, const QString& defaultValue);

struct FontSpec
{
    QString family = QStringLiteral("Arial");
    double emMm = 10.0 * 25.4 / 72.0;  // em height in millimetres
    int style = 0;                      // 1 bold, 2 italic, 4 underline, 8 strikeout
    QColor color = Qt::black;
};

// Font.* of the item (inherited from band or page when not its own).
FontSpec fontSpec(const PreparedItem& item);

struct FrameSpec
{
    int edges = 0;          // 1 left, 2 right, 4 top, 8 bottom
    double widthMm = kMmPerPx;
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
    bool isDouble = false;
};

FrameSpec frameSpec(const PreparedItem& item);
QPen framePen(const FrameSpec& frame);

// Fill.BackColor (newer files) or Color (older files); invalid = transparent.
QColor fillColor(const PreparedItem& item);

} // namespace tlp::report::render
