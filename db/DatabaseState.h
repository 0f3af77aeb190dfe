#pragma once
// The process-wide database type and table prefix that the SQL text layer
// reads, and the two functions that set them from the settings.

#include "db/DatabaseType.h"

#include <QString>

namespace tlp {

extern TDatabaseType CurrentDatabaseType;
// Replaces the marker "~" in front of table names in SQL text.
extern QString CurrentTablePrefix;

// Trims and upper-cases the name; "ORACLE", "MSSQL", "MYSQL", "INTERBASE",
// "SQLITE" give their type. Sets CurrentDatabaseType. For an unknown name the
// invalid-type message is shown (information box) and dbtNone returned: the
// caller then ends the program.
TDatabaseType DatabaseTypeFromName(const QString& name);

// Trims; empty and "." give the empty prefix, anything else ends in exactly
// one dot. Sets CurrentTablePrefix.
QString NormalizeTablePrefix(const QString& prefix);

// Name of a type as the settings write it ("MSSQL", ...); empty for dbtNone.
QString databaseTypeName(TDatabaseType type);

} // namespace tlp
