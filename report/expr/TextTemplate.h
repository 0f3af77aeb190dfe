#pragma once
// Memo text with embedded expressions: "Preis: [Artikel."Preis" #n%2.2f] EUR".
// Split once into literal parts and compiled expressions; evaluated per row.

#include "report/expr/Expression.h"

#include <QStringList>
#include <functional>

namespace tlp::report {

struct TextPart
{
    QString literal;       // when expression is not set
    bool isExpression = false;
    Expression expression;
    QString formatKind;    // inline "#n..." -> fkNumeric, "#d..." -> fkDateTime
    QString formatStr;
};

class TextTemplate
{
public:
    // delimiters: "[,]" (the default) or another "open,close" pair.
    static TextTemplate compile(const QString& text, const QString& delimiters, ExprResolver* resolver);

    bool hasExpressions() const { return m_expressions > 0; }
    const std::vector<TextPart>& parts() const { return m_parts; }
    QStringList errors() const;
    bool usesVariable(QStringView name) const;

    // format turns the value of the n-th expression into text.
    using Formatter = std::function<QString(int index, const TextPart& part, const QVariant& value)>;
    QString evaluate(ExprEnv& env, const Formatter& format) const;

private:
    std::vector<TextPart> m_parts;
    int m_expressions = 0;
};

} // namespace tlp::report
