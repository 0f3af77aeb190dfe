#include "designer/PropertyDefs.h"

#include "report/model/Defaults.h"

namespace tlp::designer {

namespace {

const QString kGeneral = QStringLiteral("Allgemein");
const QString kPosition = QStringLiteral("Position und Größe");
const QString kText = QStringLiteral("Text");
const QString kLook = QStringLiteral("Darstellung");
const QString kData = QStringLiteral("Daten");
const QString kCode = QStringLiteral("Strichcode");

PropDef choice(const QString& cat, const QString& name, const QString& label,
               const QList<QPair<QString, QString>>& entries)
{
    PropDef d{cat, name, label, PropType::Choice};
    for (const auto& e : entries) {
        d.values.append(e.first);
        d.labels.append(e.second);
    }
    return d;
}

QList<PropDef> geometry()
{
    return {{kPosition, QStringLiteral("Left"), QStringLiteral("Links (mm)"), PropType::Px},
            {kPosition, QStringLiteral("Top"), QStringLiteral("Oben (mm)"), PropType::Px},
            {kPosition, QStringLiteral("Width"), QStringLiteral("Breite (mm)"), PropType::Px},
            {kPosition, QStringLiteral("Height"), QStringLiteral("Höhe (mm)"), PropType::Px}};
}

QList<PropDef> frame(const report::FrNode& n)
{
    return {choice(kLook, QStringLiteral("Frame.Typ"), QStringLiteral("Rahmen"),
                   {{"0", "ohne"},
                    {"15", "rundum"},
                    {"4", "oben"},
                    {"8", "unten"},
                    {"12", "oben und unten"},
                    {"1", "links"},
                    {"2", "rechts"},
                    {"3", "links und rechts"}}),
            {kLook, QStringLiteral("Frame.Width"), QStringLiteral("Rahmenbreite"), PropType::Number},
            {kLook, QStringLiteral("Frame.Color"), QStringLiteral("Rahmenfarbe"), PropType::Color},
            choice(kLook, QStringLiteral("Frame.Style"), QStringLiteral("Rahmenlinie"),
                   {{"fsSolid", "durchgezogen"},
                    {"fsDash", "gestrichelt"},
                    {"fsDot", "gepunktet"},
                    {"fsDashDot", "Strich-Punkt"},
                    {"fsDouble", "doppelt"}}),
            {kLook, fillAttribute(n), QStringLiteral("Hintergrund"), PropType::Color}};
}

QList<PropDef> rotation(const QString& cat)
{
    return {choice(cat, QStringLiteral("Rotation"), QStringLiteral("Drehung"),
                   {{"0", "0°"}, {"90", "90°"}, {"180", "180°"}, {"270", "270°"}})};
}

QList<PropDef> common()
{
    return {{kGeneral, QStringLiteral("Name"), QStringLiteral("Name"), PropType::Text},
            {kGeneral, QStringLiteral("Visible"), QStringLiteral("Sichtbar"), PropType::Bool},
            {kGeneral, QStringLiteral("Printable"), QStringLiteral("Drucken"), PropType::Bool}};
}

QList<PropDef> dataBinding()
{
    return {{kData, QStringLiteral("DataSetName"), QStringLiteral("Datenquelle"), PropType::DataSet},
            {kData, QStringLiteral("DataField"), QStringLiteral("Datenfeld"), PropType::Text}};
}

} // namespace

QString fillAttribute(const report::FrNode& node)
{
    if (node.has(u"Fill.BackColor") || node.has(u"FillType"))
        return QStringLiteral("Fill.BackColor");
    return QStringLiteral("Color");
}

const QList<QPair<QString, QString>>& linearBarTypes()
{
    static const QList<QPair<QString, QString>> t = {{"bcCode128", "Code 128"},
                                                     {"bcCode128A", "Code 128 A"},
                                                     {"bcCode128B", "Code 128 B"},
                                                     {"bcCode128C", "Code 128 C"},
                                                     {"bcCodeEAN128", "GS1-128 (EAN 128)"},
                                                     {"bcCode39", "Code 39"},
                                                     {"bcCode39Extended", "Code 39 erweitert"},
                                                     {"bcCode93", "Code 93"},
                                                     {"bcCode93Extended", "Code 93 erweitert"},
                                                     {"bcCodeEAN8", "EAN-8"},
                                                     {"bcCodeEAN13", "EAN-13"},
                                                     {"bcCodeUPC_A", "UPC-A"},
                                                     {"bcCodeUPC_E0", "UPC-E"},
                                                     {"bcCode_2_5_interleaved", "2 aus 5 verschachtelt"},
                                                     {"bcCode_2_5_industrial", "2 aus 5 Industrie"},
                                                     {"bcCode_2_5_matrix", "2 aus 5 Matrix"},
                                                     {"bcCodeCodabar", "Codabar"},
                                                     {"bcCodeMSI", "MSI"},
                                                     {"bcCodePostNet", "PostNet"}};
    return t;
}

const QList<QPair<QString, QString>>& matrixBarTypes()
{
    static const QList<QPair<QString, QString>> t = {{"bcCodeQR", "QR-Code"},
                                                     {"bcCodeDataMatrix", "DataMatrix"},
                                                     {"bcCodePDF417", "PDF417"},
                                                     {"bcCodeAztec", "Aztec"}};
    return t;
}

QList<PropDef> propertiesFor(const report::FrNode& n)
{
    const QString& tag = n.tag;
    QList<PropDef> out;
    if (tag == u"TfrxReportPage") {
        out = {{kGeneral, QStringLiteral("Name"), QStringLiteral("Name"), PropType::Text},
               {QStringLiteral("Papier"), QStringLiteral("PaperWidth"), QStringLiteral("Papierbreite (mm)"),
                PropType::Mm},
               {QStringLiteral("Papier"), QStringLiteral("PaperHeight"), QStringLiteral("Papierhöhe (mm)"),
                PropType::Mm},
               choice(QStringLiteral("Papier"), QStringLiteral("Orientation"), QStringLiteral("Ausrichtung"),
                      {{"poPortrait", "Hochformat"}, {"poLandscape", "Querformat"}}),
               {QStringLiteral("Ränder"), QStringLiteral("LeftMargin"), QStringLiteral("Links (mm)"),
                PropType::Mm},
               {QStringLiteral("Ränder"), QStringLiteral("TopMargin"), QStringLiteral("Oben (mm)"),
                PropType::Mm},
               {QStringLiteral("Ränder"), QStringLiteral("RightMargin"), QStringLiteral("Rechts (mm)"),
                PropType::Mm},
               {QStringLiteral("Ränder"), QStringLiteral("BottomMargin"), QStringLiteral("Unten (mm)"),
                PropType::Mm},
               {QStringLiteral("Spalten"), QStringLiteral("Columns"), QStringLiteral("Spalten"),
                PropType::Number},
               {QStringLiteral("Spalten"), QStringLiteral("ColumnWidth"),
                QStringLiteral("Spaltenbreite (mm)"), PropType::Mm},
               {kData, QStringLiteral("DataSetName"), QStringLiteral("Datenquelle"), PropType::DataSet}};
        return out;
    }
    if (report::isBandTag(tag)) {
        out = {{kGeneral, QStringLiteral("Name"), QStringLiteral("Name"), PropType::Text},
               {kGeneral, QStringLiteral("Visible"), QStringLiteral("Sichtbar"), PropType::Bool},
               {kPosition, QStringLiteral("Height"), QStringLiteral("Höhe (mm)"), PropType::Px},
               {kPosition, QStringLiteral("Top"), QStringLiteral("Position im Entwurf (mm)"), PropType::Px}};
        if (report::isDataBandTag(tag)) {
            out += {{kData, QStringLiteral("DataSetName"), QStringLiteral("Datenquelle"), PropType::DataSet},
                    {kData, QStringLiteral("RowCount"), QStringLiteral("Anzahl Zeilen (0 = alle)"),
                     PropType::Number},
                    {kData, QStringLiteral("Filter"), QStringLiteral("Filter"), PropType::Expression},
                    {QStringLiteral("Spalten"), QStringLiteral("Columns"), QStringLiteral("Spalten"),
                     PropType::Number},
                    {QStringLiteral("Spalten"), QStringLiteral("ColumnWidth"),
                     QStringLiteral("Spaltenbreite (mm)"), PropType::Px},
                    {QStringLiteral("Spalten"), QStringLiteral("ColumnGap"),
                     QStringLiteral("Spaltenabstand (mm)"), PropType::Px},
                    {kGeneral, QStringLiteral("PrintIfDetailEmpty"), QStringLiteral("Drucken ohne Details"),
                     PropType::Bool}};
        }
        if (tag == u"TfrxGroupHeader")
            out.append(
                {kData, QStringLiteral("Condition"), QStringLiteral("Bedingung"), PropType::Expression});
        out += {
            {kGeneral, QStringLiteral("StartNewPage"), QStringLiteral("Neue Seite beginnen"), PropType::Bool},
            {kGeneral, QStringLiteral("Stretched"), QStringLiteral("Dehnbar"), PropType::Bool}};
        return out;
    }
    out = common() + geometry();
    if (tag == u"TfrxMemoView" || tag == u"TfrxSysMemoView") {
        out += {{kText, QStringLiteral("Text"), QStringLiteral("Text"), PropType::MultiLine},
                {kText, QStringLiteral("Font"), QStringLiteral("Schrift"), PropType::Font},
                choice(kText, QStringLiteral("HAlign"), QStringLiteral("Horizontal"),
                       {{"haLeft", "links"},
                        {"haCenter", "zentriert"},
                        {"haRight", "rechts"},
                        {"haBlock", "Blocksatz"}}),
                choice(kText, QStringLiteral("VAlign"), QStringLiteral("Vertikal"),
                       {{"vaTop", "oben"}, {"vaCenter", "mittig"}, {"vaBottom", "unten"}}),
                {kText, QStringLiteral("WordWrap"), QStringLiteral("Zeilenumbruch"), PropType::Bool},
                {kText, QStringLiteral("AutoWidth"), QStringLiteral("Breite automatisch"), PropType::Bool},
                {kText, QStringLiteral("AllowHTMLTags"), QStringLiteral("HTML-Auszeichnung"), PropType::Bool},
                {kText, QStringLiteral("GapX"), QStringLiteral("Innenabstand X (px)"), PropType::Number},
                {kText, QStringLiteral("GapY"), QStringLiteral("Innenabstand Y (px)"), PropType::Number}};
        out += rotation(kText);
        out += {choice(QStringLiteral("Format"), QStringLiteral("DisplayFormat.Kind"),
                       QStringLiteral("Formatart"),
                       {{"fkText", "Text"},
                        {"fkNumeric", "Zahl"},
                        {"fkDateTime", "Datum/Zeit"},
                        {"fkBoolean", "Ja/Nein"}}),
                {QStringLiteral("Format"), QStringLiteral("DisplayFormat.FormatStr"),
                 QStringLiteral("Formatangabe"), PropType::Text},
                {QStringLiteral("Format"), QStringLiteral("HideZeros"), QStringLiteral("Nullen ausblenden"),
                 PropType::Bool},
                choice(kLook, QStringLiteral("StretchMode"), QStringLiteral("Dehnen"),
                       {{"smDontStretch", "nicht"},
                        {"smActualHeight", "auf Texthöhe"},
                        {"smMaxHeight", "auf Bereichshöhe"}})};
        out += frame(n);
        out += dataBinding();
    } else if (tag == u"TfrxBarCodeView") {
        out +=
            {choice(kCode, QStringLiteral("BarType"), QStringLiteral("Strichcodetyp"), linearBarTypes()),
             {kCode, QStringLiteral("Expression"), QStringLiteral("Ausdruck"), PropType::Expression},
             {kCode, QStringLiteral("Text"), QStringLiteral("Beispieltext"), PropType::Text},
             {kCode, QStringLiteral("ShowText"), QStringLiteral("Klartext anzeigen"), PropType::Bool},
             {kCode, QStringLiteral("CalcCheckSum"), QStringLiteral("Prüfziffer berechnen"), PropType::Bool},
             {kCode, QStringLiteral("Zoom"), QStringLiteral("Zoom"), PropType::Number},
             {kCode, QStringLiteral("WideBarRatio"), QStringLiteral("Breitenverhältnis"), PropType::Number},
             {kCode, QStringLiteral("Font"), QStringLiteral("Schrift Klartext"), PropType::Font}};
        out += rotation(kCode);
        out += frame(n);
        out += dataBinding();
    } else if (tag == u"TfrxBarcode2DView") {
        out += {choice(kCode, QStringLiteral("BarType"), QStringLiteral("Codetyp"), matrixBarTypes()),
                {kCode, QStringLiteral("Expression"), QStringLiteral("Ausdruck"), PropType::Expression},
                {kCode, QStringLiteral("HexData"), QStringLiteral("Fester Text"), PropType::Text},
                choice(kCode, QStringLiteral("BarProperties.ErrorLevels"), QStringLiteral("Fehlerkorrektur"),
                       {{"ecL", "L (7 %)"}, {"ecM", "M (15 %)"}, {"ecQ", "Q (25 %)"}, {"ecH", "H (30 %)"}}),
                {kCode, QStringLiteral("BarProperties.QuietZone"), QStringLiteral("Ruhezone (Module)"),
                 PropType::Number},
                {kCode, QStringLiteral("ShowText"), QStringLiteral("Klartext anzeigen"), PropType::Bool}};
        out += rotation(kCode);
        out += frame(n);
        out += dataBinding();
    } else if (tag == u"TfrxPictureView") {
        out +=
            {{QStringLiteral("Bild"), QStringLiteral("Picture.PropData"),
              QStringLiteral("Eingebettetes Bild"), PropType::Picture},
             {QStringLiteral("Bild"), QStringLiteral("FileLink"), QStringLiteral("Bilddatei"),
              PropType::Expression},
             {QStringLiteral("Bild"), QStringLiteral("Center"), QStringLiteral("Zentriert"), PropType::Bool},
             {QStringLiteral("Bild"), QStringLiteral("Stretched"), QStringLiteral("Einpassen"),
              PropType::Bool},
             {QStringLiteral("Bild"), QStringLiteral("KeepAspectRatio"),
              QStringLiteral("Seitenverhältnis halten"), PropType::Bool}};
        out += frame(n);
        out += dataBinding();
    } else if (tag == u"TfrxLineView") {
        out += {{kLook, QStringLiteral("Frame.Width"), QStringLiteral("Linienbreite"), PropType::Number},
                {kLook, QStringLiteral("Frame.Color"), QStringLiteral("Linienfarbe"), PropType::Color},
                choice(kLook, QStringLiteral("Frame.Style"), QStringLiteral("Linienart"),
                       {{"fsSolid", "durchgezogen"},
                        {"fsDash", "gestrichelt"},
                        {"fsDot", "gepunktet"},
                        {"fsDashDot", "Strich-Punkt"},
                        {"fsDouble", "doppelt"}}),
                {kLook, QStringLiteral("Diagonal"), QStringLiteral("Diagonal"), PropType::Bool}};
    } else if (tag == u"TfrxShapeView") {
        out += {choice(kLook, QStringLiteral("Shape"), QStringLiteral("Form"),
                       {{"skRectangle", "Rechteck"},
                        {"skRoundRectangle", "abgerundetes Rechteck"},
                        {"skEllipse", "Ellipse"},
                        {"skTriangle", "Dreieck"},
                        {"skDiamond", "Raute"}}),
                {kLook, QStringLiteral("Curve"), QStringLiteral("Rundung"), PropType::Number},
                {kLook, QStringLiteral("Frame.Width"), QStringLiteral("Linienbreite"), PropType::Number},
                {kLook, QStringLiteral("Frame.Color"), QStringLiteral("Linienfarbe"), PropType::Color},
                {kLook, fillAttribute(n), QStringLiteral("Füllung"), PropType::Color}};
    } else if (tag == u"TfrxRichView") {
        out += {{kText, QStringLiteral("PropData"), QStringLiteral("Formatierter Text"), PropType::RichText}};
        out += frame(n);
    } else {
        out += frame(n);
    }
    return out;
}

} // namespace tlp::designer
