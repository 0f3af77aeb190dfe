#pragma once
// Literals for SQL text, per database type (CurrentDatabaseType). Values
// enter statements only through these functions.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tlp {

// Trimmed, cut to maxLength (0: no limit), "NULL" for an empty text when
// nullIfEmpty. Outside rich text an apostrophe becomes the acute accent "´";
// remaining apostrophes are doubled; on MySQL backslashes are doubled. NUL
// characters are removed. Always one literal that cannot be left.
QString QuotedSqlString(const QString& text, bool nullIfEmpty = false, int maxLength = 0);

QString IntToSqlText(qint64 value);

// An integer literal: thousands separators removed; empty gives "NULL" or
// "0". A text that is no whole number gives the same as an empty one.
QString NumberTextToSql(const QString& text, bool nullIfEmpty = false);

// A decimal literal with a point; "NULL" or "0" for an empty or unreadable text.
QString FloatTextToSql(const QString& text, bool nullIfEmpty = false);

// A date literal from a text in the short date format (day.month.year).
QString DateTextToSqlLiteral(const QString& text);
QString DateToSqlLiteral(const QDateTime& value);
QString DateToSqlLiteral(const QDate& value);

// The short date format of the target systems: "dd.MM.yyyy".
QString ShortDateFormat();

// The locale whose number and date forms SQL texts use: German, whatever the
// machine's locale or the user interface language ("1.234,5", "05.03.2024").
const QLocale& SqlTextLocale();

// Upper-cases letter by letter as the database servers' UPPER does: one
// character stays one character, so "ß" stays "ß" and a search text matches
// UPPER(column). Independent of the machine's locale.
QString SqlUpper(const QString& text);

} // namespace tlp
