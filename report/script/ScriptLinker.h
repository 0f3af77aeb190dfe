#pragma once
// Binds the names of a parsed script (locals, globals, routines, template
// objects, data sets, variables, built-ins, designer constants), lays out
// the frames, and finds the first thing the engine does not support among
// the routines the report can reach. Used by CompiledScript::compile.

#include "report/script/CompiledScript.h"

#include <QSet>

namespace tlp::report::script {

class Linker
{
  public:
    // words: identifiers the template's texts and expressions use.
    Linker(CompiledScript& script, const Template& tmpl, const QStringList& dataSetNames,
           const QSet<QString>& words);
    // False with *problem when something the report can reach is not supported.
    bool link(ScriptProblem* problem);

  private:
    enum class Use { Value, Target, Base, Callee };
    struct Scope
    {
        Routine* routine = nullptr; // null: global initialisers
        QHash<QString, int> locals; // lower-case name -> slot
        std::vector<int> withSlots; // innermost last
    };

    void layoutFrame(Routine& r);
    void bindRoutine(Routine& r);
    void bindStatement(Stmt& s);
    void bindExpr(Expr& e, Use use = Use::Value);
    void bindName(Expr& e, Use use, int argCount);
    bool bindOutsideWith(Expr& e, Use use, int argCount);
    void checkMember(const Expr& member);
    void checkAssignable(const Expr& e);
    void problem(int line, const QString& what);
    int dataSetIndex(const QString& name);
    void markTouched();

    CompiledScript& m_script;
    Program& m_program;
    const Template& m_template;
    QStringList m_offered; // data set user names the program offers
    const QSet<QString>& m_words;
    QSet<QString> m_variables; // lower-case template variable names
    Scope m_scope;
    bool m_findsObjects = false; // Report.FindObject: any object may be changed
};

} // namespace tlp::report::script
