#include "report/script/ObjectModel.h"

#include "report/expr/Values.h"
#include "report/model/Defaults.h"
#include "report/script/Sandbox.h"
#include "report/script/ScriptMessages.h"

#include <QCoreApplication>
#include <cmath>

namespace tlp::report::script {

namespace {

// Attribute names as templates write them; a script may write them in any case.
const QStringList& knownAttributes()
{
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

// Parts of an object reached by a dot: Font.Color, Frame.Typ, ...
const QStringList& pathRoots()
{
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

QString findIn(const QStringList& list, const QString& name)
{
    for (const QString& n : list)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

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
    for (const FrAttr& a : node.attrs)
        if (a.name.compare(name, Qt::CaseInsensitive) == 0)
            return a.name;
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
    for (const QString& root : pathRoots())
        if (name.startsWith(root + u'.', Qt::CaseInsensitive)) {
            const QString leaf = findIn(leaves, name.mid(root.size() + 1));
            if (!leaf.isEmpty())
                return root + u'.' + leaf;
        }
    if (!defaultOf(node.tag, name).isEmpty())
        return name;
    return {};
}

QStringList splitLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t.split(u'\n');
}

QString joinLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

ObjectModel::ObjectModel(const CompiledScript& script, ScriptHost& host,
                         std::function<void(const QString&)> note)
    : m_script(script), m_host(host), m_note(std::move(note)), m_states(size_t(script.objectCount()))
{
    for (const QString& name : script.dataSetNames())
        m_dataSets.push_back(host.findDataSet(name));
}

// ---- what a script may name -------------------------------------------------------

bool ObjectModel::knowsMember(ObjectClass cls, const FrNode& node, const QString& name)
{
    if (cls == ObjectClass::Dialog || cls == ObjectClass::Query)
        return true; // passed over when they run
    if (isOneOf(name,
                {"Name", "Visible", "Left", "Top", "Width", "Height", "Color", "Font", "Frame", "Fill"}))
        return true;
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
    case ObjectClass::CrossTab:
        if (isOneOf(name, {"AddValue"}))
            return true;
        break;
    default:
        break;
    }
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

bool ObjectModel::knowsDataSetMember(const QString& name)
{
    return isOneOf(name,
                   {"First", "Next", "Eof", "RecordCount", "RangeEndCount", "RecNo", "IsEmpty", "Value"});
}

bool ObjectModel::hasMember(const ObjRef& ref, const QString& name) const
{
    switch (ref.kind) {
    case ObjRef::Object:
        return knowsMember(m_script.objectClass(ref.id), m_script.object(ref.id), name);
    case ObjRef::Path:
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
        return true;
    case ObjRef::Series:
    case ObjRef::SeriesData:
        return !findIn(seriesProperties(), name).isEmpty();
    default:
        return false;
    }
}

// ---- states ------------------------------------------------------------------------

ObjectState& ObjectModel::stateFor(int id)
{
    auto& slot = m_states[size_t(id)];
    if (!slot) {
        slot = std::make_unique<ObjectState>();
        const FrNode& n = m_script.object(id);
        slot->visible = n.boolean(u"Visible", true);
        slot->rectPx = QRectF(n.number(u"Left"), n.number(u"Top"), n.number(u"Width"), n.number(u"Height"));
    }
    return *slot;
}

std::unique_ptr<ObjectState> ObjectModel::copyState(int id) const
{
    const auto& slot = m_states[size_t(id)];
    return slot ? std::make_unique<ObjectState>(*slot) : nullptr;
}

bool ObjectModel::isVisible(int id) const
{
    const ObjectState* s = state(id);
    return s ? s->visible : m_script.object(id).boolean(u"Visible", true);
}

QRectF ObjectModel::rectOf(int id) const
{
    if (const ObjectState* s = state(id))
        return s->rectPx;
    const FrNode& n = m_script.object(id);
    return QRectF(n.number(u"Left"), n.number(u"Top"), n.number(u"Width"), n.number(u"Height"));
}

void ObjectModel::setGeometry(int id, const QString& name, double px)
{
    ObjectState& s = stateFor(id);
    QRectF& r = s.rectPx;
    if (name.compare(u"Left", Qt::CaseInsensitive) == 0)
        r.moveLeft(px);
    else if (name.compare(u"Top", Qt::CaseInsensitive) == 0)
        r.moveTop(px);
    else if (name.compare(u"Width", Qt::CaseInsensitive) == 0)
        r.setWidth(px);
    else
        r.setHeight(px);
    s.rectSet = true;
}

QString ObjectModel::attribute(int id, const QString& name) const
{
    if (const ObjectState* s = state(id)) {
        const auto it = s->attrs.constFind(name);
        if (it != s->attrs.constEnd())
            return *it;
    }
    if (name.startsWith(u"Font."))
        return fontAttribute(id, name);
    return attrOrDefault(m_script.object(id), name);
}

QString ObjectModel::fontAttribute(int id, const QString& name) const
{
    // An object that keeps its parent's font shows the band's or page's.
    const FrNode* n = &m_script.object(id);
    while (n) {
        if (n->has(name))
            return n->attr(name);
        if (!n->boolean(u"ParentFont", true))
            break;
        n = n->parent;
    }
    return defaultOf(u"TfrxMemoView", name);
}

void ObjectModel::setAttribute(int id, const QString& name, const QString& value)
{
    ObjectState& s = stateFor(id);
    s.attrs.insert(name, value);
    // Older files colour objects with Color, newer ones with Fill.BackColor.
    if (name == u"Color")
        s.attrs.insert(QStringLiteral("Fill.BackColor"), value);
    else if (name == u"Fill.BackColor")
        s.attrs.insert(QStringLiteral("Color"), value);
}

QString ObjectModel::memoText(int id) const
{
    if (const ObjectState* s = state(id)) {
        if (s->shownSet)
            return s->shownText;
        if (s->textSet)
            return s->text;
    }
    const FrNode& n = m_script.object(id);
    return n.has(u"Text") ? n.attr(u"Text") : n.attr(u"Memo.Text");
}

void ObjectModel::setMemoText(int id, const QString& text)
{
    ObjectState& s = stateFor(id);
    if (s.shownSet) {
        s.shownText = text; // after the data: what is shown
    } else {
        s.text = text; // before: a text with [expressions] like the template's
        s.textSet = true;
    }
}

// ---- variables ----------------------------------------------------------------------

namespace {

// Evaluates without notes: a value that is no expression is taken as text.
class QuietEnv : public ExprEnv
{
  public:
    explicit QuietEnv(ExprEnv& env) : m_env(env) {}
    QVariant field(int binding, int index) override { return m_env.field(binding, index); }
    QVariant variable(const QString& name, bool* found) override
    {
        const QVariant v = m_env.variable(name, found);
        failed = failed || !*found;
        return v;
    }
    QVariant aggregate(int id) override { return m_env.aggregate(id); }
    QLocale locale() const override { return m_env.locale(); }
    QDateTime now() const override { return m_env.now(); }
    void problem(const QString&) override { failed = true; }
    QVariant callUserFunction(int id, std::span<const QVariant> args) override
    {
        return m_env.callUserFunction(id, args);
    }
    bool failed = false;

  private:
    ExprEnv& m_env;
};

} // namespace

bool ObjectModel::scriptVariable(const QString& name, QVariant* value)
{
    const auto it = m_variables.constFind(name.toLower());
    if (it == m_variables.constEnd())
        return false;
    if (it->typeId() != QMetaType::QString) {
        *value = *it;
        return true;
    }
    // As in the template's variable list, a text is an expression
    // ('''Text''', <DS."Field">); a text that is none stands for itself.
    const QString text = it->toString();
    if (m_variableExpressions.size() > 1000 && !m_variableExpressions.contains(text))
        m_variableExpressions.clear(); // a text per row: keep the cache small
    auto& compiled = m_variableExpressions[text];
    if (!compiled) {
        compiled = std::make_shared<Expression>(Expression::compile(text, &m_host.resolver()));
    }
    if (!compiled->isValid() || compiled->isEmpty() || m_evaluatingVariable) {
        *value = text;
        return true;
    }
    m_evaluatingVariable = true;
    QuietEnv quiet(m_host.env());
    const QVariant v = compiled->evaluate(quiet);
    m_evaluatingVariable = false;
    *value = quiet.failed ? QVariant(text) : v;
    return true;
}

void ObjectModel::setScriptVariable(const QString& name, const QVariant& value)
{
    m_variables.insert(name.toLower(), value);
}

QVariant ObjectModel::reportVariable(const QString& name)
{
    QVariant v;
    if (scriptVariable(name, &v))
        return v;
    bool found = false;
    v = m_host.variable(name, &found);
    return found ? v : QVariant();
}

// ---- data sets and queries ----------------------------------------------------------

ReportDataSet* ObjectModel::dataSet(int index) const
{
    return index >= 0 && size_t(index) < m_dataSets.size() ? m_dataSets[size_t(index)] : nullptr;
}

int ObjectModel::dataSetIndex(ReportDataSet* ds)
{
    for (size_t i = 0; i < m_dataSets.size(); ++i)
        if (m_dataSets[i] == ds)
            return int(i);
    m_dataSets.push_back(ds);
    return int(m_dataSets.size() - 1);
}

void ObjectModel::queryRefused(int id)
{
    if (m_refusedQueries.contains(id))
        return;
    m_refusedQueries.insert(id);
    m_note(QCoreApplication::translate(
               "tlp::report::Script",
               "die Abfrage \"%1\" wird nicht geöffnet; die Vorlage erhält ihre Daten vom "
               "Programm")
               .arg(m_script.objectName(id)));
}

// ---- pictures -------------------------------------------------------------------------

void ObjectModel::loadPicture(int id, const QString& path)
{
    QString problem;
    const QString file = allowedPictureFile(path, m_host.pictureFolders(), &problem);
    if (file.isEmpty()) {
        if (!problem.isEmpty())
            m_note(problem);
        return;
    }
    // The renderer reads the file (once, however many labels show it).
    stateFor(id).attrs.insert(QStringLiteral("FileLink"), file);
}

// ---- reading and writing properties ---------------------------------------------------

QString ObjectModel::describe(const ObjRef& ref) const
{
    switch (ref.kind) {
    case ObjRef::Object:
    case ObjRef::Lines:
    case ObjRef::Picture:
    case ObjRef::Query:
        return m_script.objectName(ref.id);
    case ObjRef::Path:
        return m_script.objectName(ref.id) + u'.' + m_paths[ref.sub];
    case ObjRef::Report:
        return QStringLiteral("Report");
    case ObjRef::Variables:
        return QStringLiteral("Report.Variables");
    case ObjRef::Engine:
        return QStringLiteral("Engine");
    case ObjRef::DataSet:
        return m_script.dataSetNames().value(ref.sub, QStringLiteral("DataSet"));
    case ObjRef::Series:
        return m_script.objectName(ref.id) + QStringLiteral(".Series[%1]").arg(ref.sub);
    case ObjRef::SeriesData:
        return m_script.objectName(ref.id) + QStringLiteral(".SeriesData[%1]").arg(ref.sub);
    default:
        return QStringLiteral("nil");
    }
}

void ObjectModel::unsupported(const ObjRef& ref, const QString& name) const
{
    throw ScriptFault{unsupportedWhat(describe(ref) + u'.' + name)};
}

int ObjectModel::pathId(const QString& path)
{
    qsizetype i = m_paths.indexOf(path);
    if (i < 0) {
        m_paths.append(path);
        i = m_paths.size() - 1;
    }
    return int(i);
}

QVariant ObjectModel::pathGet(int id, const QString& pathIn)
{
    const QString path = canonicalAttribute(m_script.object(id), pathIn);
    if (path.isEmpty())
        throw ScriptFault{unsupportedWhat(m_script.objectName(id) + u'.' + pathIn)};
    if (findIn(pathRoots(), path).size())
        return refValue(ObjRef::Path, id, pathId(path));
    if (path == u"Font.Size") {
        const double height = toNumber(attributeValue(attribute(id, QStringLiteral("Font.Height"))));
        return qlonglong(std::lround(std::fabs(height) * 72.0 / 96.0));
    }
    return attributeValue(attribute(id, path));
}

void ObjectModel::pathSet(int id, const QString& pathIn, const QVariant& value)
{
    const QString path = canonicalAttribute(m_script.object(id), pathIn);
    if (path.isEmpty())
        throw ScriptFault{unsupportedWhat(m_script.objectName(id) + u'.' + pathIn)};
    if (path == u"Font.Size") {
        const double size = qBound(1.0, toNumber(value), 1000.0);
        setAttribute(id, QStringLiteral("Font.Height"), QString::number(-std::lround(size * 96.0 / 72.0)));
        return;
    }
    setAttribute(id, path, attributeText(value));
}

QVariant ObjectModel::get(const ObjRef& ref, const QString& name)
{
    switch (ref.kind) {
    case ObjRef::Object: {
        const int id = ref.id;
        const ObjectClass cls = m_script.objectClass(id);
        const FrNode& node = m_script.object(id);
        if (cls == ObjectClass::Query) {
            queryRefused(id);
            return get(ObjRef{ObjRef::Query, id, -1}, name);
        }
        if (cls == ObjectClass::Dialog) {
            // Dialogs are not shown: their controls keep the designed values.
            const QString attr = canonicalAttribute(node, name);
            return attr.isEmpty() ? QVariant() : attributeValue(node.attr(attr));
        }
        if (isOneOf(name, {"Visible"}))
            return isVisible(id);
        if (isOneOf(name, {"Left", "Top", "Width", "Height"})) {
            const QRectF r = rectOf(id);
            const QString n = name.toLower();
            return n == u"left" ? r.left() : n == u"top" ? r.top() : n == u"width" ? r.width() : r.height();
        }
        if (isOneOf(name, {"Name"}))
            return node.name();
        if (cls == ObjectClass::Memo && isOneOf(name, {"Memo", "Lines"}))
            return refValue(ObjRef::Lines, id);
        if ((cls == ObjectClass::Memo || cls == ObjectClass::Barcode) && isOneOf(name, {"Text"}))
            return memoText(id);
        if (cls == ObjectClass::Picture && isOneOf(name, {"Picture"}))
            return refValue(ObjRef::Picture, id);
        if (cls == ObjectClass::Band && isOneOf(name, {"DataSet"})) {
            ReportDataSet* ds = m_host.bandDataSet(node);
            return ds ? refValue(ObjRef::DataSet, -1, dataSetIndex(ds)) : QVariant();
        }
        if (cls == ObjectClass::Chart && isOneOf(name, {"Series", "SeriesData"}))
            return refValue(ObjRef::Path, id,
                            pathId(name.compare(u"Series", Qt::CaseInsensitive) == 0
                                       ? QStringLiteral("Series")
                                       : QStringLiteral("SeriesData")));
        if (isOneOf(name, {"Color"}))
            return attributeValue(attribute(id, node.has(u"Fill.BackColor") ? QStringLiteral("Fill.BackColor")
                                                                            : QStringLiteral("Color")));
        const QString root = findIn(pathRoots(), name);
        if (!root.isEmpty())
            return refValue(ObjRef::Path, id, pathId(root));
        const QString attr = canonicalAttribute(node, name);
        if (attr.isEmpty() || attr == u"Text")
            unsupported(ref, name);
        return attributeValue(attribute(id, attr));
    }
    case ObjRef::Path:
        return pathGet(ref.id, m_paths[ref.sub] + u'.' + name);
    case ObjRef::Lines:
        if (isOneOf(name, {"Text"}))
            return memoText(ref.id);
        if (isOneOf(name, {"Count"}))
            return qlonglong(splitLines(memoText(ref.id)).size());
        if (isOneOf(name, {"Clear"}))
            return call(ref, name, {});
        break;
    case ObjRef::Report:
        if (isOneOf(name, {"Variables"}))
            return refValue(ObjRef::Variables);
        if (isOneOf(name, {"Engine"}))
            return refValue(ObjRef::Engine);
        break;
    case ObjRef::Engine:
        if (isOneOf(name, {"FreeSpace"}))
            return m_host.freeSpacePx();
        if (isOneOf(name, {"CurY"}))
            return m_host.curYPx();
        if (isOneOf(name, {"CurX"}))
            return m_host.curXPx();
        if (isOneOf(name, {"PageHeight"}))
            return m_host.pageHeightPx();
        if (isOneOf(name, {"PageWidth"}))
            return m_host.pageWidthPx();
        if (isOneOf(name, {"TotalPages"}))
            return m_host.totalPages();
        if (isOneOf(name, {"FinalPass"}))
            return m_host.finalPass();
        if (isOneOf(name, {"DoublePass"}))
            return m_host.doublePass();
        if (isOneOf(name, {"NewPage", "NewColumn"}))
            return call(ref, name, {});
        break;
    case ObjRef::DataSet: {
        ReportDataSet* ds = dataSet(ref.sub);
        if (isOneOf(name, {"Eof"}))
            return !ds || ds->eof();
        if (isOneOf(name, {"IsEmpty"}))
            return !ds || (ds->recordCount() == 0);
        if (isOneOf(name, {"RecordCount", "RangeEndCount"}))
            return ds ? qlonglong(ds->recordCount()) : qlonglong(0);
        if (isOneOf(name, {"RecNo"}))
            return ds ? qlonglong(m_host.recNo(ds)) : qlonglong(0);
        if (isOneOf(name, {"First", "Next"}))
            return call(ref, name, {});
        if (isOneOf(name, {"Value"}))
            return refValue(ObjRef::DataSet, -2, ref.sub); // Value['Field']
        break;
    }
    case ObjRef::Query:
        queryRefused(ref.id);
        if (isOneOf(name, {"Eof", "IsEmpty", "Bof"}))
            return true;
        if (isOneOf(name, {"RecordCount", "RecNo"}))
            return qlonglong(0);
        return refValue(ObjRef::Query, ref.id);
    case ObjRef::Series:
    case ObjRef::SeriesData: {
        const QString prop = findIn(seriesProperties(), name);
        if (prop.isEmpty())
            break;
        const QString key =
            (ref.kind == ObjRef::Series ? QStringLiteral("Series[%1].") : QStringLiteral("SeriesData[%1]."))
                .arg(ref.sub) +
            prop;
        const ObjectState* s = state(ref.id);
        return s && s->attrs.contains(key) ? attributeValue(s->attrs.value(key)) : QVariant();
    }
    default:
        break;
    }
    unsupported(ref, name);
}

void ObjectModel::set(const ObjRef& ref, const QString& name, const QVariant& value)
{
    switch (ref.kind) {
    case ObjRef::Object: {
        const int id = ref.id;
        const ObjectClass cls = m_script.objectClass(id);
        const FrNode& node = m_script.object(id);
        if (cls == ObjectClass::Query) {
            queryRefused(id);
            return;
        }
        if (cls == ObjectClass::Dialog)
            return; // ModalResult and the like: no dialog is shown
        if (isOneOf(name, {"Visible"})) {
            stateFor(id).visible = toBool(value);
            return;
        }
        if (isOneOf(name, {"Left", "Top", "Width", "Height"})) {
            setGeometry(id, name, toNumber(value));
            return;
        }
        if ((cls == ObjectClass::Memo || cls == ObjectClass::Barcode) && isOneOf(name, {"Text"})) {
            setMemoText(id, textOf(value, m_host.env()));
            return;
        }
        if (cls == ObjectClass::Picture && isOneOf(name, {"FileLink"})) {
            loadPicture(id, textOf(value, m_host.env()));
            return;
        }
        const QString attr = canonicalAttribute(node, name);
        if (attr.isEmpty() || attr == u"Text" || attr == u"FileLink" || attr == u"Name")
            unsupported(ref, name);
        pathSet(id, attr, value);
        return;
    }
    case ObjRef::Path:
        pathSet(ref.id, m_paths[ref.sub] + u'.' + name, value);
        return;
    case ObjRef::Lines:
        if (isOneOf(name, {"Text"})) {
            setMemoText(ref.id, textOf(value, m_host.env()));
            return;
        }
        break;
    case ObjRef::Engine:
        if (isOneOf(name, {"CurY"})) {
            m_host.setCurYPx(toNumber(value));
            return;
        }
        if (isOneOf(name, {"CurX"})) {
            m_host.setCurXPx(toNumber(value));
            return;
        }
        break;
    case ObjRef::Query:
        queryRefused(ref.id);
        return;
    case ObjRef::Series:
    case ObjRef::SeriesData: {
        const QString prop = findIn(seriesProperties(), name);
        if (prop.isEmpty())
            break;
        const QString key =
            (ref.kind == ObjRef::Series ? QStringLiteral("Series[%1].") : QStringLiteral("SeriesData[%1]."))
                .arg(ref.sub) +
            prop;
        stateFor(ref.id).attrs.insert(key, attributeText(value));
        return;
    }
    default:
        break;
    }
    unsupported(ref, name);
}

QVariant ObjectModel::call(const ObjRef& ref, const QString& name, std::span<const QVariant> args)
{
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : QVariant(); };
    switch (ref.kind) {
    case ObjRef::Object: {
        const ObjectClass cls = m_script.objectClass(ref.id);
        if (cls == ObjectClass::Query) {
            queryRefused(ref.id);
            return refValue(ObjRef::Query, ref.id);
        }
        if (cls == ObjectClass::Dialog)
            return {};
        if (cls == ObjectClass::Chart && isOneOf(name, {"AddSeries"})) {
            // The series a script adds; the chart's painter reads them from
            // the item's attributes Series.Count and Series[n].Kind.
            ObjectState& s = stateFor(ref.id);
            const int n = s.attrs.value(QStringLiteral("Series.Count"), QStringLiteral("0")).toInt();
            s.attrs.insert(QStringLiteral("Series.Count"), QString::number(n + 1));
            s.attrs.insert(QStringLiteral("Series[%1].Kind").arg(n), attributeText(arg(0)));
            return {};
        }
        if (cls == ObjectClass::CrossTab && isOneOf(name, {"AddValue"})) {
            // AddValue([row values], [column values], [cell values])
            auto list = [](const QVariant& v) {
                return v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList{v};
            };
            m_host.addCrossValues(m_script.object(ref.id), list(arg(0)), list(arg(1)), list(arg(2)));
            return {};
        }
        break;
    }
    case ObjRef::Picture:
        if (isOneOf(name, {"LoadFromFile"})) {
            loadPicture(ref.id, textOf(arg(0), m_host.env()));
            return {};
        }
        break;
    case ObjRef::Lines: {
        QStringList lines = splitLines(memoText(ref.id));
        if (isOneOf(name, {"Add"})) {
            lines.append(textOf(arg(0), m_host.env()));
        } else if (isOneOf(name, {"Clear"})) {
            lines.clear();
        } else if (isOneOf(name, {"Delete"})) {
            const qlonglong i = arg(0).toLongLong();
            if (i >= 0 && i < lines.size())
                lines.removeAt(i);
        } else if (isOneOf(name, {"Insert"})) {
            lines.insert(qBound(qlonglong(0), arg(0).toLongLong(), qlonglong(lines.size())),
                         textOf(arg(1), m_host.env()));
        } else {
            break;
        }
        setMemoText(ref.id, cappedText(joinLines(lines), m_host.env()));
        return {};
    }
    case ObjRef::Report:
        if (isOneOf(name, {"FindObject"})) {
            const int id = m_script.findObject(textOf(arg(0), m_host.env()));
            return id >= 0 ? refValue(ObjRef::Object, id) : QVariant();
        }
        if (isOneOf(name, {"Calc"})) {
            const Expression e = Expression::compile(textOf(arg(0), m_host.env()), &m_host.resolver());
            return e.evaluate(m_host.env());
        }
        break;
    case ObjRef::Engine:
        if (isOneOf(name, {"ShowBand"})) {
            const ObjRef band = refOf(arg(0));
            if (band.kind != ObjRef::Object || m_script.objectClass(band.id) != ObjectClass::Band)
                throw ScriptFault{unsupportedWhat(QStringLiteral("Engine.ShowBand"))};
            if (!m_host.showBand(m_script.object(band.id)))
                m_note(
                    QCoreApplication::translate("tlp::report::Script",
                                                "das Band \"%1\" gehört nicht zur Seite, die gerade entsteht")
                        .arg(m_script.objectName(band.id)));
            return {};
        }
        if (isOneOf(name, {"NewPage"})) {
            m_host.newPage();
            return {};
        }
        if (isOneOf(name, {"NewColumn"})) {
            m_host.newColumn();
            return {};
        }
        break;
    case ObjRef::DataSet: {
        ReportDataSet* ds = dataSet(ref.sub);
        if (isOneOf(name, {"First", "Next"})) {
            const bool first = isOneOf(name, {"First"});
            if (ds && (first || !ds->eof())) {
                first ? ds->first() : ds->next();
                m_host.dataSetMoved(ds, first);
            }
            return {};
        }
        break;
    }
    case ObjRef::Query:
        queryRefused(ref.id);
        return refValue(ObjRef::Query, ref.id);
    default:
        break;
    }
    unsupported(ref, name);
}

QVariant ObjectModel::index(const ObjRef& ref, std::span<const QVariant> args)
{
    const QVariant key = args.empty() ? QVariant() : args[0];
    switch (ref.kind) {
    case ObjRef::Variables:
        return reportVariable(textOf(key, m_host.env()));
    case ObjRef::Lines: {
        const QStringList lines = splitLines(memoText(ref.id));
        const qlonglong i = key.toLongLong();
        return i >= 0 && i < lines.size() ? QVariant(lines[i]) : QVariant(QString());
    }
    case ObjRef::Path: {
        const QString& path = m_paths[ref.sub];
        const int i = int(qBound(qlonglong(0), key.toLongLong(), qlonglong(1000)));
        if (path == u"Series")
            return refValue(ObjRef::Series, ref.id, i);
        if (path == u"SeriesData")
            return refValue(ObjRef::SeriesData, ref.id, i);
        break;
    }
    case ObjRef::DataSet:
        if (ref.id == -2) { // Value['Field'] of the current row
            ReportDataSet* ds = dataSet(ref.sub);
            return ds && !ds->eof() ? ds->value(textOf(key, m_host.env())) : QVariant();
        }
        break;
    case ObjRef::Query:
        queryRefused(ref.id);
        return {};
    default:
        break;
    }
    unsupported(ref, QStringLiteral("[...]"));
}

void ObjectModel::setIndex(const ObjRef& ref, std::span<const QVariant> args, const QVariant& value)
{
    const QVariant key = args.empty() ? QVariant() : args[0];
    switch (ref.kind) {
    case ObjRef::Variables:
        setScriptVariable(textOf(key, m_host.env()), value);
        return;
    case ObjRef::Lines: {
        QStringList lines = splitLines(memoText(ref.id));
        const qlonglong i = key.toLongLong();
        if (i >= 0 && i < lines.size()) {
            lines[i] = textOf(value, m_host.env());
            setMemoText(ref.id, cappedText(joinLines(lines), m_host.env()));
        }
        return;
    }
    case ObjRef::Query:
        queryRefused(ref.id);
        return;
    default:
        break;
    }
    unsupported(ref, QStringLiteral("[...]"));
}

} // namespace tlp::report::script
