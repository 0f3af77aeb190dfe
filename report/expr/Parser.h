#pragma once
// The recursive-descent parser of expressions: or/xor < and < not <
// comparisons < + - < * / div mod < unary - + not < primaries (literals,
// fields, variables, calls, aggregates, parentheses).

#include "report/expr/Expression.h"

namespace tlp::report {

// The tree of text; nullptr with *error on a syntax error.
std::unique_ptr<ExprNode> parseExpression(const QString& text, ExprResolver* resolver, QString* error);
// True when the tree reads the variable name (case-insensitive).
bool usesName(const ExprNode& n, QStringView name);

} // namespace tlp::report
