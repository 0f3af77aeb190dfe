#pragma once
// Expressions as templates write them inside "[...]", in Expression,
// Condition, Filter and Highlight attributes and in variable values:
// fields <DS."Field"> or DS."Field", variables <Name> or Name, system
// variables (Page#, TotalPages#, Line#, Date, Time), numbers, 'strings'
// with doubled quotes, + - * / div mod, comparisons, and/or/not, and the
// common functions (IIF, Copy, Trim, FormatFloat, SUM, COUNT, ...).
// An expression is compiled once per template object and then evaluated
// for each row.

#include "report/expr/Values.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <memory>
#include <span>
#include <vector>

namespace tlp::report {

struct ExprNode;

// Operators of Unary and Binary nodes.
enum ExprOp {
    OpNone,
    OpAdd,
    OpSub,
    OpMul,
    OpDiv,
    OpIntDiv,
    OpMod,
    OpEq,
    OpNe,
    OpLt,
    OpGt,
    OpLe,
    OpGe,
    OpAnd,
    OpOr,
    OpXor,
    OpNot,
    OpNeg
};

// Binds names while compiling.
class ExprResolver
{
public:
    virtual ~ExprResolver() = default;
    // A field of a data set; false when the data set or field is not offered.
    virtual bool bindField(const QString& dataSet, const QString& field, int* binding, int* index) = 0;
    // An aggregate (SUM, COUNT, ...) over a band (empty: the band where it
    // is shown decides); returns its id. The argument (null for COUNT) is
    // evaluated for each row of that band; the resolver may keep it.
    virtual int addAggregate(const QString& function, const QString& band,
                             std::shared_ptr<const ExprNode> argument) = 0;
    // A function the template's script defines; -1 when there is none. Such
    // a function comes before the built-in one of the same name.
    virtual int bindFunction(const QString& name) { return -1; }
};

// Supplies values while evaluating.
class ExprEnv
{
public:
    virtual ~ExprEnv() = default;
    virtual QVariant field(int binding, int index) = 0;
    // System variables, template variables and the host's values.
    virtual QVariant variable(const QString& name, bool* found) = 0;
    virtual QVariant aggregate(int id) = 0;
    virtual QLocale locale() const = 0;
    virtual QDateTime now() const = 0;
    // Something could not be evaluated (missing field, unknown variable).
    virtual void problem(const QString& message) = 0;
    // The template object being evaluated, for notes; empty when none.
    virtual QString objectName() const { return {}; }
    // Calls a function bound by ExprResolver::bindFunction.
    virtual QVariant callUserFunction(int id, std::span<const QVariant> args) { return {}; }
};

struct ExprNode
{
    enum Kind { Literal, Field, MissingField, Variable, Unary, Binary, Call, Aggregate };
    Kind kind = Literal;
    QVariant value;      // Literal
    QString name;        // Variable, Call, Aggregate (function); MissingField (shown name)
    QString band;        // Aggregate: the band it runs over
    int op = 0;          // Unary/Binary operator
    int binding = -1;    // Field
    int index = -1;      // Field
    int aggregateId = -1;
    int function = -1;   // Call: a function of the template's script (ExprResolver::bindFunction)
    std::shared_ptr<const ExprNode> aggregateArg;  // Aggregate: its argument (none for COUNT)
    int depth = 1;       // of the tree below and including this node
    std::vector<std::unique_ptr<ExprNode>> args;
};

class Expression
{
public:
    Expression() = default;
    // Compiles text; on a syntax error isValid() is false and error() says why.
    static Expression compile(const QString& text, ExprResolver* resolver);

    bool isValid() const { return m_root != nullptr; }
    bool isEmpty() const { return m_source.trimmed().isEmpty(); }
    QString error() const { return m_error; }
    QString source() const { return m_source; }
    // Uses system variables such as TotalPages# (second pass needed).
    bool usesVariable(QStringView name) const;

    QVariant evaluate(ExprEnv& env) const;

    Expression(Expression&&) = default;
    Expression& operator=(Expression&&) = default;

private:
    std::unique_ptr<ExprNode> m_root;
    QString m_source;
    QString m_error;
};

QVariant evaluateNode(const ExprNode& node, ExprEnv& env);
// The operators of Binary and Unary nodes on values (OpAdd ... OpNeg).
QVariant binaryOperation(int op, const QVariant& a, const QVariant& b, ExprEnv& env);
QVariant unaryOperation(int op, const QVariant& v);

} // namespace tlp::report
