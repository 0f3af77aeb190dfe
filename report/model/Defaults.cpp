/*
 * Answers the default value of a template property from three fixed tables: one for properties
 * specific to a single element tag, one for properties shared by all band tags, and one for
 * properties every element shares. defaultOf searches them in that order and returns an empty
 * string when none has the property. The attrOrDefault, numberOrDefault and booleanOrDefault
 * helpers read a node's own attribute and use defaultOf as the fallback for a property the node
 * lacks.
 */
#include "report/model/Defaults.h"

#include <QHash>

namespace tlp::report {

namespace {

using Table = QHash<QString, QString>;

// Properties every object shares.
const Table& common()
{
    // Built once on the first call and returned by reference. Values are kept as strings, the way
    // they would appear in a template's attributes.
    static const Table t = {
        {QStringLiteral("Left"), QStringLiteral("0")},
        {QStringLiteral("Top"), QStringLiteral("0")},
        {QStringLiteral("Width"), QStringLiteral("0")},
        {QStringLiteral("Height"), QStringLiteral("0")},
        {QStringLiteral("Visible"), QStringLiteral("True")},
        {QStringLiteral("Printable"), QStringLiteral("True")},
        {QStringLiteral("ParentFont"), QStringLiteral("True")},
        {QStringLiteral("Font.Name"), QStringLiteral("Arial")},
        {QStringLiteral("Font.Height"), QStringLiteral("-13")},
        {QStringLiteral("Font.Style"), QStringLiteral("0")},
        {QStringLiteral("Font.Color"), QStringLiteral("0")},
        {QStringLiteral("Font.Charset"), QStringLiteral("1")},
        {QStringLiteral("Frame.Typ"), QStringLiteral("0")},
        {QStringLiteral("Frame.Width"), QStringLiteral("1")},
        {QStringLiteral("Frame.Color"), QStringLiteral("0")},
        {QStringLiteral("Frame.Style"), QStringLiteral("fsSolid")},
        {QStringLiteral("Color"), QStringLiteral("536870911")},
        {QStringLiteral("Fill.BackColor"), QStringLiteral("536870911")},
        {QStringLiteral("FillType"), QStringLiteral("ftBrush")},
        {QStringLiteral("Rotation"), QStringLiteral("0")},
        {QStringLiteral("Align"), QStringLiteral("baNone")},
        {QStringLiteral("StretchMode"), QStringLiteral("smDontStretch")},
        {QStringLiteral("ShiftMode"), QStringLiteral("smAlways")},
    };
    return t;
}

// Keys are exact, case-sensitive tags. A property found here wins over the band and common tables,
// so TfrxReportPage gets "1" for Columns while bands get "0".
const QHash<QString, Table>& perTag()
{
    static const QHash<QString, Table> t = {
        {QStringLiteral("TfrxMemoView"),
         {{QStringLiteral("HAlign"), QStringLiteral("haLeft")},
          {QStringLiteral("VAlign"), QStringLiteral("vaTop")},
          {QStringLiteral("WordWrap"), QStringLiteral("True")},
          {QStringLiteral("GapX"), QStringLiteral("2")},
          {QStringLiteral("GapY"), QStringLiteral("1")},
          {QStringLiteral("LineSpacing"), QStringLiteral("2")},
          {QStringLiteral("CharSpacing"), QStringLiteral("0")},
          {QStringLiteral("ParagraphGap"), QStringLiteral("0")},
          {QStringLiteral("AllowExpressions"), QStringLiteral("True")},
          {QStringLiteral("AllowHTMLTags"), QStringLiteral("False")},
          {QStringLiteral("ExpressionDelimiters"), QStringLiteral("[,]")},
          {QStringLiteral("HideZeros"), QStringLiteral("False")},
          {QStringLiteral("Clipped"), QStringLiteral("True")},
          {QStringLiteral("AutoWidth"), QStringLiteral("False")},
          {QStringLiteral("SuppressRepeated"), QStringLiteral("False")},
          {QStringLiteral("Underlines"), QStringLiteral("False")},
          {QStringLiteral("DisplayFormat.Kind"), QStringLiteral("fkText")},
          {QStringLiteral("Highlight.ApplyFont"), QStringLiteral("True")},
          {QStringLiteral("Highlight.ApplyFill"), QStringLiteral("True")},
          {QStringLiteral("Highlight.ApplyFrame"), QStringLiteral("False")}}},
        {QStringLiteral("TfrxBarCodeView"),
         {{QStringLiteral("BarType"), QStringLiteral("bcCode39")},
          {QStringLiteral("ShowText"), QStringLiteral("True")},
          {QStringLiteral("CalcCheckSum"), QStringLiteral("False")},
          {QStringLiteral("Zoom"), QStringLiteral("1")},
          {QStringLiteral("WideBarRatio"), QStringLiteral("2")},
          {QStringLiteral("AutoSize"), QStringLiteral("True")},
          {QStringLiteral("HAlign"), QStringLiteral("haLeft")},
          {QStringLiteral("ColorBar"), QStringLiteral("0")},
          {QStringLiteral("TestLine"), QStringLiteral("False")}}},
        {QStringLiteral("TfrxBarcode2DView"),
         {{QStringLiteral("BarType"), QStringLiteral("bcCodeQR")},
          {QStringLiteral("ShowText"), QStringLiteral("True")},
          {QStringLiteral("Zoom"), QStringLiteral("1")},
          {QStringLiteral("BarProperties.ErrorLevels"), QStringLiteral("ecL")},
          {QStringLiteral("BarProperties.Encoding"), QStringLiteral("qrAuto")},
          {QStringLiteral("BarProperties.PixelSize"), QStringLiteral("4")},
          {QStringLiteral("BarProperties.QuietZone"), QStringLiteral("0")},
          {QStringLiteral("QuietZone"), QStringLiteral("0")}}},
        {QStringLiteral("TfrxPictureView"),
         {{QStringLiteral("Center"), QStringLiteral("False")},
          {QStringLiteral("Stretched"), QStringLiteral("True")},
          {QStringLiteral("KeepAspectRatio"), QStringLiteral("True")},
          {QStringLiteral("AutoSize"), QStringLiteral("False")},
          {QStringLiteral("Transparent"), QStringLiteral("False")}}},
        {QStringLiteral("TfrxShapeView"),
         {{QStringLiteral("Shape"), QStringLiteral("skRectangle")}, {QStringLiteral("Curve"), QStringLiteral("0")}}},
        {QStringLiteral("TfrxLineView"), {{QStringLiteral("Diagonal"), QStringLiteral("False")}}},
        {QStringLiteral("TfrxGradientView"),
         {{QStringLiteral("Style"), QStringLiteral("gsHorizontal")},
          {QStringLiteral("BeginColor"), QStringLiteral("16777215")},
          {QStringLiteral("EndColor"), QStringLiteral("8421504")}}},
        {QStringLiteral("TfrxReportPage"),
         {{QStringLiteral("PaperWidth"), QStringLiteral("210")},
          {QStringLiteral("PaperHeight"), QStringLiteral("297")},
          {QStringLiteral("PaperSize"), QStringLiteral("9")},
          {QStringLiteral("LeftMargin"), QStringLiteral("10")},
          {QStringLiteral("RightMargin"), QStringLiteral("10")},
          {QStringLiteral("TopMargin"), QStringLiteral("10")},
          {QStringLiteral("BottomMargin"), QStringLiteral("10")},
          {QStringLiteral("Orientation"), QStringLiteral("poPortrait")},
          {QStringLiteral("Columns"), QStringLiteral("1")},
          {QStringLiteral("ColumnWidth"), QStringLiteral("0")},
          {QStringLiteral("PrintOnPreviousPage"), QStringLiteral("False")},
          {QStringLiteral("TitleBeforeHeader"), QStringLiteral("True")},
          {QStringLiteral("EndlessHeight"), QStringLiteral("False")},
          {QStringLiteral("MirrorMargins"), QStringLiteral("False")}}},
    };
    return t;
}

// Consulted only for tags that isBandTag accepts, after the per-tag table and before the common
// one.
const Table& bandTable()
{
    static const Table t = {
        {QStringLiteral("RowCount"), QStringLiteral("0")},
        {QStringLiteral("Columns"), QStringLiteral("0")},
        {QStringLiteral("ColumnWidth"), QStringLiteral("0")},
        {QStringLiteral("ColumnGap"), QStringLiteral("0")},
        {QStringLiteral("Stretched"), QStringLiteral("False")},
        {QStringLiteral("StartNewPage"), QStringLiteral("False")},
        {QStringLiteral("KeepTogether"), QStringLiteral("False")},
        {QStringLiteral("KeepFooter"), QStringLiteral("False")},
        {QStringLiteral("KeepHeader"), QStringLiteral("False")},
        {QStringLiteral("PrintIfDetailEmpty"), QStringLiteral("False")},
        {QStringLiteral("PrintOnFirstPage"), QStringLiteral("True")},
        {QStringLiteral("PrintOnLastPage"), QStringLiteral("True")},
        {QStringLiteral("PrintOnSinglePage"), QStringLiteral("True")},
        {QStringLiteral("ReprintOnNewPage"), QStringLiteral("False")},
        {QStringLiteral("PrintChildIfInvisible"), QStringLiteral("False")},
        {QStringLiteral("AllowSplit"), QStringLiteral("False")},
    };
    return t;
}

} // namespace

// Linear, case-sensitive scan of 19 band tags. Every tag that isDataBandTag accepts is also in
// this list.
bool isBandTag(QStringView tag)
{
    static const QStringList bands = {
        QStringLiteral("TfrxReportTitle"),   QStringLiteral("TfrxReportSummary"), QStringLiteral("TfrxPageHeader"),
        QStringLiteral("TfrxPageFooter"),    QStringLiteral("TfrxHeader"),        QStringLiteral("TfrxFooter"),
        QStringLiteral("TfrxMasterData"),    QStringLiteral("TfrxDetailData"),    QStringLiteral("TfrxSubdetailData"),
        QStringLiteral("TfrxDataBand4"),     QStringLiteral("TfrxDataBand5"),     QStringLiteral("TfrxDataBand6"),
        QStringLiteral("TfrxGroupHeader"),   QStringLiteral("TfrxGroupFooter"),   QStringLiteral("TfrxChild"),
        QStringLiteral("TfrxColumnHeader"),  QStringLiteral("TfrxColumnFooter"),  QStringLiteral("TfrxOverlay"),
        QStringLiteral("TfrxNullBand"),
    };
    for (const QString& b : bands)
        if (tag == b)
            return true;
    return false;
}

bool isDataBandTag(QStringView tag)
{
    return tag == u"TfrxMasterData" || tag == u"TfrxDetailData" || tag == u"TfrxSubdetailData"
        || tag == u"TfrxDataBand4" || tag == u"TfrxDataBand5" || tag == u"TfrxDataBand6";
}

// Example: defaultOf("TfrxMasterData", "Columns") misses the per-tag table and finds "0" in the
// band table. defaultOf("TfrxBarCodeView", "Font.Name") misses the per-tag entry, is not a band,
// and ends at the common "Arial".
QString defaultOf(QStringView tag, QStringView prop)
{
    const QString p = prop.toString();
    const auto& pt = perTag();
    const auto it = pt.constFind(tag.toString());
    if (it != pt.constEnd()) {
        const auto v = it->constFind(p);
        if (v != it->constEnd())
            return *v;
    }
    // TfrxSysMemoView has no table of its own and shares the memo defaults. The recursive call
    // still reaches the common table, but the band table is never consulted on this path because
    // TfrxMemoView is not a band.
    if (tag == u"TfrxSysMemoView")
        return defaultOf(u"TfrxMemoView", prop);
    if (isBandTag(tag)) {
        const auto v = bandTable().constFind(p);
        if (v != bandTable().constEnd())
            return *v;
    }
    // QHash::value gives an empty QString for an absent key, and that empty string is the "no
    // default" result.
    return common().value(p);
}

// The first attribute with this exact name wins. An attribute that is present with an empty value
// is returned as it is, not replaced by the default.
QString attrOrDefault(const FrNode& node, QStringView prop)
{
    for (const FrAttr& a : node.attrs)
        if (QStringView(a.name) == prop)
            return a.value;
    return defaultOf(node.tag, prop);
}

double numberOrDefault(const FrNode& node, QStringView prop)
{
    // node.number gets 0 as its fallback only when the attribute exists. A missing attribute is
    // parsed from the default string instead.
    if (node.has(prop))
        return node.number(prop, 0);
    QString v = defaultOf(node.tag, prop);
    // A decimal comma is accepted as well as a dot. An empty default converts to 0, and
    // Font.Height, for example, gives -13.
    v.replace(u',', u'.');
    return v.toDouble();
}

bool booleanOrDefault(const FrNode& node, QStringView prop)
{
    const QString d = defaultOf(node.tag, prop);
    // The default counts as true only for "true" in any letter case or for "1". Any other string,
    // including the empty no-default result, makes it false before it is passed to node.boolean as
    // the fallback.
    const bool def = d.compare(u"true", Qt::CaseInsensitive) == 0 || d == u"1";
    return node.boolean(prop, def);
}

} // namespace tlp::report
