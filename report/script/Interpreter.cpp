/*
 * A tree-walking interpreter that runs a CompiledScript for one session. Each routine call gets a
 * Frame of QVariant slots, and globals live in m_globals. Template objects are read and written
 * through the ObjectModel. Fields, report variables, the locale and problem notes come through the
 * ScriptHost and its ExprEnv. Every statement counts toward a statement limit, every loop round
 * toward a round limit and every nested call toward a depth limit; going over any of them throws
 * ScriptStopped through stop. initGlobals sizes m_globals, so it has to run before anything that
 * reads or assigns a global.
 */
#include "report/script/Interpreter.h"

#include "report/expr/Values.h"
#include "report/script/Builtins.h"
#include "report/script/ScriptMessages.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tlp::report::script {

namespace {

// Elements a set literal may expand a range to ('a'..'z', 1..100).
constexpr qlonglong kMaxSetElements = 4096;

// A limit as the count of a message's plural form.
int countForText(qint64 limit)
{
    // translate's %n takes an int, so a 64-bit limit is clamped to INT_MAX.
    return int(std::min<qint64>(limit, std::numeric_limits<int>::max()));
}

} // namespace

Interpreter::Interpreter(const CompiledScript& script, ObjectModel& model, ScriptHost& host,
                         const ScriptLimits& limits)
    : m_script(script), m_program(script.program()), m_model(model), m_host(host), m_limits(limits)
{
    // Fields are bound once here, and m_fields runs parallel to m_program.fields, indexed by
    // Expr::field. A field that cannot be bound is stored as (-1, -1).
    for (const FieldRef& ref : m_program.fields) {
        int binding = -1, index = -1;
        if (!host.resolver().bindField(ref.dataSet, ref.field, &binding, &index))
            binding = index = -1;
        m_fields.emplace_back(binding, index);
    }
    // Global names are keyed in lower case, because lookups in global() ignore case.
    for (size_t i = 0; i < m_program.globals.size(); ++i)
        m_globalIndex.insert(m_program.globals[i].name.toLower(), int(i));
}

QString Interpreter::routineName() const
{
    // The name is empty while the main block runs and while no routine runs.
    return m_routine && m_routine != &m_program.main ? m_routine->name : QString();
}

void Interpreter::stop(const QString& what)
{
    // The thrown note carries the current routine and line.
    throw ScriptStopped{scriptOffNote(ScriptProblem{routineName(), m_line, what})};
}

void Interpreter::countStatement(const Stmt& s)
{
    // The line is recorded before counting, so a limit note points at the statement that went
    // over.
    m_line = s.line;
    // The count is pre-incremented: with a limit of 1000, the 1001st statement stops the run.
    if (++m_statements > m_limits.statements)
        stop(QCoreApplication::translate("tlp::report::Script", "mehr als %n Anweisungen in einem Lauf", nullptr,
                                         countForText(m_limits.statements)));
}

void Interpreter::countLoopRound()
{
    if (++m_loopRounds > m_limits.loopRounds)
        stop(QCoreApplication::translate("tlp::report::Script", "mehr als %n Schleifendurchläufe in einem Lauf",
                                         nullptr, countForText(m_limits.loopRounds)));
}

void Interpreter::initGlobals()
{
    Frame f;
    // Slots start invalid and are filled in declaration order, so an initializer that reads a
    // later global sees an invalid value.
    m_globals.assign(m_program.globals.size(), QVariant());
    const std::vector<ValueType>& types = m_script.globalTypes();
    for (size_t i = 0; i < m_program.globals.size(); ++i) {
        const VarDecl& g = m_program.globals[i];
        m_line = g.line;
        // The empty frame f has no routine and no slots, so initializers are evaluated without
        // locals. Each value is converted to the global's declared type, or the global gets its
        // type's default.
        m_globals[i] =
            g.init ? convertTo(eval(*g.init, f), types[i], m_host.env().locale()) : defaultValue(types[i]);
    }
}

bool Interpreter::global(const QString& name, QVariant* value) const
{
    const auto it = m_globalIndex.constFind(name.toLower());
    // Before initGlobals m_globals is empty, so every lookup returns false.
    if (it == m_globalIndex.constEnd() || size_t(*it) >= m_globals.size())
        return false;
    *value = m_globals[size_t(*it)];
    return true;
}

void Interpreter::runMain()
{
    const Routine& main = m_program.main;
    Frame f;
    f.routine = &main;
    f.vars.resize(main.frameSize);
    // Every slot starts at its type's default.
    for (int i = 0; i < main.frameSize; ++i)
        f.vars[i] = defaultValue(main.slotTypes[size_t(i)]);
    m_routine = &main;
    if (main.body)
        exec(*main.body, f);
    // m_routine is cleared, not restored to an earlier value, and main's frame is dropped.
    m_routine = nullptr;
}

QVariant Interpreter::call(int routine, std::span<const QVariant> args)
{
    return callRoutine(routine, args, nullptr, nullptr);
}

QVariant Interpreter::callHandler(int routine, const QVariant& sender)
{
    const Routine& r = *m_program.routines[size_t(routine)];
    // The sender is passed only to handlers that declare parameters. A handler without parameters
    // gets none.
    if (r.params.empty())
        return callRoutine(routine, {}, nullptr, nullptr);
    return callRoutine(routine, std::span<const QVariant>(&sender, 1), nullptr, nullptr);
}

QVariant Interpreter::callRoutine(int index, std::span<const QVariant> args, const Expr* call, Frame* caller)
{
    const Routine& r = *m_program.routines[size_t(index)];
    // The check comes before the increment. With callDepth 64, the 65th nested call stops the run.
    if (m_depth + 1 > m_limits.callDepth)
        stop(QCoreApplication::translate("tlp::report::Script", "Aufrufe mehr als %n Ebenen tief bei \"%1\"", nullptr,
                                         m_limits.callDepth)
                 .arg(r.name));
    ++m_depth;
    Frame f;
    f.routine = &r;
    f.vars.resize(r.frameSize);
    const QLocale locale = m_host.env().locale();
    // Defaults come first, so a parameter with neither an argument nor a default keeps its type's
    // default. Slot layout: parameters, then locals at params.size()+i.
    for (int i = 0; i < r.frameSize; ++i)
        f.vars[i] = defaultValue(r.slotTypes[size_t(i)]);
    const Routine* savedRoutine = m_routine;
    const int savedLine = m_line;
    m_routine = &r;
    m_line = r.line;
    for (size_t i = 0; i < r.params.size(); ++i) {
        // Arguments beyond the declared parameters are ignored. A default expression is evaluated
        // in the new frame, so it can read earlier parameters.
        if (i < args.size())
            f.vars[qsizetype(i)] = convertTo(args[i], r.params[i].type, locale);
        else if (r.params[i].defaultValue)
            f.vars[qsizetype(i)] = convertTo(eval(*r.params[i].defaultValue, f), r.params[i].type, locale);
    }
    // Local initializers run in order after the parameters, so they can use them.
    for (size_t i = 0; i < r.locals.size(); ++i)
        if (r.locals[i].init) {
            const int slot = int(r.params.size() + i);
            f.vars[slot] = convertTo(eval(*r.locals[i].init, f), r.slotTypes[size_t(slot)], locale);
        }
    if (r.body)
        exec(*r.body, f);
    // Routine, line and depth are restored before the write-back, so an error from assign is
    // reported against the caller.
    m_routine = savedRoutine;
    m_line = savedLine;
    --m_depth;
    // var parameters: the values go back to what the caller passed.
    if (call && caller)
        for (size_t i = 0; i < r.params.size() && i < call->args.size(); ++i)
            if (r.params[i].byRef)
                assign(*call->args[i], f.vars[qsizetype(i)], *caller);
    // Procedures return an invalid QVariant, and the Exit flow is not passed beyond the routine.
    return r.isFunction ? f.vars[r.resultSlot] : QVariant();
}

// ---- statements ---------------------------------------------------------------------

Interpreter::Flow Interpreter::execLoopBody(const Stmt* body, Frame& f, bool* stopLoop)
{
    // A round counts even when the body is empty. Break ends the loop normally, Exit ends it and
    // propagates, and Continue goes on to the next round.
    countLoopRound();
    *stopLoop = false;
    if (!body)
        return Flow::Normal;
    const Flow flow = exec(*body, f);
    if (flow == Flow::Break) {
        *stopLoop = true;
        return Flow::Normal;
    }
    if (flow == Flow::Exit) {
        *stopLoop = true;
        return Flow::Exit;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::exec(const Stmt& s, Frame& f)
{
    // Every statement counts, blocks and empty ones included.
    countStatement(s);
    switch (s.kind) {
    case Stmt::Empty:
        return Flow::Normal;
    case Stmt::Block:
        for (const StmtPtr& b : s.body) {
            const Flow flow = exec(*b, f);
            // Break, Continue and Exit leave the block at once and are handled by the enclosing
            // loop or routine.
            if (flow != Flow::Normal)
                return flow;
        }
        return Flow::Normal;
    case Stmt::Assign:
        assign(*s.target, eval(*s.value, f), f);
        return Flow::Normal;
    case Stmt::Call:
        eval(*s.value, f);
        return Flow::Normal;
    case Stmt::If:
        if (toBool(eval(*s.value, f)))
            return s.first ? exec(*s.first, f) : Flow::Normal;
        return s.second ? exec(*s.second, f) : Flow::Normal;
    case Stmt::While:
        while (toBool(eval(*s.value, f))) {
            bool stopLoop = false;
            const Flow flow = execLoopBody(s.first.get(), f, &stopLoop);
            if (stopLoop)
                return flow;
        }
        return Flow::Normal;
    case Stmt::Repeat:
        // The body always runs at least once. Continue skips the rest of the body and goes to the
        // until test. The loop ends when the condition becomes true.
        while (true) {
            countLoopRound();
            for (const StmtPtr& b : s.body) {
                const Flow flow = exec(*b, f);
                if (flow == Flow::Break)
                    return Flow::Normal;
                if (flow == Flow::Exit)
                    return flow;
                if (flow == Flow::Continue)
                    break;
            }
            if (toBool(eval(*s.value, f)))
                return Flow::Normal;
        }
    case Stmt::For: {
        // Both bounds are evaluated once and rounded to the nearest integer. A bound outside the
        // 64-bit range is refused.
        const double from = toNumber(eval(*s.value, f));
        const double to = toNumber(eval(*s.limit, f));
        qlonglong i = 0, last = 0;
        if (!toInt64(std::nearbyint(from), &i) || !toInt64(std::nearbyint(to), &last))
            fault(unsupportedWhat(QStringLiteral("for")));
        // The counter is held in i, so an assignment to the loop variable inside the body does not
        // change the rounds. When from is past to, the body never runs.
        while (s.downto ? i >= last : i <= last) {
            // The counter is assigned through assign, so it is converted to the loop variable's
            // type.
            assign(*s.target, i, f);
            bool stopLoop = false;
            const Flow flow = execLoopBody(s.first.get(), f, &stopLoop);
            if (stopLoop)
                return flow;
            // Breaking at the last value before stepping keeps i from stepping past last, even at
            // the ends of the 64-bit range. For 1 to 3 the body sees 1, 2 and 3.
            if (s.downto ? i == last : i == last)
                break;
            i += s.downto ? -1 : 1;
        }
        return Flow::Normal;
    }
    case Stmt::Case: {
        // The selector is evaluated once. Labels are tried in order and the first match wins. A
        // range label a..b matches inclusively, and the else part is s.second.
        const QVariant v = eval(*s.value, f);
        ExprEnv& env = m_host.env();
        for (const CaseBranch& b : s.branches)
            for (const auto& label : b.labels) {
                bool match = false;
                if (label->kind == Expr::Binary && label->op == OpRange)
                    match = toBool(binaryOperation(OpGe, v, eval(*label->args[0], f), env)) &&
                            toBool(binaryOperation(OpLe, v, eval(*label->args[1], f), env));
                else
                    match = toBool(binaryOperation(OpEq, v, eval(*label, f), env));
                if (match)
                    return b.body ? exec(*b.body, f) : Flow::Normal;
            }
        return s.second ? exec(*s.second, f) : Flow::Normal;
    }
    case Stmt::Exit:
        // Exit(value) stores the result only inside a function, converted to the result type. The
        // Exit flow then passes out of loops and blocks up to callRoutine.
        if (s.value && f.routine && f.routine->resultSlot >= 0)
            f.vars[f.routine->resultSlot] =
                convertTo(eval(*s.value, f), f.routine->resultType, m_host.env().locale());
        return Flow::Exit;
    case Stmt::Break:
        return Flow::Break;
    case Stmt::Continue:
        return Flow::Continue;
    case Stmt::With:
        // Each with object must be an object reference. They fill consecutive slots from withSlot,
        // where withObject looks names up.
        for (size_t i = 0; i < s.objects.size(); ++i) {
            const QVariant v = eval(*s.objects[i], f);
            if (!isRef(v))
                fault(unsupportedWhat(QStringLiteral("with ") + expressionText(*s.objects[i])));
            f.vars[s.withSlot + qsizetype(i)] = v;
        }
        return s.first ? exec(*s.first, f) : Flow::Normal;
    case Stmt::Try: {
        // The engine raises nothing a script could catch: the body runs, a
        // finally part after it.
        const Flow flow = s.first ? exec(*s.first, f) : Flow::Normal;
        if (s.isFinally && s.second) {
            const Flow after = exec(*s.second, f);
            if (after != Flow::Normal)
                return after;
        }
        return flow;
    }
    }
    return Flow::Normal;
}

void Interpreter::assign(const Expr& target, const QVariant& value, Frame& f)
{
    const QLocale locale = m_host.env().locale();
    switch (target.kind) {
    case Expr::Name:
        switch (target.bound) {
        case NameKind::Local:
            // A local is converted to its slot's type and a global to its declared type, so a
            // variable keeps its type.
            f.vars[target.slot] = convertTo(value, f.routine->slotTypes[size_t(target.slot)], locale);
            return;
        case NameKind::Global:
            m_globals[size_t(target.slot)] =
                convertTo(value, m_script.globalTypes()[size_t(target.slot)], locale);
            return;
        // An object of an enclosing with that has the member takes the assignment. Otherwise the
        // name's own binding is used, and when there is none the assignment fails.
        case NameKind::WithMember: {
            ObjRef ref;
            if (withObject(target, f, &ref)) {
                m_model.set(ref, target.name, value);
                return;
            }
            if (target.fallback && target.fallback->bound != NameKind::Unbound) {
                assign(*target.fallback, value, f);
                return;
            }
            fault(unknownWhat(target.name));
        }
        default:
            // Names bound to constants, routines, objects and the like cannot take a value.
            fault(QCoreApplication::translate("tlp::report::Script", "\"%1\" kann nichts zugewiesen werden")
                      .arg(target.name));
        }
    case Expr::Member: {
        // Only an object reference can take a member assignment.
        const QVariant base = eval(*target.base, f);
        if (!isRef(base))
            fault(unsupportedWhat(expressionText(target)));
        m_model.set(refOf(base), target.name, value);
        return;
    }
    case Expr::Index: {
        QVarLengthArray<QVariant, 2> args;
        // Index arguments are evaluated before the base.
        for (const auto& a : target.args)
            args.append(eval(*a, f));
        const QVariant base = eval(*target.base, f);
        // This applies only to a text held in a named variable, and only the first character of
        // the value is used. With s = 'abc', s[2] := 'X' gives 'aXc'. An index out of range or an
        // empty value leaves the text as it is, but it is still assigned back.
        if (base.typeId() == QMetaType::QString && target.base->kind == Expr::Name && !args.isEmpty()) {
            // s[i] := 'x' on a text variable
            QString s = base.toString();
            const qlonglong i = args[0].toLongLong();
            const QString c = textOf(value, m_host.env());
            if (i >= 1 && i <= s.size() && !c.isEmpty())
                s[i - 1] = c[0];
            assign(*target.base, s, f);
            return;
        }
        if (!isRef(base))
            fault(unsupportedWhat(expressionText(target)));
        // On an object the indexed value goes to the model's setIndex.
        m_model.setIndex(refOf(base), std::span<const QVariant>(args.data(), size_t(args.size())), value);
        return;
    }
    default:
        fault(unsupportedWhat(expressionText(target)));
    }
}

// ---- expressions ----------------------------------------------------------------------

bool Interpreter::withObject(const Expr& name, Frame& f, ObjRef* ref)
{
    // The first with object that has the member wins, in the order of withSlots.
    for (int slot : name.withSlots) {
        const ObjRef r = refOf(f.vars[slot]);
        if (r.kind != ObjRef::None && m_model.hasMember(r, name.name)) {
            *ref = r;
            return true;
        }
    }
    return false;
}

QVariant Interpreter::field(const Expr& e)
{
    const auto& [binding, index] = m_fields[size_t(e.field)];
    // An unbound field adds a problem note and yields an invalid value, and the script goes on.
    if (binding < 0) {
        m_host.env().problem(
            QCoreApplication::translate("tlp::report::Expression", "Feld %1 gibt es nicht").arg(e.name));
        return {};
    }
    return m_host.env().field(binding, index);
}

QVariant Interpreter::eval(const Expr& e, Frame& f)
{
    switch (e.kind) {
    case Expr::Literal:
        return e.value;
    case Expr::Field:
        return field(e);
    case Expr::Variable: {
        bool found = false;
        const QVariant v = m_host.variable(e.name, &found);
        // An unknown variable here only adds a note. A bare name bound as Variable in evalName
        // stops with an error instead.
        if (!found)
            m_host.env().problem(
                QCoreApplication::translate("tlp::report::Expression", "Variable \"%1\" ist unbekannt")
                    .arg(e.name));
        return v;
    }
    case Expr::Name:
        return evalName(e, f);
    case Expr::Member: {
        const QVariant base = eval(*e.base, f);
        if (!isRef(base))
            fault(unsupportedWhat(expressionText(e)));
        return m_model.get(refOf(base), e.name);
    }
    case Expr::Index: {
        QVarLengthArray<QVariant, 2> args;
        for (const auto& a : e.args)
            args.append(eval(*a, f));
        const QVariant base = eval(*e.base, f);
        // Texts index from 1 and give one character: 'abc'[2] is 'b'. An index out of range gives
        // an empty text.
        if (base.typeId() == QMetaType::QString && !args.isEmpty()) {
            const QString s = base.toString();
            const qlonglong i = args[0].toLongLong();
            return i >= 1 && i <= s.size() ? QString(s[i - 1]) : QString();
        }
        if (!isRef(base))
            fault(unsupportedWhat(expressionText(e)));
        return m_model.index(refOf(base), std::span<const QVariant>(args.data(), size_t(args.size())));
    }
    case Expr::Call:
        return evalCall(e, f);
    case Expr::Unary: {
        const QVariant v = eval(*e.args[0], f);
        // Unary operators are refused on object references.
        if (isRef(v))
            fault(unsupportedWhat(expressionText(*e.args[0])));
        return unaryOperation(e.op, v);
    }
    case Expr::Binary:
        return evalBinary(e, f);
    case Expr::In:
        return inSet(eval(*e.args[0], f), eval(*e.args[1], f));
    case Expr::Set:
        return toSet(e, f);
    }
    return {};
}

QVariant Interpreter::evalName(const Expr& e, Frame& f)
{
    switch (e.bound) {
    case NameKind::Local:
        return f.vars[e.slot];
    case NameKind::Global:
        return m_globals[size_t(e.slot)];
    case NameKind::Routine:
        // A routine named without parentheses is called with no arguments, and nothing is written
        // back.
        return callRoutine(e.slot, {}, nullptr, nullptr);
    case NameKind::Builtin: {
        // An empty Expr stands for the call, so the built-in gets no arguments.
        Expr noArgs;
        return callBuiltinNamed(e.value.toString(), noArgs, f);
    }
    case NameKind::Constant:
        return e.value;
    case NameKind::Object:
        return refValue(ObjRef::Object, e.slot);
    case NameKind::Special:
        return refValue(ObjRef::Kind(e.slot));
    case NameKind::DataSet:
        return refValue(ObjRef::DataSet, -1, e.slot);
    case NameKind::Variable: {
        bool found = false;
        const QVariant v = m_host.variable(e.name, &found);
        if (!found)
            fault(unknownWhat(e.name));
        return v;
    }
    case NameKind::WithMember: {
        ObjRef ref;
        if (withObject(e, f, &ref))
            return m_model.get(ref, e.name);
        if (e.fallback && e.fallback->bound != NameKind::Unbound)
            return evalName(*e.fallback, f);
        fault(unknownWhat(e.name));
    }
    default:
        fault(unknownWhat(e.name));
    }
}

QVariant Interpreter::evalCall(const Expr& e, Frame& f)
{
    const Expr& callee = *e.base;
    // For a method call on an object, the arguments are evaluated before the object.
    if (callee.kind == Expr::Member) {
        QVarLengthArray<QVariant, 4> args;
        for (const auto& a : e.args)
            args.append(eval(*a, f));
        const QVariant base = eval(*callee.base, f);
        if (!isRef(base))
            fault(unsupportedWhat(expressionText(callee)));
        return m_model.call(refOf(base), callee.name,
                            std::span<const QVariant>(args.data(), size_t(args.size())));
    }
    const Expr* target = &callee;
    // The with objects are tried first. A name that none of them has falls back to its own
    // binding.
    if (callee.bound == NameKind::WithMember) {
        ObjRef ref;
        if (withObject(callee, f, &ref)) {
            QVarLengthArray<QVariant, 4> args;
            for (const auto& a : e.args)
                args.append(eval(*a, f));
            return m_model.call(ref, callee.name,
                                std::span<const QVariant>(args.data(), size_t(args.size())));
        }
        target = callee.fallback.get();
        if (!target || target->bound == NameKind::Unbound)
            fault(unknownWhat(callee.name));
    }
    switch (target->bound) {
    case NameKind::Routine: {
        QVarLengthArray<QVariant, 4> args;
        for (const auto& a : e.args)
            args.append(eval(*a, f));
        // Passing the call and this frame lets var parameters write back into the caller's
        // variables.
        return callRoutine(target->slot, std::span<const QVariant>(args.data(), size_t(args.size())), &e, &f);
    }
    case NameKind::Builtin:
        return callBuiltinNamed(target->value.toString(), e, f);
    case NameKind::TypeCast:
        // A type cast returns its argument unchanged: Integer(x) yields x as it is.
        return e.args.empty() ? QVariant() : eval(*e.args[0], f);
    default:
        fault(unsupportedWhat(expressionText(e)));
    }
}

QVariant Interpreter::callBuiltinNamed(const QString& upper, const Expr& call, Frame& f)
{
    QVarLengthArray<QVariant, 4> values;
    // Every argument is evaluated, the assigned one included, because its old value is an input.
    for (const auto& a : call.args)
        values.append(eval(*a, f));
    const std::span<const QVariant> args(values.data(), size_t(values.size()));
    ExprEnv& env = m_host.env();
    const int assigned = assignedArgument(upper);
    // With n = 4, Inc(n) makes assignedResult return 5, which is assigned to n, and the call
    // itself yields nothing. A missing assigned argument is refused.
    if (assigned >= 0) {
        if (size_t(assigned) >= args.size())
            fault(unsupportedWhat(upper));
        assign(*call.args[size_t(assigned)], assignedResult(upper, args, env), f);
        return {};
    }
    if (upper == u"SET") {
        // values.value gives an invalid QVariant for a missing argument, so Set('x') stores an
        // invalid value.
        m_model.setScriptVariable(textOf(values.value(0), env), values.value(1));
        return {};
    }
    if (upper == u"GET")
        return m_model.reportVariable(textOf(values.value(0), env));
    if (upper == u"SHOWMESSAGE") {
        // The message is not shown. It becomes a problem note with the routine and line, and its
        // text is cut to 200 characters.
        env.problem(scriptNote(routineName(), m_line,
                               QCoreApplication::translate("tlp::report::Script", "Meldung: %1")
                                   .arg(textOf(values.value(0), env).left(200))));
        return {};
    }
    return callBuiltin(upper, args, env);
}

QVariant Interpreter::evalBinary(const Expr& e, Frame& f)
{
    const QVariant a = eval(*e.args[0], f);
    // Short-circuiting applies only when the left operand is a Bool. For any other type both sides
    // are evaluated.
    if (e.op == OpAnd && a.typeId() == QMetaType::Bool && !a.toBool())
        return false;
    if (e.op == OpOr && a.typeId() == QMetaType::Bool && a.toBool())
        return true;
    const QVariant b = eval(*e.args[1], f);
    if (isRef(a) || isRef(b)) {
        // Objects compare by identity (Sender = Memo1, x <> nil).
        if (e.op == OpEq || e.op == OpNe) {
            // A reference compared with a non-reference is never equal, so Memo1 = 5 is false.
            const bool same = isRef(a) == isRef(b) && refOf(a) == refOf(b);
            return e.op == OpEq ? same : !same;
        }
        fault(unsupportedWhat(expressionText(*e.args[isRef(a) ? 0 : 1])));
    }
    ExprEnv& env = m_host.env();
    // This applies only when exactly one side is numeric. 3 + '4' adds 3 and 4.0. A blank text, a
    // text that does not parse or a non-text operand falls through to the plain operation.
    if (e.op == OpAdd && isNumeric(a) != isNumeric(b)) {
        // A number and a text that holds a number add up, as Pascal's
        // variants do: total := total + <DS."Amount">.
        const QVariant& text = isNumeric(a) ? b : a;
        if (text.typeId() == QMetaType::QString && !text.toString().trimmed().isEmpty()) {
            bool ok = false;
            const double d = toNumber(text, &ok);
            if (ok)
                return binaryOperation(OpAdd, isNumeric(a) ? a : QVariant(d), isNumeric(b) ? b : QVariant(d),
                                       env);
        }
    }
    return binaryOperation(e.op, a, b, env);
}

QVariant Interpreter::toSet(const Expr& e, Frame& f)
{
    QVariantList out;
    for (const auto& item : e.args) {
        if (item->kind == Expr::Binary && item->op == OpRange) {
            const QVariant lo = eval(*item->args[0], f);
            const QVariant hi = eval(*item->args[1], f);
            // A range counts as characters only when both ends are texts. Their first characters
            // give the codes, and an empty end counts as 0.
            const bool chars = lo.typeId() == QMetaType::QString && hi.typeId() == QMetaType::QString;
            const qlonglong a =
                chars ? (lo.toString().isEmpty() ? 0 : lo.toString()[0].unicode()) : lo.toLongLong();
            const qlonglong b =
                chars ? (hi.toString().isEmpty() ? 0 : hi.toString()[0].unicode()) : hi.toLongLong();
            // Ranges of up to kMaxSetElements elements are allowed: 1..4096 has b-a = 4095 and
            // passes, 0..4096 is refused. When b < a the range adds nothing.
            if (b - a >= kMaxSetElements)
                fault(unsupportedWhat(QStringLiteral("[%1..%2]").arg(a).arg(b)));
            for (qlonglong v = a; v <= b; ++v)
                out.append(chars ? QVariant(QString(QChar(char16_t(v)))) : QVariant(v));
        } else {
            out.append(eval(*item, f));
        }
    }
    return out;
}

bool Interpreter::inSet(const QVariant& value, const QVariant& set)
{
    // A list matches when any element is equal to the value.
    if (set.typeId() == QMetaType::QVariantList) {
        ExprEnv& env = m_host.env();
        for (const QVariant& v : set.toList())
            if (toBool(binaryOperation(OpEq, value, v, env)))
                return true;
        return false;
    }
    // Flags read from a property: fsBold in Memo1.Font.Style
    return (flagsOf(set) & value.toLongLong()) != 0;
}

} // namespace tlp::report::script
