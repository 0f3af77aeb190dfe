/*
 * Converts expression values held in QVariant between numbers, texts, dates and booleans. Dates
 * map to day numbers counted from 1899-12-30, with the time of day as the fraction, so arithmetic
 * on dates is arithmetic on doubles. Text is read as a number, with a comma as an alternative
 * decimal sign, or as a date through a list of formats. displayText gives the text a value shows
 * without a format. limitNote and cappedText report a hit limit to the environment, prefixed with
 * the object's name.
 */
#include "report/expr/Values.h"

#include "report/expr/Expression.h"
#include "report/expr/Formats.h"
#include "report/expr/Limits.h"

#include <cmath>

#include <QCoreApplication>

namespace tlp::report {

namespace {

// Delphi date numbers: days since 1899-12-30.
const QDateTime& epoch()
{
    static const QDateTime e(QDate(1899, 12, 30), QTime(0, 0));
    return e;
}

} // namespace

bool toInt64(double d, qlonglong* out)
{
    // -2^63 and 2^63 are exact doubles; everything in between fits.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
        return false;
    *out = qlonglong(d);
    return true;
}

void limitNote(ExprEnv& env, const QString& what)
{
    const QString object = env.objectName();
    // With an object name "Memo1" the note reads "Memo1: <what>"; without one it is just the
    // message.
    env.problem(object.isEmpty() ? what : QStringLiteral("%1: %2").arg(object, what));
}

QString cappedText(QString text, ExprEnv& env)
{
    if (text.size() > kMaxTextLength) {
        limitNote(env, QCoreApplication::translate("tlp::report::Expression",
                                                   "Text länger als %n Zeichen wurde gekürzt", nullptr,
                                                   kMaxTextLength));
        text.truncate(kMaxTextLength);
    }
    return text;
}

bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isInteger(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QTime;
}

double dateToNumber(const QVariant& v)
{
    QDateTime dt;
    if (v.typeId() == QMetaType::QDate)
        dt = QDateTime(v.toDate(), QTime(0, 0));
    else if (v.typeId() == QMetaType::QTime)
        return QTime(0, 0).msecsTo(v.toTime()) / 86400000.0;
    else
        dt = v.toDateTime();
    // Rebuilt from date and time alone, so the source's time spec is dropped and the distance is
    // measured in the epoch's local time; 1900-01-01 12:00 gives 2.5.
    const QDateTime local(dt.date(), dt.time());
    return epoch().msecsTo(local) / 86400000.0;
}

QDateTime numberToDate(double d)
{
    qlonglong ms = 0;
    // Rounds to whole milliseconds, so 2.5 gives 216000000 ms and 1900-01-01 12:00; NaN or a
    // result outside qlonglong gives an invalid QDateTime.
    if (!toInt64(std::round(d * 86400000.0), &ms))
        return {};
    return epoch().addMSecs(ms);
}

QDateTime toDateTime(const QVariant& v, const QLocale& locale)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    if (isNumeric(v))
        return numberToDate(v.toDouble());
    const QString s = v.toString().trimmed();
    // The locale's short formats go first, so they win over the fixed formats when a text fits
    // both; text matching none falls through to a plain ISO parse, which may be invalid.
    for (const QString& fmt : {locale.dateTimeFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::ShortFormat),
                               QStringLiteral("dd.MM.yyyy HH:mm:ss"), QStringLiteral("dd.MM.yyyy"),
                               QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                               QStringLiteral("yyyy-MM-dd")}) {
        QDateTime dt = locale.toDateTime(s, fmt);
        if (dt.isValid())
            return dt;
    }
    return QDateTime::fromString(s, Qt::ISODate);
}

QString textOf(const QVariant& v, ExprEnv& env)
{
    return displayText(v, env.locale());
}

double toNumber(const QVariant& v, bool* ok)
{
    if (ok)
        *ok = true;
    // Numbers, bools, dates, null and blank text all leave *ok true; only unparseable text sets it
    // false.
    if (isNumeric(v) || v.typeId() == QMetaType::Bool)
        return v.toDouble();
    if (isDate(v))
        return dateToNumber(v);
    if (!v.isValid() || v.isNull())
        return 0;
    QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0;
    bool good = false;
    double d = s.toDouble(&good);
    if (!good) {
        // The retry reads "3,5" as 3.5; text like "1,234.5" becomes "1.234.5", still fails, and
        // yields 0.
        s.replace(u',', u'.');
        d = s.toDouble(&good);
    }
    if (ok)
        *ok = good;
    return good ? d : 0;
}

bool toBool(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumeric(v))
        return v.toDouble() != 0;
    const QString s = v.toString().trimmed();
    // Only "true" in any case or "1" count as true; "yes" or "-1" as text are false.
    return s.compare(u"true", Qt::CaseInsensitive) == 0 || s == u"1";
}

QString displayText(const QVariant& v, const QLocale& locale)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return formatGeneral(v.toDouble(), locale);
    case QMetaType::QDate:
        // The locale's short date format is used only when it has a four-digit year; otherwise
        // dates show as dd.MM.yyyy.
        return v.toDate().toString(locale.dateFormat(QLocale::ShortFormat).contains(QLatin1String("yyyy"))
                                       ? locale.dateFormat(QLocale::ShortFormat)
                                       : QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        QString s = displayText(dt.date(), locale);
        // Midnight shows as the date alone, any other time adds HH:mm:ss.
        if (dt.time() != QTime(0, 0))
            s += u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
        return s;
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

} // namespace tlp::report
