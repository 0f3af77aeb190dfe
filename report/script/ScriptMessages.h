#pragma once
// The notes a template script gives, in one place so that they read alike.

#include "report/script/ScriptParser.h"

#include <QString>

namespace tlp::report::script {

// "the main block" or "procedure X" for notes.
QString routineLabel(const QString& routine);
// The note of a script that does not run at all: where and what, and that
// the template prints without it.
QString scriptOffNote(const ScriptProblem& problem);
// A note of a running script about one of its statements.
QString scriptNote(const QString& routine, int line, const QString& what);

// How the script writes an expression, for notes: Memo1.Font.Color.
QString expressionText(const Expr& e);

// The "what" of common problems.
QString unsupportedWhat(const QString& construct);
QString unknownWhat(const QString& name);
QString expectedWhat(const QString& expected, const QString& found);

} // namespace tlp::report::script
