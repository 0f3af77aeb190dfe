/*
 * Turns a template's script into a CompiledScript for one report run. It takes the script language
 * and text from the report root and parses the text. It walks the template tree, giving each named
 * object an id, a class and a list of children. It binds the objects' event attributes to routines
 * and decides whether anything could run at all. The Linker then binds the script's names. compile
 * is the only entry point, and it must fill m_objects before the handler pass and before the
 * Linker, because both read it.
 */
#include "report/script/CompiledScript.h"

#include "report/Engine.h"
#include "report/model/Defaults.h"
#include "report/model/ObjectKind.h"
#include "report/script/ScriptLinker.h"
#include "report/script/ScriptMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace tlp::report::script {

namespace {

// These tag tests come before objectKindOf, so bands, pages, dialogs, charts and cross views get
// their class here whatever objectKindOf would say.
ObjectClass classOfTag(const QString& tag)
{
    if (isBandTag(tag))
        return ObjectClass::Band;
    if (tag == u"TfrxReportPage")
        return ObjectClass::Page;
    if (tag == u"TfrxDialogPage")
        return ObjectClass::Dialog;
    if (tag == u"TfrxChartView")
        return ObjectClass::Chart;
    if (tag == u"TfrxCrossView" || tag == u"TfrxDBCrossView")
        return ObjectClass::CrossTab;
    switch (objectKindOf(tag)) {
    case ObjectKind::Memo:
    case ObjectKind::Rich:
        return ObjectClass::Memo;
    case ObjectKind::Barcode:
    case ObjectKind::Barcode2D:
        return ObjectClass::Barcode;
    case ObjectKind::Picture:
        return ObjectClass::Picture;
    default:
        return ObjectClass::Other;
    }
}

// Events that only an interactive preview or a dialog fires: passed over
// without a note.
bool isInteractiveEvent(const QString& event)
{
    // Function-local static set, built on the first call.
    static const QSet<QString> names = {
        QStringLiteral("OnPreviewClick"),   QStringLiteral("OnPreviewDblClick"),
        QStringLiteral("OnClick"),          QStringLiteral("OnDblClick"),
        QStringLiteral("OnActivate"),       QStringLiteral("OnDeactivate"),
        QStringLiteral("OnShow"),           QStringLiteral("OnHide"),
        QStringLiteral("OnChange"),         QStringLiteral("OnEnter"),
        QStringLiteral("OnExit"),           QStringLiteral("OnKeyDown"),
        QStringLiteral("OnKeyPress"),       QStringLiteral("OnKeyUp"),
        QStringLiteral("OnMouseDown"),      QStringLiteral("OnMouseMove"),
        QStringLiteral("OnMouseUp"),        QStringLiteral("OnMouseEnter"),
        QStringLiteral("OnMouseLeave"),     QStringLiteral("OnCloseQuery"),
        QStringLiteral("OnClose"),          QStringLiteral("OnReportPrint"),
        QStringLiteral("OnPrintReport"),    QStringLiteral("OnProgress"),
        QStringLiteral("OnProgressStart"),  QStringLiteral("OnProgressStop"),
        QStringLiteral("OnClickObject"),    QStringLiteral("OnMouseOverObject"),
        QStringLiteral("OnTopLeftChanged"),
    };
    return names.contains(event);
}

// The returned index selects a slot in ObjectEntry::handlers. Any other event gives -1, and
// compile then notes it or drops it.
int eventIndex(const QString& name)
{
    if (name == u"OnBeforePrint")
        return int(Event::BeforePrint);
    if (name == u"OnAfterPrint")
        return int(Event::AfterPrint);
    if (name == u"OnAfterData")
        return int(Event::AfterData);
    if (name == u"OnManualBuild")
        return int(Event::ManualBuild);
    return -1;
}

// Identifiers in the template's texts and expressions: script functions
// and variables they name are used by the report.
void collectWords(const FrNode& node, QSet<QString>* words)
{
    // Only the listed attributes are scanned, and the tree is walked recursively. Any
    // identifier-shaped run counts, including words inside quoted text. Matches are lower-cased
    // because Pascal names ignore case.
    static const QRegularExpression ident(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    for (const FrAttr& a : node.attrs) {
        if (a.name != u"Text" && a.name != u"Memo.Text" && a.name != u"Expression" &&
            a.name != u"Condition" && a.name != u"Filter" && a.name != u"Highlight.Condition" &&
            a.name != u"Value")
            continue;
        auto it = ident.globalMatch(a.value);
        while (it.hasNext())
            words->insert(it.next().captured().toLower());
    }
    for (const auto& c : node.children)
        collectWords(*c, words);
}

bool hasStatements(const Routine& r)
{
    // An empty main block, as in "begin end.", has no statements.
    return r.body && !r.body->body.empty();
}

} // namespace

CompiledScript::~CompiledScript() = default;

QString CompiledScript::objectName(int id) const
{
    // The id must come from collectObjects; it is not range-checked here.
    return m_objects[size_t(id)].node->name();
}

void CompiledScript::collectObjects(const FrNode& node, ObjectClass inherited, int parent)
{
    // Pre-order walk, so a parent's id is lower than the ids of its children.
    ObjectClass cls = classOfTag(node.tag);
    // Inside a dialog the whole subtree keeps the Dialog class. Only the direct children of a data
    // page become Query, because their own children are passed Other.
    if (inherited == ObjectClass::Dialog || inherited == ObjectClass::Query)
        cls = inherited; // controls of a dialog, components of the data page
    const QString name = node.name();
    int id = -1;
    // Nameless nodes and the report root get no id, and their children are passed parent -1.
    if (!name.isEmpty() && node.tag != u"TfrxReport") {
        id = int(m_objects.size());
        ObjectEntry e;
        e.node = &node;
        e.cls = cls;
        m_objects.push_back(e);
        m_byNode.insert(&node, id);
        // When names repeat case-insensitively, findObject returns the first one. Later objects
        // still get an id and an entry in m_byNode.
        if (!m_byName.contains(name.toLower()))
            m_byName.insert(name.toLower(), id);
        // Bands are left out of a parent's list of children.
        if (parent >= 0 && cls != ObjectClass::Band)
            m_objects[size_t(parent)].children.push_back(id);
    }
    const ObjectClass childClass = node.tag == u"TfrxDataPage"  ? ObjectClass::Query
                                   : cls == ObjectClass::Dialog ? ObjectClass::Dialog
                                                                : ObjectClass::Other;
    for (const auto& c : node.children)
        collectObjects(*c, childClass,
                       id >= 0 && (cls == ObjectClass::Band || cls == ObjectClass::Page) ? id : -1);
}

std::shared_ptr<const CompiledScript> CompiledScript::compile(const Template& tmpl,
                                                              const QStringList& dataSetNames,
                                                              QString* offNote, QStringList* notes)
{
    const FrNode* root = tmpl.reportRoot();
    // Without a report root there is no script.
    if (!root)
        return nullptr;
    const QString language = root->attr(u"ScriptLanguage");
    const QString text = root->attr(u"ScriptText.Text");
    // An empty ScriptLanguage is taken as PascalScript.
    if (!language.isEmpty() && language.compare(u"PascalScript", Qt::CaseInsensitive) != 0) {
        // Other script languages are not run; say so when there is code.
        static const QRegularExpression code(QStringLiteral("[A-Za-z0-9_]"));
        QString body = text;
        // Comments, braces and whitespace are stripped first. A body of only those, such as an
        // empty brace block, returns null without a note.
        body.remove(QRegularExpression(QStringLiteral(R"(//[^\n]*|/\*.*?\*/|\{|\}|\s)"),
                                       QRegularExpression::DotMatchesEverythingOption));
        if (body.contains(code))
            *offNote = QCoreApplication::translate(
                "tlp::report::Preparer", "Die Vorlage enthält Skript-Code; er wird nicht ausgeführt");
        return nullptr;
    }
    ScriptProblem problem;
    std::unique_ptr<Program> program = parseScript(text, &problem);
    // A parse failure leaves the problem's note in *offNote and returns null.
    if (!program) {
        *offNote = scriptOffNote(problem);
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it and plain new is used.
    std::shared_ptr<CompiledScript> s(new CompiledScript());
    s->m_program = std::move(program);
    // Ids must exist before the handler loop below and before the Linker.
    s->collectObjects(*root, ObjectClass::Other, -1);

    // Handlers: events naming a procedure of the script. A name that is no
    // procedure is passed over, as the designer's own engine does.
    const Program& prog = *s->m_program;
    // Report-level events are attributes of the root, which has no id. Only OnStartReport and
    // OnStopReport are kept from them.
    for (const FrAttr& a : root->attrs) {
        const int r = prog.findRoutine(a.value.trimmed());
        if (r < 0)
            continue;
        if (a.name == u"OnStartReport")
            s->m_startReport = r;
        else if (a.name == u"OnStopReport")
            s->m_stopReport = r;
    }
    QStringList passedOver;
    for (size_t id = 0; id < s->m_objects.size(); ++id) {
        ObjectEntry& e = s->m_objects[id];
        for (const FrAttr& a : e.node->attrs) {
            // Only attributes named "On" followed by an upper-case letter are treated as events.
            if (!a.name.startsWith(u"On") || a.name.size() < 3 || !a.name[2].isUpper())
                continue;
            const int r = prog.findRoutine(a.value.trimmed());
            if (r < 0)
                continue;
            const int ev = eventIndex(a.name);
            // BeforePrint, AfterPrint and AfterData are kept on any object except dialog controls
            // and data-page components. ManualBuild is kept only on pages. Any other event gets a
            // note, unless it is interactive or belongs to a dialog.
            if (ev >= 0 && (ev != int(Event::ManualBuild) || e.cls == ObjectClass::Page) &&
                e.cls != ObjectClass::Dialog && e.cls != ObjectClass::Query)
                e.handlers[ev] = r;
            else if (!isInteractiveEvent(a.name) && e.cls != ObjectClass::Dialog)
                passedOver.append(QCoreApplication::translate(
                                      "tlp::report::Script", "Skript: Ereignis %1 von \"%2\" wird übergangen")
                                      .arg(a.name, e.node->name()));
        }
    }

    QSet<QString> words;
    // The words are the identifiers found in the template's texts, plus the names of the template
    // variables.
    collectWords(*root, &words);
    for (const TemplateVariable& v : tmpl.variables())
        words.insert(v.name.trimmed().toLower());
    const bool anyHandler =
        s->m_startReport >= 0 || s->m_stopReport >= 0 ||
        std::any_of(s->m_objects.begin(), s->m_objects.end(), [](const ObjectEntry& e) {
            return std::any_of(std::begin(e.handlers), std::end(e.handlers), [](int h) { return h >= 0; });
        });
    bool usedByTexts = false;
    // A routine or global counts as used when the texts or the variables name it.
    for (const auto& r : prog.routines)
        usedByTexts = usedByTexts || words.contains(r->name.toLower());
    for (const VarDecl& g : prog.globals)
        usedByTexts = usedByTexts || words.contains(g.name.toLower());
    // A program with unsupported parts still goes on to the Linker instead of being dropped here.
    if (!anyHandler && !usedByTexts && !hasStatements(prog.main) && prog.unsupported.isEmpty())
        return nullptr; // nothing that could run

    ScriptProblem linkProblem;
    // The Linker receives the words, so it can bind what the texts name. When it fails, the note
    // goes to *offNote and the report runs without the script.
    if (!Linker(*s, tmpl, dataSetNames, words).link(&linkProblem)) {
        *offNote = scriptOffNote(linkProblem);
        return nullptr;
    }
    // Passed-over notes are added only when the script is returned. A script that is dropped or
    // fails to link reports at most its off note.
    notes->append(passedOver);
    return s;
}

} // namespace tlp::report::script
