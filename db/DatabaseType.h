#pragma once

namespace tlp {

// Database kinds the program talks to. dbtSQLite is the embedded database
// (demo, tests, single workstation).
enum class TDatabaseType { dbtNone, dbtInterbase, dbtMSSQL, dbtMySQL, dbtOracle, dbtSQLite };

} // namespace tlp
