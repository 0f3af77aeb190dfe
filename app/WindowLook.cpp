/*
 * Copies the run context's fonts, colours and theme flags into the StyleSettings the styling
 * reads. It also tags the main window's action buttons with icon indices, chosen by matching their
 * object names.
 */
#include "app/WindowLook.h"

#include "labels/RunContext.h"

#include "ui/IconSets.h"

#include <QAbstractButton>
#include <QWidget>

namespace tlp {

StyleSettings styleSettingsFor(const RunContext& ctx, const QWidget* mainWindow)
{
    StyleSettings s;
    // When a window is given, its current font wins over the context's form font.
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

void tagButtonImages(QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    // Order matters, because a button takes the first prefix it starts with. Longer names such as
    // btnMehrDruckVorschau must therefore come before their prefix btnMehrDruck.
    static const std::pair<const char*, int> prefixes[] = {
        {"btnDruckStart", imgPrint},        {"btnMehrDruckVorschau", imgPreview}, {"btnMehrDruck", imgPrint},
        {"btnSerDruckSuche", imgSearch},    {"btnSerDruck", imgPrint},            {"btnSerVorschau", imgPreview},
        {"btnPreview", imgPreview},         {"btnVorschau", imgPreview},          {"btnEditReport", imgDesigner},
        {"btnUpdateFileList", imgRefresh},  {"LMDSpeedButton2", imgSearch},       {"btnAdrEtikettSuchen", imgSearch},
        {"btnConfigQRCloud", imgSettings},
    };
    // All descendant buttons are scanned, and buttons matching no entry keep their image.
    for (QAbstractButton* button : mainWindow->findChildren<QAbstractButton*>()) {
        const QString name = button->objectName();
        for (const auto& [prefix, image] : prefixes) {
            // Generic component names ("LMDSpeedButton2") must match whole.
            const bool generic = QLatin1String(prefix).startsWith(QLatin1String("LMD"));
            // Exact matching keeps a button named LMDSpeedButton20 from taking the search image
            // meant for LMDSpeedButton2.
            if (generic ? name == QLatin1String(prefix) : name.startsWith(QLatin1String(prefix))) {
                setImageIndex(button, image);
                break;
            }
        }
    }
}

} // namespace tlp
