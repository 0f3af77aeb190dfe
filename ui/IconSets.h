#pragma once
// The two icon sets styled buttons take their image from: "png24white"
// (white symbols on a coloured tile, for the light-on-dark look the INI's
// IconsWhite asks for) and "IListIcons24_2017" (dark line symbols). Both are
// drawn at run time at 24 pixels; a button names its symbol by the
// dynamic property "ImageIndex" (0: no image from a set).

#include <QIcon>
#include <QString>

namespace tlp {

enum ImageIndex : int {
    imgNone = 0,
    imgPrint = 1,
    imgPreview = 2,
    imgSearch = 3,
    imgDesigner = 4,
    imgRefresh = 5,
    imgCopy = 6,
    imgOk = 7,
    imgCancel = 8,
    imgClose = 9,
    imgSettings = 10,
    imgFolder = 11,
    imgBack = 12,
    imgHelp = 13,
    imgCount
};

inline const QString kIconSetWhite = QStringLiteral("png24white");
inline const QString kIconSetStandard = QStringLiteral("IListIcons24_2017");

// The icon at `index` of a set; a null icon for an unknown set or index.
QIcon iconFromSet(const QString& set, int index);

// Tags a button with its symbol (the "ImageIndex" property).
void setImageIndex(QObject* button, int index);

} // namespace tlp
