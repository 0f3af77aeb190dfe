/*
 * Keeps a script's view of template objects as per-object overlays. Each object's ObjectState is
 * made lazily from the template on first write; reads consult the overlay first and fall back to
 * the template node and its defaults. Script variables live in a lower-cased table, and text
 * values are evaluated as expressions through a cache. Data sets are held by index, with the names
 * known to the script first and later ones appended; dotted attribute paths are interned as
 * indexes too, so ObjRef values stay small. Refused queries produce one note each through the
 * callback, while unsupported members throw ScriptFault.
 */
#include "report/script/ObjectModel.h"

#include "report/expr/Values.h"
#include "report/model/Defaults.h"
#include "report/script/ObjectMembers.h"
#include "report/script/Sandbox.h"
#include "report/script/ScriptMessages.h"

#include <QCoreApplication>
#include <cmath>

namespace tlp::report::script {

ObjectModel::ObjectModel(const CompiledScript& script, ScriptHost& host,
                         std::function<void(const QString&)> note)
    : m_script(script), m_host(host), m_note(std::move(note)), m_states(size_t(script.objectCount()))
{
    // Slot i matches the script's i-th data set name, which describe relies on when it names
    // DataSet and Field references by sub.
    for (const QString& name : script.dataSetNames())
        m_dataSets.push_back(host.findDataSet(name));
}

// ---- states ------------------------------------------------------------------------

ObjectState& ObjectModel::stateFor(int id)
{
    // Built once from the template, with Visible defaulting to true and the rectangle taken from
    // Left, Top, Width and Height. Later calls return the same state, so changes accumulate.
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
    // A null slot copies as null, meaning the script had not changed that object.
    return slot ? std::make_unique<ObjectState>(*slot) : nullptr;
}

bool ObjectModel::isVisible(int id) const
{
    const ObjectState* s = state(id);
    // Reads never create a state; without one, the template's Visible is used, defaulting to true.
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
    // The name comparison ignores case, and any name other than Left, Top or Width sets the
    // height, so callers pass only these four. moveLeft and moveTop keep the size; setWidth and
    // setHeight keep the top-left corner.
    if (name.compare(u"Left", Qt::CaseInsensitive) == 0)
        r.moveLeft(px);
    else if (name.compare(u"Top", Qt::CaseInsensitive) == 0)
        r.moveTop(px);
    else if (name.compare(u"Width", Qt::CaseInsensitive) == 0)
        r.setWidth(px);
    else
        r.setHeight(px);
    // Marks that the script itself changed the geometry, as opposed to the rectangle copied from
    // the template.
    s.rectSet = true;
}

QString ObjectModel::attribute(int id, const QString& name) const
{
    if (const ObjectState* s = state(id)) {
        // The overlay lookup is case-sensitive, so names must already be in the template's
        // spelling, as canonicalAttribute returns them.
        const auto it = s->attrs.constFind(name);
        if (it != s->attrs.constEnd())
            return *it;
    }
    // Font attributes the overlay does not hold are inherited along the parent chain instead of
    // coming straight from the object's defaults.
    if (name.startsWith(u"Font."))
        return fontAttribute(id, name);
    return attrOrDefault(m_script.object(id), name);
}

QString ObjectModel::fontAttribute(int id, const QString& name) const
{
    // An object that keeps its parent's font shows the band's or page's.
    const FrNode* n = &m_script.object(id);
    // Example: a memo with ParentFont unset and no Font.Name, inside a band that writes Font.Name,
    // returns the band's value. ParentFont false on the memo stops the walk at the memo.
    while (n) {
        if (n->has(name))
            return n->attr(name);
        if (!n->boolean(u"ParentFont", true))
            break;
        n = n->parent;
    }
    // Reached at the root or where inheritance stops; the memo type's default then serves every
    // object class.
    return defaultOf(u"TfrxMemoView", name);
}

void ObjectModel::setAttribute(int id, const QString& name, const QString& value)
{
    ObjectState& s = stateFor(id);
    // Stored as text, and attribute() returns it ahead of the template.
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
        // Precedence: the shown text set after the data, then a script-set template text, then the
        // template's Text, then Memo.Text.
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
        // Any unresolved variable name marks the evaluation as failed, as does any reported
        // problem. The caller then keeps the raw text.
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
    // Names match without regard to case because both set and get lower-case them.
    const auto it = m_variables.constFind(name.toLower());
    if (it == m_variables.constEnd())
        return false;
    // Numbers, dates and other non-text values are returned exactly as they were set.
    if (it->typeId() != QMetaType::QString) {
        *value = *it;
        return true;
    }
    // As in the template's variable list, a text is an expression
    // ('''Text''', <DS."Field">); a text that is none stands for itself.
    const QString text = it->toString();
    // Example: with 1001 cached texts, a new text clears the whole cache before it is compiled,
    // while a text already cached is reused without clearing.
    if (m_variableExpressions.size() > 1000 && !m_variableExpressions.contains(text))
        m_variableExpressions.clear(); // a text per row: keep the cache small
    auto& compiled = m_variableExpressions[text];
    if (!compiled) {
        compiled = std::make_shared<Expression>(Expression::compile(text, &m_host.resolver()));
    }
    // While one variable is being evaluated, any variable read inside it returns its raw text.
    // This stops a variable that names itself from recursing.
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
    // A name unknown in both places gives an invalid QVariant, not an error.
    v = m_host.variable(name, &found);
    return found ? v : QVariant();
}

// ---- data sets and queries ----------------------------------------------------------

ReportDataSet* ObjectModel::dataSet(int index) const
{
    // Out-of-range indexes, negative ones included, give null.
    return index >= 0 && size_t(index) < m_dataSets.size() ? m_dataSets[size_t(index)] : nullptr;
}

int ObjectModel::dataSetIndex(ReportDataSet* ds)
{
    // Pointers are compared by identity. A data set seen before keeps its index, and a new one is
    // appended, so earlier indexes never shift.
    for (size_t i = 0; i < m_dataSets.size(); ++i)
        if (m_dataSets[i] == ds)
            return int(i);
    m_dataSets.push_back(ds);
    return int(m_dataSets.size() - 1);
}

void ObjectModel::queryRefused(const ObjRef& query)
{
    // One note per query: a template's component, or a data set of the program.
    const int key = query.id >= 0 ? query.id : -2 - query.sub;
    if (m_refusedQueries.contains(key))
        return;
    m_refusedQueries.insert(key);
    const QString name = query.id >= 0 ? m_script.objectName(query.id)
                                       : m_script.dataSetNames().value(query.sub, QStringLiteral("?"));
    m_note(QCoreApplication::translate(
               "tlp::report::Script",
               "die Abfrage \"%1\" wird nicht geöffnet; die Vorlage erhält ihre Daten vom "
               "Programm")
               .arg(name));
}

// ---- pictures -------------------------------------------------------------------------

void ObjectModel::loadPicture(int id, const QString& path)
{
    QString problem;
    // An empty result means refusal, and a refusal without problem text stays silent.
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
    // Builds the dotted names used in fault messages; an unknown data set index falls back to
    // "DataSet".
    switch (ref.kind) {
    case ObjRef::Query:
        if (ref.id < 0)
            return m_script.dataSetNames().value(ref.sub, QStringLiteral("DataSet"));
        return m_script.objectName(ref.id);
    case ObjRef::Object:
    case ObjRef::Lines:
    case ObjRef::Picture:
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
    case ObjRef::Field:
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
    // The same path always yields the same id, and ids stay valid because entries are only ever
    // appended.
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
    // A name that is itself a root, such as Frame.LeftLine, gives a Path reference that later
    // member access extends.
    if (findIn(pathRoots(), path).size())
        return refValue(ObjRef::Path, id, pathId(path));
    if (path == u"Font.Size") {
        // Derives Font.Size from the stored pixel height at 96 per inch: a Font.Height of -13
        // gives 13 * 72 / 96 = 9.75, which rounds to 10.
        const double height = toNumber(attributeValue(attribute(id, QStringLiteral("Font.Height"))));
        return qlonglong(std::lround(std::fabs(height) * 72.0 / 96.0));
    }
    return attributeValue(attribute(id, path));
}

void ObjectModel::pathSet(int id, const QString& pathIn, const QVariant& value)
{
    // An unknown name throws before anything is stored.
    const QString path = canonicalAttribute(m_script.object(id), pathIn);
    if (path.isEmpty())
        throw ScriptFault{unsupportedWhat(m_script.objectName(id) + u'.' + pathIn)};
    if (path == u"Font.Size") {
        // Clamps the size to 1..1000 points and stores it as a negative pixel height: 10 gives
        // -lround(13.33) = -13, which pathGet reads back as 10.
        const double size = qBound(1.0, toNumber(value), 1000.0);
        setAttribute(id, QStringLiteral("Font.Height"), QString::number(-std::lround(size * 96.0 / 72.0)));
        return;
    }
    // The canonical path is the overlay key, so it matches what attribute() looks up later.
    setAttribute(id, path, attributeText(value));
}

} // namespace tlp::report::script
