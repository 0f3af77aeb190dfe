/*
 * Decides which member names a script may use on template objects, the report, the engine, data
 * sets, fields and chart series, always comparing names without regard to case. canonicalAttribute
 * turns a script's spelling into the template's, trying four sources in order: the node's own
 * attributes, the fixed attribute list, a dotted root plus a known leaf, and any name the object's
 * tag has a default for. knowsMember serves the checks before a script runs and works from a class
 * and a node. ObjectModel::hasMember works on a live reference and sends each reference kind to
 * its own name set. Each list is built once, on first use, and then shared.
 */
#include "report/script/ObjectMembers.h"

#include "report/model/Defaults.h"
#include "report/script/ObjectModel.h"

namespace tlp::report::script {

namespace {

// Attribute names as templates write them; a script may write them in any case.
const QStringList& knownAttributes()
{
    // Holds both flat and dotted names; a dotted entry such as Font.Color is found here directly,
    // so deeper names like Frame.LeftLine.Color must come through the root-and-leaf search in
    // canonicalAttribute.
    static const QStringList names = {
        QStringLiteral("Visible"),
        QStringLiteral("Left"),
        QStringLiteral("Top"),
        QStringLiteral("Width"),
        QStringLiteral("Height"),
        QStringLiteral("Text"),
        QStringLiteral("Color"),
        QStringLiteral("HAlign"),
        QStringLiteral("VAlign"),
        QStringLiteral("WordWrap"),
        QStringLiteral("AutoWidth"),
        QStringLiteral("Rotation"),
        QStringLiteral("GapX"),
        QStringLiteral("GapY"),
        QStringLiteral("LineSpacing"),
        QStringLiteral("CharSpacing"),
        QStringLiteral("ParagraphGap"),
        QStringLiteral("Clipped"),
        QStringLiteral("AllowHTMLTags"),
        QStringLiteral("AllowExpressions"),
        QStringLiteral("HideZeros"),
        QStringLiteral("SuppressRepeated"),
        QStringLiteral("Printable"),
        QStringLiteral("TagStr"),
        QStringLiteral("Tag"),
        QStringLiteral("Hint"),
        QStringLiteral("URL"),
        QStringLiteral("FileLink"),
        QStringLiteral("Stretched"),
        QStringLiteral("KeepAspectRatio"),
        QStringLiteral("Center"),
        QStringLiteral("AutoSize"),
        QStringLiteral("Transparent"),
        QStringLiteral("BarType"),
        QStringLiteral("Zoom"),
        QStringLiteral("ShowText"),
        QStringLiteral("CalcCheckSum"),
        QStringLiteral("Expression"),
        QStringLiteral("DataField"),
        QStringLiteral("DataSetName"),
        QStringLiteral("StretchMode"),
        QStringLiteral("ShiftMode"),
        QStringLiteral("Align"),
        QStringLiteral("Underlines"),
        QStringLiteral("Shape"),
        QStringLiteral("Curve"),
        QStringLiteral("Diagonal"),
        QStringLiteral("ArrowStart"),
        QStringLiteral("ArrowEnd"),
        QStringLiteral("BeginColor"),
        QStringLiteral("EndColor"),
        QStringLiteral("Style"),
        QStringLiteral("ColorBar"),
        QStringLiteral("WideBarRatio"),
        QStringLiteral("StartNewPage"),
        QStringLiteral("PrintOnFirstPage"),
        QStringLiteral("PrintOnLastPage"),
        QStringLiteral("Font.Name"),
        QStringLiteral("Font.Color"),
        QStringLiteral("Font.Height"),
        QStringLiteral("Font.Style"),
        QStringLiteral("Font.Charset"),
        QStringLiteral("Font.Size"),
        QStringLiteral("Frame.Typ"),
        QStringLiteral("Frame.Color"),
        QStringLiteral("Frame.Width"),
        QStringLiteral("Frame.Style"),
        QStringLiteral("Frame.DropShadow"),
        QStringLiteral("Frame.ShadowColor"),
        QStringLiteral("Frame.ShadowWidth"),
        QStringLiteral("Fill.BackColor"),
        QStringLiteral("Fill.ForeColor"),
        QStringLiteral("Fill.Style"),
        QStringLiteral("DisplayFormat.Kind"),
        QStringLiteral("DisplayFormat.FormatStr"),
        QStringLiteral("DisplayFormat.DecimalSeparator"),
        QStringLiteral("DisplayFormat.ThousandSeparator"),
    };
    return names;
}

} // namespace

// Parts of an object reached by a dot: Font.Color, Frame.Typ, ...
const QStringList& pathRoots()
{
    // Lists one-level and two-level roots; because Frame comes before Frame.LeftLine, the name
    // Frame.LeftLine.Color first tries Frame with leaf LeftLine.Color, finds no such leaf, and
    // then matches under Frame.LeftLine.
    static const QStringList roots = {QStringLiteral("Font"),           QStringLiteral("Frame"),
                                      QStringLiteral("Fill"),           QStringLiteral("DisplayFormat"),
                                      QStringLiteral("Highlight"),      QStringLiteral("BarProperties"),
                                      QStringLiteral("Frame.LeftLine"), QStringLiteral("Frame.RightLine"),
                                      QStringLiteral("Frame.TopLine"),  QStringLiteral("Frame.BottomLine"),
                                      QStringLiteral("Highlight.Font"), QStringLiteral("Highlight.Frame")};
    return roots;
}

// Properties of chart series a script sets; kept for the chart's painter.
const QStringList& seriesProperties()
{
    // Only Series and SeriesData references look names up here, so a name outside this list is a
    // member of neither.
    static const QStringList names = {
        QStringLiteral("DataType"),       QStringLiteral("DataSet"),      QStringLiteral("DataSetName"),
        QStringLiteral("DataBand"),       QStringLiteral("XSource"),      QStringLiteral("YSource"),
        QStringLiteral("XType"),          QStringLiteral("SortOrder"),    QStringLiteral("TopN"),
        QStringLiteral("TopNCaption"),    QStringLiteral("Source1"),      QStringLiteral("Source2"),
        QStringLiteral("Source3"),        QStringLiteral("XValues"),      QStringLiteral("YValues"),
        QStringLiteral("ColorEachPoint"), QStringLiteral("Title"),        QStringLiteral("SeriesColor"),
        QStringLiteral("Active"),         QStringLiteral("ShowInLegend"),
    };
    return names;
}

// Scans the list in order and returns the list's own spelling, so callers get the canonical case:
// findIn(list, "font") gives "Font". An empty result means no match, and callers test it with
// isEmpty or size.
QString findIn(const QStringList& list, const QString& name)
{
    for (const QString& n : list)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

// Compares against each Latin-1 literal ignoring case; an empty list gives false.
bool isOneOf(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The attribute a script's property name stands for on that node, in the
// template's spelling; empty when the object has no such attribute.
QString canonicalAttribute(const FrNode& node, const QString& name)
{
    // Checks the node's own attributes first, so an attribute the template actually writes keeps
    // that spelling even when it appears in no list.
    for (const FrAttr& a : node.attrs)
        if (a.name.compare(name, Qt::CaseInsensitive) == 0)
            return a.name;
    // A name in the fixed list is accepted even when this node does not carry it.
    const QString known = findIn(knownAttributes(), name);
    if (!known.isEmpty())
        return known;
    // Frame.LeftLine.Color, Highlight.Font.Style, BarProperties.PixelSize, ...
    static const QStringList leaves = {QStringLiteral("Name"),
                                       QStringLiteral("Color"),
                                       QStringLiteral("Height"),
                                       QStringLiteral("Size"),
                                       QStringLiteral("Style"),
                                       QStringLiteral("Charset"),
                                       QStringLiteral("Typ"),
                                       QStringLiteral("Width"),
                                       QStringLiteral("BackColor"),
                                       QStringLiteral("ForeColor"),
                                       QStringLiteral("Kind"),
                                       QStringLiteral("FormatStr"),
                                       QStringLiteral("DecimalSeparator"),
                                       QStringLiteral("ThousandSeparator"),
                                       QStringLiteral("Condition"),
                                       QStringLiteral("ApplyFont"),
                                       QStringLiteral("ApplyFill"),
                                       QStringLiteral("ApplyFrame"),
                                       QStringLiteral("DropShadow"),
                                       QStringLiteral("ShadowColor"),
                                       QStringLiteral("ShadowWidth"),
                                       QStringLiteral("ErrorLevels"),
                                       QStringLiteral("Encoding"),
                                       QStringLiteral("PixelSize"),
                                       QStringLiteral("QuietZone"),
                                       QStringLiteral("Visible")};
    // Example: "highlight.font.style" finds no leaf under Highlight, because font.style is not a
    // single leaf, then matches Highlight.Font with leaf Style and returns "Highlight.Font.Style".
    // The first root that yields a known leaf wins.
    for (const QString& root : pathRoots())
        if (name.startsWith(root + u'.', Qt::CaseInsensitive)) {
            const QString leaf = findIn(leaves, name.mid(root.size() + 1));
            if (!leaf.isEmpty())
                return root + u'.' + leaf;
        }
    // As a last resort, accepts any name the object's tag has a non-empty default for, and returns
    // it in the script's own spelling rather than canonicalising it.
    if (!defaultOf(node.tag, name).isEmpty())
        return name;
    return {};
}

// ---- what a script may name -------------------------------------------------------

bool ObjectModel::knowsMember(ObjectClass cls, const FrNode& node, const QString& name)
{
    // Because of this, no member of a dialog or query is reported as unknown before the script
    // runs.
    if (cls == ObjectClass::Dialog || cls == ObjectClass::Query)
        return true; // passed over when they run
    // These names are common to every class and are checked before any per-class list.
    if (isOneOf(name,
                {"Name", "Visible", "Left", "Top", "Width", "Height", "Color", "Font", "Frame", "Fill"}))
        return true;
    // A bare root such as Highlight or BarProperties is a member. A dotted root like
    // Frame.LeftLine is not accepted here and is left to canonicalAttribute below.
    if (findIn(pathRoots(), name).size() && !name.contains(u'.'))
        return true;
    switch (cls) {
    case ObjectClass::Memo:
        if (isOneOf(name, {"Text", "Memo", "Lines"}))
            return true;
        break;
    case ObjectClass::Barcode:
        if (isOneOf(name, {"Text"}))
            return true;
        break;
    case ObjectClass::Picture:
        if (isOneOf(name, {"Picture", "FileLink"}))
            return true;
        break;
    case ObjectClass::Band:
        if (isOneOf(name, {"DataSet"}))
            return true;
        break;
    case ObjectClass::Chart:
        if (isOneOf(name, {"AddSeries", "Series", "SeriesData"}))
            return true;
        break;
    default:
        break;
    }
    // Text and FileLink count only through the class cases above: a Text attribute makes no member
    // of a Picture, and FileLink makes none of a Memo.
    const QString attr = canonicalAttribute(node, name);
    return !attr.isEmpty() && attr != u"Text" && attr != u"FileLink";
}

bool ObjectModel::knowsReportMember(const QString& name)
{
    return isOneOf(name, {"Variables", "FindObject", "Engine", "Calc"});
}

bool ObjectModel::knowsEngineMember(const QString& name)
{
    return isOneOf(name, {"ShowBand", "FreeSpace", "CurY", "CurX", "PageHeight", "PageWidth", "TotalPages",
                          "FinalPass", "DoublePass", "NewPage", "NewColumn"});
}

bool isRequery(const QString& name)
{
    return isOneOf(name, {"Close", "Open", "Active", "ParamByName", "Params", "SQL", "Refresh", "Requery",
                          "ExecSQL", "Prior", "Last"});
}

bool ObjectModel::knowsDataSetMember(const QString& name)
{
    return isOneOf(name, {"First", "Next", "Eof", "RecordCount", "RangeEndCount", "RecNo", "IsEmpty", "Value",
                          "FieldByName"})
        || isRequery(name);
}

bool ObjectModel::hasMember(const ObjRef& ref, const QString& name) const
{
    switch (ref.kind) {
    case ObjRef::Object:
        // An Object reference resolves its class and node by id and reuses the pre-run check.
        return knowsMember(m_script.objectClass(ref.id), m_script.object(ref.id), name);
    case ObjRef::Path:
        // A path reference keeps its prefix in m_paths. A member Color of a Frame.LeftLine
        // reference is therefore checked as Frame.LeftLine.Color on the same node.
        return !canonicalAttribute(m_script.object(ref.id), m_paths[ref.sub] + u'.' + name).isEmpty();
    case ObjRef::Lines:
        return isOneOf(name, {"Text", "Count", "Add", "Clear", "Delete", "Insert", "Strings"});
    case ObjRef::Picture:
        return isOneOf(name, {"LoadFromFile"});
    case ObjRef::Report:
        return knowsReportMember(name);
    case ObjRef::Engine:
        return knowsEngineMember(name);
    case ObjRef::DataSet:
        return knowsDataSetMember(name);
    case ObjRef::Query:
        // Accepts any member, as knowsMember does for the Query class.
        return true;
    case ObjRef::Field:
        return isOneOf(name, {"Value", "AsVariant", "AsString", "Text", "DisplayText", "AsInteger",
                              "AsLargeInt", "AsFloat", "AsCurrency", "AsDateTime", "AsBoolean", "IsNull"});
    case ObjRef::Series:
    case ObjRef::SeriesData:
        // Series and SeriesData share one property list.
        return !findIn(seriesProperties(), name).isEmpty();
    // Variables and any other kind have no members here.
    default:
        return false;
    }
}

} // namespace tlp::report::script
