#pragma once
// Literals for SQL text, per database type (CurrentDatabaseType). Values
// enter statements only through these functions.

#include <QDate>
#include <QDateTime>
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

// The locale's short date format with a four-digit year.
QString ShortDateFormat();

} // namespace tlp
