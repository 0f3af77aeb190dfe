/*
 * Looks up one user in ~TALUSER by short name and fills a UserCheckResult with the stored names
 * and whether the entered password equals the stored one.
 */
#include "db/UserCheck.h"

#include "db/AdoQuery.h"
#include "db/DbErrors.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"

namespace tlp {

UserCheckResult CheckAnmeldung(AdoQuery& qry1Ado, const QString& strKurzname, const QString& strPasswort)
{
    UserCheckResult r;
    bool found = false;
    QString stored;
    try {
        OpenQueryLines(qry1Ado, {QStringLiteral("Select KURZNAME,NACHNAME,VORNAME,PASSWORT FROM ~TALUSER WHERE KURZNAME=") +
                                 QuotedSqlString(strKurzname)});
        found = qry1Ado.Active() && !qry1Ado.IsEmpty();
        r.strKurzname = FieldAsTrimmedString(qry1Ado, QStringLiteral("KURZNAME"));
        r.strVorname = FieldAsTrimmedString(qry1Ado, QStringLiteral("VORNAME"));
        r.strNachname = FieldAsTrimmedString(qry1Ado, QStringLiteral("NACHNAME"));
        stored = FieldAsTrimmedString(qry1Ado, QStringLiteral("PASSWORT"));
    } catch (const SilentAbort&) {
        // A failed query has already shown its error and raised SilentAbort; here that simply
        // counts as user not found.
        found = false;
    } catch (...) {
        // Any other exception still closes and clears the query before it goes on to the caller.
        CloseAndClearQuery(qry1Ado);
        throw;
    }
    // For an unknown user all names are empty, so strLangname is a single blank and panUserHint is
    // " ( )".
    r.strLangname = r.strVorname + QLatin1Char(' ') + r.strNachname;
    r.panUserCaption = r.strKurzname;
    r.panUserHint = r.strKurzname + QStringLiteral(" (") + r.strLangname + QLatin1Char(')');
    // Only the entered password is trimmed here, since FieldAsTrimmedString trimmed the stored
    // one; the comparison is case-sensitive.
    r.passed = found && strPasswort.trimmed() == stored;
    CloseAndClearQuery(qry1Ado);
    return r;
}

} // namespace tlp
