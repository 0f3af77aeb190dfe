#pragma once
// What kind of drawable object a template element is, decided from its tag
// once when a report is prepared and kept in each prepared item.

#include <QStringView>

namespace tlp::report {

enum class ObjectKind {
    Other,      // bands, containers and objects the engine does not print
    Memo,       // TfrxMemoView, TfrxSysMemoView (and the dot-matrix memo)
    Line,       // TfrxLineView (and the dot-matrix line)
    Shape,
    Gradient,
    Picture,
    Barcode,    // linear bar codes
    Barcode2D,  // QR, DataMatrix, PDF417, ...
    Rich,       // RTF text
};

ObjectKind objectKindOf(QStringView tag);

inline bool isBarcodeKind(ObjectKind k) { return k == ObjectKind::Barcode || k == ObjectKind::Barcode2D; }
inline bool isTextKind(ObjectKind k) { return k == ObjectKind::Memo || k == ObjectKind::Rich; }

} // namespace tlp::report
