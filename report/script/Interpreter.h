#pragma once
// Runs the routines of a compiled script, one statement at a time, within
// bounds: statements, loop rounds and call depth are counted per report
// run, and a script that passes a bound is stopped (ScriptStopped), so that
// a runaway loop or recursion ends in bounded time.

#include "report/script/CompiledScript.h"
#include "report/script/ObjectModel.h"
#include "report/script/ScriptLimits.h"

#include <QVarLengthArray>
#include <span>

namespace tlp::report::script {

// A running script had to stop; note says where and why. The report is
// then prepared again without the script.
struct ScriptStopped
{
    QString note;
};

class Interpreter
{
  public:
    Interpreter(const CompiledScript& script, ObjectModel& model, ScriptHost& host,
                const ScriptLimits& limits);

    // Global variables and constants with their start values.
    void initGlobals();
    void runMain();
    // Calls a routine; handlers get the object that fires as Sender.
    QVariant call(int routine, std::span<const QVariant> args);
    QVariant callHandler(int routine, const QVariant& sender);
    // A global variable of the script (for the template's expressions).
    bool global(const QString& name, QVariant* value) const;

    // Where the script is, for notes.
    QString routineName() const;
    int line() const { return m_line; }

  private:
    enum class Flow { Normal, Break, Continue, Exit };
    struct Frame
    {
        const Routine* routine = nullptr;
        QVarLengthArray<QVariant, 12> vars;
    };

    Flow exec(const Stmt& s, Frame& f);
    Flow execLoopBody(const Stmt* body, Frame& f, bool* stop);
    QVariant eval(const Expr& e, Frame& f);
    QVariant evalName(const Expr& e, Frame& f);
    QVariant evalCall(const Expr& e, Frame& f);
    QVariant evalBinary(const Expr& e, Frame& f);
    QVariant callBuiltinNamed(const QString& upper, const Expr& call, Frame& f);
    QVariant callRoutine(int index, std::span<const QVariant> args, const Expr* call, Frame* caller);
    void assign(const Expr& target, const QVariant& value, Frame& f);
    // with: the object among the innermost with objects that has the member.
    bool withObject(const Expr& name, Frame& f, ObjRef* ref);
    QVariant toSet(const Expr& e, Frame& f);
    bool inSet(const QVariant& value, const QVariant& set);
    QVariant field(const Expr& e);

    void countStatement(const Stmt& s);
    void countLoopRound();
    [[noreturn]] void stop(const QString& what);
    [[noreturn]] void fault(const QString& what) { throw ScriptFault{what}; }

    const CompiledScript& m_script;
    const Program& m_program;
    ObjectModel& m_model;
    ScriptHost& m_host;
    ScriptLimits m_limits;
    std::vector<QVariant> m_globals;
    QHash<QString, int> m_globalIndex;         // lower-case name -> slot
    std::vector<std::pair<int, int>> m_fields; // bindings of Program::fields; -1: missing
    qint64 m_statements = 0;
    qint64 m_loopRounds = 0;
    int m_depth = 0;
    const Routine* m_routine = nullptr;
    int m_line = 0;
};

} // namespace tlp::report::script
