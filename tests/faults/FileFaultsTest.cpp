// Files that let the program down on a real installation: the user folder
// read-only or full when the remembered choices are written at close,
// broken templates chosen from the page, and INI files in an unexpected
// form or size. Each ends with a message naming the file and what is wrong
// (or with a correct reading), the old remembered choices stay intact and
// the page stays usable. The user folder is a small tmpfs mount of its own,
// which needs root (as CI runs); without it those cases skip and say why.
#include "FaultWindow.h"
#include "Services.h"

#include "platform/System.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::testing;

namespace {

// An empty result means the file was missing, unreadable or empty, which is why callers assert
// non-empty first.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records a fatal test failure when the file cannot be opened or is written short.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Each case starts on an SQLite demo whose remembered choices (template, printer Buero, pause off)
// are known, with two fake printers. m_mount is non-empty exactly while a tmpfs covers the user
// folder.
class FileFaults : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(demo.create(DemoBackend::SQLite)) << demo.error().toStdString();
        demo.writeListingTemplate(QStringLiteral("Etiketten"));
        demo.writeCfg({QStringLiteral("labLetztesEtikett=Liste.fr3"),
                       QStringLiteral("labLetzterDruckerEtiketten=Buero"),
                       QStringLiteral("chkSeriendruckPause=0")});
        system.printers = {QStringLiteral("Buero"), QStringLiteral("LabelPDF")};
        system.defaultPrinter = QStringLiteral("LabelPDF");
    }

    void TearDown() override
    {
        f.window.reset();
        if (!m_mount.isEmpty())
            runCommand(QStringLiteral("umount"), {QStringLiteral("-l"), m_mount});
    }

    // The time f.start takes goes to startMs, which the INI case compares against a plain start.
    bool start()
    {
        QElapsedTimer t;
        t.start();
        const bool ok = f.start(demo.commandLine({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
        startMs = t.elapsed();
        return ok;
    }

    // Puts the user folder on a tmpfs of `size` with its present content.
    // Returns a reason when that is not possible here.
    QString mountUserFolder(const QString& size)
    {
        const QString user = demo.dir() + QStringLiteral("/User");
        const QString saved = demo.dir() + QStringLiteral("/User.saved");
        // The copy comes first because mounting over the folder hides its content until the mount
        // is filled from this copy.
        if (!runCommand(QStringLiteral("cp"), {QStringLiteral("-a"), user, saved}).ok)
            return QStringLiteral("cannot copy the user folder");
        const CommandResult mounted = runCommand(
            QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                      QStringLiteral("size=") + size, QStringLiteral("tmpfs"), user});
        if (!mounted.ok)
            return QStringLiteral("cannot mount a tmpfs on the user folder (needs root): ") + mounted.output;
        // Set right after mounting, so TearDown unmounts even when filling the mount fails below.
        m_mount = user;
        // With sh -c the copy gets saved as $0 and user as $1; "/." copies the folder's content,
        // hidden files included, into the mount.
        if (!runCommand(QStringLiteral("sh"),
                        {QStringLiteral("-c"), QStringLiteral("cp -a \"$0\"/. \"$1\"/"), saved, user})
                 .ok)
            return QStringLiteral("cannot fill the mounted user folder");
        // An empty reason means the folder is mounted and filled.
        return {};
    }

    DemoInstallation demo;
    TestSystemServices system;
    SystemServicesGuard systemGuard{system};
    FaultWindow f;
    qint64 startMs = 0;
    QString m_mount;
};

TEST_F(FileFaults, RememberedChoicesOnAReadOnlyOrFullUserFolderKeepTheOldFile)
{
    struct Case
    {
        const char* what;
        // Only the first element is run, with the mounted folder as $0.
        QStringList breakIt; // shell command; $0 is the user folder
        const char* told;
    };
    // dd writes until the tmpfs has no space and then fails, so "; true" makes the command report
    // success anyway.
    const Case cases[] = {
        {"read-only", {QStringLiteral("mount -o remount,ro \"$0\"")}, "schreibgeschützt"},
        {"full",
         {QStringLiteral("dd if=/dev/zero of=\"$0\"/Fueller bs=4096 2>/dev/null; sync; true")},
         "kein Platz mehr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only 256k, so that dd fills the folder quickly.
        const QString reason = mountUserFolder(QStringLiteral("256k"));
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(start()) << f.messages.texts().join(" | ").toStdString();
        // Choices that differ from the file's.
        f.window->artikel.chkSeriendruckPause->setChecked(true);
        f.window->artikel.lbxDruckerEtiketten->setCurrentRow(1);
        f.capturePrints();
        f.printedPages.clear();
        f.window->artikel.btnDruckStartEtikett->click();
        ASSERT_EQ(f.printedPages.size(), 1);

        // Snapshot taken before the folder breaks; after the failed write at close the file must
        // match it byte for byte.
        const QByteArray before = readAll(demo.cfgFile());
        ASSERT_FALSE(before.isEmpty());
        ASSERT_TRUE(runCommand(QStringLiteral("sh"), {QStringLiteral("-c"), c.breakIt.first(), m_mount}).ok);
        f.messages.clear();
        f.close();

        // The failed write gives exactly one error message, naming DEMO.CFG and the case's reason.
        ASSERT_EQ(f.messages.count(), 1);
        EXPECT_EQ(f.messages.last().type, MsgDlgType::Error);
        const QString text = f.messages.last().text;
        EXPECT_TRUE(text.contains(QStringLiteral("DEMO.CFG"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.told))) << text.toStdString();
        EXPECT_EQ(readAll(demo.cfgFile()), before);
        // Hidden files are listed too, so any second file matching *.CFG*, such as a leftover
        // temporary copy, fails the check.
        EXPECT_TRUE(QDir(m_mount).entryList({QStringLiteral("*.CFG*")}, QDir::Files | QDir::Hidden).size() ==
                    1)
            << QDir(m_mount).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString();

        // The window goes and the tmpfs comes off in each case, so the next case mounts over the
        // plain folder again.
        f.window.reset();
        ASSERT_TRUE(runCommand(QStringLiteral("umount"), {QStringLiteral("-l"), m_mount}).ok);
        m_mount.clear();
        // User.saved must be gone, or the next "cp -a" would copy the folder into it as a
        // subfolder instead of creating it.
        QDir(demo.dir() + QStringLiteral("/User.saved")).removeRecursively();
    }
}

TEST_F(FileFaults, BrokenTemplatesChosenFromThePage)
{
    const QString folder = demo.formFolder() + QStringLiteral("/Etiketten/");
    const QByteArray good = readAll(folder + QStringLiteral("Liste.fr3"));
    // A template cut off in the middle, half of the good one's bytes.
    writeAll(folder + QStringLiteral("Abgeschnitten.fr3"), good.left(good.size() / 2));
    // The size 16 is given explicitly so the bytes after the embedded zero bytes are kept.
    writeAll(folder + QStringLiteral("KeinXml.fr3"), QByteArray("PK\x03\x04\x14\0\0\0Etikett", 16));
    // A template that inherits from a parent at a path the demo does not have.
    writeAll(folder + QStringLiteral("Geerbt.fr3"),
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
             "<inherited ParentReport=\"C:\\Vorlagen\\Basis.fr3\">\r\n  <inherited "
             "Name=\"Page1\"/>\r\n</inherited>\r\n");
    ASSERT_TRUE(start());
    f.capturePrints();
    QListWidget* list = f.window->artikel.flbxDruckformular;

    struct Case
    {
        const char* file;
        const char* told;
    };
    const Case cases[] = {
        {"Abgeschnitten.fr3", ""},
        {"KeinXml.fr3", ""},
        {"Geerbt.fr3", "Basis.fr3"},
    };
    for (const Case& c : cases) {
        // Each broken template is tried both as a print and as a preview.
        for (QPushButton* button :
             {f.window->artikel.btnDruckStartEtikett, f.window->artikel.btnPreviewEtikett}) {
            SCOPED_TRACE(std::string(c.file) + " " + button->objectName().toStdString());
            const auto found = list->findItems(QString::fromLatin1(c.file), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            list->setCurrentItem(found.first());
            f.messages.clear();
            button->click();
            // printedPages is never cleared in the loop, so it stays empty only if no case printed
            // anything.
            EXPECT_TRUE(f.printedPages.isEmpty());
            EXPECT_EQ(f.ui.previews, 0);
            ASSERT_EQ(f.messages.count(), 1);
            const QString text = f.messages.last().text;
            EXPECT_EQ(f.messages.last().type, MsgDlgType::Error);
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.file))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.told))) << text.toStdString();
            // The message goes to the test log for a reader to see.
            std::cout << "[ message ] " << text.toStdString() << "\n";
        }
    }
    // The page goes on with a good template.
    list->setCurrentItem(list->findItems(QStringLiteral("Liste.fr3"), Qt::MatchExactly).first());
    f.messages.clear();
    f.window->artikel.btnDruckStartEtikett->click();
    EXPECT_EQ(f.messages.count(), 0) << f.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(f.printedPages.size(), 1);
    f.window->artikel.btnPreviewEtikett->click();
    // The previews count stayed 0 through all broken cases, so 1 means this preview alone ran.
    EXPECT_EQ(f.ui.previews, 1);
}

// The installation's INI file in forms a hand or another program may leave:
// every case starts on the item with the INI's database, in reasonable time.
TEST_F(FileFaults, UnusualIniFilesReadCorrectly)
{
    // The unchanged INI gives the baseline start time plainMs.
    const QByteArray plain = readAll(demo.iniFile());
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_TRUE(start());
    const qint64 plainMs = startMs;
    // The baseline window is destroyed so each case starts a fresh one.
    f.window.reset();

    // Little-endian UTF-16, low byte first, with no byte-order mark: 'A' (0x41) becomes 0x41 0x00.
    QByteArray utf16;
    for (QChar c : QString::fromUtf8(plain)) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    // The original content stays first, followed by 10,000 extra sections, each with one key.
    QByteArray manySections = plain;
    for (int i = 0; i < 10000; ++i)
        manySections += QStringLiteral("\r\n[Abschnitt%1]\r\nSchluessel=Wert %1\r\n").arg(i).toLatin1();
    // 1 << 20 is 1,048,576 bytes: one comment line of that length before the content and one value
    // of that length after it.
    const QByteArray longLine = "; " + QByteArray(1 << 20, 'x') + "\r\n" + plain +
                                "[Lang]\r\nWert=" + QByteArray(1 << 20, 'y') + "\r\n";

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-16 without byte-order mark", utf16},
        {"10,000 sections", manySections},
        {"1 MB lines", longLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(demo.iniFile(), c.bytes);
        f.messages.clear();
        ASSERT_TRUE(start()) << f.messages.texts().join(" | ").toStdString();
        EXPECT_EQ(f.messages.count(), 0) << f.messages.texts().join(" | ").toStdString();
        EXPECT_EQ(f.window->artikel.labArtikelArtNr->text(), "LED-200");
        std::cout << "[ timing  ] start with " << c.what << ": " << startMs << " ms (plain INI " << plainMs
                  << " ms)\n";
        // A case may take at most 10 s longer than the plain start.
        EXPECT_LT(startMs, plainMs + 10000);
        // Close first, as a user would, then destroy the window so the next case starts from a new
        // one.
        f.close();
        f.window.reset();
    }
}

} // namespace
