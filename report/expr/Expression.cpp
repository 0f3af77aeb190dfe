/*
 * Compiles expression text into a node tree once, which is then evaluated for each row. A syntax
 * error is kept and reported through the environment on every evaluation.
 */
#include "report/expr/Expression.h"

#include "report/expr/Parser.h"

#include <QCoreApplication>

namespace tlp::report {

Expression Expression::compile(const QString& text, ExprResolver* resolver)
{
    Expression e;
    e.m_source = text;
    // Blank text gets a default Literal node with an empty value, so the expression is valid and
    // evaluates to an empty QVariant.
    if (text.trimmed().isEmpty()) {
        e.m_root = std::make_unique<ExprNode>();
        return e;
    }
    QString err;
    e.m_root = parseExpression(text, resolver, &err);
    if (!e.m_root)
        e.m_error =
            QCoreApplication::translate("tlp::report::Expression", "Ausdruck \"%1\": %2").arg(text, err);
    return e;
}

bool Expression::usesVariable(QStringView name) const
{
    // An expression that failed to compile has no tree and therefore uses no variable.
    return m_root && usesName(*m_root, name);
}

QVariant Expression::evaluate(ExprEnv& env) const
{
    if (!m_root) {
        env.problem(m_error);
        return {};
    }
    return evaluateNode(*m_root, env);
}

} // namespace tlp::report
