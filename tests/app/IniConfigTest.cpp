/*
 * Tests how ReadIniFile fills a RunContext from an INI file: folder paths, window and grid fonts,
 * colours, database options, the password keys and the scramble keys. Each test writes the INI
 * text into a temporary folder through the fixture's read helper and checks the fields of the
 * returned context. ReadIniFile also changes shared state: it sets the font of the window it is
 * given, and it sets the scramble keys that scrambleKeys() reports. The fixture's TearDown resets
 * those keys so that no test sees another's keys. Messages go to a ScopedRecorder, so tests can
 * count warnings and errors instead of showing dialogs.
 */
#include "AppFixtures.h"

#include "app/IniConfig.h"
#include "base/Scramble.h"
#include "labels/RunContext.h"
#include "platform/Paths.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::test;

namespace {

// Fixture that owns a temporary folder, the window that ReadIniFile changes, and the recorder that
// catches every message shown while a test runs.
class AppIniConfig : public ::testing::Test
{
  protected:
    // ReadIniFile sets the scramble keys globally from ScrambleMask and ScrambleAddend, so they
    // are set back to a default-built ScrambleKeys after each test and cannot leak into the next.
    void TearDown() override { setScrambleKeys(ScrambleKeys{}); }

    // Writes the given bytes as VANTOR.INI in the temporary folder and runs ReadIniFile on a fresh
    // context. Every call overwrites the same file, so a loop over cases reuses one path.
    RunContext read(const QByteArray& ini)
    {
        const QString path = dir.filePath("VANTOR.INI");
        writeFile(path, ini);
        RunContext ctx;
        ctx.strIniFile = path;
        ReadIniFile(ctx, &window);
        return ctx;
    }

    QTemporaryDir dir;
    QWidget window;
    ScopedRecorder messages;
};

} // namespace

// A missing INI file is read as an empty one: every field takes its default and no message is
// recorded, which the last expectation checks.
TEST_F(AppIniConfig, MissingFileGivesEveryDefault)
{
    RunContext ctx;
    ctx.strIniFile = dir.filePath("nothere.INI");
    ReadIniFile(ctx, &window);

    // The defaults build on the program folder, which must end in a slash: User and FORMULAR are
    // appended straight onto it.
    const QString prog = ProgramFolder();
    ASSERT_TRUE(prog.endsWith('/'));
    EXPECT_EQ(ctx.strAppPath, prog);
    EXPECT_EQ(ctx.strUserDir, prog + "User");
    EXPECT_EQ(ctx.strFrmPath, prog + "FORMULAR");
    EXPECT_EQ(ctx.strUpdatePath, "");
    EXPECT_EQ(ctx.strDataBase, "VANTOR");
    EXPECT_EQ(ctx.strDatabaseName, "VANTOR");
    EXPECT_EQ(ctx.sSQLUser, "VANTOR");
    EXPECT_EQ(ctx.sSQLServerType, "MSSQL");
    EXPECT_EQ(ctx.dbtSQLServer, TDatabaseType::dbtMSSQL);
    EXPECT_EQ(ctx.strSQLServerName, "");
    EXPECT_EQ(ctx.strTblPrefix, "");
    EXPECT_EQ(ctx.sSQLPW, "");
    EXPECT_EQ(ctx.iAdoOracleTreiber, 0);
    EXPECT_EQ(ctx.sMSSQLOdbcDriver, "FreeTDS");
    EXPECT_EQ(ctx.sOracleOdbcDriver, "Oracle ODBC Driver");
    EXPECT_EQ(ctx.sMySQLOdbcDriver, "MySQL ODBC 3.51 Driver");
    // The three "use" switches are checked together; if any of them is true the expectation fails.
    EXPECT_FALSE(ctx.bUseSQLServerName || ctx.bUseSQLUser || ctx.bUseDatabaseName);
    EXPECT_EQ(ctx.FormFont.family(), "Segoe UI");
    EXPECT_EQ(ctx.FormFont.pointSize(), 11);
    EXPECT_FALSE(ctx.FormFont.bold());
    EXPECT_EQ(window.font().family(), "Segoe UI");
    EXPECT_EQ(ctx.FontGrids.family(), "Segoe UI");
    EXPECT_EQ(ctx.FontGrids.pointSize(), 11);
    EXPECT_EQ(ctx.cColorBackground, QColor(255, 255, 255));
    EXPECT_EQ(ctx.cColorFont, QColor(0, 0, 0));
    EXPECT_EQ(ctx.cColorBtnBackground, QColor(0xD7, 0xD7, 0xFF));
    EXPECT_EQ(ctx.cColorGridTitleBackground, QColor(0x80, 0x80, 0x80));
    EXPECT_FALSE(ctx.bIconsWhite || ctx.bIconsWhiteLookup);
    EXPECT_EQ(messages.recorder.count(), 0);
}

// Prog sets the application path and the base for the default User and Form folders. Windows paths
// are mapped: the drive letter is dropped and backslashes become slashes, so C:\App reads as /App.
TEST_F(AppIniConfig, FolderDefaultsBuildOnProg)
{
    struct Case
    {
        QByteArray ini;
        QString app, user, form, update;
    };
    const Case cases[] = {
        {"[Path]\r\nProg=C:\\App\r\n", "/App", "/AppUser", "/App/FORMULAR", ""},
        {"[Path]\r\nProg=C:\\App\\\r\n", "/App/", "/App/User", "/App/FORMULAR", ""},
        {"[Path]\r\nProg=/opt/tal/\r\nUser=\\\\srv\\users\r\nForm=F:\\Forms\\\r\nUpdate=u:\\upd\r\n",
         "/opt/tal/", "/srv/users", "/Forms/", "/upd"},
    };
    for (const Case& c : cases) {
        const RunContext ctx = read(c.ini);
        EXPECT_EQ(ctx.strAppPath, c.app) << c.ini.constData();
        EXPECT_EQ(ctx.strUserDir, c.user) << c.ini.constData();
        EXPECT_EQ(ctx.strFrmPath, c.form) << c.ini.constData();
        EXPECT_EQ(ctx.strUpdatePath, c.update) << c.ini.constData();
    }
}

// Font keys in [Options]. A size outside 7 to 30 becomes 7 (31 and 6 both give 7), and a size that
// is not a number keeps the default 11. A name that is rejected keeps Segoe UI, as the second name
// case shows. Any nonzero number counts as bold and a non-number counts as not bold.
TEST_F(AppIniConfig, FontRules)
{
    struct Case
    {
        QByteArray options;
        QString family;
        int size;
        bool bold;
    };
    const Case cases[] = {
        {"FormFontSize=31", "Segoe UI", 7, false},
        {"FormFontSize=6", "Segoe UI", 7, false},
        {"FormFontSize=30", "Segoe UI", 30, false},
        {"FormFontSize=7", "Segoe UI", 7, false},
        {"FormFontSize=zwölf", "Segoe UI", 11, false},
        {"FormFontName=Ari???al\r\nFormFontBold=1", "Segoe UI", 11, true},
        {"FormFontName=Arial\r\nFormFontBold=5\r\nFormFontSize=12", "Arial", 12, true},
        {"FormFontBold=x", "Segoe UI", 11, false},
    };
    for (const Case& c : cases) {
        // Each case is written as its own [Options] section, so one case's keys never reach the
        // next.
        const RunContext ctx = read("[Options]\r\n" + c.options + "\r\n");
        EXPECT_EQ(ctx.FormFont.family(), c.family) << c.options.constData();
        EXPECT_EQ(ctx.FormFont.pointSize(), c.size) << c.options.constData();
        EXPECT_EQ(ctx.FormFont.bold(), c.bold) << c.options.constData();
        // The chosen form font is also applied to the window that was passed to ReadIniFile.
        EXPECT_EQ(window.font().pointSize(), c.size) << c.options.constData();
    }
}

// The grid font keys (TabFont*) go through the same checks, but start from the window's Segoe UI
// default and not from the form font. The rejected name keeps Segoe UI and size 3 becomes 7, even
// though FormFontName is Arial here.
TEST_F(AppIniConfig, GridFontStartsFromTheWindowFontWithItsOwnRules)
{
    const RunContext ctx = read("[Options]\r\nFormFontName=Arial\r\nFormFontBold=1\r\n"
                                "TabFontName=???\r\nTabFontSize=3\r\nTabFontBold=0\r\n");
    EXPECT_EQ(ctx.FormFont.family(), "Arial");
    EXPECT_EQ(ctx.FontGrids.family(), "Segoe UI");
    EXPECT_EQ(ctx.FontGrids.pointSize(), 7);
    EXPECT_FALSE(ctx.FontGrids.bold());
}

// Colour values are Windows colour integers laid out as 0x00BBGGRR. For example 255 is red,
// 16711680 (0xFF0000) is blue, and 1193046 (0x123456) gives red 0x56, green 0x34 and blue 0x12.
TEST_F(AppIniConfig, ColoursInWindowsLayout)
{
    const RunContext ctx = read("[Colors]\r\nColorBackground=255\r\nColorFont=16711680\r\n"
                                "ColorBtnBackground=65280\r\nColorBtnFont=kaputt\r\nColorGridFont=1193046\r\n"
                                "IconsWhite=1\r\nIconsWhiteLookup=0\r\n");
    EXPECT_EQ(ctx.cColorBackground, QColor(255, 0, 0));
    EXPECT_EQ(ctx.cColorFont, QColor(0, 0, 255));
    EXPECT_EQ(ctx.cColorBtnBackground, QColor(0, 255, 0));
    EXPECT_EQ(ctx.cColorBtnFont, QColor(0, 0, 0)); // not a number: default
    EXPECT_EQ(ctx.cColorGridFont, QColor(0x56, 0x34, 0x12));
    EXPECT_TRUE(ctx.bIconsWhite);
    EXPECT_FALSE(ctx.bIconsWhiteLookup);
    // A system colour (clBtnFace) takes the palette's button colour.
    EXPECT_EQ(ColorFromTColor(-16777201), QGuiApplication::palette().color(QPalette::Button));
}

// Boolean switches take any nonzero number as true (UseSQLUser=2), and a non-number such as "nein"
// as false.
TEST_F(AppIniConfig, DatabaseOptions)
{
    const RunContext ctx =
        read("[Options]\r\nDatabase=DEMO\r\nDatabaseName=demodb\r\nUseSQLServerName=1\r\n"
             "UseSQLUser=2\r\nUseDatabaseName=nein\r\nDatabaseDriverName= mysql \r\n"
             "DatabaseServerName=srv01\r\nDatabaseTblPrefix=dbo\r\nDatabaseUser=sa\r\n"
             "AdoOracleTreiber=1\r\nMSSQLOdbcDriver=ODBC Driver 18 for SQL Server\r\n"
             "OracleOdbcDriver=Oracle 21 ODBC driver\r\nMySQLOdbcDriver=MariaDB Unicode\r\n");
    EXPECT_EQ(ctx.strDataBase, "DEMO");
    EXPECT_EQ(ctx.strDatabaseName, "demodb");
    EXPECT_TRUE(ctx.bUseSQLServerName);
    EXPECT_TRUE(ctx.bUseSQLUser);
    EXPECT_FALSE(ctx.bUseDatabaseName);
    // The driver name is trimmed and upper-cased, " mysql " becomes MYSQL, and then selects the
    // database type.
    EXPECT_EQ(ctx.sSQLServerType, "MYSQL");
    EXPECT_EQ(ctx.dbtSQLServer, TDatabaseType::dbtMySQL);
    EXPECT_EQ(ctx.strSQLServerName, "srv01");
    // A nonempty table prefix gets a trailing dot, so dbo becomes "dbo.".
    EXPECT_EQ(ctx.strTblPrefix, "dbo.");
    EXPECT_EQ(ctx.sSQLUser, "sa");
    EXPECT_EQ(ctx.iAdoOracleTreiber, 1);
    EXPECT_EQ(ctx.sMSSQLOdbcDriver, "ODBC Driver 18 for SQL Server");
    EXPECT_EQ(ctx.sOracleOdbcDriver, "Oracle 21 ODBC driver");
    EXPECT_EQ(ctx.sMySQLOdbcDriver, "MariaDB Unicode");
}

// An unrecognised driver name leaves the type at dbtNone and reports at least one message that
// quotes the upper-cased name.
TEST_F(AppIniConfig, UnknownDatabaseTypeIsReported)
{
    const RunContext ctx = read("[Options]\r\nDatabaseDriverName=Access\r\n");
    EXPECT_EQ(ctx.dbtSQLServer, TDatabaseType::dbtNone);
    EXPECT_EQ(ctx.sSQLServerType, "ACCESS");
    ASSERT_GE(messages.recorder.count(), 1);
    EXPECT_TRUE(messages.recorder.last().text.contains("\"ACCESS\""))
        << messages.recorder.last().text.toStdString();
}

// The password comes from DPW2 if that decodes to a nonempty text. Otherwise it comes from DPW in
// the older scrambled form, and otherwise from the plain DatabasePW. With no key at all the
// password is empty.
TEST_F(AppIniConfig, PasswordPrecedence)
{
    // The older form with addend 0 keeps ASCII: code + length + position.
    const auto oldForm = [](const QString& plain) {
        // Builds the older form by hand. With "alt" (length 3) the first character becomes 'a' + 3
        // + 1, which is 'e'. The sum wraps at 256.
        QString s;
        for (int p = 1; p <= plain.size(); ++p)
            s += QChar(char16_t((plain[p - 1].unicode() + plain.size() + p) % 256));
        return s.toLatin1();
    };
    // DPW2 is made with default keys, which are set before ScrambleText runs.
    setScrambleKeys(ScrambleKeys{});
    const QByteArray dpw2 = ScrambleText("neu").toLatin1();
    // ScrambleAddend=0 is read from the same file, before the password keys are decoded, so DPW is
    // read with addend 0 to match oldForm.
    const QByteArray head = "[Options]\r\nScrambleAddend=0\r\n";
    struct Case
    {
        QByteArray keys;
        QString expected;
    };
    // The third case shows that empty DPW2 and DPW keys are skipped like absent ones.
    const Case cases[] = {
        {"DPW2=" + dpw2 + "\r\nDPW=" + oldForm("alt") + "\r\nDatabasePW=klar\r\n", "neu"},
        {"DPW=" + oldForm("alt") + "\r\nDatabasePW=klar\r\n", "alt"},
        {"DPW2=\r\nDPW=\r\nDatabasePW=klar\r\n", "klar"},
        // A current form that decodes to nothing falls through.
        {"DPW2=12\r\nDatabasePW=klar\r\n", "klar"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const RunContext ctx = read(head + c.keys);
        EXPECT_EQ(ctx.sSQLPW, c.expected) << c.keys.constData();
    }
}

// ScrambleMask accepts the $ hexadecimal form, so $5A reads as 0x5A. Valid keys produce no
// message.
TEST_F(AppIniConfig, ScrambleKeysFromTheInstallation)
{
    read("[Options]\r\nScrambleMask=$5A\r\nScrambleAddend=7\r\n");
    EXPECT_EQ(scrambleKeys().mask, 0x5A);
    EXPECT_EQ(scrambleKeys().addend, 7);
    EXPECT_EQ(messages.recorder.count(), 0);

    // A mask of 300 is rejected. The mask falls back to ScrambleKeys::defaultMask and exactly one
    // error naming ScrambleMask is recorded.
    read("[Options]\r\nScrambleMask=300\r\n");
    EXPECT_EQ(scrambleKeys().mask, ScrambleKeys::defaultMask);
    ASSERT_EQ(messages.recorder.count(), 1);
    EXPECT_TRUE(messages.recorder.last().text.contains("ScrambleMask"));
    EXPECT_EQ(messages.recorder.last().type, MsgDlgType::Error);
}
