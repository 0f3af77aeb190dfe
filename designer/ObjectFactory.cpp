/*
 * Describes the object kinds and band kinds that can be inserted, in two static tables, and builds
 * fresh template nodes from them. createObject looks up a kind and gives the node a unique name.
 * It stores the geometry in pixels through kPixelsPerMm and the document's number formatting, then
 * sets the attributes each kind starts with. createFieldObject and createBand reuse the same
 * pieces. Captions in the tables are marked for translation and are translated when looked up, by
 * objectCaption and bandCaption.
 */
#include "designer/ObjectFactory.h"

#include "designer/DesignDocument.h"
#include "report/model/Defaults.h"

#include <QCoreApplication>
#include <QtEndian>

namespace tlp::designer {

using report::FrNode;
using report::kPixelsPerMm;

const QList<ObjectKindInfo>& objectKinds()
{
    // The order of the table matters for infoOf's fallback, which returns the first entry, Memo.
    // The four 2D kinds share one tag and one base name and differ only in caption, BarType and
    // default size.
    static const QList<ObjectKindInfo> kinds = {
        {ObjectKind::Memo,
         QStringLiteral("TfrxMemoView"),
         QStringLiteral("Memo"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Text")),
         {},
         {30, 5}},
        {ObjectKind::Line,
         QStringLiteral("TfrxLineView"),
         QStringLiteral("Line"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Linie")),
         {},
         {30, 0}},
        {ObjectKind::Shape,
         QStringLiteral("TfrxShapeView"),
         QStringLiteral("Shape"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Form")),
         {},
         {20, 10}},
        {ObjectKind::Picture,
         QStringLiteral("TfrxPictureView"),
         QStringLiteral("Picture"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Bild")),
         {},
         {20, 15}},
        {ObjectKind::Barcode,
         QStringLiteral("TfrxBarCodeView"),
         QStringLiteral("BarCode"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Strichcode")),
         QStringLiteral("bcCode128"),
         {40, 10}},
        {ObjectKind::QrCode,
         QStringLiteral("TfrxBarcode2DView"),
         QStringLiteral("Barcode2D"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "QR-Code")),
         QStringLiteral("bcCodeQR"),
         {15, 15}},
        {ObjectKind::DataMatrix,
         QStringLiteral("TfrxBarcode2DView"),
         QStringLiteral("Barcode2D"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "DataMatrix")),
         QStringLiteral("bcCodeDataMatrix"),
         {15, 15}},
        {ObjectKind::Pdf417,
         QStringLiteral("TfrxBarcode2DView"),
         QStringLiteral("Barcode2D"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "PDF417")),
         QStringLiteral("bcCodePDF417"),
         {40, 12}},
        {ObjectKind::Aztec,
         QStringLiteral("TfrxBarcode2DView"),
         QStringLiteral("Barcode2D"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Aztec")),
         QStringLiteral("bcCodeAztec"),
         {15, 15}},
        {ObjectKind::RichText,
         QStringLiteral("TfrxRichView"),
         QStringLiteral("Rich"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Formatierter Text")),
         {},
         {40, 15}},
    };
    return kinds;
}

QString objectCaption(ObjectKind kind)
{
    // The stored caption is the untranslated source text and serves as the translation key.
    return QCoreApplication::translate("tlp::designer::ObjectFactory",
                                       infoOf(kind).caption.toUtf8().constData());
}

const ObjectKindInfo& infoOf(ObjectKind kind)
{
    for (const ObjectKindInfo& i : objectKinds())
        if (i.kind == kind)
            return i;
    // A kind missing from the table falls back to the first entry instead of failing.
    return objectKinds().first();
}

namespace {

// Template geometry is stored in pixels: each millimetre value is multiplied by kPixelsPerMm and
// formatted by the document.
void setGeometry(const DesignDocument& doc, FrNode& n, const QRectF& r)
{
    n.setAttr(QStringLiteral("Left"), doc.formatNumber(r.left() * kPixelsPerMm));
    n.setAttr(QStringLiteral("Top"), doc.formatNumber(r.top() * kPixelsPerMm));
    n.setAttr(QStringLiteral("Width"), doc.formatNumber(r.width() * kPixelsPerMm));
    n.setAttr(QStringLiteral("Height"), doc.formatNumber(r.height() * kPixelsPerMm));
}

void setFont(FrNode& n)
{
    n.setAttr(QStringLiteral("Font.Charset"), QStringLiteral("1"));
    n.setAttr(QStringLiteral("Font.Color"), QStringLiteral("0"));
    n.setAttr(QStringLiteral("Font.Height"), QStringLiteral("-13"));
    n.setAttr(QStringLiteral("Font.Name"), QStringLiteral("Arial"));
    n.setAttr(QStringLiteral("Font.Style"), QStringLiteral("0"));
    n.setAttr(QStringLiteral("ParentFont"), QStringLiteral("False"));
}

} // namespace

// Writes each UTF-16 code unit low byte first, then hex-encodes all bytes in upper case, giving
// four digits per character. Example: "A" (0x0041) → "4100".
QString hexUtf16(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        bytes.append(char(u & 0xff));
        bytes.append(char(u >> 8));
    }
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString richPropData(const QByteArray& rtf)
{
    // A property stream with one binary property "RichEdit".
    QByteArray s;
    const QByteArray name = "RichEdit";
    // The name length goes into one byte, followed by the name, the marker byte 0x0A, the RTF
    // length as four little-endian bytes, the RTF bytes and a closing zero byte. The whole stream
    // is then hex-encoded in upper case.
    s.append(char(name.size()));
    s.append(name);
    s.append(char(0x0A));
    char len[4];
    qToLittleEndian<quint32>(quint32(rtf.size()), len);
    s.append(len, 4);
    s.append(rtf);
    s.append(char(0));
    return QString::fromLatin1(s.toHex().toUpper());
}

std::unique_ptr<FrNode> createObject(const DesignDocument& doc, ObjectKind kind, const QRectF& rectMm)
{
    const ObjectKindInfo& info = infoOf(kind);
    auto n = std::make_unique<FrNode>();
    n->tag = info.tag;
    // Each new object gets a name the document reports as free, built on the kind's base name.
    n->setAttr(QStringLiteral("Name"), doc.uniqueName(info.baseName));
    QRectF r = rectMm;
    // For every kind except lines, a side under half a millimetre takes the kind's default, so a
    // plain click still yields a usable object.
    if (r.width() < 0.5 && kind != ObjectKind::Line)
        r.setWidth(info.defaultSizeMm.width());
    if (r.height() < 0.5 && kind != ObjectKind::Line)
        r.setHeight(info.defaultSizeMm.height());
    if (kind == ObjectKind::Line) {
        // A line with neither side drawn gets the default length and becomes horizontal. Otherwise
        // the shorter side is set to zero. Example: drawn 30×2 → 30×0; drawn 2×30 → 0×30.
        if (r.width() < 0.5 && r.height() < 0.5)
            r.setWidth(info.defaultSizeMm.width());
        // A line is horizontal or vertical, whichever way it was drawn longer.
        if (r.width() >= r.height())
            r.setHeight(0);
        else
            r.setWidth(0);
    }
    setGeometry(doc, *n, r);
    switch (kind) {
    case ObjectKind::Memo:
        setFont(*n);
        n->setAttr(QStringLiteral("Text"), QString());
        break;
    case ObjectKind::Line:
        // Frame.Typ is set differently for a horizontal line (height 0) and a vertical one.
        n->setAttr(QStringLiteral("Frame.Typ"), r.height() == 0 ? QStringLiteral("4") : QStringLiteral("1"));
        break;
    case ObjectKind::Shape:
        break;
    case ObjectKind::Picture:
        n->setAttr(QStringLiteral("Center"), QStringLiteral("True"));
        n->setAttr(QStringLiteral("KeepAspectRatio"), QStringLiteral("True"));
        n->setAttr(QStringLiteral("Stretched"), QStringLiteral("True"));
        break;
    case ObjectKind::Barcode:
        n->setAttr(QStringLiteral("BarType"), info.barType);
        // Expression starts empty, while Text holds a fixed sample value.
        n->setAttr(QStringLiteral("Expression"), QString());
        n->setAttr(QStringLiteral("Rotation"), QStringLiteral("0"));
        n->setAttr(QStringLiteral("ShowText"), QStringLiteral("False"));
        n->setAttr(QStringLiteral("Text"), QStringLiteral("12345678"));
        n->setAttr(QStringLiteral("WideBarRatio"), QStringLiteral("2"));
        n->setAttr(QStringLiteral("Zoom"), QStringLiteral("1"));
        n->setAttr(QStringLiteral("AutoSize"), QStringLiteral("False"));
        setFont(*n);
        break;
    case ObjectKind::QrCode:
    case ObjectKind::DataMatrix:
    case ObjectKind::Pdf417:
    case ObjectKind::Aztec:
        n->setAttr(QStringLiteral("BarType"), info.barType);
        n->setAttr(QStringLiteral("BarProperties.Encoding"), QStringLiteral("qrAuto"));
        n->setAttr(QStringLiteral("BarProperties.QuietZone"), QStringLiteral("0"));
        n->setAttr(QStringLiteral("BarProperties.ErrorLevels"), QStringLiteral("ecL"));
        n->setAttr(QStringLiteral("BarProperties.PixelSize"), QStringLiteral("4"));
        n->setAttr(QStringLiteral("Rotation"), QStringLiteral("0"));
        n->setAttr(QStringLiteral("ShowText"), QStringLiteral("False"));
        n->setAttr(QStringLiteral("Expression"), QString());
        // 2D codes hold their sample content as HexData in the hexUtf16 encoding rather than in
        // Text.
        n->setAttr(QStringLiteral("HexData"), hexUtf16(QStringLiteral("12345678")));
        n->setAttr(QStringLiteral("Zoom"), QStringLiteral("1"));
        break;
    case ObjectKind::RichText:
        n->setAttr(QStringLiteral("GapX"), QStringLiteral("2"));
        n->setAttr(QStringLiteral("GapY"), QStringLiteral("1"));
        // Rich text is stored as a hex property stream that wraps a minimal RTF document set in
        // Arial.
        n->setAttr(QStringLiteral("PropData"),
                   richPropData("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Text\\par}"));
        break;
    }
    return n;
}

std::unique_ptr<FrNode> createFieldObject(const DesignDocument& doc, const QString& dataSet,
                                          const QString& field, bool barcode, const QPointF& topLeftMm)
{
    // A bar code refers to the field through its Expression in angle brackets, 40×10 mm. A text
    // object gets the field in DataField and DataSetName and also in its bracketed Text, 40×5 mm.
    const QString ref = QStringLiteral("%1.\"%2\"").arg(dataSet, field);
    if (barcode) {
        auto n = createObject(doc, ObjectKind::Barcode, QRectF(topLeftMm, QSizeF(40, 10)));
        n->setAttr(QStringLiteral("Expression"), u'<' + ref + u'>');
        return n;
    }
    auto n = createObject(doc, ObjectKind::Memo, QRectF(topLeftMm, QSizeF(40, 5)));
    n->setAttr(QStringLiteral("DataField"), field);
    n->setAttr(QStringLiteral("DataSetName"), dataSet);
    n->setAttr(QStringLiteral("Text"), u'[' + ref + u']');
    return n;
}

const QList<BandKindInfo>& bandKinds()
{
    // baseName feeds uniqueName for new bands; the caption is the translation key shown to the
    // user.
    static const QList<BandKindInfo> kinds = {
        {QStringLiteral("TfrxReportTitle"), QStringLiteral("ReportTitle"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Berichtskopf"))},
        {QStringLiteral("TfrxReportSummary"), QStringLiteral("ReportSummary"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Berichtsfuß"))},
        {QStringLiteral("TfrxPageHeader"), QStringLiteral("PageHeader"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Seitenkopf"))},
        {QStringLiteral("TfrxPageFooter"), QStringLiteral("PageFooter"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Seitenfuß"))},
        {QStringLiteral("TfrxHeader"), QStringLiteral("Header"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Kopfbereich"))},
        {QStringLiteral("TfrxFooter"), QStringLiteral("Footer"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Fußbereich"))},
        {QStringLiteral("TfrxMasterData"), QStringLiteral("MasterData"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Hauptdaten"))},
        {QStringLiteral("TfrxDetailData"), QStringLiteral("DetailData"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Detaildaten"))},
        {QStringLiteral("TfrxSubdetailData"), QStringLiteral("SubdetailData"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Unterdetaildaten"))},
        {QStringLiteral("TfrxGroupHeader"), QStringLiteral("GroupHeader"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Gruppenkopf"))},
        {QStringLiteral("TfrxGroupFooter"), QStringLiteral("GroupFooter"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Gruppenfuß"))},
        {QStringLiteral("TfrxChild"), QStringLiteral("Child"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Unterbereich"))},
        {QStringLiteral("TfrxColumnHeader"), QStringLiteral("ColumnHeader"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Spaltenkopf"))},
        {QStringLiteral("TfrxColumnFooter"), QStringLiteral("ColumnFooter"),
         QStringLiteral(QT_TRANSLATE_NOOP("tlp::designer::ObjectFactory", "Spaltenfuß"))},
    };
    return kinds;
}

QString bandCaption(const QString& tag)
{
    for (const BandKindInfo& b : bandKinds())
        if (b.tag == tag)
            return QCoreApplication::translate("tlp::designer::ObjectFactory",
                                               b.caption.toUtf8().constData());
    // Tags missing from the table are shown without their Tfrx prefix, or unchanged if they have
    // none.
    return tag.startsWith(u"Tfrx") ? tag.mid(4) : tag;
}

std::unique_ptr<FrNode> createBand(const DesignDocument& doc, const FrNode* page, const QString& tag,
                                   double heightMm)
{
    // The base name defaults to the tag without its first four characters. The table's base name
    // replaces it when the tag is listed.
    QString base = tag.mid(4);
    for (const BandKindInfo& b : bandKinds())
        if (b.tag == tag)
            base = b.baseName;
    // bottomPx is the lowest band bottom on the page, in pixels, or 0 on a page without bands.
    double bottomPx = 0;
    for (const FrNode* b : DesignDocument::bandsOf(page))
        bottomPx = qMax(bottomPx, b->number(u"Top") + b->number(u"Height"));
    const QSizeF paper = DesignDocument::paperSize(page);
    // The band spans the printable width: the paper width minus both side margins, with missing
    // margins taking their defaults.
    const double widthMm = paper.width() - report::numberOrDefault(*page, u"LeftMargin") -
                           report::numberOrDefault(*page, u"RightMargin");
    auto n = std::make_unique<FrNode>();
    n->tag = tag;
    n->setAttr(QStringLiteral("Name"), doc.uniqueName(base));
    n->setAttr(QStringLiteral("FillType"), QStringLiteral("ftBrush"));
    n->setAttr(QStringLiteral("Height"), doc.formatNumber(heightMm * kPixelsPerMm));
    n->setAttr(QStringLiteral("Left"), QStringLiteral("0"));
    // Bands are stacked with room for their title between them.
    n->setAttr(QStringLiteral("Top"), doc.formatNumber(bottomPx + 18.89765));
    n->setAttr(QStringLiteral("Width"), doc.formatNumber(widthMm * kPixelsPerMm));
    // Only data bands get a RowCount, and it starts at 0.
    if (report::isDataBandTag(tag))
        n->setAttr(QStringLiteral("RowCount"), QStringLiteral("0"));
    return n;
}

} // namespace tlp::designer
