#pragma once
// Small drawn icons of the designer's tools (insert kinds, bands, alignment).

#include <QIcon>
#include <QString>

namespace tlp::designer {

// Names: "memo", "line", "shape", "picture", "barcode", "qr", "datamatrix",
// "pdf417", "aztec", "rich", "band", "align-left", ... "zoom-fit", "grid".
QIcon toolIcon(const QString& name);

} // namespace tlp::designer
