// The program on the SQLite demo installation that scripts/make-demo writes,
// started as the demo's own command line says.
#include "ProgramRun.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tlp::e2e;

namespace {

class DemoLogin : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        QProcess make;
        make.start(QStringLiteral(TLP_SOURCE_DIR "/scripts/make-demo"), {s_dir->path()});
        ASSERT_TRUE(make.waitForFinished(60000));
        ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    static QString path(const QString& name) { return s_dir->filePath(name); }

    // The host's command line the demo writes, without the article switches
    // when only the login matters.
    static QStringList demoCommandLine()
    {
        return QString::fromUtf8(readFile(path(QStringLiteral("commandline"))).trimmed())
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    static ProgramRun login(const QString& user, const QString& password)
    {
        return runProgram({QStringLiteral("/K=") + path(QStringLiteral("demo")), QStringLiteral("/U=") + user,
                           QStringLiteral("/P=") + password, QStringLiteral("/VANTOR")},
                          s_dir->path());
    }

    static QTemporaryDir* s_dir;
};

QTemporaryDir* DemoLogin::s_dir = nullptr;

TEST_F(DemoLogin, DemoCommandLineOpensTheArticlePage)
{
    const QStringList args = demoCommandLine();
    ASSERT_TRUE(args.contains(QStringLiteral("/U=DEMO"))) << args.join(QLatin1Char(' ')).toStdString();
    const ProgramRun run = runProgram(args, s_dir->path());
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    EXPECT_FALSE(run.hasErrorOrWarning()) << run.describe();
    EXPECT_TRUE(run.windowShown()) << run.describe();
}

TEST_F(DemoLogin, UserCheckOnTheDemoDatabase)
{
    struct Case
    {
        QString user, password;
        int exitCode;
    };
    const Case cases[] = {
        {QStringLiteral("DEMO"), QStringLiteral("demo"), 0},
        {QStringLiteral("DEMO"), QStringLiteral("Xy-Falsch-93"), 4},
        {QStringLiteral("DEMO"), QString(), 4},
        {QStringLiteral("SCHMIDT"), QString(), 0},
        // The apostrophe is looked up as the acute accent the host stores.
        {QStringLiteral("O'NEIL"), QStringLiteral("Kleeblatt"), 0},
        {QStringLiteral("D'AMATO"), QStringLiteral("Pasta"), 4},
        {QStringLiteral("NIEMAND"), QStringLiteral("Xy-Niemand-1"), 4},
    };
    const QString cfg = path(QStringLiteral("User/DEMO.CFG"));
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.user + QStringLiteral(" /P=") + c.password).toStdString());
        const QByteArray cfgBefore = readFile(cfg);
        const ProgramRun run = login(c.user, c.password);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.describe();
        EXPECT_FALSE(run.hasErrorOrWarning()) << run.describe();
        EXPECT_EQ(run.windowShown(), c.exitCode == 0) << run.describe();
        if (c.exitCode != 0) {
            EXPECT_TRUE(run.err.contains(QLatin1String("Anmeldung des Benutzers fehlgeschlagen")))
                << run.describe();
            // The user is told why, before the program ends.
            EXPECT_TRUE(run.err.contains(QLatin1String("Benutzer oder Passwort ist falsch")))
                << run.describe();
            EXPECT_FALSE(c.password.size() > 3 && run.err.contains(c.password)) << run.describe();
            // No window, no closing: the demo user's remembered choices stay as they were.
            EXPECT_EQ(readFile(cfg), cfgBefore);
        }
    }
}

// The program builds only the page of its label kind. Every kind opens on
// the demo without a message, and the remembered states of the pages it did
// not build are written back as they were read.
TEST_F(DemoLogin, EveryLabelKindOpensAndKeepsTheStatesOfTheOtherPages)
{
    const QByteArray states = "rgrpMehrfachdruckSort=1\r\nchkMehrfachdruckCollate=1\r\nchkSeriendruckPause=1\r\n"
                              "chkAusPosMitNichtCaseArtikeln=1\r\nchkPromptBeforeAuftrEti=1\r\n";
    const QStringList modes[] = {
        {QStringLiteral("/ARTETI"), QStringLiteral("/ARTNR=LED-200"), QStringLiteral("/LFDNR=3")},
        {QStringLiteral("/ARTFORM"), QStringLiteral("/ARTNR=LED-200"), QStringLiteral("/LFDNR=3")},
        {QStringLiteral("/QRETI"), QStringLiteral("/ARTNR=LED-200"), QStringLiteral("/LFDNR=1")},
        {QStringLiteral("/TYPENSCHILD"), QStringLiteral("/AUFTRNR=4711")},
        {QStringLiteral("/AUFTRETI"), QStringLiteral("/AUFTRNR=24001")},
        {QStringLiteral("/ADRETI"), QStringLiteral("/ADRNR=10001")},
        {},
    };
    const QString cfg = path(QStringLiteral("User/DEMO.CFG"));
    const QByteArray cfgBefore = readFile(cfg);
    for (const QStringList& mode : modes) {
        SCOPED_TRACE(mode.join(QLatin1Char(' ')).toStdString());
        ASSERT_TRUE(writeFile(cfg, "[FrmMainTalomirLabelPrint]\r\n" + states));
        const QStringList args = QStringList{QStringLiteral("/K=") + path(QStringLiteral("demo")),
                                             QStringLiteral("/U=DEMO"), QStringLiteral("/P=demo"),
                                             QStringLiteral("/VANTOR")} +
                                 mode;
        const ProgramRun run = runProgram(args, s_dir->path());
        EXPECT_EQ(run.exitCode, 0) << run.describe();
        EXPECT_FALSE(run.hasErrorOrWarning()) << run.describe();
        EXPECT_TRUE(run.windowShown()) << run.describe();
        const QByteArray written = readFile(cfg);
        for (const QByteArray& line : states.split('\n'))
            if (!line.trimmed().isEmpty())
                EXPECT_TRUE(written.contains(line.trimmed())) << line.toStdString() << "\n" << written.toStdString();
    }
    writeFile(cfg, cfgBefore);
}

// A database type the program does not know ends the start before any
// connection, with a message that names the value as written.
TEST_F(DemoLogin, UnknownDatabaseTypeEndsWithStatus3)
{
    QByteArray ini = readFile(path(QStringLiteral("demo.INI")));
    ASSERT_TRUE(ini.contains("DatabaseDriverName=SQLITE\n"));
    ini.replace("DatabaseDriverName=SQLITE\n", "DatabaseDriverName=postgres\n");
    ASSERT_TRUE(writeFile(path(QStringLiteral("other.INI")), ini));
    const ProgramRun run = runProgram({QStringLiteral("/K=") + path(QStringLiteral("other")),
                                       QStringLiteral("/U=DEMO"), QStringLiteral("/P=demo")},
                                      s_dir->path());
    EXPECT_EQ(run.exitCode, 3) << run.describe();
    EXPECT_FALSE(run.windowShown()) << run.describe();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Der Datenbanktyp \"POSTGRES\" ist unzulässig.")))
        << run.describe();
    EXPECT_FALSE(run.err.contains(QLatin1String("Connect..."))) << run.describe();
}

} // namespace
