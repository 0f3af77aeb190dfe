/*
 * Binds each name of a parsed template script to a slot, index, value or kind, and decides whether
 * the script can run. link binds the global initialisers first, then every routine and the main
 * block. Binding records frame slots, call edges and at most one unsupported construct per
 * routine, or one for the whole program. link then follows the call edges from the main block, the
 * report start and stop handlers, the object handlers and the routines whose names appear in
 * template texts. It reports the earliest problem among what can run, so problems in routines that
 * are never reached are ignored. Only after a successful link does it mark the template objects
 * the script may touch. m_scope carries the current routine, its locals and the open with slots
 * through the recursive bind calls.
 */
#include "report/script/ScriptLinker.h"

#include "report/Engine.h"
#include "report/script/Builtins.h"
#include "report/script/ObjectModel.h"
#include "report/script/ScriptMessages.h"
#include "report/script/ScriptValues.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <deque>

namespace tlp::report::script {

namespace {

// Matches "T" followed by a capital letter or by "frx" and a capital: "TfrxMemoView" and
// "TStringList" match, but "Tab" and "Tfrx" do not.
bool isTypeName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^T(frx[A-Z]|[A-Z])[A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

} // namespace

// Names are stored lower-cased, and category entries are skipped, so the lookup in bindOutsideWith
// is case-insensitive.
Linker::Linker(CompiledScript& script, const Template& tmpl, const QStringList& dataSetNames,
               const QSet<QString>& words)
    : m_script(script), m_program(*script.m_program), m_template(tmpl), m_offered(dataSetNames),
      m_words(words)
{
    for (const TemplateVariable& v : tmpl.variables())
        if (!v.isCategory())
            m_variables.insert(v.name.toLower());
}

// Only the first problem is kept per routine. With no routine in scope, as while global
// initialisers are bound, the problem goes to the program and makes the whole script unrunnable.
void Linker::problem(int line, const QString& what)
{
    Routine* r = m_scope.routine;
    if (!r) {
        if (m_program.unsupported.isEmpty()) {
            m_program.unsupported = what;
            m_program.unsupportedLine = line;
        }
        return;
    }
    if (r->unsupported.isEmpty()) {
        r->unsupported = what;
        r->unsupportedLine = line;
    }
}

// A name matches an offered data set directly, or through a template data set whose component name
// it is and whose user name is offered. The result indexes m_script.m_dataSetNames, where each
// user name is appended once, so repeated lookups share one index. It is -1 when nothing matches.
int Linker::dataSetIndex(const QString& name)
{
    QString userName;
    for (const QString& offered : m_offered)
        if (offered.compare(name, Qt::CaseInsensitive) == 0)
            userName = offered;
    if (userName.isEmpty())
        for (const TemplateDataSet& t : m_template.dataSets())
            if (t.dataSet.compare(name, Qt::CaseInsensitive) == 0)
                for (const QString& offered : m_offered)
                    if (offered.compare(t.dataSetName, Qt::CaseInsensitive) == 0)
                        userName = offered;
    if (userName.isEmpty())
        return -1;
    const qsizetype i = m_script.m_dataSetNames.indexOf(userName);
    if (i >= 0)
        return int(i);
    m_script.m_dataSetNames.append(userName);
    return int(m_script.m_dataSetNames.size() - 1);
}

// Slots run params, then locals, then Result. For a function F(a, b) with local x, a is 0, b is 1,
// x is 2 and Result is 3, so the frame size is 4. The scope is reset, which also drops any with
// slots.
void Linker::layoutFrame(Routine& r)
{
    r.slotTypes.clear();
    QHash<QString, int> locals;
    for (const Param& p : r.params) {
        locals.insert(p.name.toLower(), int(r.slotTypes.size()));
        r.slotTypes.push_back(p.type);
    }
    for (const VarDecl& d : r.locals) {
        locals.insert(d.name.toLower(), int(r.slotTypes.size()));
        r.slotTypes.push_back(d.type);
    }
    if (r.isFunction) {
        r.resultSlot = int(r.slotTypes.size());
        locals.insert(QStringLiteral("result"), r.resultSlot);
        r.slotTypes.push_back(r.resultType);
    }
    r.frameSize = int(r.slotTypes.size());
    m_scope = Scope();
    m_scope.routine = &r;
    m_scope.locals = std::move(locals);
}

bool Linker::link(ScriptProblem* out)
{
    // Globals first: their initialisers see constants declared before them.
    m_scope = Scope();
    QHash<QString, int> globals;
    // Global i keeps slot i, and m_globalTypes is filled in the same order.
    for (size_t i = 0; i < m_program.globals.size(); ++i) {
        VarDecl& g = m_program.globals[i];
        if (g.init)
            bindExpr(*g.init);
        globals.insert(g.name.toLower(), int(i));
        m_script.m_globalTypes.push_back(g.type);
    }
    for (auto& r : m_program.routines)
        bindRoutine(*r);
    bindRoutine(m_program.main);

    // What the report can reach: the main block, the handlers, the routines
    // its texts call, and what those call.
    const int count = int(m_program.routines.size());
    // Reaching the routines is a breadth-first walk. Negative indexes, such as an absent handler,
    // are ignored, and the reached flag queues each routine once, so recursive calls end the walk.
    std::vector<bool> reached(size_t(count), false);
    std::deque<int> todo;
    auto reach = [&](int r) {
        if (r >= 0 && r < count && !reached[size_t(r)]) {
            reached[size_t(r)] = true;
            todo.push_back(r);
        }
    };
    for (int c : m_program.main.calls)
        reach(c);
    reach(m_script.m_startReport);
    reach(m_script.m_stopReport);
    for (const auto& e : m_script.m_objects)
        for (int h : e.handlers)
            reach(h);
    for (int r = 0; r < count; ++r)
        if (m_words.contains(m_program.routines[size_t(r)]->name.toLower()))
            reach(r);
    while (!todo.empty()) {
        const int r = todo.front();
        todo.pop_front();
        for (int c : m_program.routines[size_t(r)]->calls)
            reach(c);
    }

    // The first problem in the text among what can run.
    ScriptProblem first;
    // Keeps the problem with the lowest line. A tie keeps the one considered first: the program,
    // then main, then routines in index order. For example, a line-40 problem in main loses to a
    // line-12 problem in a reached routine.
    auto consider = [&](const QString& routine, int line, const QString& what) {
        if (what.isEmpty() || (first.line > 0 && first.line <= line))
            return;
        first = ScriptProblem{routine, line, what};
    };
    consider(QString(), m_program.unsupportedLine, m_program.unsupported);
    consider(QString(), m_program.main.unsupportedLine, m_program.main.unsupported);
    for (int r = 0; r < count; ++r)
        if (reached[size_t(r)]) {
            const Routine& routine = *m_program.routines[size_t(r)];
            consider(routine.name, routine.unsupportedLine, routine.unsupported);
        }
    if (!first.what.isEmpty()) {
        *out = first;
        return false;
    }
    markTouched();
    return true;
}

void Linker::markTouched()
{
    auto& objects = m_script.m_objects;
    for (auto& e : objects) {
        e.touched = e.named || m_findsObjects;
        for (int h : e.handlers)
            e.touched = e.touched || h >= 0;
    }
    for (auto& e : objects)
        for (int child : e.children)
            e.touched = e.touched || objects[size_t(child)].touched;
}

// Defaults and local initialisers are bound in the routine's own scope, so they see its
// parameters. The frame size is taken again because with statements add slots while the body is
// bound.
void Linker::bindRoutine(Routine& r)
{
    layoutFrame(r);
    for (Param& p : r.params)
        if (p.defaultValue)
            bindExpr(*p.defaultValue);
    for (VarDecl& d : r.locals)
        if (d.init)
            bindExpr(*d.init);
    if (r.body)
        bindStatement(*r.body);
    r.frameSize = int(r.slotTypes.size());
}

// Assignment targets are bound as Target, so a function's own name there reaches its Result slot
// and designer constants are not taken.
void Linker::bindStatement(Stmt& s)
{
    switch (s.kind) {
    case Stmt::Assign:
        bindExpr(*s.target, Use::Target);
        checkAssignable(*s.target);
        bindExpr(*s.value);
        break;
    case Stmt::Call:
        // Only a name, a member or a call can stand as a statement; "x + 1;" is reported. A bare
        // name is bound as a callee, which bypasses with members.
        if (s.value->kind == Expr::Name || s.value->kind == Expr::Member || s.value->kind == Expr::Call)
            bindExpr(*s.value, s.value->kind == Expr::Call ? Use::Value : Use::Callee);
        else
            problem(s.line, unsupportedWhat(expressionText(*s.value)));
        break;
    case Stmt::For:
        bindExpr(*s.target, Use::Target);
        checkAssignable(*s.target);
        bindExpr(*s.value);
        bindExpr(*s.limit);
        break;
    // Each with object gets a new Variant slot after all existing ones. Slots are never reused, so
    // every with statement in a routine enlarges its frame.
    case Stmt::With: {
        // "with A, B do" is "with A do with B do": B may be a part of A.
        Routine& r = *m_scope.routine;
        s.withSlot = int(r.slotTypes.size());
        for (auto& o : s.objects) {
            bindExpr(*o);
            m_scope.withSlots.push_back(int(r.slotTypes.size()));
            r.slotTypes.push_back(ValueType::Variant);
        }
        if (s.first)
            bindStatement(*s.first);
        m_scope.withSlots.resize(m_scope.withSlots.size() - s.objects.size());
        // Returning here binds s.first only once; the shared tail below would bind it again.
        return;
    }
    default:
        if (s.value)
            bindExpr(*s.value);
        if (s.limit)
            bindExpr(*s.limit);
        break;
    }
    for (auto& b : s.body)
        bindStatement(*b);
    if (s.first)
        bindStatement(*s.first);
    if (s.second)
        bindStatement(*s.second);
    for (CaseBranch& b : s.branches) {
        for (auto& l : b.labels)
            bindExpr(*l);
        if (b.body)
            bindStatement(*b.body);
    }
}

// Locals, with members, non-constant globals, members and indexes may be assigned. An unbound name
// was already reported as unknown by bindName, so it gets no second problem.
void Linker::checkAssignable(const Expr& e)
{
    const bool ok = (e.kind == Expr::Name &&
                     (e.bound == NameKind::Local || e.bound == NameKind::WithMember ||
                      (e.bound == NameKind::Global && !m_program.globals[size_t(e.slot)].isConstant))) ||
                    e.kind == Expr::Member || e.kind == Expr::Index;
    if (!ok && !(e.kind == Expr::Name && e.bound == NameKind::Unbound))
        problem(e.line,
                QCoreApplication::translate("tlp::report::Script", "\"%1\" kann nichts zugewiesen werden")
                    .arg(expressionText(e)));
}

// Only members of a plain name are checked, against what ObjectModel knows for that kind. Member
// chains on calls or indexes pass unchecked.
void Linker::checkMember(const Expr& m)
{
    const Expr& base = *m.base;
    if (base.kind != Expr::Name)
        return;
    bool known = true;
    switch (base.bound) {
    case NameKind::Object: {
        const ObjectClass cls = m_script.objectClass(base.slot);
        known = ObjectModel::knowsMember(cls, m_script.object(base.slot), m.name);
        break;
    }
    case NameKind::Special:
        if (base.slot == ObjRef::Report) {
            known = ObjectModel::knowsReportMember(m.name);
            if (m.name.compare(u"FindObject", Qt::CaseInsensitive) == 0)
                m_findsObjects = true;
        } else if (base.slot == ObjRef::Engine) {
            known = ObjectModel::knowsEngineMember(m.name);
        }
        break;
    case NameKind::DataSet:
        known = ObjectModel::knowsDataSetMember(m.name);
        break;
    default:
        break;
    }
    if (!known)
        problem(m.line, unsupportedWhat(expressionText(m)));
}

void Linker::bindExpr(Expr& e, Use use)
{
    switch (e.kind) {
    case Expr::Name:
        bindName(e, use, 0);
        break;
    case Expr::Member:
        bindExpr(*e.base, Use::Base);
        checkMember(e);
        break;
    case Expr::Index:
        bindExpr(*e.base, Use::Base);
        for (auto& a : e.args)
            bindExpr(*a);
        break;
    // A member callee binds only its base and checks the member name; the Member node itself stays
    // unbound. An argument passed by reference is bound as Target and must be assignable. For
    // routine P(var x; y), "P(a, 1)" binds a as Target and 1 as Value.
    case Expr::Call: {
        if (e.base->kind == Expr::Name) {
            bindName(*e.base, Use::Callee, int(e.args.size()));
        } else {
            bindExpr(*e.base->base, Use::Base);
            checkMember(*e.base);
        }
        const Expr& callee = *e.base;
        int assigned = -1;
        const Routine* target = nullptr;
        if (callee.kind == Expr::Name && callee.bound == NameKind::Builtin)
            assigned = assignedArgument(callee.value.toString());
        if (callee.kind == Expr::Name && callee.bound == NameKind::Routine)
            target = m_program.routines[size_t(callee.slot)].get();
        for (size_t i = 0; i < e.args.size(); ++i) {
            const bool byRef =
                int(i) == assigned || (target && i < target->params.size() && target->params[i].byRef);
            bindExpr(*e.args[i], byRef ? Use::Target : Use::Value);
            if (byRef)
                checkAssignable(*e.args[i]);
        }
        break;
    }
    case Expr::Field: {
        const FieldRef& f = m_program.fields[size_t(e.field)];
        Q_UNUSED(f);
        break;
    }
    default:
        for (auto& a : e.args)
            bindExpr(*a);
        break;
    }
}

// Inside a with statement, names other than callees become WithMember nodes. Their slots are
// reversed to put the innermost object first. The fallback is bound normally, but an unknown
// fallback is not reported, because the name may still be a with object's property when the script
// runs.
void Linker::bindName(Expr& e, Use use, int argCount)
{
    if (!m_scope.withSlots.empty() && use != Use::Callee) {
        // Inside "with": the objects' properties come first, decided when it runs.
        auto fallback = std::make_unique<Expr>();
        fallback->kind = Expr::Name;
        fallback->name = e.name;
        fallback->line = e.line;
        if (!bindOutsideWith(*fallback, use, argCount))
            fallback->bound = NameKind::Unbound;
        e.bound = NameKind::WithMember;
        e.withSlots.assign(m_scope.withSlots.rbegin(), m_scope.withSlots.rend());
        e.fallback = std::move(fallback);
        return;
    }
    if (!bindOutsideWith(e, use, argCount))
        problem(e.line, unknownWhat(e.name));
}

// Lookup order: locals, the function's own name as a target, globals, routines, Report and Engine,
// objects, data sets, built-ins, designer constants, type casts, then variables. An earlier kind
// hides a later one, so a local named Report hides the Report object.
bool Linker::bindOutsideWith(Expr& e, Use use, int argCount)
{
    const QString key = e.name.toLower();
    Routine* r = m_scope.routine;
    if (const auto it = m_scope.locals.constFind(key); it != m_scope.locals.constEnd()) {
        e.bound = NameKind::Local;
        e.slot = *it;
        return true;
    }
    // The function's own name as the target of an assignment: its result.
    if (r && r->isFunction && use == Use::Target && key == r->name.toLower()) {
        e.bound = NameKind::Local;
        e.slot = r->resultSlot;
        return true;
    }
    for (size_t i = 0; i < m_program.globals.size(); ++i)
        if (m_program.globals[i].name.compare(e.name, Qt::CaseInsensitive) == 0) {
            e.bound = NameKind::Global;
            e.slot = int(i);
            return true;
        }
    if (const int routine = m_program.findRoutine(e.name); routine >= 0) {
        e.bound = NameKind::Routine;
        e.slot = routine;
        const Routine& target = *m_program.routines[size_t(routine)];
        int required = 0;
        for (const Param& p : target.params)
            required += p.defaultValue ? 0 : 1;
        // Parameters with defaults are optional. For P(a; b = 1), one or two arguments pass. A
        // statement "P;" arrives with zero arguments and is reported.
        if (argCount > int(target.params.size()) || argCount < required)
            problem(e.line,
                    QCoreApplication::translate("tlp::report::Script", "\"%1\" mit %n Argumenten aufgerufen", nullptr,
                                                argCount)
                        .arg(target.name));
        if (r)
            r->calls.push_back(routine);
        return true;
    }
    if (key == u"report" || key == u"engine") {
        e.bound = NameKind::Special;
        e.slot = key == u"report" ? ObjRef::Report : ObjRef::Engine;
        return true;
    }
    const int object = m_script.findObject(e.name);
    const int dataSet = dataSetIndex(e.name);
    // An object wins over a data set of the same name, except a query object whose name is also an
    // offered data set, which binds as the data set.
    if (object >= 0 && !(dataSet >= 0 && m_script.objectClass(object) == ObjectClass::Query)) {
        e.bound = NameKind::Object;
        e.slot = object;
        m_script.m_objects[size_t(object)].named = true;
        return true;
    }
    if (dataSet >= 0) {
        e.bound = NameKind::DataSet;
        e.slot = dataSet;
        return true;
    }
    const QString upper = e.name.toUpper();
    if (isBuiltin(upper)) {
        e.bound = NameKind::Builtin;
        e.value = upper;
        return true;
    }
    QVariant constant;
    if (use != Use::Target && designerConstant(e.name, &constant)) {
        e.bound = NameKind::Constant;
        e.value = constant;
        return true;
    }
    if (use == Use::Callee && argCount == 1 && isTypeName(e.name)) {
        e.bound = NameKind::TypeCast;
        return true;
    }
    // A report variable: of the template, or one the host answers when it
    // is read.
    if (use == Use::Value && (m_variables.contains(key) || argCount == 0)) {
        e.bound = NameKind::Variable;
        return true;
    }
    return false;
}

} // namespace tlp::report::script
