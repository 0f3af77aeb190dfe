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
    Subreport,  // TfrxSubreport: replaced by the bands of its page when prepared
    CrossTab,   // TfrxDBCrossView, TfrxCrossView: replaced by memos when prepared
    Chart,      // TfrxChartView: drawn from the series data the item carries
};

ObjectKind objectKindOf(QStringView tag);

inline bool isBarcodeKind(ObjectKind k) { return k == ObjectKind::Barcode || k == ObjectKind::Barcode2D; }
inline bool isTextKind(ObjectKind k) { return k == ObjectKind::Memo || k == ObjectKind::Rich; }

} // namespace tlp::report
