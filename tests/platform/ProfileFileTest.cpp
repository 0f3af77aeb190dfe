/*
 * Tests ProfileFile, which reads and writes one INI file on disk. Reads see the file as it is now,
 * and a write starts from the current disk content and changes only the lines it needs. A missing
 * file reads as empty and is created only by a write, never with its folder. A bare name is looked
 * up in a settable Windows folder, with case-insensitive path resolution. The fixture gives each
 * test a temporary folder and clears the static Windows folder afterwards.
 */
#include "platform/ProfileFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tlp::ProfileFile;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failing ASSERT here only returns from this void helper, and the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class ProfileFileTest : public testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The Windows folder is static and shared by every ProfileFile, so it is cleared here to keep
    // it from reaching later tests.
    void TearDown() override { ProfileFile::setWindowsFolder({}); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

// An installation file as the host leaves it: CRLF, comments, odd spacing,
// quotes, mixed-case and duplicate names, an ANSI umlaut, no final line end.
const QByteArray kSharedIni = "; Installation Vantor\r\n"
                              "[PATH]\r\n"
                              "Prog=C:\\Vantor\\\r\n"
                              "User = \"C:\\Vantor\\User\"  \r\n"
                              "\r\n"
                              "[Options]\r\n"
                              "Database=VANTOR\r\n"
                              "  FormFontName = Segoe UI\r\n"
                              "Kommentar=Gr\xF6\xDF"
                              "e und M\xFC"
                              "ller\r\n"
                              "UpdateAgeRxTransLog=3\r\n"
                              "updateagerxtranslog=99\r\n"
                              "; Ende Optionen\r\n"
                              "\r\n"
                              "[colors]\r\n"
                              "ColorBackground=16777215\r\n"
                              "ColorFont=0";

TEST_F(ProfileFileTest, SharedIniWriteBackKeepsEveryOtherByte)
{
    const QString file = path("VANTOR.INI");
    writeBytes(file, kSharedIni);
    ProfileFile ini(file);

    // Outer quotes and trailing blanks are stripped, and the ANSI bytes of Kommentar read as
    // umlauts.
    EXPECT_EQ(ini.readString("path", "USER"), "C:\\Vantor\\User");
    EXPECT_EQ(ini.readString("OPTIONS", "kommentar"), QStringLiteral("Größe und Müller"));
    // Of the two spellings of this key, the first one, holding 3, is read.
    EXPECT_EQ(ini.readInteger("Options", "UpdateAgeRxTransLog", -1), 3);

    // Only the first spelling is rewritten, and the later duplicate keeps 99.
    ASSERT_TRUE(ini.writeInteger("Options", "UpdateAgeRxTransLog", 4)) << ini.lastError().toStdString();
    // The new key goes straight after the last key line of Options, before its comment and blank
    // line.
    ASSERT_TRUE(ini.writeInteger("Options", "MySQLConncetionVariante", 2));
    ASSERT_TRUE(ini.writeString("Colors", "ColorFont", "255"));
    ASSERT_TRUE(ini.writeString("Colors", "ColorBtnFont", QStringLiteral("Ä")));

    QByteArray expected = kSharedIni;
    expected.replace("UpdateAgeRxTransLog=3\r\n", "UpdateAgeRxTransLog=4\r\n");
    expected.replace("updateagerxtranslog=99\r\n", "updateagerxtranslog=99\r\nMySQLConncetionVariante=2\r\n");
    // The last line had no line end. Appending gives it the file's CRLF, and the new last line
    // again has none. The ANSI file stores the new character as a single byte.
    expected.replace("ColorFont=0", "ColorFont=255\r\nColorBtnFont=\xC4");
    EXPECT_EQ(readBytes(file).toStdString(), expected.toStdString());

    // Writing the value a key already has leaves the file untouched.
    const QDateTime stamp = QFileInfo(file).lastModified();
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Moving the time stamp a minute back makes any later rewrite visible as a change of
        // modification time.
        ASSERT_TRUE(f.setFileTime(stamp.addSecs(-60), QFileDevice::FileModificationTime));
    }
    // Differently cased names and an unchanged value: the call succeeds without writing.
    ASSERT_TRUE(ini.writeInteger("options", "updateAgeRxTransLog", 4));
    EXPECT_EQ(QFileInfo(file).lastModified(), stamp.addSecs(-60));
    EXPECT_EQ(readBytes(file).toStdString(), expected.toStdString());
}

TEST_F(ProfileFileTest, MissingFileReadsDefaultsAndIsNotCreated)
{
    ProfileFile ini(path("none.ini"));
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("Path", "Prog", "dflt"), "dflt");
    EXPECT_EQ(ini.readInteger("Options", "FormFontSize", 11), 11);
    EXPECT_TRUE(ini.readBool("Options", "UseSQLUser", true));
    EXPECT_FALSE(ini.sectionExists("Path"));
    EXPECT_TRUE(ini.sectionKeys("Path").isEmpty());
    // Reading never creates the file.
    EXPECT_FALSE(QFile::exists(path("none.ini")));
}

TEST_F(ProfileFileTest, WriteCreatesFileWithCrLfButNoFolder)
{
    ProfileFile cfg(path("ABC.CFG"));
    ASSERT_TRUE(cfg.writeString("FrmMainTalomirLabelPrint", "labLetztesEtikett", "Standard.fr3"));
    ASSERT_TRUE(cfg.writeInteger("FrmMainTalomirLabelPrint", "rgrpMehrfachdruckSort", 1));
    EXPECT_EQ(readBytes(path("ABC.CFG")),
              "[FrmMainTalomirLabelPrint]\r\nlabLetztesEtikett=Standard.fr3\r\nrgrpMehrfachdruckSort=1\r\n");

    // No folder is created for a write, and the error message contains the path.
    ProfileFile nowhere(path("missing/x.cfg"));
    EXPECT_FALSE(nowhere.writeString("S", "k", "v"));
    EXPECT_TRUE(nowhere.lastError().contains("missing/x.cfg"));
    EXPECT_FALSE(QDir(path("missing")).exists());
}

TEST_F(ProfileFileTest, IntegersAndBooleans)
{
    // Only whole decimal numbers are accepted, optionally signed, quoted or surrounded by blanks.
    // Trailing text, hex, an empty value, a number beyond int range, a lone sign or a missing key
    // all give the default 77.
    writeBytes(path("n.ini"), "[N]\nplain=42\nneg=-7\nblank= 8 \nquoted=\"9\"\ntrail=12abc\nhex=0x10\n"
                              "empty=\nbig=99999999999\nsign=-\none=1\nzero=0\nother=5\nword=ja\n");
    ProfileFile ini(path("n.ini"));
    const struct
    {
        const char* key;
        int expected;
    } cases[] = {{"plain", 42}, {"neg", -7},   {"blank", 8}, {"quoted", 9}, {"trail", 77},
                 {"hex", 77},   {"empty", 77}, {"big", 77},  {"sign", 77},  {"missing", 77}};
    for (const auto& c : cases)
        EXPECT_EQ(ini.readInteger("n", c.key, 77), c.expected) << c.key;

    // readBool treats 0 as false and any other number as true. For non-numeric text it returns the
    // default, as the two word checks show.
    EXPECT_TRUE(ini.readBool("N", "one", false));
    EXPECT_FALSE(ini.readBool("N", "zero", true));
    EXPECT_TRUE(ini.readBool("N", "other", false));
    EXPECT_TRUE(ini.readBool("N", "word", true));
    EXPECT_FALSE(ini.readBool("N", "word", false));
}

TEST_F(ProfileFileTest, ChangesByOtherProgramsAreSeen)
{
    const QString file = path("shared.ini");
    writeBytes(file, "[A]\nk=1\n");
    ProfileFile ini(file);
    EXPECT_EQ(ini.readString("A", "k"), "1");
    // The new content has the same length, so seeing it cannot depend on a change in file size.
    writeBytes(file, "[A]\nk=2\n"); // same size
    EXPECT_EQ(ini.readString("A", "k"), "2");
    // A write starts from what is on disk now, not from the cached text.
    writeBytes(file, "[A]\nk=3\nj=4\n");
    ASSERT_TRUE(ini.writeString("A", "x", "5"));
    // j=4, which the earlier read never saw, must survive the write.
    EXPECT_EQ(readBytes(file), "[A]\nk=3\nj=4\nx=5\n");
}

TEST_F(ProfileFileTest, BareNameResolvesInWindowsFolderIgnoringCase)
{
    QDir(dir.path()).mkpath("Win/Sub");
    writeBytes(path("Win/vantor.ini"), "[Options]\nDatabase=X\n");
    ProfileFile::setWindowsFolder(path("Win"));

    // A name without folder part is placed in the Windows folder and matched to the existing file
    // regardless of case.
    ProfileFile ini("VANTOR.INI");
    EXPECT_EQ(ini.fileName(), path("Win/vantor.ini"));
    EXPECT_EQ(ini.readString("options", "database"), "X");

    // Folder components too, written the Windows way with a drive letter.
    writeBytes(path("Win/Sub/Kunde.ini"), "[A]\nk=1\n");
    // Drive letter, backslashes and upper case all at once, and resolve maps the whole path to the
    // spelling on disk.
    QString windowsStyle = "c:" + path("WIN/SUB/KUNDE.INI");
    windowsStyle.replace('/', '\\');
    EXPECT_EQ(ProfileFile::resolve(windowsStyle), path("Win/Sub/Kunde.ini"));

    // A file that does not exist yet is created under the name given.
    ProfileFile fresh("new.ini");
    EXPECT_EQ(fresh.fileName(), path("Win/new.ini"));
}

TEST_F(ProfileFileTest, WindowsFolderFromEnvironment)
{
    // While the variable is set it gives the folder, and without it a non-empty fallback remains.
    // An explicit setWindowsFolder then takes precedence.
    qputenv("TALOMIR_WINDIR", dir.path().toUtf8());
    EXPECT_EQ(ProfileFile::windowsFolder(), dir.path());
    qunsetenv("TALOMIR_WINDIR");
    EXPECT_FALSE(ProfileFile::windowsFolder().isEmpty());
    ProfileFile::setWindowsFolder(path("x"));
    EXPECT_EQ(ProfileFile::windowsFolder(), path("x"));
}

} // namespace
