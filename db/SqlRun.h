#pragma once
// Opening and executing SQL text through a query, with the guards and
// messages every caller relies on. Database errors are shown here, after the
// question beep, and end the caller's action with SilentAbort.

#include <QString>
#include <QStringList>

class QObject;

namespace tlp {

class AdoQuery;

// Opens the query's SQL text. A text with "DROP DATA" is refused (message)
// and reported as success. On an error: with showErrors the error is shown
// and SilentAbort raised; without, the result is false.
bool OpenQuery(AdoQuery& query, bool showErrors = true);

// Replaces the query's lines (leaving out any with "DROP DATA") and opens it.
bool OpenQueryLines(AdoQuery& query, const QStringList& lines);

// Runs a statement that changes data. UPDATE or DELETE without WHERE is
// refused with a message (result false).
bool ExecSqlLines(AdoQuery& query, const QStringList& lines);

void CloseAndClearQuery(AdoQuery& query);

// Empty when the query is closed or the value is null. Throws DatabaseError
// for a field the query does not have.
QString FieldAsTrimmedString(const AdoQuery& query, const QString& fieldName);
// 0 when the query is closed, the value is null or no number.
int FieldAsInteger(const AdoQuery& query, const QString& fieldName);

// On Oracle, integer fields declared on the queries (Tag 0) of `window`
// become float fields, and a memo field "TEXT" from a "PO" table a string
// of 2000 characters.
void AdaptQueryFieldsForOracle(QObject* window);

} // namespace tlp
