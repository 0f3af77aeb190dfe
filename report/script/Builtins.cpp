/*
 * Tells which upper-case names are script built-ins and evaluates them on argument values that are
 * already computed. isBuiltin accepts the names only scripts have as well as every expression
 * function. assignedArgument and isSessionBuiltin let the interpreter pick out the calls it must
 * run itself. callBuiltin handles the plain functions and hands any other name to callFunction.
 * assignedResult only computes the new value of an Inc, Dec, Delete or Insert argument; the caller
 * writes it back.
 */
#include "report/script/Builtins.h"

#include "report/expr/Functions.h"
#include "report/expr/Values.h"
#include "report/script/ScriptValues.h"

#include <QCoreApplication>
#include <QSet>

namespace tlp::report::script {

namespace {

const QSet<QString>& scriptOnly()
{
    // Function-local static, so the set is built on the first call and shared after that.
    static const QSet<QString> names = {
        QStringLiteral("INC"),           QStringLiteral("DEC"),         QStringLiteral("DELETE"),
        QStringLiteral("INSERT"),        QStringLiteral("SHOWMESSAGE"), QStringLiteral("SET"),
        QStringLiteral("GET"),           QStringLiteral("MIN"),         QStringLiteral("MAX"),
        QStringLiteral("ODD"),           QStringLiteral("VARISNULL"),   QStringLiteral("SAMETEXT"),
        QStringLiteral("PRED"),          QStringLiteral("SUCC"),        QStringLiteral("ASSIGNED"),
        QStringLiteral("STRINGREPLACE"),
    };
    return names;
}

} // namespace

bool isBuiltin(const QString& u)
{
    // Expression functions count as built-ins too, so a script can call them directly.
    return scriptOnly().contains(u) || isKnownFunction(u);
}

int assignedArgument(const QString& u)
{
    // Inc, Dec and Delete change their first argument. Insert(Source, S, Index) changes S, the
    // second one.
    if (u == u"INC" || u == u"DEC" || u == u"DELETE")
        return 0;
    if (u == u"INSERT")
        return 1;
    return -1;
}

bool isSessionBuiltin(const QString& u)
{
    return assignedArgument(u) >= 0 || u == u"SET" || u == u"GET" || u == u"SHOWMESSAGE";
}

QVariant assignedResult(const QString& u, std::span<const QVariant> args, ExprEnv& env)
{
    // A missing argument reads as an invalid QVariant instead of indexing past the span.
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : QVariant(); };
    if (u == u"INC" || u == u"DEC") {
        // Inc(x) steps by 1 and Inc(x, 5) steps by 5; Dec uses the same step to subtract.
        const QVariant step = args.size() > 1 ? arg(1) : QVariant(qlonglong(1));
        return binaryOperation(u == u"INC" ? OpAdd : OpSub, arg(0), step, env);
    }
    if (u == u"DELETE") {
        // Delete(S, Index, Count), 1-based
        QString s = textOf(arg(0), env);
        const qlonglong from = arg(1).toLongLong();
        const qlonglong count = arg(2).toLongLong();
        // An index outside 1..length or a count of zero or less leaves the text as it is. The
        // count is clipped to what is left: Delete('abcdef', 2, 10) gives from 2 and count min(10,
        // 6-2+1) = 5, leaving 'a'.
        if (from >= 1 && from <= s.size() && count > 0)
            s.remove(from - 1, qMin<qlonglong>(count, s.size() - from + 1));
        return s;
    }
    // Insert(Source, S, Index)
    QString s = textOf(arg(1), env);
    // The index is clamped to 1..length+1. With S = 'abc', index 0 inserts at the front and index
    // 9 appends.
    const qlonglong at = qBound<qlonglong>(1, arg(2).toLongLong(), s.size() + 1);
    s.insert(at - 1, textOf(arg(0), env));
    return cappedText(s, env);
}

QVariant callBuiltin(const QString& u, std::span<const QVariant> args, ExprEnv& env)
{
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : QVariant(); };
    if (u == u"MIN" || u == u"MAX") {
        // With fewer than two arguments the first one is returned, or an invalid value when there
        // are none.
        if (args.size() < 2)
            return arg(0);
        const bool less = toBool(binaryOperation(OpLt, arg(0), arg(1), env));
        // MIN keeps arg0 when arg0 < arg1, and MAX keeps it when it is not. With equal values less
        // is false, so MIN returns arg1 and MAX returns arg0.
        return (u == u"MIN") == less ? arg(0) : arg(1);
    }
    if (u == u"ODD")
        return (arg(0).toLongLong() & 1) != 0;
    if (u == u"VARISNULL")
        return !arg(0).isValid() || arg(0).isNull();
    if (u == u"ASSIGNED")
        return arg(0).isValid() && !arg(0).isNull();
    if (u == u"SAMETEXT")
        return textOf(arg(0), env).compare(textOf(arg(1), env), Qt::CaseInsensitive) == 0;
    if (u == u"PRED" || u == u"SUCC")
        return binaryOperation(u == u"SUCC" ? OpAdd : OpSub, arg(0), qlonglong(1), env);
    // With fewer than four arguments the name goes on to callFunction below.
    if (u == u"STRINGREPLACE" && args.size() >= 4) {
        // StringReplace(S, Old, New, [rfReplaceAll, rfIgnoreCase])
        const qlonglong flags = flagsOf(arg(3));
        // Bit 1 of the flags replaces all matches and bit 2 ignores case. Flags 3 does both.
        return replaceText(textOf(arg(0), env), textOf(arg(1), env), textOf(arg(2), env),
                           (flags & 2) ? Qt::CaseInsensitive : Qt::CaseSensitive, (flags & 1) != 0, env);
    }
    return callFunction(u, args, env);
}

} // namespace tlp::report::script
