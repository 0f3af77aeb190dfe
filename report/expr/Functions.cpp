/*
 * Implements the built-in functions of expressions. The parser calls isKnownFunction to reject
 * unknown call names. The node-based callFunction evaluates the arguments in order, except for
 * IIF, which evaluates only the branch it takes. It then hands the values either to a user
 * function bound by index or, by upper-case name, to the value-based callFunction. That overload
 * checks argument counts through need and reports bad input through env.problem, returning an
 * empty QVariant in that case. It sends formatting to the Formats.h functions, whose cap flag
 * turns into a limit note. replaceText backs STRINGREPLACE and stops growing text at
 * kMaxTextLength.
 */
#include "report/expr/Functions.h"

#include "report/expr/Formats.h"
#include "report/expr/Limits.h"
#include "report/expr/Values.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QVarLengthArray>

namespace tlp::report {

// The parser passes names already upper-cased, so this is a case-sensitive match against the
// upper-case list. A name missing here is rejected at parse time unless the resolver binds it as a
// user function.
bool isKnownFunction(const QString& u)
{
    // Built once on first use. Every name here also needs a branch in the value-based
    // callFunction, otherwise it parses but reaches the unknown-function report when evaluated.
    static const QStringList names = {
        QStringLiteral("IIF"),        QStringLiteral("COPY"),        QStringLiteral("TRIM"),
        QStringLiteral("LENGTH"),     QStringLiteral("UPPERCASE"),   QStringLiteral("LOWERCASE"),
        QStringLiteral("INTTOSTR"),   QStringLiteral("FLOATTOSTR"),  QStringLiteral("FORMATFLOAT"),
        QStringLiteral("FORMATDATETIME"), QStringLiteral("DATETOSTR"), QStringLiteral("TIMETOSTR"),
        QStringLiteral("DATETIMETOSTR"), QStringLiteral("ROUND"),     QStringLiteral("TRUNC"),
        QStringLiteral("ABS"),        QStringLiteral("POS"),         QStringLiteral("STRTOINT"),
        QStringLiteral("STRTOFLOAT"), QStringLiteral("STRTODATE"),   QStringLiteral("DATE"),
        QStringLiteral("TIME"),       QStringLiteral("NOW"),         QStringLiteral("TRIMLEFT"),
        QStringLiteral("TRIMRIGHT"),  QStringLiteral("VARTOSTR"),    QStringLiteral("FRAC"),
        QStringLiteral("INT"),        QStringLiteral("FORMAT"),      QStringLiteral("STRINGREPLACE"),
        QStringLiteral("DAYOF"),      QStringLiteral("MONTHOF"),     QStringLiteral("YEAROF"),
        QStringLiteral("FORMATMASKTEXT"), QStringLiteral("NAMECASE"), QStringLiteral("CHR"),
        QStringLiteral("ORD"),        QStringLiteral("ENCODEDATE"),  QStringLiteral("DAYSINMONTH"),
        QStringLiteral("ANSIUPPERCASE"), QStringLiteral("ANSILOWERCASE"), QStringLiteral("QUOTEDSTR"),
        QStringLiteral("SQRT"),       QStringLiteral("STRTOINTDEF"), QStringLiteral("CURRTOSTR"),
        QStringLiteral("DAYOFWEEK"),
    };
    return names.contains(u);
}

QString replaceText(const QString& s, const QString& from, const QString& to, Qt::CaseSensitivity cs, bool all,
                    ExprEnv& env)
{
    // An empty pattern would match at every position without advancing, so the text comes back
    // unchanged.
    if (from.isEmpty())
        return s;
    QString out;
    qsizetype p = 0;
    bool replaced = false;
    while (true) {
        // With all false, hit is forced to -1 after the first replacement, so the rest of s is
        // copied as it is.
        const qsizetype hit = all || !replaced ? s.indexOf(from, p, cs) : -1;
        const qsizetype end = hit < 0 ? s.size() : hit;
        // Copies the unmatched stretch from the end of the previous match up to this hit, or to
        // the end of s.
        out += QStringView(s).mid(p, end - p);
        if (hit >= 0) {
            out += to;
            replaced = true;
        }
        // Checked after every copied piece, so a short s with a long 'to' stops as soon as out
        // passes kMaxTextLength. Example: s "aaaa", from "a", to 50000 characters: out is 100000
        // after the second hit and 150000 after the third, which is then cut.
        if (out.size() > kMaxTextLength)
            return cappedText(out, env);
        if (hit < 0)
            return out;
        // Searching resumes after the match, so inserted text is never searched again. Replacing
        // "aa" by "a" in "aaaa" gives "aa", not "a".
        p = hit + from.size();
    }
}

// The IIF shortcut applies only when no user function is bound to the node. With fewer than three
// arguments it falls through to the normal path, whose IIF branch then reports the count.
QVariant callFunction(const ExprNode& n, ExprEnv& env)
{
    // IIF evaluates only the branch it takes.
    if (n.function < 0 && n.name == u"IIF" && n.args.size() >= 3)
        return evaluateNode(*n.args[toBool(evaluateNode(*n.args[0], env)) ? 1 : 2], env);
    // Up to four argument values stay inline without a heap allocation. The span below views this
    // buffer, which lives until both calls return.
    QVarLengthArray<QVariant, 4> values;
    for (const auto& a : n.args)
        values.append(evaluateNode(*a, env));
    const std::span<const QVariant> args(values.data(), size_t(values.size()));
    // A non-negative index means the resolver bound a user function at parse time; it is used even
    // when a built-in has the same name.
    if (n.function >= 0)
        return env.callUserFunction(n.function, args);
    return callFunction(n.name, args, env);
}

// Dispatches on the exact upper-case name through a chain of comparisons. Missing arguments read
// as an invalid QVariant through arg, so only branches that call need reject a short argument
// list.
QVariant callFunction(const QString& f, std::span<const QVariant> args, ExprEnv& env)
{
    const auto argc = args.size();
    auto arg = [&](size_t i) { return i < argc ? args[i] : QVariant(); };
    // Reports the required count as the plural %n and the function name as %1; the caller then
    // returns an empty value.
    auto need = [&](size_t count) {
        if (argc < count) {
            env.problem(QCoreApplication::translate("tlp::report::Expression", "%1 braucht %n Argumente",
                                                    nullptr, int(count))
                            .arg(f));
            return false;
        }
        return true;
    };
    const QLocale locale = env.locale();
    if (f == u"IIF") {
        if (!need(3))
            return {};
        return toBool(arg(0)) ? arg(1) : arg(2);
    }
    if (f == u"COPY") {
        if (!need(2))
            return {};
        const QString s = textOf(arg(0), env);
        // Pascal-style 1-based start; values below 1 are raised to 1. Example: COPY('Report', 0,
        // 3) starts at 1 and gives 'Rep'. Without a count the rest of the text is taken.
        const qlonglong from = qMax<qlonglong>(1, arg(1).toLongLong());
        const qlonglong count = argc > 2 ? arg(2).toLongLong() : s.size();
        // A start past the end or a count of zero or less yields an empty string.
        if (count <= 0 || from > s.size())
            return QString();
        return s.mid(from - 1, count);
    }
    if (f == u"TRIM")
        return textOf(arg(0), env).trimmed();
    // QString::trimmed strips both ends, so the one-sided variants scan with QChar::isSpace
    // themselves.
    if (f == u"TRIMLEFT") {
        QString s = textOf(arg(0), env);
        qsizetype i = 0;
        while (i < s.size() && s[i].isSpace())
            ++i;
        return s.mid(i);
    }
    if (f == u"TRIMRIGHT") {
        QString s = textOf(arg(0), env);
        qsizetype i = s.size();
        while (i > 0 && s[i - 1].isSpace())
            --i;
        return s.left(i);
    }
    if (f == u"LENGTH")
        return qlonglong(textOf(arg(0), env).size());
    if (f == u"UPPERCASE" || f == u"ANSIUPPERCASE")
        return textOf(arg(0), env).toUpper();
    if (f == u"LOWERCASE" || f == u"ANSILOWERCASE")
        return textOf(arg(0), env).toLower();
    if (f == u"QUOTEDSTR")
        return cappedText(u'\'' + textOf(arg(0), env).replace(u'\'', QStringLiteral("''")) + u'\'', env);
    if (f == u"NAMECASE") {
        // Lower-cases everything, then upper-cases the first character and each one after a
        // non-letter: 'ANNA-MARIA o' becomes 'Anna-Maria O'.
        QString s = textOf(arg(0), env).toLower();
        for (qsizetype i = 0; i < s.size(); ++i)
            if (i == 0 || !s[i - 1].isLetter())
                s[i] = s[i].toUpper();
        return s;
    }
    if (f == u"INTTOSTR") {
        // Rounds half away from zero with std::round, unlike ROUND without digits. When toInt64
        // does not succeed, the double is printed without decimals instead.
        const double d = std::round(toNumber(arg(0)));
        qlonglong i = 0;
        return toInt64(d, &i) ? QString::number(i) : QString::number(d, 'f', 0);
    }
    if (f == u"FLOATTOSTR" || f == u"VARTOSTR" || f == u"CURRTOSTR")
        return f == u"VARTOSTR" ? textOf(arg(0), env) : formatGeneral(toNumber(arg(0)), locale);
    if (f == u"FORMATFLOAT") {
        if (!need(2))
            return {};
        bool capped = false;
        const QString s = formatFloatMask(textOf(arg(0), env), toNumber(arg(1)), locale, nullptr, &capped);
        // The formatted text is returned even when capped; the cap only adds a limit note naming
        // kMaxFormatWidth.
        if (capped)
            limitNote(env, QCoreApplication::translate("tlp::report::Expression",
                                                       "Stellenzahl in FORMATFLOAT auf %1 begrenzt")
                               .arg(kMaxFormatWidth));
        return s;
    }
    if (f == u"FORMAT") {
        if (!need(2))
            return {};
        bool capped = false;
        // Same cap handling as FORMATFLOAT, but the argument goes to formatDelphi as the raw
        // QVariant rather than through toNumber.
        const QString s = formatDelphi(textOf(arg(0), env), arg(1), locale, nullptr, &capped);
        if (capped)
            limitNote(env, QCoreApplication::translate("tlp::report::Expression",
                                                       "Breite oder Genauigkeit in FORMAT auf %1 begrenzt")
                               .arg(kMaxFormatWidth));
        return s;
    }
    if (f == u"FORMATDATETIME") {
        if (!need(2))
            return {};
        return formatDateTimeMask(textOf(arg(0), env), toDateTime(arg(1), locale), locale);
    }
    // DATETOSTR, TIMETOSTR and DATETIMETOSTR are fixed masks passed to formatDateTimeMask after
    // converting the argument with toDateTime.
    if (f == u"DATETOSTR")
        return formatDateTimeMask(QStringLiteral("ddddd"), toDateTime(arg(0), locale), locale);
    if (f == u"TIMETOSTR")
        return formatDateTimeMask(QStringLiteral("hh:nn:ss"), toDateTime(arg(0), locale), locale);
    if (f == u"DATETIMETOSTR")
        return formatDateTimeMask(QStringLiteral("ddddd hh:nn:ss"), toDateTime(arg(0), locale), locale);
    if (f == u"ROUND") {
        const double d = toNumber(arg(0));
        if (argc > 1) {
            // With a digit count, the value is scaled by 10 to that power and rounded half away
            // from zero, and the result stays a double. ROUND(2.5, 0) gives 3.0, while ROUND(2.5)
            // gives 2.
            const double p = std::pow(10.0, double(arg(1).toLongLong()));
            return std::round(d * p) / p;
        }
        // Banker's rounding as Pascal's Round does; beyond whole numbers the
        // value stays floating point.
        const double r = std::nearbyint(d);
        qlonglong i = 0;
        // ROUND(2.5) gives 2 and ROUND(3.5) gives 4, both as integers. A result too large for
        // qlonglong stays a double.
        return toInt64(r, &i) ? QVariant(i) : QVariant(r);
    }
    if (f == u"TRUNC" || f == u"INT") {
        const double t = std::trunc(toNumber(arg(0)));
        qlonglong i = 0;
        // TRUNC returns an integer when toInt64 succeeds; INT always returns the truncated double.
        // TRUNC(-2.7) is -2 and INT(-2.7) is -2.0.
        return f == u"TRUNC" && toInt64(t, &i) ? QVariant(i) : QVariant(t);
    }
    if (f == u"FRAC") {
        const double d = toNumber(arg(0));
        // The sign of the input is kept: FRAC(-2.75) is -0.75.
        return d - std::trunc(d);
    }
    if (f == u"ABS") {
        const QVariant v = arg(0);
        // The smallest qlonglong has no positive counterpart, so it takes the floating-point path
        // instead.
        if (isInteger(v) && v.toLongLong() != std::numeric_limits<qlonglong>::min())
            return qAbs(v.toLongLong());
        return std::fabs(toNumber(v));
    }
    if (f == u"POS") {
        if (!need(2))
            return {};
        // The argument order is (needle, haystack). indexOf's -1 for no match becomes 0, and a
        // match at the first character becomes 1.
        return qlonglong(textOf(arg(1), env).indexOf(textOf(arg(0), env)) + 1);
    }
    if (f == u"STRTOINT") {
        bool ok = false;
        // On failure the problem is reported, but evaluation continues with the 0 that toLongLong
        // returns.
        const qlonglong v = textOf(arg(0), env).trimmed().toLongLong(&ok);
        if (!ok)
            env.problem(QCoreApplication::translate("tlp::report::Expression", "\"%1\" ist keine ganze Zahl")
                            .arg(textOf(arg(0), env)));
        return v;
    }
    if (f == u"STRTOINTDEF") {
        bool ok = false;
        const qlonglong v = textOf(arg(0), env).trimmed().toLongLong(&ok);
        // No problem is reported here. Text that is not an integer yields the second argument as
        // an integer, or 0 when that argument is missing.
        return ok ? QVariant(v) : QVariant(arg(1).toLongLong());
    }
    if (f == u"STRTOFLOAT") {
        bool ok = false;
        const double v = toNumber(textOf(arg(0), env), &ok);
        if (!ok)
            env.problem(QCoreApplication::translate("tlp::report::Expression", "\"%1\" ist keine Zahl")
                            .arg(textOf(arg(0), env)));
        return v;
    }
    if (f == u"STRTODATE")
        return toDateTime(arg(0), locale);
    if (f == u"CHR")
        return QString(QChar(char16_t(arg(0).toLongLong())));
    if (f == u"ORD") {
        const QVariant v = arg(0);
        // Booleans give 0 or 1 and numbers their integer value. Text gives the code unit of its
        // first character, or 0 when the text is empty.
        if (v.typeId() == QMetaType::Bool)
            return qlonglong(v.toBool());
        if (isNumeric(v))
            return v.toLongLong();
        const QString s = textOf(v, env);
        return qlonglong(s.isEmpty() ? 0 : s[0].unicode());
    }
    if (f == u"SQRT") {
        const double d = toNumber(arg(0));
        // A negative input is reported as not a number and yields an empty value, not NaN.
        if (d < 0) {
            env.problem(QCoreApplication::translate("tlp::report::Expression", "\"%1\" ist keine Zahl")
                            .arg(displayText(d, locale)));
            return {};
        }
        return std::sqrt(d);
    }
    if (f == u"ENCODEDATE") {
        if (!need(3))
            return {};
        // The arguments are clamped before the int conversion so huge values cannot overflow. The
        // bounds still lie outside the calendar (month 0 or 13, day 0 or 32), so out-of-range
        // input becomes an invalid QDate and is reported.
        const QDate d(int(qBound(qlonglong(-9999), arg(0).toLongLong(), qlonglong(9999))),
                      int(qBound(qlonglong(0), arg(1).toLongLong(), qlonglong(13))),
                      int(qBound(qlonglong(0), arg(2).toLongLong(), qlonglong(32))));
        if (!d.isValid()) {
            env.problem(QCoreApplication::translate("tlp::report::Expression", "Datum außerhalb des Kalenders"));
            return {};
        }
        return d;
    }
    if (f == u"DAYSINMONTH") {
        if (!need(2))
            return {};
        const QDate d(int(qBound(qlonglong(-9999), arg(0).toLongLong(), qlonglong(9999))),
                      int(qBound(qlonglong(0), arg(1).toLongLong(), qlonglong(13))), 1);
        // Day 1 is valid in every real month, so only the year and month decide. Year 0 or a month
        // outside 1 to 12 gives 0, with no problem reported.
        return qlonglong(d.isValid() ? d.daysInMonth() : 0);
    }
    if (f == u"DAYOFWEEK")  // Sunday 1 ... Saturday 7
        return qlonglong(toDateTime(arg(0), locale).date().dayOfWeek() % 7 + 1);
    if (f == u"STRINGREPLACE") {
        if (!need(3))
            return {};
        // Case-sensitive, and every occurrence is replaced.
        return replaceText(textOf(arg(0), env), textOf(arg(1), env), textOf(arg(2), env), Qt::CaseSensitive, true,
                           env);
    }
    if (f == u"DAYOF")
        return qlonglong(toDateTime(arg(0), locale).date().day());
    if (f == u"MONTHOF")
        return qlonglong(toDateTime(arg(0), locale).date().month());
    if (f == u"YEAROF")
        return qlonglong(toDateTime(arg(0), locale).date().year());
    if (f == u"FORMATMASKTEXT") {
        if (!need(2))
            return {};
        return formatMaskText(textOf(arg(0), env), textOf(arg(1), env));
    }
    // DATE, TIME and NOW all read the current moment from env.now().
    if (f == u"DATE")
        return env.now().date();
    if (f == u"TIME")
        return env.now().time();
    if (f == u"NOW")
        return env.now();
    // Reached for any name without a branch above: reports it and yields an empty value.
    env.problem(QCoreApplication::translate("tlp::report::Expression", "unbekannte Funktion %1").arg(f));
    return {};
}

} // namespace tlp::report
