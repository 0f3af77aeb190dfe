/*
 * Tests the base library's file helpers against a real temporary folder, passing them
 * Windows-style paths built from local ones. The fixture installs a RecordingMessageService and
 * test system services for each test. Every dialog's text, type and buttons, and every beep, can
 * then be checked without a user. An answer queued with enqueueAnswer is returned by the next
 * dialog that asks. Table tests cover the pure string functions. Fixture tests cover folder
 * creation, copying, listing and path creation, including the exact failure messages.
 */
#include "base/FileFunctions.h"
#include "platform/RecordingMessageService.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tlp;

namespace {

// Windows-style form of a local path, as the INI file and the database hold them.
QString winPath(const QString& local)
{
    // Each '/' becomes '\', so a local "/tmp/abc/da" is passed as "\tmp\abc\da".
    return QString(local).replace(u'/', u'\\');
}

// Parent folders are created first, so one call can write a nested fixture file. Returns false if
// the file cannot be opened or not every byte was written.
bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A file that cannot be opened yields the marker "<missing>", not an empty array, so a missing
// file never matches expected empty content.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class FileFunctionsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // Every path below lives inside tmp, so the test stops here if the temporary folder could
        // not be made.
        ASSERT_TRUE(tmp.isValid());
        // TearDown puts nullptr back, so no later test reaches this fixture's recorder after it is
        // destroyed.
        setMessageService(&recorder);
    }
    void TearDown() override { setMessageService(nullptr); }
    // local and win spell the same file two ways: local is for checking results with Qt, and win
    // is what the functions under test receive.
    QString local(const QString& rel) const { return tmp.filePath(rel); }
    QString win(const QString& rel) const { return winPath(tmp.filePath(rel)); }

    QTemporaryDir tmp;
    RecordingMessageService recorder;
    TestSystemServices system;
    // Members are built in declaration order and destroyed in reverse, so guard starts after
    // system exists and ends before system goes away.
    SystemServicesGuard guard{system};
};

TEST(FileNameForUpload, Table)
{
    // Each pair is an input path and its expected upload name. Drive, UNC and folder parts are
    // dropped. Spaces become underscores, two spaces giving two. Umlauts lose their dots and ß
    // becomes "ss", while é and '#' pass unchanged. In the URL case only the part up to the colon
    // goes and the forward slashes remain. A path ending in a separator gives an empty name.
    const QList<QPair<QString, QString>> cases = {
        {QString::fromUtf8("C:\\Dokumente\\Prüfbericht Größe ÄÖÜ.pdf"),
         QString::fromUtf8("Prufbericht_Grosse_AOU.pdf")},
        {QString::fromUtf8("\\\\server\\freigabe\\a b  c.txt"), QStringLiteral("a_b__c.txt")},
        {QStringLiteral("D:datei.doc"), QStringLiteral("datei.doc")},
        {QString::fromUtf8("Straße.png"), QStringLiteral("Strasse.png")},
        {QStringLiteral("ftp://host/ordner/Mein Bild.jpg"), QStringLiteral("//host/ordner/Mein_Bild.jpg")},
        {QString::fromUtf8("é#x.pdf"), QString::fromUtf8("é#x.pdf")},
        {QStringLiteral("C:\\Ordner\\"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileNameForUpload(c.first), c.second) << c.first.toStdString();
}

TEST(RemoveDoubledBackslashes, Table)
{
    // Any run of backslashes shrinks to one, so three become one and a single trailing one stays.
    EXPECT_EQ(RemoveDoubledBackslashes(QStringLiteral("C:\\\\a\\\\\\b\\")), QStringLiteral("C:\\a\\b\\"));
    // A UNC prefix is a run too and loses its second backslash.
    EXPECT_EQ(RemoveDoubledBackslashes(QStringLiteral("\\\\srv\\x")), QStringLiteral("\\srv\\x"));
    EXPECT_EQ(RemoveDoubledBackslashes(QStringLiteral("a/b")), QStringLiteral("a/b"));
}

TEST(WindowsMajorVersion, ZeroElsewhere)
{
#ifndef Q_OS_WIN
    // Only the non-Windows result is fixed. On Windows just a lower bound is checked.
    EXPECT_EQ(WindowsMajorVersion(), 0);
#else
    EXPECT_GE(WindowsMajorVersion(), 3);
#endif
}

TEST_F(FileFunctionsTest, EnsureFolderCases)
{
    QDir().mkpath(local("da"));
    // An existing folder gives true with no beep and no message, even though the second argument
    // asks for an announcement.
    EXPECT_TRUE(EnsureFolder(win("da"), true, false));
    EXPECT_EQ(system.beeps, 0);
    EXPECT_EQ(recorder.count(), 0);

    // Names that differ only in case are the same folder.
    EXPECT_TRUE(EnsureFolder(win("DA"), false, true));

    // With the third argument true, a missing folder is only reported: false, no beep, and nothing
    // created.
    EXPECT_FALSE(EnsureFolder(win("fehlt"), true, true));
    EXPECT_EQ(system.beeps, 0);
    EXPECT_FALSE(QFileInfo::exists(local("fehlt")));

    // Created silently, with a beep.
    EXPECT_TRUE(EnsureFolder(win("neu\\unter"), false, false));
    EXPECT_TRUE(QFileInfo(local("neu/unter")).isDir());
    // Silent creation still beeps once. The counter is fresh for each test, since the fixture is
    // rebuilt.
    EXPECT_EQ(system.beeps, 1);
    EXPECT_EQ(recorder.count(), 0);

    // Announced.
    const QString announced = win("angekuendigt\\x");
    EXPECT_TRUE(EnsureFolder(announced, true, false));
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().type, MsgDlgType::Information);
    EXPECT_EQ(recorder.last().text,
              QStringLiteral("Der Ordner \r\n\r\n\"") + announced +
                  QStringLiteral("\"\r\n\r\nexistiert nicht, er wird daher neu angelegt!"));
}

TEST_F(FileFunctionsTest, EnsureFolderFailureWarns)
{
    // A plain file named "datei" makes any folder beneath it impossible to create.
    writeFile(local("datei"), "x");
    const QString blocked = win("datei\\unter");
    EXPECT_FALSE(EnsureFolder(blocked, false, false));
    // This one failed call accounts for both beeps in this test, together with a single Warning.
    EXPECT_EQ(system.beeps, 2);
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().type, MsgDlgType::Warning);
    EXPECT_EQ(recorder.last().text, QStringLiteral("Der Ordner \r\n\r\n\"") + blocked +
                                        QStringLiteral("\"\r\n\r\nkonnte nicht angelegt werden!"));
}

TEST_F(FileFunctionsTest, EnsureFolderAskCases)
{
    // A path of only spaces is rejected at once. The zero count at the next check shows that
    // neither this call nor the existing-folder call opened a dialog.
    EXPECT_FALSE(EnsureFolderAsk(QStringLiteral("  "), false));
    QDir().mkpath(local("vorhanden"));
    EXPECT_TRUE(EnsureFolderAsk(win("vorhanden"), true));
    EXPECT_EQ(recorder.count(), 0);

    // Doubled backslashes are harmless.
    const QString doubled = winPath(tmp.path()) + QStringLiteral("\\\\a\\\\\\b");
    // With the second argument false the missing folders are created without a question: the one
    // recorded dialog below comes from the "gefragt" call.
    EXPECT_TRUE(EnsureFolderAsk(doubled, false));
    EXPECT_TRUE(QFileInfo(local("a/b")).isDir());

    // The queued No answers the Yes/No warning, so the call returns false and creates nothing.
    recorder.enqueueAnswer(mrNo);
    const QString asked = win("gefragt");
    EXPECT_FALSE(EnsureFolderAsk(asked, true));
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.last().type, MsgDlgType::Warning);
    EXPECT_EQ(recorder.last().buttons, MsgDlgButton::Yes | MsgDlgButton::No);
    EXPECT_EQ(
        recorder.last().text,
        QStringLiteral("Das Verzeichnis ") + asked +
            QStringLiteral(" existiert noch nicht.\r\n\r\nSoll das Verzeichnis jetzt erstellt werden?"));
    EXPECT_FALSE(QFileInfo::exists(local("gefragt")));

    // A placeholder in the path is shown as written.
    recorder.enqueueAnswer(mrYes);
    EXPECT_TRUE(EnsureFolderAsk(win("ja[S][LF]"), true));
    EXPECT_TRUE(recorder.last().text.contains(QStringLiteral("ja[S][LF]")));
    // "[S][LF]" is not expanded in the path itself: the folder is created with those literal
    // characters.
    EXPECT_TRUE(QFileInfo(local("ja[S][LF]")).isDir());
}

TEST_F(FileFunctionsTest, EnsureFolderAskThrows)
{
    writeFile(local("datei"), "x");
    const QString blocked = win("datei\\unter");
    // The failure surfaces as a FolderError rather than a return value. FAIL only runs if the call
    // returns normally.
    try {
        EnsureFolderAsk(blocked, false);
        FAIL() << "no error";
    } catch (const FolderError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Verzeichnis ") + blocked + QStringLiteral(" kann nicht erstellt werden"));
    }
}

TEST_F(FileFunctionsTest, CopyFileShellCopiesAndReplaces)
{
    writeFile(local("quelle/a.pdf"), "neu");
    // Missing target folders are created.
    EXPECT_TRUE(CopyFileShell(win("quelle\\a.pdf"), win("ziel\\tief\\a.pdf"), true));
    EXPECT_EQ(readFile(local("ziel/tief/a.pdf")), QByteArray("neu"));
    // An existing target is replaced without asking.
    writeFile(local("ziel/b.pdf"), "alt und lang");
    EXPECT_TRUE(CopyFileShell(win("quelle\\a.pdf"), win("ziel\\b.pdf"), true));
    EXPECT_EQ(readFile(local("ziel/b.pdf")), QByteArray("neu"));
    EXPECT_EQ(recorder.count(), 0);
    // Without the silent flag the user decides.
    recorder.enqueueAnswer(mrNo);
    writeFile(local("ziel/c.pdf"), "alt");
    EXPECT_FALSE(CopyFileShell(win("quelle\\a.pdf"), win("ziel\\c.pdf"), false));
    EXPECT_EQ(readFile(local("ziel/c.pdf")), QByteArray("alt"));
    // A refused overwrite is asked through a MessageBox, and the target keeps its old content.
    EXPECT_EQ(recorder.last().kind, RecordingMessageService::Kind::MessageBox);
    // Leaves no temporary files behind.
    EXPECT_EQ(QDir(local("ziel")).entryList(QDir::Files, QDir::Name), (QStringList{"b.pdf", "c.pdf"}));
}

TEST_F(FileFunctionsTest, CopyFileShellFailures)
{
    writeFile(local("a.txt"), "x");
    writeFile(local("ziel/keep.txt"), "bleibt");
    // A file name of 260 'n' characters, used as both target and source in the failing cases.
    const QString longName = win(QString(260, u'n'));
    struct Case
    {
        QString source;
        QString target;
    };
    // Missing source, overlong target, overlong source and a folder as source. Each must fail with
    // exactly one PlainMessage, whose breaks are "\n\r" rather than "\r\n".
    const QList<Case> cases = {
        {win("fehlt.txt"), win("ziel\\x.txt")},
        {win("a.txt"), longName},
        {longName, win("ziel\\x.txt")},
        {win("ziel"), win("ziel2\\x")},
    };
    for (const Case& c : cases) {
        // Cleared per case so the count of one refers to this case alone.
        recorder.clear();
        EXPECT_FALSE(CopyFileShell(c.source, c.target, true)) << c.source.toStdString();
        ASSERT_EQ(recorder.count(), 1);
        EXPECT_EQ(recorder.last().kind, RecordingMessageService::Kind::PlainMessage);
        EXPECT_EQ(recorder.last().text, QStringLiteral("Das Kopieren \n\rvon ") + c.source +
                                            QStringLiteral(" \n\rnach ") + c.target +
                                            QString::fromUtf8(" konnte nicht durchgeführt werden!"));
    }
    // Failed copies leave no partial target and do not disturb other files in the target folder.
    EXPECT_FALSE(QFileInfo::exists(local("ziel/x.txt")));
    EXPECT_EQ(readFile(local("ziel/keep.txt")), QByteArray("bleibt"));
}

TEST_F(FileFunctionsTest, CopyFileShellKeepsTargetWhenCopyFails)
{
    writeFile(local("ziel/b.pdf"), "alt");
    // A source that cannot be read (a folder with the file's name) fails.
    QDir().mkpath(local("quelle.pdf"));
    // The failed copy leaves the existing target with its old content.
    EXPECT_FALSE(CopyFileShell(win("quelle.pdf"), win("ziel\\b.pdf"), true));
    EXPECT_EQ(readFile(local("ziel/b.pdf")), QByteArray("alt"));
}

TEST_F(FileFunctionsTest, ListFilesCases)
{
    writeFile(local("vorlagen/Etikett.fr3"), "x");
    writeFile(local("vorlagen/GROSS.FR3"), "x");
    writeFile(local("vorlagen/andere.txt"), "x");
    writeFile(local("vorlagen/.versteckt.fr3"), "x");
    QDir().mkpath(local("vorlagen/ordner.fr3"));

    QStringList list{"alt"};
    // The list starts as {"alt"} and loses that entry, so ListFiles replaces the contents.
    // Matching ignores case, includes the hidden file and skips the matching folder. The result is
    // sorted so the check does not depend on the returned order.
    ListFiles(win("vorlagen"), QStringLiteral("*.fr3"), list);
    list.sort();
    EXPECT_EQ(list, (QStringList{".versteckt.fr3", "Etikett.fr3", "GROSS.FR3"}));

    ListFiles(win("vorlagen"), QStringLiteral("*.*"), list);
    // "*.*" matches all four files, but not the folder.
    EXPECT_EQ(list.size(), 4);

    // A missing folder and a pattern with no match both leave the list empty, not unchanged.
    ListFiles(win("fehlt"), QStringLiteral("*.fr3"), list);
    EXPECT_TRUE(list.isEmpty());
    list = QStringList{"alt"};
    ListFiles(win("vorlagen"), QStringLiteral("*.xyz"), list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(FileFunctionsTest, CreateFolderPath)
{
    EXPECT_TRUE(CreateFolderPath(win("x\\y\\z")));
    EXPECT_TRUE(QFileInfo(local("x/y/z")).isDir());
    // Creating an existing path again still succeeds. An empty path fails, and so does a path
    // under a plain file.
    EXPECT_TRUE(CreateFolderPath(win("x\\y\\z")));
    EXPECT_FALSE(CreateFolderPath(QString()));
    writeFile(local("f"), "x");
    EXPECT_FALSE(CreateFolderPath(win("f\\g")));
}

} // namespace
