/*
 * Turns user texts, number texts and dates into SQL literals whose form depends on
 * CurrentDatabaseType. Texts are trimmed, optionally cut to a length, and quoted. Number texts
 * lose German group separators and must parse, or they become NULL or 0. Dates are parsed from
 * day.month.year and written in each database's own form. For Interbase and for no database, the
 * date functions return an empty string.
 */
#include "db/SqlLiterals.h"

#include "db/DatabaseState.h"

#include <QRegularExpression>

namespace tlp {

namespace {

QString removeGroupSeparators(QString text)
{
    // The German group separator is ".", so "1.234" becomes "1234". In a float text, a point is
    // removed the same way: "1.5" becomes "15".
    const QString group = SqlTextLocale().groupSeparator();
    if (!group.isEmpty())
        text.remove(group);
    return text;
}

QString emptyNumber(bool nullIfEmpty)
{
    return nullIfEmpty ? QStringLiteral("NULL") : QStringLiteral("0");
}

// Apostrophes doubled so that a text stays inside its literal.
QString escapeQuotes(QString text)
{
    // NULs are removed before the apostrophes are doubled.
    text.remove(QChar(0));
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QDate parseShortDate(const QString& text)
{
    const QString t = text.trimmed();
    // "05.03.2024" parses with the fixed format; "5.3.2024" only with the looser second one.
    QDate d = QDate::fromString(t, ShortDateFormat());
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    return d;
}

// The mask matches the dd.MM.yyyy text it is paired with.
const QString kOracleDate = QStringLiteral("DD.MM.YYYY");

} // namespace

QString ShortDateFormat()
{
    return QStringLiteral("dd.MM.yyyy");
}

const QLocale& SqlTextLocale()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

QString SqlUpper(const QString& text)
{
    // The text goes through UCS-4 so a character outside the BMP is upper-cased as one code point.
    // Each code point maps to exactly one, so "ß" stays "ß".
    QList<uint> codes = text.toUcs4();
    for (uint& c : codes)
        c = QChar::toUpper(char32_t(c));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
}

QString QuotedSqlString(const QString& text, bool nullIfEmpty, int maxLength)
{
    QString s = text.trimmed();
    // Trimming and cutting come before the empty check, so text of only blanks gives NULL when
    // `nullIfEmpty` is set.
    if (maxLength > 0)
        s.truncate(maxLength);
    if (s.isEmpty() && nullIfEmpty)
        return QStringLiteral("NULL");
    // A NUL would end the statement early in some drivers.
    s.remove(QChar(0));
    // MySQL reads a backslash in a literal as an escape; doubling it keeps the character itself.
    if (CurrentDatabaseType == TDatabaseType::dbtMySQL)
        s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // Outside RTF texts, apostrophes become "´": "O'Neil" gives 'O´Neil'. Only RTF texts keep
    // apostrophes, doubled on the next line.
    if (!s.contains(QLatin1String("\\rtf")))
        s.replace(QLatin1Char('\''), QChar(0x00B4));
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString IntToSqlText(qint64 value)
{
    return removeGroupSeparators(QString::number(value));
}

QString NumberTextToSql(const QString& text, bool nullIfEmpty)
{
    const QString t = removeGroupSeparators(text).trimmed();
    if (t.isEmpty())
        return emptyNumber(nullIfEmpty);
    bool ok = false;
    // Rewriting the parsed value normalises the text ("+007" gives 7). A text that fails to parse,
    // such as "12abc", gives NULL or 0.
    const qlonglong v = t.toLongLong(&ok);
    if (!ok)
        return emptyNumber(nullIfEmpty);
    return QString::number(v);
}

QString FloatTextToSql(const QString& text, bool nullIfEmpty)
{
    QString t = removeGroupSeparators(text);
    if (t.isEmpty())
        return emptyNumber(nullIfEmpty);
    const QString dec = SqlTextLocale().decimalPoint();
    // "1.234,5" loses its group separator to become "1234,5", then gets a point: "1234.5".
    const QString withPoint = QString(t).replace(dec, QStringLiteral(".")).trimmed();
    // Only a plain decimal number may enter the statement.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // "1e5" and ".5" pass; "1.2.3" fails and becomes NULL or 0.
    if (!number.match(withPoint).hasMatch())
        return emptyNumber(nullIfEmpty);
    return withPoint;
}

QString DateTextToSqlLiteral(const QString& text)
{
    switch (CurrentDatabaseType) {
    case TDatabaseType::dbtMySQL: {
        if (text.isEmpty())
            return QStringLiteral("''");
        const QDate d = parseShortDate(text);
        if (d.isValid())
            return QLatin1Char('\'') + d.toString(QStringLiteral("yyyy/MM/dd/")) + QLatin1Char('\'');
        // Shorter texts that did not parse give an empty literal.
        if (text.size() < 10)
            return QStringLiteral("''");
        // Year/month/day cut from their places in day.month.year.
        return QLatin1Char('\'') + escapeQuotes(text.mid(6, 4) + QLatin1Char('/') + text.mid(3, 2) + QLatin1Char('/') +
                                                text.mid(0, 2) + QLatin1Char('/')) +
               QLatin1Char('\'');
    }
    case TDatabaseType::dbtMSSQL:
        // MSSQL receives the text unchanged inside quotes; empty text becomes 1900-01-01.
        if (text.isEmpty())
            return QStringLiteral("'01.01.1900'");
        return QLatin1Char('\'') + escapeQuotes(text) + QLatin1Char('\'');
    case TDatabaseType::dbtOracle:
        if (text.isEmpty())
            return QStringLiteral("TO_DATE('01.01.1900', 'DD.MM.YYYY')");
        return QStringLiteral("TO_DATE('") + escapeQuotes(text) + QStringLiteral("','") + kOracleDate +
               QStringLiteral("')");
    case TDatabaseType::dbtSQLite: {
        // SQLite keeps dates as ISO text: that form compares and converts right.
        if (text.isEmpty())
            return QStringLiteral("'1900-01-01'");
        // "5.3.2024" becomes '2024-03-05'. Text that does not parse is passed through quoted.
        const QDate d = parseShortDate(text);
        if (d.isValid())
            return QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\'');
        return QLatin1Char('\'') + escapeQuotes(text) + QLatin1Char('\'');
    }
    case TDatabaseType::dbtInterbase:
    case TDatabaseType::dbtNone:
        break;
    }
    // Interbase and no database give an empty string.
    return {};
}

QString DateToSqlLiteral(const QDateTime& value)
{
    // Dates up to the zero point of the stored date-time count as no date.
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    // An invalid value, or one at or before 1899-12-30 00:00, is no date: MySQL then gets 0 and
    // the others NULL.
    const bool hasDate = value.isValid() && value > zero;
    switch (CurrentDatabaseType) {
    case TDatabaseType::dbtMySQL:
        if (!hasDate)
            return QStringLiteral("0");
        // Every branch keeps only the date part; the time is dropped.
        return QLatin1Char('\'') + value.date().toString(QStringLiteral("yyyy/MM/dd/")) + QLatin1Char('\'');
    case TDatabaseType::dbtMSSQL:
        if (!hasDate)
            return QStringLiteral("NULL");
        return QLatin1Char('\'') + value.date().toString(ShortDateFormat()) + QLatin1Char('\'');
    case TDatabaseType::dbtOracle:
        if (!hasDate)
            return QStringLiteral("NULL");
        return QStringLiteral("TO_DATE('") + value.date().toString(QStringLiteral("dd.MM.yyyy")) +
               QStringLiteral("','") + kOracleDate + QStringLiteral("')");
    case TDatabaseType::dbtSQLite:
        if (!hasDate)
            return QStringLiteral("NULL");
        return QLatin1Char('\'') + value.date().toString(Qt::ISODate) + QLatin1Char('\'');
    case TDatabaseType::dbtInterbase:
    case TDatabaseType::dbtNone:
        break;
    }
    return {};
}

QString DateToSqlLiteral(const QDate& value)
{
    // An invalid QDate becomes an invalid QDateTime and so yields the no-date literal.
    return DateToSqlLiteral(value.isValid() ? QDateTime(value, QTime(0, 0)) : QDateTime());
}

} // namespace tlp
