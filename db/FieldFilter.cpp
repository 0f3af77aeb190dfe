/*
 * Turns what a user typed in a grid's search for one field into a SQL WHERE fragment shaped by the
 * field's type and by CurrentDatabaseType. The text first becomes an upper-cased LIKE pattern;
 * dates are parsed and made into date literals, integer and float fields accept a trailing + or -
 * as a range, strings and memos get a prefix LIKE, and other types a comparison. Every result
 * starts with the given keyword, and a pattern of only '%' also lets NULL values through.
 */
#include "db/DatabaseState.h"
#include "db/SqlLiterals.h"
#include "db/SqlText.h"

#include <QRegularExpression>

namespace tlp {

namespace {

// Integer classes that take a range marker and a LIKE search on the servers.
bool isMarkerInteger(FieldType t)
{
    return t == FieldType::ftSmallint || t == FieldType::ftInteger || t == FieldType::ftLargeint;
}

bool isFloatLike(FieldType t)
{
    return t == FieldType::ftFloat || t == FieldType::ftCurrency || t == FieldType::ftBCD;
}

// A date as users type it: the short date format, day.month.year with one
// or two digit parts, or day.month of this year.
QDate parseUserDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDate d = QDate::fromString(t, ShortDateFormat());
    if (d.isValid())
        return d;
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})[./-](\\d{1,2})(?:[./-](\\d{2}|\\d{4})?)?$"));
    const auto m = dmy.match(t);
    if (!m.hasMatch())
        return {};
    int year = QDate::currentDate().year();
    if (m.capturedLength(3) == 4) {
        year = m.captured(3).toInt();
    } else if (m.capturedLength(3) == 2) {
        const int yy = m.captured(3).toInt();
        year = yy < 50 ? 2000 + yy : 1900 + yy;
    }
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

// Closes the quoted pattern, adding '%' unless it already ends in one, so every LIKE here is a
// prefix search: AB gives 'AB%'.
QString likeTail(const QString& p)
{
    return p.endsWith(QLatin1Char('%')) ? QStringLiteral("'") : QStringLiteral("%'");
}

} // namespace

QString BuildFieldFilter(const FieldDef& field, const QString& searchText, const QString& keyword, bool underscore,
                         const QString& alias)
{
    const FieldType type = field.DataType;
    const TDatabaseType db = CurrentDatabaseType;

    // 1. The pattern.
    QString p = searchText;
    // '*', '?' and blanks all become '%', and single quotes and NUL characters are removed so the
    // pattern can sit between single quotes; it is upper-cased to match UPPER() comparisons.
    p = SqlUpper(p.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('%')));
    p.replace(QLatin1Char(' '), QLatin1Char('%'));
    p.remove(QLatin1Char('\''));
    p.remove(QChar(0));

    // 2. A search for nothing.
    if (searchText == QLatin1String("##LEERSTRING##"))
        return keyword + QStringLiteral("(0 = 1)");

    // 3. Column names.
    QString c = field.FieldName;
    // A name whose second character is '_' is written with '.' there, so A_NAME becomes A.NAME.
    if (underscore && c.size() > 1 && c[1] == QLatin1Char('_'))
        c[1] = QLatin1Char('.');
    const QString r = alias + c;
    // r keeps the name's case for LIKE and range tests; u is upper-cased for the IS NULL and
    // comparison tests.
    const QString u = alias + SqlUpper(c);

    // 4. Dates search from the given day on.
    if (isDateTimeType(type)) {
        // Any '%' is dropped unless the whole pattern is "%"; empty or unparsable text becomes
        // "%", which on Oracle is then replaced by the first day of 1900 so a literal can still be
        // made.
        if (p.size() > 1)
            p.remove(QLatin1Char('%'));
        if (!p.contains(QLatin1Char('%'))) {
            QDate d = parseUserDate(p);
            if (d.isValid()) {
                // Years before 1900 are raised to 1900 with the same month and the day clamped:
                // 29.2.1896 becomes 28.2.1900.
                if (d.year() < 1900)
                    d = QDate(1900, d.month(), qMin(d.day(), QDate(1900, d.month(), 1).daysInMonth()));
                p = d.toString(ShortDateFormat());
            } else {
                p = QStringLiteral("%");
            }
        }
        if ((p.isEmpty() || p == QLatin1String("%")) && db == TDatabaseType::dbtOracle)
            p = QStringLiteral("01.01.1900");
        p = DateTextToSqlLiteral(p);
    }

    // 5. Numbers must be numbers; "+" and "-" mark a range.
    if (isFloatLike(type) && p.isEmpty())
        p = QStringLiteral("0");
    QString op;
    // A trailing '+' means this value or more, '-' this value or less, and a bare sign compares
    // with 0. What is left must parse as an integer, or for float and BCD as a number in the SQL
    // text locale, or the filter matches nothing; currency takes no range marker.
    if (!p.contains(QLatin1Char('%'))) {
        const bool integer = isMarkerInteger(type);
        const bool floating = type == FieldType::ftFloat || type == FieldType::ftBCD;
        if (integer || floating) {
            if (p.endsWith(QLatin1Char('+'))) {
                p.chop(1);
                op = QStringLiteral(" >= ");
            } else if (p.endsWith(QLatin1Char('-'))) {
                p.chop(1);
                op = QStringLiteral(" <= ");
            }
            if (!op.isEmpty() && p.isEmpty())
                p = QStringLiteral("0");
            bool ok = false;
            if (integer)
                p.toLongLong(&ok);
            else
                SqlTextLocale().toDouble(p, &ok);
            if (!ok)
                return keyword + QStringLiteral(" 1=0 ");
        }
    }

    // 6.
    QString result = keyword + QLatin1Char(' ');
    // Every known type but Interbase and none counts here; for those two, numbers skip the range
    // and LIKE forms and fall through to the comparison.
    const bool server = db == TDatabaseType::dbtMSSQL || db == TDatabaseType::dbtMySQL ||
                        db == TDatabaseType::dbtOracle || db == TDatabaseType::dbtSQLite;
    const bool all = p == QLatin1String("%");

    // 7. Numbers on the servers: a range or a prefix.
    if (server && (isMarkerInteger(type) || type == FieldType::ftFloat || type == FieldType::ftBCD)) {
        // With a range marker the number is compared directly with >= or <=; without one it is
        // matched as text by prefix, so 12 finds 12, 120 and 1234.
        if (!op.isEmpty()) {
            const QString number = isMarkerInteger(type) ? NumberTextToSql(p, false) : FloatTextToSql(p, false);
            return result + QLatin1Char(' ') + r + op + number;
        }
        result += (all ? QStringLiteral("(") : QStringLiteral(" ")) + r + QStringLiteral(" LIKE '") + p + likeTail(p);
        if (all)
            result += QStringLiteral(" OR (") + u + QStringLiteral(" IS NULL))");
        return result;
    }

    // 8. Strings: prefix without regard to case.
    if (type == FieldType::ftString) {
        // Only strings wrap the column in UPPER(), matching the upper-cased pattern whatever the
        // stored case; memos compare the column as it is.
        result += (all ? QStringLiteral("(UPPER(") : QStringLiteral(" UPPER(")) + r + QStringLiteral(") LIKE '") + p +
                  likeTail(p);
        if (all)
            result += QStringLiteral(" OR (") + u + QStringLiteral(" IS NULL))");
        return result;
    }

    // 9. Memos.
    if (type == FieldType::ftMemo) {
        result += (all ? QStringLiteral("(") : QStringLiteral(" ")) + r + QStringLiteral(" LIKE '") + p + likeTail(p);
        if (all)
            result += QStringLiteral(" OR (") + u + QStringLiteral(" IS NULL))");
        return result;
    }

    // 10. Everything else: a comparison.
    if (!isDateTimeType(type))
        p.replace(QLatin1Char(','), QLatin1Char('.'));
    if (isIntegerType(type) || type == FieldType::ftBoolean) {
        static const QRegularExpression notDigit(QStringLiteral("[^0-9%]"));
        p.remove(notDigit);
    } else if (isFloatLike(type) || type == FieldType::ftUnknown) {
        // Only a plain number may reach the statement.
        static const QRegularExpression notNumber(QStringLiteral("[^0-9.%-]"));
        p.remove(notNumber);
        static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)?$"));
        if (!number.match(QString(p).remove(QLatin1Char('%'))).hasMatch() ||
            QString(p).remove(QLatin1Char('%')) == QLatin1String("-"))
            p = QStringLiteral("0");
    }
    // A '%' turns the test into "from this value on"; without one, floats and dates still use >=
    // and the rest =. A value of 0 also admits NULL: an empty boolean search gives (u=0 OR u IS
    // NULL).
    if (p.contains(QLatin1Char('%'))) {
        p.remove(QLatin1Char('%'));
        if (p.isEmpty())
            p = QStringLiteral("0");
        result += QLatin1Char('(') + u + QStringLiteral(">=") + p;
    } else {
        if (p.isEmpty())
            p = QStringLiteral("0");
        const bool from = isFloatLike(type) || isDateTimeType(type);
        result += QLatin1Char('(') + u + (from ? QStringLiteral(">=") : QStringLiteral("=")) + p;
    }
    if (p == QLatin1String("0"))
        result += QStringLiteral(" OR ") + u + QStringLiteral(" IS NULL)");
    else
        result += QLatin1Char(')');
    return result;
}

} // namespace tlp
