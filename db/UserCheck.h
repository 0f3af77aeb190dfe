#pragma once
// The check of the user the host started the program for, against the
// host's user table ~TALUSER.

#include <QString>

namespace tlp {

class AdoQuery;

struct UserCheckResult
{
    bool passed = false;       // the user exists and the password matches
    QString strKurzname;       // the stored short name (trimmed); empty when not found
    QString strLangname;       // first name + " " + surname
    QString strVorname;
    QString strNachname;
    QString panUserCaption;    // what the user panel shows
    QString panUserHint;
};

// Looks the user up with `qry1Ado` and compares the passwords (both trimmed,
// exactly). Shows no message of its own; a failing query has shown its own.
// The query is closed and cleared in every case.
UserCheckResult CheckAnmeldung(AdoQuery& qry1Ado, const QString& strKurzname, const QString& strPasswort);

} // namespace tlp
