#pragma once
// Values of expressions: numbers, texts, dates (as day numbers counted
// from 1899-12-30), booleans; conversions between them and the text a value
// shows without a display format.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace tlp::report {

class ExprEnv;

bool isNumeric(const QVariant& v);
bool isInteger(const QVariant& v);  // including bool
bool isDate(const QVariant& v);     // date, time or both
double toNumber(const QVariant& v, bool* ok = nullptr);
bool toBool(const QVariant& v);
double dateToNumber(const QVariant& v);
QDateTime numberToDate(double d);
QDateTime toDateTime(const QVariant& v, const QLocale& locale);
// The text of a value as the report shows it without a display format.
QString displayText(const QVariant& v, const QLocale& locale);
QString textOf(const QVariant& v, ExprEnv& env);

} // namespace tlp::report
