#pragma once
// The installation's look (fonts and colours of the INI file) applied to a
// window by control kind, grids that take their columns from their data
// set's field definitions, and moving the focus to an edit box.
//
// A widget whose dynamic property "Tag" is 1 keeps its designed look where
// the rules below say so; Tag 0 (or none) is styled.

#include <QColor>
#include <QFont>

class QWidget;

namespace tlp {

struct StyleSettings
{
    QFont windowFont;          // the main window's own font
    QFont gridFont;            // FontGrids
    QColor background;         // cColorBackground
    QColor font;               // cColorFont
    QColor btnFont;            // cColorBtnFont
    bool iconsWhite = false;   // bIconsWhite
    int themeMode = 0;         // always 0 here
    // Passed on for completeness; no control kind of the program uses them.
    int appStyle = 0;
    QColor btnBackground, menBackground, menFont, gridBackground, gridFontColor, gridTitleBackground,
        gridTitleFont;
    bool iconsWhiteLookup = false;
};

// Fixed colours of the look.
inline const QColor kSpeedButtonBackground{0xEF, 0xEF, 0xEF};
inline const QColor kGridTitleBackground{0xF8, 0xF8, 0xF8};

// Styles `window` and its controls, in creation order. An error while
// styling one control shows a warning naming it and leaves the rest as
// designed.
void StyleWindow(QWidget* window, const StyleSettings& settings);

// Every grid (QTableView) of the window takes its columns from its model's
// field definitions: titles from the header, widths from the display width
// in characters (AdoQueryModel::DisplayWidthRole), again after every reset.
void PrepareGrids(QWidget* window);

// Gives `control` the focus if it can take it; with `bSelectAll` an edit
// box's text is selected. True when the control got the focus.
bool FocusAndSelect(QWidget* control, bool bSelectAll);

// Width in pixels of a column `chars` characters wide in `view`'s font.
int columnWidthForChars(const QWidget* view, int chars);

} // namespace tlp
