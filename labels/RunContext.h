#pragma once
// The run context: everything the command line, the INI file, the remembered
// choices and the user check decide about this run. Held by the main window,
// read by every page.

#include "db/DatabaseType.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace tlp {

struct RunContext
{
    // Command line
    QString strIniFile;  // /K= value + ".INI"
    QString strKurzname; // /U= (replaced by the stored short name after the user check)
    QString strPasswort; // /P= (one blank when given empty)
    int iSoftware = 0;   // 0 none, 1 Vantor, 2 Kados
    bool bArtikelEtiketten = false;
    bool bArtikelFormular = false;
    bool bQrEtiketten = false;
    bool bTypenschilder = false;
    bool bAuftrEti = false;
    bool bAdrEtikett = false;
    bool bAutoPrint = false;
    QString sSprache; // three-letter language code
    bool bNoStyles = false;
    bool bDesigner = false; // /DESIGNER
    bool bReadOnly = false; // /READONLY
    QString sFiliale;       // /FIL value for the branch panel
    bool bFilialeGiven = false;
    QString sArtNr;
    bool bArtNrGiven = false; // /ARTNR present: the type-plate page shows it
    int iLfdNr = 0;
    QString sFIRSTNR;
    QString sLASTNR;
    int iFertAuftrNr = 0;
    bool bAuftrNrGiven = false; // /AUFTRNR present: the type-plate page shows it
    int iAdrNr = 0;
    QString sPartnerName;
    bool bUnattended = false;      // /UNATTENDED: no one at the screen
    bool bAutoPrintFailed = false; // set by the automatic print when it could not print

    // Program
    QString sProgVersion;
    QString strProgKurzname;
    QString sObergruppe; // "OBERGRUPPE" (Vantor), "BEREICH" (Kados)
    bool bMultiLager = false;
    int iThemeMode = 0;
    QString sFormDirectory;
    int iAnzahlKisten = 0;
    int iAnzahlPackstuecke = 0;

    // INI: folders
    QString strAppPath, strFrmPath, strUserDir, strUpdatePath, strUserFile;

    // INI: database
    QString strDataBase, strDatabaseName;
    bool bUseSQLServerName = false, bUseSQLUser = false, bUseDatabaseName = false;
    TDatabaseType dbtSQLServer = TDatabaseType::dbtNone;
    QString sSQLServerType, strSQLServerName, strTblPrefix, sSQLUser, sSQLPW;
    int iAdoOracleTreiber = 0;
    // ODBC drivers standing in for the SQL Server and Oracle providers.
    QString sMSSQLOdbcDriver = QStringLiteral("FreeTDS");
    QString sOracleOdbcDriver = QStringLiteral("Oracle ODBC Driver");
    QString sMySQLOdbcDriver = QStringLiteral("MySQL ODBC 3.51 Driver");
    int iMySQLConncetionVariante = 0;
    QString sCastAsInt;

    // User check
    QString strLangname, strVorname, strNachname;

    // Appearance
    int iAppStyle = 0;
    QColor cColorBackground, cColorFont, cColorBtnBackground, cColorBtnFont, cColorMenBackground,
        cColorMenFont, cColorGridBackground, cColorGridFont, cColorGridTitleBackground, cColorGridTitleFont;
    bool bIconsWhite = false, bIconsWhiteLookup = false;
    QFont FontGrids;
    QFont FormFont;
};

} // namespace tlp
