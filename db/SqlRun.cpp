/*
 * Runs SQL text through an AdoQuery for callers: OpenQuery and OpenQueryLines open a result set
 * and move to its first row, ExecSqlLines executes a statement that changes data, and the field
 * readers read the current row. Each entry point guards the text first, puts the table prefix in
 * with ApplyTablePrefix, and does the work under a WaitCursor. A DatabaseError becomes a beep and
 * a warning box and is then raised again as SilentAbort, so a caller gets either a result or an
 * abort whose message was already shown. AdaptQueryFieldsForOracle changes the declared field
 * types of a window's queries for Oracle.
 */
#include "db/SqlRun.h"

#include "base/MessageDialogs.h"
#include "db/AdoQuery.h"
#include "db/DatabaseState.h"
#include "db/DbErrors.h"
#include "db/SqlText.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>

namespace tlp {

namespace {

QString dropDataText()
{
    return QCoreApplication::translate("tlp::SqlRun",
                                       "Unzulässige Anweisung \"[S]\" in einer Abfrage![LF][LF]Bitte diese "
                                       "Meldung an den Support schicken![LF][LF]"
                                       "Diese Anweisung wird ignoriert!");
}

QString timeOutText()
{
    return QCoreApplication::translate(
        "tlp::SqlRun",
        "Fehler: [S][LF][LF]HINWEIS für den Admin:[LF]TimeOut-Behandlung siehe Programparammetern[LF]"
        "Datei -> Admin-Optionen -> Programm-Parameter und Einstellungen[LF]->Admin-Funktionen->TimeOut "
        "Behandlung"
        "[LF][LF]TimeOut-Zeit z.B. um 60 Sekunden erhöhen.");
}

QString noWhereText()
{
    return QCoreApplication::translate(
        "tlp::SqlRun",
        " SEHR WICHTIG! Bitte SOFORT TALOMIR benachrichtigen.[LF][LF]Bei ExecSQL-Ausführung ist "
        "möglicherweise ein "
        "Fehler aufgetreten:[LF][LF]WHERE Klausel fehlt![LF]SQL-Anweisung wurde abgebrochen:[LF][LF][S]");
}

// Searched as a plain, case-sensitive substring of the whole text or of each line, so lower-case
// "drop data" is not caught.
const QString kDropMarker = QStringLiteral("DROP DATA");

void warn(const QString& text)
{
    messages().messageBox(text, MsgDlgType::Warning, MsgDlgButton::OK, 0);
}

// Every database error shown in this file goes through here: first the beep, then the modal
// warning box.
void databaseError(const QString& text)
{
    systemServices().beep();
    warn(text);
}

} // namespace

bool OpenQuery(AdoQuery& query, bool showErrors)
{
    // Only a connection that is closed and cannot be recovered stops here; a closed but
    // recoverable one goes on to Open.
    if (!query.connectionOpen() && !query.connectionRecoverable()) {
        warn(QCoreApplication::translate("tlp::SqlRun", "Keine Verbindung zur Server!"));
        return false;
    }
    // Closing an active query makes Open run the current text again instead of keeping the old
    // result set.
    if (query.Active())
        query.Close();
    // The marker is checked before ApplyTablePrefix, on the text as the caller wrote it; a refused
    // text is never opened, yet the caller gets true.
    if (query.sqlText().contains(kDropMarker)) {
        ShowMessageDlg(dropDataText(), {query.sqlText()}, MsgDlgType::Warning, MsgDlgButton::OK, 0, 0);
        return true;
    }
    try {
        // Declared inside the try, so the wait cursor is already gone during unwinding, before any
        // error box appears.
        WaitCursor wait;
        ApplyTablePrefix(query);
        query.Open();
        query.First();
        return true;
    } catch (const DatabaseError& e) {
        // With showErrors false the error is dropped and the caller gets false; nothing is shown
        // and no SilentAbort is raised.
        if (!showErrors)
            return false;
        const QString error = e.message();
        databaseError(error + QStringLiteral("\n\n") +
                      QCoreApplication::translate("tlp::SqlRun", "Tabelle: %1").arg(query.objectName()) +
                      QStringLiteral("\n\n") + query.sqlText() + QStringLiteral("\r\r"));
        // A second, informational box follows the warning when the driver's message mentions
        // TimeOut in any letter case.
        if (error.contains(QLatin1String("TimeOut"), Qt::CaseInsensitive))
            ShowMessageDlg(timeOutText(), {error}, MsgDlgType::Information, MsgDlgButton::OK, 0, 0);
        throw SilentAbort();
    }
}

bool OpenQueryLines(AdoQuery& query, const QStringList& lines)
{
    // Unlike OpenQuery, the connection is tested only while the query is still active.
    if (query.Active() && !query.connectionOpen() && !query.connectionRecoverable()) {
        warn(QCoreApplication::translate("tlp::SqlRun", "Keine Verbindung zum Server!"));
        return false;
    }
    try {
        WaitCursor wait;
        query.Close();
        query.SQL.clear();
        for (const QString& line : lines) {
            // Each marked line brings its own message and is left out, while the remaining lines
            // still run.
            if (line.contains(kDropMarker))
                ShowMessageDlg(dropDataText(), {line}, MsgDlgType::Warning, MsgDlgButton::OK, 0, 0);
            else
                query.SQL.append(line);
        }
        ApplyTablePrefix(query);
        query.Open();
        query.First();
        return true;
    } catch (const DatabaseError& e) {
        // Here an error is always shown, with the SQL text after a colon; there is no quiet mode
        // as in OpenQuery.
        databaseError(e.message() + QStringLiteral(":") + query.sqlText());
        throw SilentAbort();
    }
}

bool ExecSqlLines(AdoQuery& query, const QStringList& lines)
{
    try {
        WaitCursor wait;
        query.Close();
        query.SQL = lines;
        // The guard looks at the whole text, upper-cased and before prefixing: "delete from ~X" is
        // refused, while any WHERE anywhere in the text, even inside a subquery, lets it pass.
        const QString guard = query.sqlText().trimmed().toUpper();
        if ((guard.startsWith(QLatin1String("UPDATE")) || guard.startsWith(QLatin1String("DELETE"))) &&
            !guard.contains(QLatin1String("WHERE"))) {
            ShowMessageDlg(noWhereText(), {query.sqlText()}, MsgDlgType::Error, MsgDlgButton::OK, 0, 0);
            return false;
        }
        ApplyTablePrefix(query);
        query.ExecSQL();
        return true;
    } catch (const DatabaseError& e) {
        databaseError(e.message() + QStringLiteral("\n\n") + query.sqlText());
        throw SilentAbort();
    }
}

void CloseAndClearQuery(AdoQuery& query)
{
    query.Close();
    query.SQL.clear();
}

QString FieldAsTrimmedString(const AdoQuery& query, const QString& fieldName)
{
    if (!query.Active())
        return {};
    const AdoField f = query.FieldByName(fieldName);
    // A NULL value and a closed query both give an empty string, the same as a stored empty text.
    if (f.IsNull())
        return {};
    return f.AsString().trimmed();
}

int FieldAsInteger(const AdoQuery& query, const QString& fieldName)
{
    if (!query.Active())
        return 0;
    const AdoField f = query.FieldByName(fieldName);
    if (f.IsNull())
        return 0;
    return f.AsInteger();
}

void AdaptQueryFieldsForOracle(QObject* window)
{
    if (CurrentDatabaseType != TDatabaseType::dbtOracle || !window)
        return;
    // Queries with a nonzero Tag keep their fields; the others are changed in place in their
    // persistentFields list.
    for (AdoQuery* query : window->findChildren<AdoQuery*>()) {
        if (query->Tag != 0)
            continue;
        QList<FieldDef>& fields = query->persistentFields();
        for (qsizetype i = fields.size() - 1; i >= 0; --i) {
            FieldDef& f = fields[i];
            // Example: an ftInteger field with Tag 0 becomes ftFloat, one with Tag 1 stays
            // ftInteger. The memo case needs the exact name TEXT and an Origin containing "PO".
            if ((f.DataType == FieldType::ftSmallint || f.DataType == FieldType::ftInteger) && f.Tag == 0) {
                f.DataType = FieldType::ftFloat;
            } else if (f.DataType == FieldType::ftMemo && f.FieldName == QLatin1String("TEXT") &&
                       f.Origin.contains(QLatin1String("PO"))) {
                f.DataType = FieldType::ftString;
                f.Size = 2000;
            }
        }
    }
}

} // namespace tlp
