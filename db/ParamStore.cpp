/*
 * Reads and writes rows of the ~TALPARAM table through an AdoQuery the caller owns. Each public
 * function builds a lookup on upper-cased name and variant and opens it. Readers then take one
 * column of the found row; writers update the found row, or insert one when none is found. Any
 * exception is caught, shown in a message box that names the parameter as name/variant, and turned
 * into the function's failure value. The query is closed and cleared at the end of every function,
 * so it holds no open result afterwards.
 */
#include "db/ParamStore.h"

#include "base/MessageDialogs.h"
#include "db/AdoQuery.h"
#include "db/DbErrors.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "platform/Messages.h"
#include "platform/System.h"

#include <QCoreApplication>

namespace tlp {

namespace {

// `sentence` names the parameter as %1 ("name/variant").
void reportError(const QString& sentence, const QString& name, const QString& variant,
                 std::exception_ptr error)
{
    // The beep comes first, then the modal box, which has only an OK button.
    systemServices().beep();
    messages().messageBox(sentence.arg(name + QLatin1Char('/') + variant) + QStringLiteral("\r\n") +
                              ErrorText(error),
                          MsgDlgType::Information, MsgDlgButton::OK, 0);
}

// The lookup lines: name and variant upper-cased, compared with the
// upper-cased columns.
QStringList lookup(const QString& columns, const QString& name, const QString& variant)
{
    // `columns` enters the statement unquoted. Name and variant are upper-cased before quoting, so
    // a lookup for "abc"/"x" finds a row stored as "Abc"/"X".
    return {QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ~TALPARAM"),
            QStringLiteral("where UPPER(PARAMNAME)=") + QuotedSqlString(SqlUpper(name)),
            QStringLiteral("and UPPER(PARAMVARIANTE)=") + QuotedSqlString(SqlUpper(variant))};
}

// Opens the lookup; true when a row was found.
bool openLookup(AdoQuery& query, const QStringList& lines)
{
    // Closing first lets one query be reused from call to call, whatever it held before.
    CloseAndClearQuery(query);
    query.SQL = lines;
    OpenQuery(query, true);
    // A lookup that opens but finds no row counts as not found: writers then insert, and readers
    // fall back to their default.
    return query.Active() && !query.IsEmpty();
}

bool writeParam(AdoQuery& query, const QString& column, const QString& name, const QString& variant,
                const QString& literal)
{
    if (!openLookup(query, lookup(column, name, variant))) {
        // The insert stores name and variant in the caller's case, not upper-cased.
        ExecSqlLines(query, {QStringLiteral("insert into ~TALPARAM (PARAMNAME,PARAMVARIANTE,") + column +
                                 QStringLiteral(") values ("),
                             QuotedSqlString(name) + QLatin1Char(','), QuotedSqlString(variant) + QLatin1Char(','),
                             literal + QLatin1Char(')')});
    } else {
        // The update compares PARAMNAME and PARAMVARIANTE as stored, without UPPER.
        ExecSqlLines(query, {QStringLiteral("update ~TALPARAM set ") + column + QLatin1Char('=') + literal,
                             QStringLiteral("where PARAMNAME=") + QuotedSqlString(name) +
                                 QStringLiteral(" and PARAMVARIANTE=") + QuotedSqlString(variant)});
    }
    // True whenever nothing was thrown; a failed statement reaches the public functions only as an
    // exception.
    return true;
}

} // namespace

bool ParamExists(AdoQuery& query, const QString& name, const QString& variant)
{
    bool result = false;
    try {
        result = openLookup(query, lookup(QStringLiteral("PARAMNAME,PARAMVARIANTE"), name, variant));
    } catch (...) {
        reportError(QCoreApplication::translate(
                        "tlp::ParamStore", "Beim Lesen des Parameters + \"%1\" ist ein Fehler aufgetreten!"),
                    name, variant, std::current_exception());
        // An error gives false, the same answer as a missing parameter.
        result = false;
    }
    CloseAndClearQuery(query);
    return result;
}

QString ReadParamText(AdoQuery& query, const QString& name, const QString& variant, const QString& defaultText)
{
    QString result;
    try {
        // The text comes back trimmed. The default applies only when no row matches.
        if (openLookup(query, lookup(QStringLiteral("PARAMNAME,PARAMVARIANTE,PARAMTEXT1"), name, variant)))
            result = FieldAsTrimmedString(query, QStringLiteral("PARAMTEXT1"));
        else
            result = defaultText;
    } catch (...) {
        reportError(
            QCoreApplication::translate(
                "tlp::ParamStore", "Beim Lesen des Text1-Parameters + \"%1\" ist ein Fehler aufgetreten!"),
            name, variant, std::current_exception());
        // On an error the result is empty text, not `defaultText`.
        result.clear();
    }
    CloseAndClearQuery(query);
    return result;
}

int ReadParamInt(AdoQuery& query, const QString& name, const QString& variant, int defaultValue)
{
    int result = 0;
    try {
        if (openLookup(query, lookup(QStringLiteral("PARAMNAME,PARAMVARIANTE,PARAMINT1"), name, variant)))
            result = FieldAsInteger(query, QStringLiteral("PARAMINT1"));
        else
            result = defaultValue;
    } catch (...) {
        reportError(
            QCoreApplication::translate(
                "tlp::ParamStore", "Beim Lesen des Int1-Parameters + \"%1\" ist ein Fehler aufgetreten!"),
            name, variant, std::current_exception());
        // On an error the result is 0, not `defaultValue`.
        result = 0;
    }
    CloseAndClearQuery(query);
    return result;
}

bool WriteParamText(AdoQuery& query, const QString& name, const QString& variant, const QString& text)
{
    bool result = false;
    try {
        result = writeParam(query, QStringLiteral("PARAMTEXT1"), name, variant, QuotedSqlString(text));
    } catch (...) {
        reportError(QCoreApplication::translate(
                        "tlp::ParamStore",
                        "Beim Schreiben des Text1-Parameters + \"%1\" ist ein Fehler aufgetreten!"),
                    name, variant, std::current_exception());
        result = false;
    }
    // Closing here also runs after an exception thrown part-way through the write.
    CloseAndClearQuery(query);
    return result;
}

bool WriteParamInt(AdoQuery& query, const QString& name, const QString& variant, int value)
{
    bool result = false;
    try {
        result = writeParam(query, QStringLiteral("PARAMINT1"), name, variant, IntToSqlText(value));
    } catch (...) {
        // The error text is taken inside the handler, while the exception is current.
        const QString error = ErrorText(std::current_exception());
        systemServices().beep();
        // Unlike the other functions, this one goes through ShowMessageDlg. Its message carries
        // "[s]" instead of %1, and name/variant are passed in a separate list.
        ShowMessageDlg(QCoreApplication::translate(
                           "tlp::ParamStore",
                           "Beim Schreiben des Int1-Parameters + \"[s]\" ist ein Fehler aufgetreten!") +
                           QStringLiteral("\r\n") + error,
                       {name + QLatin1Char('/') + variant}, MsgDlgType::Information, MsgDlgButton::OK, 0, 0);
        result = false;
    }
    CloseAndClearQuery(query);
    return result;
}

} // namespace tlp
