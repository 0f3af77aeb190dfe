#pragma once
// SQLite's own UPPER changes only the letters A to Z, so a search text that
// the program upper-cases ("MÜLLER%") would not find "Müller". The embedded
// database gets an UPPER that works on every letter as the servers' does.

#include <QSqlDatabase>
#include <QString>

namespace tlp {

// Replaces UPPER on an open SQLite connection. False (and *error) when the
// connection is not SQLite or the function cannot be registered.
bool installSqliteUpper(const QSqlDatabase& db, QString* error = nullptr);

} // namespace tlp
