/*
 * Describes which attributes the property editor offers for a report node and how each one is
 * edited. A PropDef carries a group caption, the attribute name, a label, an editor type and, for
 * choices, parallel lists of stored values and shown labels. propertiesFor picks the list by the
 * node's tag: pages and bands get fixed lists and return early, while objects start from the
 * common and geometry entries and add the blocks for their kind. Shared blocks such as frame,
 * rotation and data binding come from small helpers, and every caption goes through Texts::tr at
 * the time of the call. fillAttribute and the two bar-type lists sit outside the anonymous
 * namespace, so other files can call them.
 */
#include "designer/PropertyDefs.h"

#include "report/model/Defaults.h"

#include <QCoreApplication>

namespace tlp::designer {

namespace {

// Captions, group names and choices are translated when the editor asks for
// them, so that they follow the language switched to before.
struct Texts
{
    // Gives Texts a static tr with the context tlp::designer::PropertyDefs, so every caption in
    // this file is looked up under that one context.
    Q_DECLARE_TR_FUNCTIONS(tlp::designer::PropertyDefs)
};

// Group captions are functions, so each call translates anew; entries of one group get identical
// captions by calling the same function.
QString groupGeneral()
{
    return Texts::tr("Allgemein");
}
QString groupPosition()
{
    return Texts::tr("Position und Größe");
}
QString groupText()
{
    return Texts::tr("Text");
}
QString groupLook()
{
    return Texts::tr("Darstellung");
}
QString groupData()
{
    return Texts::tr("Daten");
}
QString groupCode()
{
    return Texts::tr("Strichcode");
}

// Splits the pairs into d.values and d.labels at matching indexes: the first of each pair is the
// stored value, the second what the editor shows. Example: the pair haLeft and links becomes
// values[0] = haLeft with labels[0] the translated word.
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

// Position and size are typed Px although their captions read mm; the page's paper and margin
// entries use PropType::Mm instead.
QList<PropDef> geometry()
{
    return {{groupPosition(), QStringLiteral("Left"), Texts::tr("Links (mm)"), PropType::Px},
            {groupPosition(), QStringLiteral("Top"), Texts::tr("Oben (mm)"), PropType::Px},
            {groupPosition(), QStringLiteral("Width"), Texts::tr("Breite (mm)"), PropType::Px},
            {groupPosition(), QStringLiteral("Height"), Texts::tr("Höhe (mm)"), PropType::Px}};
}

// Frame type, width, colour, line style and fill. The fill entry's attribute name comes from
// fillAttribute, so it depends on which fill attributes n already has.
QList<PropDef> frame(const report::FrNode& n)
{
    return {choice(groupLook(), QStringLiteral("Frame.Typ"), Texts::tr("Rahmen"),
                   {{"0", Texts::tr("ohne")},
                    {"15", Texts::tr("rundum")},
                    {"4", Texts::tr("oben")},
                    {"8", Texts::tr("unten")},
                    {"12", Texts::tr("oben und unten")},
                    {"1", Texts::tr("links")},
                    {"2", Texts::tr("rechts")},
                    {"3", Texts::tr("links und rechts")}}),
            {groupLook(), QStringLiteral("Frame.Width"), Texts::tr("Rahmenbreite"), PropType::Number},
            {groupLook(), QStringLiteral("Frame.Color"), Texts::tr("Rahmenfarbe"), PropType::Color},
            choice(groupLook(), QStringLiteral("Frame.Style"), Texts::tr("Rahmenlinie"),
                   {{"fsSolid", Texts::tr("durchgezogen")},
                    {"fsDash", Texts::tr("gestrichelt")},
                    {"fsDot", Texts::tr("gepunktet")},
                    {"fsDashDot", Texts::tr("Strich-Punkt")},
                    {"fsDouble", Texts::tr("doppelt")}}),
            {groupLook(), fillAttribute(n), Texts::tr("Hintergrund"), PropType::Color}};
}

// Takes the group so that text and bar code lists can each put Rotation under their own group; the
// degree labels are not translated.
QList<PropDef> rotation(const QString& cat)
{
    return {choice(cat, QStringLiteral("Rotation"), Texts::tr("Drehung"),
                   {{"0", "0°"}, {"90", "90°"}, {"180", "180°"}, {"270", "270°"}})};
}

// Name, visibility and printing for objects; bands build their own list without Printable.
QList<PropDef> common()
{
    return {{groupGeneral(), QStringLiteral("Name"), Texts::tr("Name"), PropType::Text},
            {groupGeneral(), QStringLiteral("Visible"), Texts::tr("Sichtbar"), PropType::Bool},
            {groupGeneral(), QStringLiteral("Printable"), Texts::tr("Drucken"), PropType::Bool}};
}

// The bound data set and field, appended to text, bar code and picture objects.
QList<PropDef> dataBinding()
{
    return {{groupData(), QStringLiteral("DataSetName"), Texts::tr("Datenquelle"), PropType::DataSet},
            {groupData(), QStringLiteral("DataField"), Texts::tr("Datenfeld"), PropType::Text}};
}

} // namespace

// Picks the attribute that the fill colour entry edits: Fill.BackColor when the node already has
// it or has FillType, otherwise Color. A node with neither therefore edits Color.
QString fillAttribute(const report::FrNode& node)
{
    if (node.has(u"Fill.BackColor") || node.has(u"FillType"))
        return QStringLiteral("Fill.BackColor");
    return QStringLiteral("Color");
}

// The first of each pair is the stored BarType value. Code names stay untranslated; only the
// descriptive captions pass through tr.
QList<QPair<QString, QString>> linearBarTypes()
{
    return {{"bcCode128", "Code 128"},
            {"bcCode128A", "Code 128 A"},
            {"bcCode128B", "Code 128 B"},
            {"bcCode128C", "Code 128 C"},
            {"bcCodeEAN128", "GS1-128 (EAN 128)"},
            {"bcCode39", "Code 39"},
            {"bcCode39Extended", Texts::tr("Code 39 erweitert")},
            {"bcCode93", "Code 93"},
            {"bcCode93Extended", Texts::tr("Code 93 erweitert")},
            {"bcCodeEAN8", "EAN-8"},
            {"bcCodeEAN13", "EAN-13"},
            {"bcCodeUPC_A", "UPC-A"},
            {"bcCodeUPC_E0", "UPC-E"},
            {"bcCode_2_5_interleaved", Texts::tr("2 aus 5 verschachtelt")},
            {"bcCode_2_5_industrial", Texts::tr("2 aus 5 Industrie")},
            {"bcCode_2_5_matrix", Texts::tr("2 aus 5 Matrix")},
            {"bcCodeCodabar", "Codabar"},
            {"bcCodeMSI", "MSI"},
            {"bcCodePostNet", "PostNet"}};
}

// Types for the 2D bar code object, in the same value and caption form, with only the QR caption
// translated.
QList<QPair<QString, QString>> matrixBarTypes()
{
    return {{"bcCodeQR", Texts::tr("QR-Code")},
            {"bcCodeDataMatrix", "DataMatrix"},
            {"bcCodePDF417", "PDF417"},
            {"bcCodeAztec", "Aztec"}};
}

// Builds the entries from n's tag alone, except for the fill entry, which also depends on the
// node's current attributes.
QList<PropDef> propertiesFor(const report::FrNode& n)
{
    const QString& tag = n.tag;
    QList<PropDef> out;
    // The page list returns early. Its size and margin entries are typed Mm, and its ColumnWidth
    // is Mm where a data band's is Px.
    if (tag == u"TfrxReportPage") {
        out = {
            {groupGeneral(), QStringLiteral("Name"), Texts::tr("Name"), PropType::Text},
            {Texts::tr("Papier"), QStringLiteral("PaperWidth"), Texts::tr("Papierbreite (mm)"), PropType::Mm},
            {Texts::tr("Papier"), QStringLiteral("PaperHeight"), Texts::tr("Papierhöhe (mm)"), PropType::Mm},
            choice(Texts::tr("Papier"), QStringLiteral("Orientation"), Texts::tr("Ausrichtung"),
                   {{"poPortrait", Texts::tr("Hochformat")}, {"poLandscape", Texts::tr("Querformat")}}),
            {Texts::tr("Ränder"), QStringLiteral("LeftMargin"), Texts::tr("Links (mm)"), PropType::Mm},
            {Texts::tr("Ränder"), QStringLiteral("TopMargin"), Texts::tr("Oben (mm)"), PropType::Mm},
            {Texts::tr("Ränder"), QStringLiteral("RightMargin"), Texts::tr("Rechts (mm)"), PropType::Mm},
            {Texts::tr("Ränder"), QStringLiteral("BottomMargin"), Texts::tr("Unten (mm)"), PropType::Mm},
            {Texts::tr("Spalten"), QStringLiteral("Columns"), Texts::tr("Spalten"), PropType::Number},
            {Texts::tr("Spalten"), QStringLiteral("ColumnWidth"), Texts::tr("Spaltenbreite (mm)"),
             PropType::Mm},
            {groupData(), QStringLiteral("DataSetName"), Texts::tr("Datenquelle"), PropType::DataSet}};
        return out;
    }
    // Bands also return early and never get the common or geometry object entries; Top here is the
    // band's position in the design view.
    if (report::isBandTag(tag)) {
        out = {{groupGeneral(), QStringLiteral("Name"), Texts::tr("Name"), PropType::Text},
               {groupGeneral(), QStringLiteral("Visible"), Texts::tr("Sichtbar"), PropType::Bool},
               {groupPosition(), QStringLiteral("Height"), Texts::tr("Höhe (mm)"), PropType::Px},
               {groupPosition(), QStringLiteral("Top"), Texts::tr("Position im Entwurf (mm)"), PropType::Px}};
        // Data bands add data source, row count, filter, column layout and PrintIfDetailEmpty; the
        // RowCount caption states that 0 means all rows.
        if (report::isDataBandTag(tag)) {
            out += {{groupData(), QStringLiteral("DataSetName"), Texts::tr("Datenquelle"), PropType::DataSet},
                    {groupData(), QStringLiteral("RowCount"), Texts::tr("Anzahl Zeilen (0 = alle)"),
                     PropType::Number},
                    {groupData(), QStringLiteral("Filter"), Texts::tr("Filter"), PropType::Expression},
                    {Texts::tr("Spalten"), QStringLiteral("Columns"), Texts::tr("Spalten"), PropType::Number},
                    {Texts::tr("Spalten"), QStringLiteral("ColumnWidth"), Texts::tr("Spaltenbreite (mm)"),
                     PropType::Px},
                    {Texts::tr("Spalten"), QStringLiteral("ColumnGap"), Texts::tr("Spaltenabstand (mm)"),
                     PropType::Px},
                    {groupGeneral(), QStringLiteral("PrintIfDetailEmpty"), Texts::tr("Drucken ohne Details"),
                     PropType::Bool}};
        }
        // Only group headers get Condition, placed after the data entries and before the entries
        // every band shares.
        if (tag == u"TfrxGroupHeader")
            out.append(
                {groupData(), QStringLiteral("Condition"), Texts::tr("Bedingung"), PropType::Expression});
        // StartNewPage and Stretched close every band list, whatever its kind.
        out += {{groupGeneral(), QStringLiteral("StartNewPage"), Texts::tr("Neue Seite beginnen"),
                 PropType::Bool},
                {groupGeneral(), QStringLiteral("Stretched"), Texts::tr("Dehnbar"), PropType::Bool}};
        return out;
    }
    // Every object starts with Name, Visible, Printable and then Left, Top, Width, Height before
    // its kind's entries.
    out = common() + geometry();
    // Both memo tags share one list: text, font, alignment, wrapping, padding, rotation, display
    // format, stretch mode, frame and data binding.
    if (tag == u"TfrxMemoView" || tag == u"TfrxSysMemoView") {
        out +=
            {{groupText(), QStringLiteral("Text"), Texts::tr("Text"), PropType::MultiLine},
             {groupText(), QStringLiteral("Font"), Texts::tr("Schrift"), PropType::Font},
             choice(groupText(), QStringLiteral("HAlign"), Texts::tr("Horizontal"),
                    {{"haLeft", Texts::tr("links")},
                     {"haCenter", Texts::tr("zentriert")},
                     {"haRight", Texts::tr("rechts")},
                     {"haBlock", Texts::tr("Blocksatz")}}),
             choice(groupText(), QStringLiteral("VAlign"), Texts::tr("Vertikal"),
                    {{"vaTop", Texts::tr("oben")},
                     {"vaCenter", Texts::tr("mittig")},
                     {"vaBottom", Texts::tr("unten")}}),
             {groupText(), QStringLiteral("WordWrap"), Texts::tr("Zeilenumbruch"), PropType::Bool},
             {groupText(), QStringLiteral("AutoWidth"), Texts::tr("Breite automatisch"), PropType::Bool},
             {groupText(), QStringLiteral("AllowHTMLTags"), Texts::tr("HTML-Auszeichnung"), PropType::Bool},
             {groupText(), QStringLiteral("GapX"), Texts::tr("Innenabstand X (px)"), PropType::Number},
             {groupText(), QStringLiteral("GapY"), Texts::tr("Innenabstand Y (px)"), PropType::Number}};
        out += rotation(groupText());
        out += {choice(Texts::tr("Format"), QStringLiteral("DisplayFormat.Kind"), Texts::tr("Formatart"),
                       {{"fkText", Texts::tr("Text")},
                        {"fkNumeric", Texts::tr("Zahl")},
                        {"fkDateTime", Texts::tr("Datum/Zeit")},
                        {"fkBoolean", Texts::tr("Ja/Nein")}}),
                {Texts::tr("Format"), QStringLiteral("DisplayFormat.FormatStr"), Texts::tr("Formatangabe"),
                 PropType::Text},
                {Texts::tr("Format"), QStringLiteral("HideZeros"), Texts::tr("Nullen ausblenden"),
                 PropType::Bool},
                choice(groupLook(), QStringLiteral("StretchMode"), Texts::tr("Dehnen"),
                       {{"smDontStretch", Texts::tr("nicht")},
                        {"smActualHeight", Texts::tr("auf Texthöhe")},
                        {"smMaxHeight", Texts::tr("auf Bereichshöhe")}})};
        out += frame(n);
        out += dataBinding();
    } else if (tag == u"TfrxBarCodeView") {
        // Linear bar codes choose only from linearBarTypes, so a 2D type cannot be picked for this
        // tag.
        out +=
            {choice(groupCode(), QStringLiteral("BarType"), Texts::tr("Strichcodetyp"), linearBarTypes()),
             {groupCode(), QStringLiteral("Expression"), Texts::tr("Ausdruck"), PropType::Expression},
             {groupCode(), QStringLiteral("Text"), Texts::tr("Beispieltext"), PropType::Text},
             {groupCode(), QStringLiteral("ShowText"), Texts::tr("Klartext anzeigen"), PropType::Bool},
             {groupCode(), QStringLiteral("CalcCheckSum"), Texts::tr("Prüfziffer berechnen"), PropType::Bool},
             {groupCode(), QStringLiteral("Zoom"), Texts::tr("Zoom"), PropType::Number},
             {groupCode(), QStringLiteral("WideBarRatio"), Texts::tr("Breitenverhältnis"), PropType::Number},
             {groupCode(), QStringLiteral("Font"), Texts::tr("Schrift Klartext"), PropType::Font}};
        out += rotation(groupCode());
        out += frame(n);
        out += dataBinding();
    } else if (tag == u"TfrxBarcode2DView") {
        // 2D codes choose from matrixBarTypes and edit their fixed text as HexData; the error
        // level labels carry the correction percentage next to each value.
        out += {choice(groupCode(), QStringLiteral("BarType"), Texts::tr("Codetyp"), matrixBarTypes()),
                {groupCode(), QStringLiteral("Expression"), Texts::tr("Ausdruck"), PropType::Expression},
                {groupCode(), QStringLiteral("HexData"), Texts::tr("Fester Text"), PropType::Text},
                choice(groupCode(), QStringLiteral("BarProperties.ErrorLevels"), Texts::tr("Fehlerkorrektur"),
                       {{"ecL", "L (7 %)"}, {"ecM", "M (15 %)"}, {"ecQ", "Q (25 %)"}, {"ecH", "H (30 %)"}}),
                {groupCode(), QStringLiteral("BarProperties.QuietZone"), Texts::tr("Ruhezone (Module)"),
                 PropType::Number},
                {groupCode(), QStringLiteral("ShowText"), Texts::tr("Klartext anzeigen"), PropType::Bool}};
        out += rotation(groupCode());
        out += frame(n);
        out += dataBinding();
    } else if (tag == u"TfrxPictureView") {
        // Pictures offer both embedded data and a file link expression, plus placement flags,
        // frame and data binding.
        out += {{Texts::tr("Bild"), QStringLiteral("Picture.PropData"), Texts::tr("Eingebettetes Bild"),
                 PropType::Picture},
                {Texts::tr("Bild"), QStringLiteral("FileLink"), Texts::tr("Bilddatei"), PropType::Expression},
                {Texts::tr("Bild"), QStringLiteral("Center"), Texts::tr("Zentriert"), PropType::Bool},
                {Texts::tr("Bild"), QStringLiteral("Stretched"), Texts::tr("Einpassen"), PropType::Bool},
                {Texts::tr("Bild"), QStringLiteral("KeepAspectRatio"), Texts::tr("Seitenverhältnis halten"),
                 PropType::Bool}};
        out += frame(n);
        out += dataBinding();
    } else if (tag == u"TfrxLineView") {
        // Lines reuse the frame attributes as line width, colour and style, and get no fill,
        // rotation or data binding.
        out += {{groupLook(), QStringLiteral("Frame.Width"), Texts::tr("Linienbreite"), PropType::Number},
                {groupLook(), QStringLiteral("Frame.Color"), Texts::tr("Linienfarbe"), PropType::Color},
                choice(groupLook(), QStringLiteral("Frame.Style"), Texts::tr("Linienart"),
                       {{"fsSolid", Texts::tr("durchgezogen")},
                        {"fsDash", Texts::tr("gestrichelt")},
                        {"fsDot", Texts::tr("gepunktet")},
                        {"fsDashDot", Texts::tr("Strich-Punkt")},
                        {"fsDouble", Texts::tr("doppelt")}}),
                {groupLook(), QStringLiteral("Diagonal"), Texts::tr("Diagonal"), PropType::Bool}};
    } else if (tag == u"TfrxShapeView") {
        // Shapes edit their outline through Frame.Width and Frame.Color without a line style, and
        // their fill through fillAttribute; they get no data binding.
        out += {choice(groupLook(), QStringLiteral("Shape"), Texts::tr("Form"),
                       {{"skRectangle", Texts::tr("Rechteck")},
                        {"skRoundRectangle", Texts::tr("abgerundetes Rechteck")},
                        {"skEllipse", Texts::tr("Ellipse")},
                        {"skTriangle", Texts::tr("Dreieck")},
                        {"skDiamond", Texts::tr("Raute")}}),
                {groupLook(), QStringLiteral("Curve"), Texts::tr("Rundung"), PropType::Number},
                {groupLook(), QStringLiteral("Frame.Width"), Texts::tr("Linienbreite"), PropType::Number},
                {groupLook(), QStringLiteral("Frame.Color"), Texts::tr("Linienfarbe"), PropType::Color},
                {groupLook(), fillAttribute(n), Texts::tr("Füllung"), PropType::Color}};
    } else if (tag == u"TfrxRichView") {
        // Rich text objects edit PropData with the RichText editor type, followed by the frame,
        // and have no data binding entries.
        out +=
            {{groupText(), QStringLiteral("PropData"), Texts::tr("Formatierter Text"), PropType::RichText}};
        out += frame(n);
    } else {
        // Any other object tag gets the common, geometry and frame entries only.
        out += frame(n);
    }
    return out;
}

} // namespace tlp::designer
