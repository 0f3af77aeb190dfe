#pragma once
// The built-in functions of expressions (IIF, COPY, FORMAT, ...).

#include "report/expr/Expression.h"

#include <span>

namespace tlp::report {

// name in upper case
bool isKnownFunction(const QString& name);
// Evaluates a Call node.
QVariant callFunction(const ExprNode& node, ExprEnv& env);
// s with the first or every occurrence of `from` replaced, cut at the text
// cap before it is built (a short text with a long replacement grows quickly).
QString replaceText(const QString& s, const QString& from, const QString& to, Qt::CaseSensitivity cs, bool all,
                    ExprEnv& env);
// A built-in function (name in upper case) on argument values.
QVariant callFunction(const QString& name, std::span<const QVariant> args, ExprEnv& env);

} // namespace tlp::report
