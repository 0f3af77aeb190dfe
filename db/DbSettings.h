#pragma once
// The database settings of a run, filled by the application from the INI file
// (section Options) before the connection is built.

#include <QString>

namespace tlp {

struct DbSettings
{
    QString strIniFile;            // INI file of the installation
    QString strIniFolder;          // its folder; empty: the folder of strIniFile
    QString strDataBase = QStringLiteral("VANTOR");      // ODBC data source name (MySQL)
    QString strDatabaseName = QStringLiteral("VANTOR");  // database name; the database file for SQLite
    QString strSQLServerName;      // server; data source for Oracle
    QString sSQLUser = QStringLiteral("VANTOR");
    QString sSQLPW;
    bool bUseSQLUser = false;      // false: integrated security
    bool bUseSQLServerName = false;
    bool bUseDatabaseName = false;
    int iAdoOracleTreiber = 0;     // 0: Microsoft's Oracle provider, else Oracle's own

    // ODBC drivers that stand in for the OLE DB providers on this platform
    // (INI keys MSSQLOdbcDriver and OracleOdbcDriver), and the driver entry
    // of the second MySQL connection variant (MySQLOdbcDriver).
    QString sMSSQLOdbcDriver = QStringLiteral("FreeTDS");
    QString sOracleOdbcDriver = QStringLiteral("Oracle ODBC Driver");
    QString sMySQLOdbcDriver = QStringLiteral("MySQL ODBC 3.51 Driver");

    // Fixed settings of the connection, in seconds.
    int iConnectionTimeout = 60;
    int iCommandTimeout = 60;
};

} // namespace tlp
