#include "app/WindowLook.h"

#include "app/RunContext.h"

#include <QWidget>

namespace tlp {

StyleSettings styleSettingsFor(const RunContext& ctx, const QWidget* mainWindow)
{
    StyleSettings s;
    s.windowFont = mainWindow ? mainWindow->font() : ctx.FormFont;
    s.gridFont = ctx.FontGrids;
    s.background = ctx.cColorBackground;
    s.font = ctx.cColorFont;
    s.btnFont = ctx.cColorBtnFont;
    s.iconsWhite = ctx.bIconsWhite;
    s.themeMode = ctx.iThemeMode;
    s.appStyle = ctx.iAppStyle;
    s.btnBackground = ctx.cColorBtnBackground;
    s.menBackground = ctx.cColorMenBackground;
    s.menFont = ctx.cColorMenFont;
    s.gridBackground = ctx.cColorGridBackground;
    s.gridFontColor = ctx.cColorGridFont;
    s.gridTitleBackground = ctx.cColorGridTitleBackground;
    s.gridTitleFont = ctx.cColorGridTitleFont;
    s.iconsWhiteLookup = ctx.bIconsWhiteLookup;
    return s;
}

} // namespace tlp
