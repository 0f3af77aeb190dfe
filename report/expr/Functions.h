#pragma once
// The built-in functions of expressions (IIF, COPY, FORMAT, ...).

#include "report/expr/Expression.h"

namespace tlp::report {

// name in upper case
bool isKnownFunction(const QString& name);
// Evaluates a Call node.
QVariant callFunction(const ExprNode& node, ExprEnv& env);

} // namespace tlp::report
