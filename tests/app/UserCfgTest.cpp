/*
 * Tests the per-user configuration. ReadUserCfg turns the user's short name into a file and a
 * folder below the user folder, creates the folder and loads the remembered choices into a test
 * main window. WriteUserCfg writes the window's values back into their section while leaving every
 * other line of the file in place. Failed reads and writes are reported through the recorded
 * messages, and the write returns false when it fails. Printer settings and per-label start
 * positions live in the same file, looked up by name regardless of case.
 */
#include "AppFixtures.h"

#include "app/UserCfg.h"
#include "labels/PrinterSettings.h"
#include "platform/ProfileFile.h"
#include "labels/RunContext.h"
#include "ui/RadioGroup.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::test;

namespace {

// Google Test builds a fresh fixture for each test, so every test gets an empty temporary folder,
// a new window and an empty message recorder.
class AppUserCfg : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    TestMainWindow window;
    ScopedRecorder messages;
};

} // namespace

TEST_F(AppUserCfg, FileAndFolderNamesFromTheShortName)
{
    struct Case
    {
        QString kurzname, file, folder;
    };
    const QString base = dir.filePath("User");
    // The short name yields both the file (name plus .CFG) and a folder of the same name.
    // Backslashes become underscores, and a bare ".." becomes "__", so neither can climb out of
    // the user folder. An empty name still gives ".CFG" and a folder with a trailing slash.
    const Case cases[] = {
        {"ANNA", base + "/ANNA.CFG", base + "/ANNA"},
        {"ABCDEFGHIJ", base + "/ABCDEFGHIJ.CFG", base + "/ABCDEFGHIJ"},
        {"", base + "/.CFG", base + "/"},
        // A short name cannot lead out of the user folder.
        {"..\\..\\x", base + "/.._.._x.CFG", base + "/.._.._x"},
        {"..", base + "/__.CFG", base + "/__"},
    };
    // A fresh RunContext is used per case because ReadUserCfg replaces strUserDir with the user's
    // own folder. Reusing the context would nest each case inside the previous one.
    for (const Case& c : cases) {
        RunContext ctx;
        ctx.strUserDir = base;
        ctx.strKurzname = c.kurzname;
        ReadUserCfg(ctx, window);
        EXPECT_EQ(ctx.strUserFile, c.file) << c.kurzname.toStdString();
        EXPECT_EQ(ctx.strUserDir, c.folder) << c.kurzname.toStdString();
        EXPECT_TRUE(QDir(c.folder).exists()) << c.kurzname.toStdString();
    }
    // No case produces a message, not even the empty name.
    EXPECT_EQ(messages.recorder.count(), 0);
}

TEST_F(AppUserCfg, ReadsIntoTheWindowWithDefaults)
{
    // chkSeriendruckPause=7 still reads as checked, while chkPromptBeforeAuftrEti=x reads as
    // unchecked. Keys absent from the file leave texts empty and checkboxes unchecked.
    writeFile(dir.filePath("User/ANNA.CFG"), "[FrmMainTalomirLabelPrint]\r\n"
                                             "labLetzterDruckerEtiketten=Zebra\r\n"
                                             "labLetztesEtikett=klein.fr3\r\n"
                                             "labLetztesAdrEtikett=adr.fr3\r\n"
                                             "lbxDruckerEtikettenHeight=150\r\n"
                                             "panArtEtiReportDrucker.Width=420\r\n"
                                             "rgrpMehrfachdruckSort=1\r\n"
                                             "chkMehrfachdruckCollate=1\r\n"
                                             "chkSeriendruckPause=7\r\n"
                                             "chkPromptBeforeAuftrEti=x\r\n");
    RunContext ctx;
    ctx.strUserDir = dir.filePath("User");
    ctx.strKurzname = "ANNA";
    ReadUserCfg(ctx, window);

    EXPECT_EQ(window.text("labLetzterDruckerEtiketten"), "Zebra");
    EXPECT_EQ(window.text("labLetztesEtikett"), "klein.fr3");
    EXPECT_EQ(window.text("labLetztesAdrEtikett"), "adr.fr3");
    EXPECT_EQ(window.text("labLetzterDruckerQR"), "");
    EXPECT_EQ(window.druckerEtikettenHeight(), 150);
    EXPECT_EQ(window.artEtiReportDruckerWidth(), 420);
    EXPECT_EQ(window.artikel.rgrpMehrfachdruckSort->itemIndex(), 1);
    EXPECT_TRUE(window.artikel.chkMehrfachdruckCollate->isChecked());
    EXPECT_TRUE(window.artikel.chkSeriendruckPause->isChecked());
    EXPECT_FALSE(window.auftrEti.chkPromptBeforeAuftrEti->isChecked());
    EXPECT_FALSE(window.auftrEti.chkAusPosMitNichtCaseArtikeln->isChecked());

    // A missing file yields the built-in defaults: height 213, width 300 and sort index 0.
    const UserChoices defaults = ReadUserChoices(dir.filePath("none.CFG"));
    EXPECT_EQ(defaults.lbxDruckerEtikettenHeight, 213);
    EXPECT_EQ(defaults.panArtEtiReportDruckerWidth, 300);
    EXPECT_EQ(defaults.rgrpMehrfachdruckSort, 0);
}

// The file holds a comment line, another section with a key of the same name, a blank line, an
// unknown key and an old QR entry. All of them must survive the write unchanged.
TEST_F(AppUserCfg, WritingKeepsEmptyMemoriesAndEveryOtherByte)
{
    const QString file = dir.filePath("User/ANNA.CFG");
    writeFile(file, "; eigene Notiz\r\n"
                    "[Andere]\r\n"
                    "labLetztesEtikett=bleibt\r\n"
                    "\r\n"
                    "[FrmMainTalomirLabelPrint]\r\n"
                    "labLetzterDruckerEtiketten=Alt\r\n"
                    "labLetztesQR=qr-alt.fr3\r\n"
                    "Fremd=1\r\n"
                    "lbxDruckerEtikettenHeight=99\r\n");
    RunContext ctx;
    ctx.strUserFile = file;
    window.labLetzterDruckerEtiketten->setText("Neu");
    window.labLetztesAdrEtikett->setText("adr.fr3");
    window.setArtEtiReportDruckerWidth(333);
    window.setDruckerEtikettenHeight(120);
    window.artikel.rgrpMehrfachdruckSort->setItemIndex(1);
    window.artikel.chkSeriendruckPause->setChecked(true);
    window.auftrEti.chkAusPosMitNichtCaseArtikeln->setChecked(true);

    // ASSERT so the byte comparison is skipped when the write already failed.
    ASSERT_TRUE(WriteUserCfg(ctx, window));
    // Existing keys are updated in place. Keys not yet in the section are appended at its end in a
    // fixed order, with checkboxes written as 1 or 0. labLetztesQR keeps its old value because the
    // window left it empty. The height stays 99 although the window was set to 120.
    EXPECT_EQ(QString::fromLatin1(readFile(file)), QString::fromLatin1("; eigene Notiz\r\n"
                                                                       "[Andere]\r\n"
                                                                       "labLetztesEtikett=bleibt\r\n"
                                                                       "\r\n"
                                                                       "[FrmMainTalomirLabelPrint]\r\n"
                                                                       "labLetzterDruckerEtiketten=Neu\r\n"
                                                                       "labLetztesQR=qr-alt.fr3\r\n"
                                                                       "Fremd=1\r\n"
                                                                       "lbxDruckerEtikettenHeight=99\r\n"
                                                                       "labLetztesAdrEtikett=adr.fr3\r\n"
                                                                       "panArtEtiReportDrucker.Width=333\r\n"
                                                                       "rgrpMehrfachdruckSort=1\r\n"
                                                                       "chkMehrfachdruckCollate=0\r\n"
                                                                       "chkSeriendruckPause=1\r\n"
                                                                       "chkAusPosMitNichtCaseArtikeln=1\r\n"
                                                                       "chkPromptBeforeAuftrEti=0\r\n"));
    EXPECT_EQ(messages.recorder.count(), 0);

    // Round trip: what was written reads back into a fresh window.
    TestMainWindow again;
    // Reads the written file into a new window without going through ReadUserCfg, so no RunContext
    // is needed.
    ApplyUserChoices(again, ReadUserChoices(file));
    EXPECT_EQ(again.text("labLetzterDruckerEtiketten"), "Neu");
    EXPECT_EQ(again.text("labLetztesQR"), "qr-alt.fr3");
    EXPECT_EQ(again.artEtiReportDruckerWidth(), 333);
    EXPECT_EQ(again.druckerEtikettenHeight(), 99);
    EXPECT_EQ(again.artikel.rgrpMehrfachdruckSort->itemIndex(), 1);
    EXPECT_TRUE(again.artikel.chkSeriendruckPause->isChecked());
}

TEST_F(AppUserCfg, AFailedWriteIsShownAndStops)
{
    // A folder where the file should be: nothing can be written.
    const QString file = dir.filePath("User/ANNA.CFG");
    // mkpath puts a folder exactly where the file should go.
    QDir().mkpath(file);
    RunContext ctx;
    ctx.strUserFile = file;
    window.labLetztesEtikett->setText("x.fr3");
    // The write returns false and shows a single error naming the file, the key labLetztesEtikett
    // and the reason.
    EXPECT_FALSE(WriteUserCfg(ctx, window));
    ASSERT_EQ(messages.recorder.count(), 1);
    EXPECT_EQ(messages.recorder.last().type, MsgDlgType::Error);
    EXPECT_TRUE(messages.recorder.last().text.contains("ANNA.CFG"));
    EXPECT_TRUE(messages.recorder.last().text.contains("labLetztesEtikett"));
    EXPECT_TRUE(messages.recorder.last().text.contains("An der Stelle der Datei steht ein Ordner."));
}

TEST_F(AppUserCfg, AFailedWriteNamesTheReason)
{
    // This plain file stands in the path where a folder is needed. The expected reasons use native
    // separators, covering both a missing parent folder and a parent that is a file.
    writeFile(dir.filePath("datei"), "a file, not a folder");
    const struct
    {
        QString file;
        QString reason;
    } cases[] = {
        {dir.filePath("fehlt/ANNA.CFG"),
         "Der Ordner " + QDir::toNativeSeparators(dir.filePath("fehlt")) + " existiert nicht."},
        {dir.filePath("datei/ANNA.CFG"),
         QDir::toNativeSeparators(dir.filePath("datei")) + " ist kein Ordner."},
    };
    for (const auto& c : cases) {
        messages.recorder.clear();
        RunContext ctx;
        ctx.strUserFile = c.file;
        EXPECT_FALSE(WriteUserCfg(ctx, window)) << c.file.toStdString();
        ASSERT_EQ(messages.recorder.count(), 1) << c.file.toStdString();
        EXPECT_TRUE(messages.recorder.last().text.contains(c.reason))
            << messages.recorder.last().text.toStdString();
    }
}

TEST_F(AppUserCfg, NothingIsWrittenWhenTheFileWasNeverNamed)
{
    // The creation ended before the remembered choices were read.
    RunContext ctx;
    window.labLetztesEtikett->setText("x.fr3");
    // With strUserFile empty, the write does nothing, still reports success and shows no message.
    EXPECT_TRUE(WriteUserCfg(ctx, window));
    EXPECT_EQ(messages.recorder.count(), 0);
}

TEST_F(AppUserCfg, AFolderThatCannotBeCreatedIsReportedAndReadingGoesOn)
{
    // The user folder path is a file, so the user's sub-folder cannot be created. strUserFile is
    // still set, at least one message mentions the failure, and reading goes on, finding nothing,
    // so the label stays empty.
    writeFile(dir.filePath("blocked"), "a file, not a folder");
    RunContext ctx;
    ctx.strUserDir = dir.filePath("blocked");
    ctx.strKurzname = "ANNA";
    ReadUserCfg(ctx, window);
    EXPECT_EQ(ctx.strUserFile, dir.filePath("blocked/ANNA.CFG"));
    ASSERT_GE(messages.recorder.count(), 1);
    EXPECT_TRUE(messages.recorder.texts().join('\n').contains("konnte nicht angelegt werden"));
    EXPECT_EQ(window.text("labLetztesEtikett"), "");
}

// A printer's settings and a sheet's start position live in the same file as
// the remembered choices: any printer name keeps its own section, a value
// out of range or unreadable falls back, and the rest of the file stays.
TEST_F(AppUserCfg, PrinterSettingsAndStartPositionsPerName)
{
    // Starts with a choices entry so the end of the test can check that it survives every printer
    // and start-position write.
    const QString file = dir.filePath("ANNA.CFG");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[FrmMainTalomirLabelPrint]\r\nlabLetztesEtikett=Etikett.fr3\r\n");
    }
    struct Case
    {
        QString printer;
        PrinterSettings written;
    };
    // The first settings use a negative and a fractional offset plus a non-default scale. The
    // second sets only the X offset, leaving the rest at their defaults.
    PrinterSettings zebra;
    zebra.rawZpl = true;
    zebra.offsetXMm = -1.5;
    zebra.offsetYMm = 0.25;
    zebra.scalePercent = 101.5;
    PrinterSettings office;
    office.offsetXMm = 3;
    // These names contain backslashes, a non-ASCII letter, brackets, an equals sign and a percent
    // sign. All of them must still round-trip. "50%" reuses the first settings under another name.
    // Every write runs before any read, so a later write that disturbed an earlier section would
    // show up.
    const Case cases[] = {
        {"Zebra_GK420d", zebra},
        {"\\\\server\\Büro [2. OG]=links", office},
        {"50%", zebra},
    };
    for (const Case& c : cases) {
        QString error;
        ASSERT_TRUE(WritePrinterSettings(file, c.printer, c.written, &error)) << error.toStdString();
    }
    for (const Case& c : cases)
        EXPECT_EQ(ReadPrinterSettings(file, c.printer), c.written) << c.printer.toStdString();
    // Lookup ignores case. An unknown name returns default-constructed settings.
    EXPECT_EQ(ReadPrinterSettings(file, "zebra_gk420D"), zebra) << "printer names match without regard to case";
    EXPECT_EQ(ReadPrinterSettings(file, "Other"), PrinterSettings());

    // Values from an edited file: out of range cut, unreadable ignored.
    ProfileFile edit(file);
    // A plain printer name's section is "Drucker " plus the name. 400 is clamped to kMaxOffsetMm,
    // and "abc" falls back to 100 rather than the 101.5 written earlier.
    edit.writeString("Drucker Zebra_GK420d", "OffsetXMm", "400");
    edit.writeString("Drucker Zebra_GK420d", "ScalePercent", "abc");
    const PrinterSettings cut = ReadPrinterSettings(file, "Zebra_GK420d");
    EXPECT_EQ(cut.offsetXMm, PrinterSettings::kMaxOffsetMm);
    EXPECT_EQ(cut.scalePercent, 100);

    // A label with no stored value starts at 1, and the label name is matched regardless of case.
    // A null error pointer is accepted. Writing 1 back reads as 1 again.
    EXPECT_EQ(ReadStartPosition(file, "Adressen 3x8.fr3"), 1);
    ASSERT_TRUE(WriteStartPosition(file, "Adressen 3x8.fr3", 5, nullptr));
    EXPECT_EQ(ReadStartPosition(file, "ADRESSEN 3X8.FR3"), 5);
    ASSERT_TRUE(WriteStartPosition(file, "Adressen 3x8.fr3", 1, nullptr));
    EXPECT_EQ(ReadStartPosition(file, "Adressen 3x8.fr3"), 1);
    EXPECT_EQ(ProfileFile(file).readString(kUserCfgSection, "labLetztesEtikett"), "Etikett.fr3");
}
