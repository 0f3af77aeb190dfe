/*
 * Maps an element tag to its ObjectKind by exact, case-sensitive comparison. The dot-matrix memo
 * and line tags, and both cross-tab tags, fold into the same kinds as their plain counterparts.
 */
#include "report/model/ObjectKind.h"

namespace tlp::report {

ObjectKind objectKindOf(QStringView tag)
{
    if (tag == u"TfrxMemoView" || tag == u"TfrxSysMemoView" || tag == u"TfrxDMPMemoView")
        return ObjectKind::Memo;
    if (tag == u"TfrxLineView" || tag == u"TfrxDMPLineView")
        return ObjectKind::Line;
    if (tag == u"TfrxShapeView")
        return ObjectKind::Shape;
    if (tag == u"TfrxGradientView")
        return ObjectKind::Gradient;
    if (tag == u"TfrxPictureView")
        return ObjectKind::Picture;
    if (tag == u"TfrxBarCodeView")
        return ObjectKind::Barcode;
    if (tag == u"TfrxBarcode2DView")
        return ObjectKind::Barcode2D;
    if (tag == u"TfrxRichView")
        return ObjectKind::Rich;
    if (tag == u"TfrxSubreport")
        return ObjectKind::Subreport;
    if (tag == u"TfrxDBCrossView" || tag == u"TfrxCrossView")
        return ObjectKind::CrossTab;
    if (tag == u"TfrxChartView")
        return ObjectKind::Chart;
    // Any unlisted tag, including every band tag, is Other.
    return ObjectKind::Other;
}

} // namespace tlp::report
