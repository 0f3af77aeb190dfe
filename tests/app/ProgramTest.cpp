// The program as the host starts it, in the unattended mode.
#include "db/schema/HostSchema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun
{
    int exitCode = -1;
    QString err;
};

ProgramRun runProgram(const QStringList& args, const QString& workDir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(TLP_PROGRAM), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    ProgramRun r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// An SQLite host database with the schema and the sample data.
bool writeHostDatabase(const QString& fileName)
{
    const QString connection = QStringLiteral("program-test");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(fileName);
        QString error;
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
    EXPECT_FALSE(r.err.contains("Get Ini...")) << r.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(AppProgram, UnattendedRunWritesTheRememberedChoices)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath("DEMO.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Path]\r\nProg=%1/\r\nUser=%1/Benutzer\r\n"
                             "[Options]\r\nDatabase=DEMO\r\nDatabaseDriverName=SQLITE\r\n"
                             "DatabaseName=%1/demo.db\r\n")
                  .arg(dir.path())
                  .toUtf8());
    ini.close();
    // The host database with its users; SCHMIDT has an empty password.
    ASSERT_TRUE(writeHostDatabase(dir.filePath("demo.db")));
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
    const ProgramRun r =
        runProgram({"/K=" + dir.filePath("DEMO"), "/U=DEMO", "/P=falsch", "/ARTETI", "/UNATTENDED"}, dir.path());
    EXPECT_EQ(r.exitCode, 4) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("Form Show...")) << r.err.toStdString();
}

TEST(AppProgram, MissingIniFileIsNamedInTheProtocol)
{
    QTemporaryDir dir;
    const ProgramRun r =
        runProgram({"/K=" + dir.filePath("FEHLT"), "/U=DEMO", "/P=demo", "/ARTETI", "/UNATTENDED"}, dir.path());
    EXPECT_NE(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("INI-Datei nicht gefunden: " + dir.filePath("FEHLT.INI"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Der Server-Name fehlt!")) << r.err.toStdString();
}
