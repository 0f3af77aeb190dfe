/*
 * Turns memo text into a template by cutting it at the open and close delimiters into literal
 * parts and compiled expression parts, then rebuilds the text per row. findClose finds the
 * matching close for each opening, counting nested pairs and skipping quoted strings.
 * splitInlineFormat peels a trailing "#n…" or "#d…" format off each expression. Evaluating appends
 * the literals unchanged and passes each expression's value, with its running index, to the
 * caller's formatter, stopping once the text grows past kMaxTextLength.
 */
#include "report/expr/TextTemplate.h"

#include "report/expr/Limits.h"

namespace tlp::report {

namespace {

// Position of the closing delimiter matching the opening one at `from`
// (nested pairs and quoted strings skipped); -1 when there is none.
qsizetype findClose(const QString& s, qsizetype from, const QString& open, const QString& close)
{
    // `from` is where an opening starts, so the first step lifts depth to 1; for "[a[b]c]" depth
    // goes 1, 2, 1, 0 and the result is 6.
    int depth = 0;
    bool inString = false;
    for (qsizetype i = from; i < s.size(); ++i) {
        if (inString) {
            if (s[i] == u'\'')
                inString = false;
            continue;
        }
        // A quote counts only inside an opened pair, so a delimiter inside '...' neither opens nor
        // closes.
        if (s[i] == u'\'' && depth > 0) {
            inString = true;
            continue;
        }
        if (QStringView(s).mid(i).startsWith(open)) {
            ++depth;
            // Skips the rest of a multi-character opening; the loop's ++i moves past its last
            // character.
            i += open.size() - 1;
            continue;
        }
        if (QStringView(s).mid(i).startsWith(close)) {
            if (--depth == 0)
                return i;
            i += close.size() - 1;
        }
    }
    return -1;
}

// Splits "expr #n0.00" into the expression and the inline format.
void splitInlineFormat(const QString& text, QString* expr, QString* kind, QString* format)
{
    bool inString = false;
    // Starts at 1 and stops one short of the end, because a '#' needs a space before it and a kind
    // letter after it.
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'') {
            inString = !inString;
            continue;
        }
        // A '#' inside a quoted string, or one glued to the text before it, belongs to the
        // expression.
        if (inString || c != u'#' || !text[i - 1].isSpace())
            continue;
        const QChar k = text[i + 1].toLower();
        if (k != u'n' && k != u'd')
            continue;
        *expr = text.left(i).trimmed();
        *kind = k == u'n' ? QStringLiteral("fkNumeric") : QStringLiteral("fkDateTime");
        *format = text.mid(i + 2);
        // For "x * 2 #n0.00" this gives expr "x * 2", kind fkNumeric and format "0.00". With no
        // match the text stays whole and kind and format are left as they were.
        return;
    }
    *expr = text;
}

} // namespace

TextTemplate TextTemplate::compile(const QString& text, const QString& delimiters, ExprResolver* resolver)
{
    TextTemplate t;
    QString open = QStringLiteral("["), close = QStringLiteral("]");
    const QStringList d = delimiters.split(u',');
    // Anything but exactly two non-empty, comma-separated parts keeps the "[" and "]" default.
    if (d.size() == 2 && !d[0].isEmpty() && !d[1].isEmpty()) {
        open = d[0];
        close = d[1];
    }
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = text.indexOf(open, i);
        if (start < 0) {
            literal += text.mid(i);
            break;
        }
        const qsizetype end = findClose(text, start, open, close);
        // An opening with no matching close is kept as literal text together with everything after
        // it.
        if (end < 0) {
            literal += text.mid(i);
            break;
        }
        literal += text.mid(i, start - i);
        // Literal text is collected and flushed only before an expression or at the end, so a part
        // is never an empty literal.
        if (!literal.isEmpty()) {
            TextPart lit;
            lit.literal = literal;
            t.m_parts.push_back(std::move(lit));
            literal.clear();
        }
        TextPart part;
        part.isExpression = true;
        QString exprText;
        splitInlineFormat(text.mid(start + open.size(), end - start - open.size()), &exprText, &part.formatKind,
                          &part.formatStr);
        // A compile error stays inside the part's Expression; errors() collects it later.
        part.expression = Expression::compile(exprText, resolver);
        t.m_parts.push_back(std::move(part));
        ++t.m_expressions;
        i = end + close.size();
    }
    if (!literal.isEmpty()) {
        TextPart lit;
        lit.literal = literal;
        t.m_parts.push_back(std::move(lit));
    }
    return t;
}

QStringList TextTemplate::errors() const
{
    QStringList out;
    for (const TextPart& p : m_parts)
        if (p.isExpression && !p.expression.isValid())
            out << p.expression.error();
    return out;
}

bool TextTemplate::usesVariable(QStringView name) const
{
    for (const TextPart& p : m_parts)
        if (p.isExpression && p.expression.usesVariable(name))
            return true;
    return false;
}

QString TextTemplate::evaluate(ExprEnv& env, const Formatter& format) const
{
    QString out;
    // n counts only expression parts, so the formatter's index matches the order of the
    // expressions in the text.
    int n = 0;
    for (const TextPart& p : m_parts) {
        if (!p.isExpression) {
            out += p.literal;
            continue;
        }
        out += format(n++, p, p.expression.evaluate(env));
        // Checked after every expression, so the parts after the overflow are not evaluated at
        // all.
        if (out.size() > kMaxTextLength)
            return cappedText(out, env);
    }
    return out;
}

} // namespace tlp::report
