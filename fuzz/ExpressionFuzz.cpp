/*
 * Feeds the input both as a memo text with bracketed expressions and as one whole expression,
 * evaluating each against Row, which is both resolver and environment. Row answers for a single
 * data set T with eight fields of different kinds, hands out aggregate ids counting from 0, knows
 * only the variable Page# and aborts when asked for a binding or an aggregate id it never gave
 * out. Every evaluated text must stay within four times kMaxTextLength; any other outcome counts
 * only if it crashes.
 */
#include "fuzz/Targets.h"

#include "report/expr/Expression.h"
#include "report/expr/Formats.h"
#include "report/expr/Limits.h"
#include "report/expr/TextTemplate.h"

#include <QStringList>

namespace tlp::fuzz {

namespace {

using namespace tlp::report;

// One data set "T" with one row of each kind of value.
class Row : public ExprResolver, public ExprEnv
{
public:
    bool bindField(const QString& dataSet, const QString& field, int* binding, int* index) override
    {
        if (dataSet.compare(u"T", Qt::CaseInsensitive) != 0)
            return false;
        // Upper-casing the asked name against the upper-case names() makes field names match
        // regardless of case; "qty" finds nothing, "big" finds index 6.
        const int i = int(names().indexOf(field.toUpper()));
        if (i < 0)
            return false;
        *binding = 0;
        *index = i;
        return true;
    }
    int addAggregate(const QString&, const QString&, std::shared_ptr<const ExprNode>) override
    {
        // Ids are handed out in call order starting at 0, so aggregate() can tell a given id from
        // any other.
        return m_aggregates++;
    }
    QVariant field(int binding, int index) override
    {
        if (binding != 0 || index < 0 || index >= names().size())
            broken("a field was asked with a binding that was never given");
        // The values are in the order of names(): I, S, F, D, N (an empty QVariant), MIN, BIG and
        // TEXTNUM.
        static const QVariantList values = {
            qlonglong(42), QStringLiteral("Text mit Umlaut ä"), 3.5, QDateTime(QDate(2024, 3, 5), QTime(10, 30)),
            QVariant(), std::numeric_limits<qlonglong>::min(), 1e300, QStringLiteral("12,5")};
        return values.at(index);
    }
    QVariant variable(const QString& name, bool* found) override
    {
        *found = name.compare(u"Page#", Qt::CaseInsensitive) == 0;
        return *found ? QVariant(3) : QVariant();
    }
    QVariant aggregate(int id) override
    {
        if (id < 0 || id >= m_aggregates)
            broken("an aggregate id that was never given");
        return qlonglong(id);
    }
    QLocale locale() const override { return QLocale(QLocale::German, QLocale::Germany); }
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 5), QTime(10, 30)); }
    // Problems are only counted; the count is never checked.
    void problem(const QString&) override { ++m_problems; }

private:
    static const QStringList& names()
    {
        static const QStringList n = {QStringLiteral("I"), QStringLiteral("S"), QStringLiteral("F"),
                                      QStringLiteral("D"), QStringLiteral("N"), QStringLiteral("MIN"),
                                      QStringLiteral("BIG"), QStringLiteral("TEXTNUM")};
        return n;
    }
    int m_aggregates = 0;
    int m_problems = 0;
};

void checkSize(const QString& text)
{
    if (text.size() > 4 * kMaxTextLength)
        broken("a text grew past the cap");
}

} // namespace

void expression(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Row row;
    const NumberSeparators separators = NumberSeparators::of(row.locale());
    const TextTemplate memo = TextTemplate::compile(text, QStringLiteral("[,]"), &row);
    // Parts without a format kind get the plain display text; the others go through
    // applyDisplayFormat with the separators of the German locale.
    const QString shown = memo.evaluate(row, [&](int, const TextPart& part, const QVariant& v) {
        if (part.formatKind.isEmpty())
            return displayText(v, row.locale());
        return applyDisplayFormat(part.formatKind, part.formatStr, v, row.locale(), separators);
    });
    checkSize(shown);
    // The same input is compiled a second time as one expression; only a valid one is evaluated
    // and checked.
    const Expression e = Expression::compile(text, &row);
    if (e.isValid())
        checkSize(displayText(e.evaluate(row), row.locale()));
    // The result is dropped, so only the call itself is exercised.
    e.usesVariable(u"TotalPages#");
}

} // namespace tlp::fuzz
