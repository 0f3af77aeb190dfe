#pragma once
// Built-in functions and procedures of scripts: those of expressions
// (Copy, FormatFloat, IntToStr, ...) and the ones only scripts have (Inc,
// Delete, Min, Set, ShowMessage, ...).

#include "report/expr/Expression.h"

#include <QString>
#include <span>

namespace tlp::report::script {

// The built-in a name denotes (upper case); false when none.
bool isBuiltin(const QString& upperName);
// Procedures that change their argument: the position of the argument they
// assign to; -1 for others.
int assignedArgument(const QString& upperName);
// Built-ins the interpreter runs itself (they need the session): Set, Get,
// ShowMessage and those that assign to an argument.
bool isSessionBuiltin(const QString& upperName);

// Calls a built-in function on values (not the session's ones).
QVariant callBuiltin(const QString& upperName, std::span<const QVariant> args, ExprEnv& env);
// The new value of the assigned argument of Inc, Dec, Delete and Insert.
QVariant assignedResult(const QString& upperName, std::span<const QVariant> args, ExprEnv& env);

} // namespace tlp::report::script
