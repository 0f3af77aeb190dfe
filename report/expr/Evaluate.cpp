/*
 * Evaluates compiled expression trees recursively: evaluateNode dispatches on the node kind, and
 * operators go through binaryOperation to the comparison, logic or arithmetic helpers. Whole
 * numbers stay qlonglong until a result no longer fits, and then go on as double. Dates are
 * shifted by day counts. A division by zero, missing field or unknown variable is reported through
 * ExprEnv::problem and gives an empty QVariant, and evaluation carries on.
 */
#include "report/expr/Expression.h"

#include "report/expr/Functions.h"
#include "report/expr/Values.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>

namespace tlp::report {

namespace {

// -x, as floating point for the smallest whole number (its negation does not fit).
QVariant negated(qlonglong x)
{
    // The smallest qlonglong has no positive counterpart in 64 bits, so its negation is returned
    // as the double 9223372036854775808.
    if (x == std::numeric_limits<qlonglong>::min())
        return -double(x);
    return -x;
}

QVariant divisionByZero(ExprEnv& env)
{
    env.problem(QCoreApplication::translate("tlp::report::Expression", "Division durch 0"));
    return {};
}

// div and mod of whole numbers; the one quotient that does not fit (the
// smallest number div -1) goes on as floating point.
QVariant integerDivision(int op, qlonglong x, qlonglong y, ExprEnv& env)
{
    if (y == 0)
        return divisionByZero(env);
    // x mod -1 is always 0, and x div -1 is -x through negated(), which avoids whole-number
    // division of the smallest qlonglong by -1.
    if (y == -1)
        return op == OpMod ? QVariant(qlonglong(0)) : negated(x);
    // Both truncate toward zero: 7 div -2 gives -3, 7 mod -2 gives 1 and -7 mod 2 gives -1.
    return op == OpIntDiv ? x / y : x % y;
}

QVariant arithmetic(int op, const QVariant& a, const QVariant& b, ExprEnv& env)
{
    if (op == OpAdd && (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)) {
        // A string only adds as a number when both sides are numbers.
        if (!(isNumeric(a) && isNumeric(b)))
            return cappedText(textOf(a, env) + textOf(b, env), env);
    }
    // A date plus or minus a non-date number shifts it by that many days, fractions included: 1.5
    // becomes 129600000 ms, which is one day and 12 hours. A shift outside the qlonglong
    // millisecond range is reported.
    if ((op == OpAdd || op == OpSub) && isDate(a) && !isDate(b)) {
        const double d = toNumber(b);
        qlonglong ms = 0;
        if (!toInt64(std::round((op == OpAdd ? d : -d) * 86400000.0), &ms)) {
            env.problem(
                QCoreApplication::translate("tlp::report::Expression", "Datum außerhalb des Kalenders"));
            return {};
        }
        return toDateTime(a, env.locale()).addMSecs(ms);
    }
    if (op == OpSub && isDate(a) && isDate(b))
        return dateToNumber(a) - dateToNumber(b);
    // Empty values count as whole numbers here and read as 0, so empty + 5 gives the qlonglong 5.
    const bool ints = (isInteger(a) || a.isNull()) && (isInteger(b) || b.isNull());
    // '/' always takes the floating-point path, so 7 / 2 gives 3.5, while 7 div 2 gives 3.
    if (ints && op != OpDiv) {
        // Whole numbers stay whole; a result that does not fit goes on as
        // floating point below.
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        qlonglong r = 0;
        switch (op) {
        case OpAdd:
            if (!__builtin_add_overflow(x, y, &r))
                return r;
            // On overflow the break falls through to the double path below, so 9223372036854775807
            // + 1 comes out as about 9.22e18.
            break;
        case OpSub:
            if (!__builtin_sub_overflow(x, y, &r))
                return r;
            break;
        case OpMul:
            if (!__builtin_mul_overflow(x, y, &r))
                return r;
            break;
        case OpIntDiv:
        case OpMod: return integerDivision(op, x, y, env);
        default: break;
        }
    }
    const double x = toNumber(a), y = toNumber(b);
    switch (op) {
    case OpAdd: return x + y;
    case OpSub: return x - y;
    case OpMul: return x * y;
    case OpDiv:
        if (y == 0)
            return divisionByZero(env);
        return x / y;
    case OpIntDiv:
    // Floating-point operands of div and mod are truncated toward zero first, so 7.9 div 2.5
    // becomes 7 div 2 = 3. A value outside qlonglong is reported, naming the operand with the
    // larger magnitude.
    case OpMod: {
        qlonglong xi = 0, yi = 0;
        if (!toInt64(std::trunc(x), &xi) || !toInt64(std::trunc(y), &yi)) {
            env.problem(QCoreApplication::translate("tlp::report::Expression", "%1 ist für %2 zu groß")
                            .arg(displayText(std::fabs(x) > std::fabs(y) ? x : y, env.locale()),
                                 op == OpIntDiv ? QStringLiteral("div") : QStringLiteral("mod")));
            return {};
        }
        return integerDivision(op, xi, yi, env);
    }
    default: return {};
    }
}

int compareValues(const QVariant& a, const QVariant& b, ExprEnv& env)
{
    // An invalid value and a null value both count as empty, and two empty values are equal.
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull && bNull)
        return 0;
    // When either side is a date, the other side is converted through toDateTime with the
    // environment's locale, and both are compared as numbers.
    if (isDate(a) || isDate(b)) {
        const double x = isDate(a) ? dateToNumber(a) : dateToNumber(toDateTime(a, env.locale()));
        const double y = isDate(b) ? dateToNumber(b) : dateToNumber(toDateTime(b, env.locale()));
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Booleans join numeric comparison, and an empty side next to a number is compared through
    // toNumber as well.
    const bool aNum = isNumeric(a) || a.typeId() == QMetaType::Bool;
    const bool bNum = isNumeric(b) || b.typeId() == QMetaType::Bool;
    if ((aNum || aNull) && (bNum || bNull)) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // For a number against text, text that converts to a number compares numerically, so 10 > '9'.
    // Otherwise both sides fall back to text.
    if (aNum || bNum) {
        bool okA = true, okB = true;
        const double x = toNumber(a, &okA), y = toNumber(b, &okB);
        if (okA && okB)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Text compares case-sensitively by character code, so 'a' sorts after 'B'.
    return QString::compare(textOf(a, env), textOf(b, env), Qt::CaseSensitive) < 0
               ? -1
               : (textOf(a, env) == textOf(b, env) ? 0 : 1);
}

QVariant logic(int op, const QVariant& a, const QVariant& b)
{
    // Two non-Boolean whole numbers combine bitwise: 6 and 3 gives 2, 6 or 3 gives 7, and 6 xor 3
    // gives 5. Any other pair is converted to Booleans.
    if (isInteger(a) && isInteger(b) && a.typeId() != QMetaType::Bool && b.typeId() != QMetaType::Bool) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return op == OpAnd ? (x & y) : op == OpOr ? (x | y) : (x ^ y);
    }
    const bool x = toBool(a), y = toBool(b);
    return op == OpAnd ? (x && y) : op == OpOr ? (x || y) : (x != y);
}

} // namespace

QVariant unaryOperation(int op, const QVariant& v)
{
    if (op == OpNot) {
        // On a non-Boolean whole number, not is the bitwise complement: not 5 gives -6.
        if (isInteger(v) && v.typeId() != QMetaType::Bool)
            return ~v.toLongLong();
        return !toBool(v);
    }
    // Any op other than OpNot is treated as negation.
    if (isInteger(v))
        return negated(v.toLongLong());
    return -toNumber(v);
}

QVariant binaryOperation(int op, const QVariant& a, const QVariant& b, ExprEnv& env)
{
    switch (op) {
    case OpEq: return compareValues(a, b, env) == 0;
    case OpNe: return compareValues(a, b, env) != 0;
    case OpLt: return compareValues(a, b, env) < 0;
    case OpGt: return compareValues(a, b, env) > 0;
    case OpLe: return compareValues(a, b, env) <= 0;
    case OpGe: return compareValues(a, b, env) >= 0;
    case OpAnd:
    case OpOr:
    case OpXor: return logic(op, a, b);
    default: return arithmetic(op, a, b, env);
    }
}

QVariant evaluateNode(const ExprNode& n, ExprEnv& env)
{
    switch (n.kind) {
    case ExprNode::Literal:
        return n.value;
    case ExprNode::Field:
        return env.field(n.binding, n.index);
    // The field could not be bound when compiling, so each evaluation reports it and yields an
    // empty value.
    case ExprNode::MissingField:
        env.problem(
            QCoreApplication::translate("tlp::report::Expression", "Feld %1 gibt es nicht").arg(n.name));
        return {};
    case ExprNode::Variable: {
        bool found = false;
        QVariant v = env.variable(n.name, &found);
        // An unknown variable is reported, but whatever the environment returned is still passed
        // on.
        if (!found)
            env.problem(
                QCoreApplication::translate("tlp::report::Expression", "Variable \"%1\" ist unbekannt")
                    .arg(n.name));
        return v;
    }
    case ExprNode::Unary:
        return unaryOperation(n.op, evaluateNode(*n.args[0], env));
    case ExprNode::Binary: {
        const QVariant a = evaluateNode(*n.args[0], env);
        // The right side is skipped only when the left value is a real Boolean: false and X never
        // evaluates X. A whole-number left side evaluates both sides for the bitwise result.
        if (n.op == OpAnd && a.typeId() == QMetaType::Bool && !a.toBool())
            return false;
        if (n.op == OpOr && a.typeId() == QMetaType::Bool && a.toBool())
            return true;
        return binaryOperation(n.op, a, evaluateNode(*n.args[1], env), env);
    }
    case ExprNode::Call:
        return callFunction(n, env);
    case ExprNode::Aggregate:
        // A negative id means the resolver supplied no aggregate for this place; it is reported by
        // name.
        if (n.aggregateId < 0) {
            env.problem(QCoreApplication::translate("tlp::report::Expression", "%1 ist hier nicht verfügbar")
                            .arg(n.name));
            return {};
        }
        return env.aggregate(n.aggregateId);
    }
    return {};
}

} // namespace tlp::report
