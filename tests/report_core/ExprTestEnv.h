/*
 * Test double that serves both as the resolver Expression::compile and TextTemplate::compile
 * consult while parsing and as the environment their evaluate calls read. Parsing binds field
 * references to the one row of ds and records aggregate names. Evaluation reads that row, answers
 * a few fixed variables and returns 42 for every aggregate. Locale and clock are fixed, and
 * reported problems collect in problems.
 */
#pragma once
// A tiny environment for expression tests: one data set "Artikel" with one
// row, a few variables, and a record of problems and aggregates.
#include "report/data/TableDataSet.h"
#include "report/expr/Expression.h"
#include "report/expr/Formats.h"
#include "report/expr/TextTemplate.h"

#include <gtest/gtest.h>

namespace tlp::report::testing {

// Binds one data set, answers a few variables, records problems.
class TestEnv : public ExprResolver, public ExprEnv
{
public:
    // The single row mixes quoted text, a decimal, an integer, a date and a null.
    TableDataSet ds{QStringLiteral("Artikel"),
                    {QStringLiteral("Name"), QStringLiteral("Preis"), QStringLiteral("Menge"),
                     QStringLiteral("Datum"), QStringLiteral("Leer")},
                    {{QStringLiteral("Schraube \"M4\""), 1234.5, 3, QDate(2024, 3, 7), QVariant()}}};
    QStringList problems;
    QStringList aggregates;  // registered by the parser
    QString object;          // the object being evaluated, for notes

    // Accepts only ds's name, ignoring case, and an existing field; index is the column that
    // field() later reads.
    bool bindField(const QString& dataSet, const QString& field, int* binding, int* index) override
    {
        if (dataSet.compare(ds.userName(), Qt::CaseInsensitive) != 0 || ds.fieldIndex(field) < 0)
            return false;
        *binding = 0;
        *index = ds.fieldIndex(field);
        return true;
    }
    int addAggregate(const QString& function, const QString&, std::shared_ptr<const ExprNode>) override
    {
        aggregates << function;
        return 0;
    }
    QVariant field(int, int index) override { return ds.valueAt(index); }
    // found is cleared only when no name matches, so an unknown name can be told from an empty
    // value.
    QVariant variable(const QString& name, bool* found) override
    {
        *found = true;
        if (name.compare(u"Page#", Qt::CaseInsensitive) == 0)
            return 2;
        if (name == u"AnzahlKisten")
            return 5;
        if (name == u"Date")
            return now().date();
        if (name == u"Time")
            return now().time();
        *found = false;
        return {};
    }
    QVariant aggregate(int) override { return 42; }
    QLocale locale() const override { return QLocale(QLocale::German, QLocale::Germany); }
    QDateTime now() const override { return QDateTime(QDate(2024, 12, 24), QTime(14, 5, 9)); }
    void problem(const QString& m) override { problems << m; }
    QString objectName() const override { return object; }

    // Fails the calling test on a compile error, quoting the text.
    QString eval(const QString& text)
    {
        const Expression e = Expression::compile(text, this);
        EXPECT_TRUE(e.isValid()) << text.toStdString() << ": " << e.error().toStdString();
        return displayText(e.evaluate(*this), locale());
    }
    // Each bracketed part uses its inline format if it names a kind, and plain display text
    // otherwise.
    QString memo(const QString& text)
    {
        const TextTemplate t = TextTemplate::compile(text, QStringLiteral("[,]"), this);
        return t.evaluate(*this, [&](int, const TextPart& p, const QVariant& v) {
            return p.formatKind.isEmpty() ? displayText(v, locale())
                                          : applyDisplayFormat(p.formatKind, p.formatStr, v, locale(),
                                                               NumberSeparators::of(locale()));
        });
    }
};


} // namespace tlp::report::testing
