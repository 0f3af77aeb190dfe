/*
 * Registers a one-argument UPPER on an SQLite connection that Qt's driver opened, reaching the raw
 * sqlite3 handle through the driver's handle() variant. The function passes each text value to
 * SqlUpper, so SQL on that connection upper-cases as the program's own search texts do; NULL stays
 * NULL.
 */
#include "db/SqliteFunctions.h"

#include "db/SqlLiterals.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace tlp {

namespace {

void unicodeUpper(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    // The byte count is passed on so the text is read by its length, not up to a terminator.
    const int size = sqlite3_value_bytes(args[0]);
    const QByteArray upper = SqlUpper(QString::fromUtf8(text, size)).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because upper is freed when
    // this function returns.
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

} // namespace

bool installSqliteUpper(const QSqlDatabase& db, QString* error)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The variant's type name tells a sqlite3 handle apart from other drivers' handles; only then
    // is its data read as a sqlite3 pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        if (error)
            *error = QCoreApplication::translate("tlp::SqliteFunctions", "Keine SQLite-Verbindung.");
        return false;
    }
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection) {
        if (error)
            *error = QCoreApplication::translate("tlp::SqliteFunctions",
                                                 "Die SQLite-Verbindung ist nicht geöffnet.");
        return false;
    }
    // The registration belongs to this one connection, so every new connection needs its own call.
    const int rc = sqlite3_create_function_v2(connection, "UPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                              nullptr, unicodeUpper, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errstr(rc));
        return false;
    }
    return true;
}

} // namespace tlp
