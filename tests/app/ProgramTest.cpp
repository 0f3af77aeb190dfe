// The program as the host starts it, in the unattended mode.
#include "db/schema/HostSchema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Result of one program run. exitCode stays -1 unless the process ended normally, and err holds
// its standard error, where the protocol lines appear.
struct ProgramRun
{
    int exitCode = -1;
    QString err;
};

// Starts the built program (TLP_PROGRAM) in the given working folder and waits up to 30 seconds
// for it to end.
ProgramRun runProgram(const QStringList& args, const QString& workDir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the GUI program run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(TLP_PROGRAM), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    ProgramRun r;
    // A crash or a kill reports -1, so it cannot pass for a real exit code.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// An SQLite host database with the schema and the sample data.
bool writeHostDatabase(const QString& fileName)
{
    // A named connection keeps this database apart from Qt's default connection.
    const QString connection = QStringLiteral("program-test");
    bool ok = false;
    {
        // The QSqlDatabase handle lives in an inner block, so it is destroyed before
        // removeDatabase runs. Qt expects no handle to a connection to remain when that connection
        // is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(fileName);
        QString error;
        // The seed is loaded only after the schema has been created. The first step that fails
        // stops the chain and leaves its text in error.
        ok = db.open() && tlp::HostSchema::create(db, tlp::SchemaDialect::SQLite, {}, &error) &&
             tlp::HostSchema::loadSeed(db, tlp::SchemaDialect::SQLite, {}, &error);
        if (!ok)
            ADD_FAILURE() << error.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace

// Exit code 2 means the /K= switch that names the INI file is missing, and an empty /K= counts as
// missing.
TEST(AppProgram, RefusesWithoutIniSwitch)
{
    QTemporaryDir dir;
    const ProgramRun empty = runProgram({"/UNATTENDED", "/K=", "/U=ANNA", "/ARTETI"}, dir.path());
    EXPECT_EQ(empty.exitCode, 2) << empty.err.toStdString();
    const ProgramRun r = runProgram({"/UNATTENDED", "/U=ANNA", "/ARTETI"}, dir.path());
    EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(
        "Diese Programm kann nicht standalone gestartet werden, nur aus der Anwendung heraus!"))
        << r.err.toStdString();
    // The refusal comes before the INI file is read, so "Get Ini..." never appears, and the
    // working folder stays empty.
    EXPECT_FALSE(r.err.contains("Get Ini...")) << r.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A full unattended run against a SQLite host database. It must end with 0 and write the user's
// CFG file with the main window's remembered settings.
TEST(AppProgram, UnattendedRunWritesTheRememberedChoices)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath("DEMO.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The paths point into the temporary folder. User= sets Benutzer as the user folder, which is
    // where SCHMIDT.CFG must appear.
    ini.write(QStringLiteral("[Path]\r\nProg=%1/\r\nUser=%1/Benutzer\r\n"
                             "[Options]\r\nDatabase=DEMO\r\nDatabaseDriverName=SQLITE\r\n"
                             "DatabaseName=%1/demo.db\r\n")
                  .arg(dir.path())
                  .toUtf8());
    ini.close();
    // The host database with its users; SCHMIDT has an empty password.
    ASSERT_TRUE(writeHostDatabase(dir.filePath("demo.db")));
    // /K= takes the INI path without its .INI extension; the program adds it.
    const ProgramRun r =
        runProgram({"/K=" + dir.filePath("DEMO"), "/U=SCHMIDT", "/P=", "/VANTOR", "/UNATTENDED"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Get Ini...")) << r.err.toStdString();
    QFile cfg(dir.filePath("Benutzer/SCHMIDT.CFG"));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly)) << r.err.toStdString();
    const QByteArray text = cfg.readAll();
    EXPECT_TRUE(text.contains("[FrmMainTalomirLabelPrint]"));
    EXPECT_TRUE(text.contains("panArtEtiReportDrucker.Width="));
    EXPECT_TRUE(text.contains("chkPromptBeforeAuftrEti=0"));
}

// A wrong password ends with exit code 4, and the window is never shown, so "Form Show..." never
// appears.
TEST(AppProgram, WrongPasswordEndsWithoutWindow)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath("DEMO.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Options]\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=%1/demo.db\r\n")
                  .arg(dir.path())
                  .toUtf8());
    ini.close();
    ASSERT_TRUE(writeHostDatabase(dir.filePath("demo.db")));
    const ProgramRun r = runProgram(
        {"/K=" + dir.filePath("DEMO"), "/U=DEMO", "/P=falsch", "/ARTETI", "/UNATTENDED"}, dir.path());
    EXPECT_EQ(r.exitCode, 4) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("Form Show...")) << r.err.toStdString();
}

// Without an INI file the program goes on with defaults. It names the full INI path in the
// protocol, and the connection then fails because no server is given.
TEST(AppProgram, MissingIniFileIsNamedInTheProtocol)
{
    QTemporaryDir dir;
    const ProgramRun r = runProgram(
        {"/K=" + dir.filePath("FEHLT"), "/U=DEMO", "/P=demo", "/ARTETI", "/UNATTENDED"}, dir.path());
    // Only a nonzero code is required here, because the exact code depends on where the start
    // stops.
    EXPECT_NE(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("INI-Datei nicht gefunden: " + dir.filePath("FEHLT.INI")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Der Server-Name fehlt!")) << r.err.toStdString();
}

// A failed login with each /LNG= value. The refusal and the end line must be in that language and
// the German refusal must be absent. An unknown code or no switch keeps German.
TEST(AppProgram, UnattendedMessagesSpeakTheLanguageOfTheCommandLine)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath("DEMO.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Options]\r\nDatabaseDriverName=SQLITE\r\nDatabaseName=%1/demo.db\r\n")
                  .arg(dir.path())
                  .toUtf8());
    ini.close();
    ASSERT_TRUE(writeHostDatabase(dir.filePath("demo.db")));
    const QString german = "Anmeldung fehlgeschlagen: Benutzer oder Passwort ist falsch.";
    const struct
    {
        const char* lng; // nullptr: no /LNG= switch
        const char* refused;
        const char* end;
    } cases[] = {
        {"/LNG=ENU", "Login failed: the user name or password is incorrect.",
         "TalomirLabelPrint: ended with code 4: User login failed"},
        {"/LNG=PLK", "Logowanie nie powiodło się: nieprawidłowa nazwa użytkownika lub hasło.",
         "TalomirLabelPrint: zakończono z kodem 4: Logowanie użytkownika nie powiodło się"},
        {"/LNG=FRA", "Échec de la connexion : nom d'utilisateur ou mot de passe incorrect.",
         "TalomirLabelPrint : fin avec le code 4 : Échec de la connexion de l'utilisateur"},
        {"/LNG=ITA", "Accesso non riuscito: nome utente o password errati.",
         "TalomirLabelPrint: terminato con codice 4: Accesso dell'utente non riuscito"},
        {"/LNG=NLD", "Aanmelden mislukt: gebruikersnaam of wachtwoord is onjuist.",
         "TalomirLabelPrint: beëindigd met code 4: Aanmelding van de gebruiker mislukt"},
        {"/LNG=XYZ", nullptr, "TalomirLabelPrint: Ende mit Code 4: Anmeldung des Benutzers fehlgeschlagen"},
        {nullptr, nullptr, "TalomirLabelPrint: Ende mit Code 4: Anmeldung des Benutzers fehlgeschlagen"},
    };
    for (const auto& c : cases) {
        QStringList args = {"/K=" + dir.filePath("DEMO"), "/U=DEMO", "/P=falsch", "/ARTETI", "/UNATTENDED"};
        if (c.lng)
            args << c.lng;
        const ProgramRun r = runProgram(args, dir.path());
        // The switch and the whole standard error are attached to every failure message.
        const std::string what = (c.lng ? c.lng : "no /LNG=") + std::string("\n") + r.err.toStdString();
        EXPECT_EQ(r.exitCode, 4) << what;
        // Without a translated refusal the German text is expected instead.
        EXPECT_TRUE(r.err.contains(c.refused ? QString::fromUtf8(c.refused) : german)) << what;
        if (c.refused)
            EXPECT_FALSE(r.err.contains(german)) << what;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.end))) << what;
        // The start-up's own protocol of the switch is kept.
        EXPECT_TRUE(r.err.contains("Set Localizer...")) << what;
        EXPECT_TRUE(r.err.contains("Localizer ok...")) << what;
    }
}
