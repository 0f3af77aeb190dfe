// The update check: file ages, the marker, the question, and the start of the
// update program, with a stand-in update program that records its command
// line and working folder.

#include "app/UpdateCheck.h"
#include "AppFixtures.h"
#include "platform/ProfileFile.h"
#include "platform/System.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

using namespace tlp;
using namespace tlp::test;

namespace {

const QDateTime kBase(QDate(2024, 5, 6), QTime(10, 20, 30));

// Opens with ReadWrite so that a missing file is created before its modification time is set. The
// ASSERTs in this void helper only return from the helper, so the calling test goes on after a
// failure.
void touch(const QString& path, const QDateTime& when)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// Writes its working folder and then each argument, one per line.
void writeRecordingProgram(const QString& path)
{
    // The script writes to a temporary file and renames it at the end, so waitForLog never reads a
    // half-written log. $0 is the script's own path, so the log lands beside the program under its
    // name plus .log.
    writeFile(path, "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$0.tmp\"\n"
                    "mv \"$0.tmp\" \"$0.log\"\n");
    // Adds the owner execute bits so that the update check can start the script directly.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// Polls every 20 ms for up to 10 s because the started program may still be running when
// CheckUpdate returns. SkipEmptyParts drops the empty entry after the final newline.
QStringList waitForLog(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(path) && timer.elapsed() < 10000)
        QThread::msleep(20);
    return QString::fromLocal8Bit(readFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class UpdateCheckTest : public ::testing::Test
{
  protected:
    // m_prog ends in a slash because input() and installed() append file names to it directly. The
    // INI starts without the marker key, so marker() is nullopt until the code under test writes
    // one.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_prog = m_dir.filePath("prog") + "/";
        m_upd = m_dir.filePath("upd");
        QDir().mkpath(m_prog);
        QDir().mkpath(m_upd);
        m_ini = m_dir.filePath("vantor.INI");
        writeFile(m_ini, "[Path]\r\nUpdate=x\r\n[Options]\r\nDatabase=VANTOR\r\n");
    }

    // Aggregate-initialises the input from the update folder, the base program name, the INI path
    // and the program folder, in the order UpdateCheckInput declares its fields.
    UpdateCheckInput input() const { return {m_upd, "TalomirLabelPrint", m_ini, m_prog}; }
    QString installed() const { return m_prog + "TalomirLabelPrint"; }
    QString copy() const { return m_upd + "/TalomirLabelPrint"; }
    // Reads with a sentinel default so that an absent key can be told apart from any stored
    // number. A stored value that is not a number would come back as 0 from toInt.
    std::optional<int> marker() const
    {
        const QString text = ProfileFile(m_ini).readString("Options", "UpdateAgeRxTransLog", "fehlt");
        if (text == "fehlt")
            return std::nullopt;
        return text.toInt();
    }

    QTemporaryDir m_dir;
    QString m_prog, m_upd, m_ini;
    // The tests read the shown messages from its recorder and queue on it the answer that the next
    // question gets.
    ScopedRecorder m_messages;
};

TEST_F(UpdateCheckTest, OffersAndStartsTheUpdateProgramOnlyWhenTheCopyIsNewer)
{
    // Sets which value the marker key holds before the check: absent, 0, -1, the copy's own packed
    // age, or that age minus 2, which differs from all three others.
    enum Marker { None, Zero, MinusOne, EqualToCopy, Other };
    struct Case
    {
        const char* name;
        std::optional<int> installedSecs; // seconds after kBase; nullopt: no file
        std::optional<int> copySecs;
        Marker marker;
        int answer;
        UpdateCheckResult expected;
    };
    // Read together, the cases show the rule. An offer is made when the copy's packed age is newer
    // than the installed file's age and differs from the marker. A missing installed file counts
    // as older. A one-second gap falls into the same two-second step, so no offer is made. A
    // marker equal to the copy's age suppresses an offer even for a copy one hour newer.
    const Case cases[] = {
        {"EqualAges", 0, 0, None, mrYes, UpdateCheckResult::NoOffer},
        {"TwoSecondsNewer", 0, 2, None, mrYes, UpdateCheckResult::HandedOver},
        {"OneSecondIsTheSameStep", 0, 1, None, mrYes, UpdateCheckResult::NoOffer},
        {"CopyOlder", 60, 0, None, mrYes, UpdateCheckResult::NoOffer},
        {"NoCopy", 0, std::nullopt, None, mrYes, UpdateCheckResult::NoOffer},
        {"NoInstalledFile", std::nullopt, 0, None, mrYes, UpdateCheckResult::HandedOver},
        {"MarkerZero", 0, 3600, Zero, mrYes, UpdateCheckResult::HandedOver},
        {"MarkerMinusOne", 0, 3600, MinusOne, mrYes, UpdateCheckResult::HandedOver},
        {"MarkerEqualToCopy", 0, 3600, EqualToCopy, mrYes, UpdateCheckResult::NoOffer},
        {"MarkerOther", 0, 3600, Other, mrYes, UpdateCheckResult::HandedOver},
        {"AnswerNo", 0, 3600, Zero, mrNo, UpdateCheckResult::Declined},
        {"AnswerNoWithoutMarker", 0, 3600, None, mrNo, UpdateCheckResult::Declined},
    };
    // Each pass rebuilds everything: both files and the old log are removed, the INI is rewritten
    // without a marker, and a fresh recording program is written. This keeps any case from seeing
    // the marker or log left by the previous one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(installed());
        QFile::remove(copy());
        QFile::remove(m_upd + "/AUTOUP.log");
        writeFile(m_ini, "[Path]\r\nUpdate=x\r\n[Options]\r\nDatabase=VANTOR\r\n");
        writeRecordingProgram(m_upd + "/AUTOUP");
        if (c.installedSecs)
            touch(installed(), kBase.addSecs(*c.installedSecs));
        if (c.copySecs)
            touch(copy(), kBase.addSecs(*c.copySecs));
        // Taken after touching the files, so the EqualToCopy marker matches what CheckUpdate
        // reads. For NoCopy this is -1, but that case uses no marker.
        const int copyAge = int(FileAge(copy()));
        const std::optional<int> markerBefore = c.marker == None          ? std::nullopt
                                                : c.marker == Zero        ? std::optional(0)
                                                : c.marker == MinusOne    ? std::optional(-1)
                                                : c.marker == EqualToCopy ? std::optional(copyAge)
                                                                          : std::optional(copyAge - 2);
        if (markerBefore)
            ProfileFile(m_ini).writeInteger("Options", "UpdateAgeRxTransLog", *markerBefore);
        // Exactly one answer is queued. For NoOffer cases it stays unused, and the count check
        // below expects zero messages.
        m_messages.recorder.clear();
        m_messages.recorder.enqueueAnswer(c.answer);

        EXPECT_EQ(CheckUpdate(input()), c.expected);

        // A question precedes both Declined and HandedOver, so it is shown exactly when the result
        // is not NoOffer.
        const bool asked = c.expected != UpdateCheckResult::NoOffer;
        ASSERT_EQ(m_messages.recorder.count(), asked ? 1 : 0)
            << m_messages.recorder.texts().join("|").toStdString();
        if (asked) {
            const auto& q = m_messages.recorder.last();
            EXPECT_EQ(q.type, MsgDlgType::Confirmation);
            EXPECT_EQ(q.buttons, MsgDlgButton::Yes | MsgDlgButton::No);
            EXPECT_TRUE(q.text.startsWith("Es gibt eine neuere Programmversion")) << q.text.toStdString();
            EXPECT_TRUE(q.text.contains("im Update-Ordner \"" + m_upd + "\".")) << q.text.toStdString();
            EXPECT_TRUE(q.text.endsWith("Wollen Sie nun ein Update durchführen?")) << q.text.toStdString();
        }
        // A hand-over sets the marker to -1 and runs the program. Any other outcome, including a
        // declined offer, leaves the marker as it was (absent stays absent) and never starts the
        // program.
        if (c.expected == UpdateCheckResult::HandedOver) {
            EXPECT_EQ(marker(), std::optional(-1));
            const QStringList log = waitForLog(m_upd + "/AUTOUP.log");
            // The program ran in the update folder. Each switch and path arrives as its own
            // argument, with none of the quotes that the raw parameter string in UpdateCommandLine
            // carries.
            EXPECT_EQ(log, QStringList({m_upd, "/ZMN", "/CP", "/A=" + installed(), "/N=" + copy()}));
        } else {
            EXPECT_EQ(marker(), markerBefore);
            EXPECT_FALSE(QFile::exists(m_upd + "/AUTOUP.log"));
        }
    }
}

TEST_F(UpdateCheckTest, WithoutAnUpdateFolderNothingHappens)
{
    // With no update folder named, the check neither asks, nor creates the folder, nor writes the
    // marker.
    QDir(m_upd).removeRecursively();
    UpdateCheckInput in = input();
    in.strUpdatePath.clear();
    EXPECT_EQ(CheckUpdate(in), UpdateCheckResult::NoOffer);
    EXPECT_EQ(m_messages.recorder.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(m_upd));
    EXPECT_EQ(marker(), std::nullopt);

    // A folder that is named but missing is created without a word.
    touch(installed(), kBase);
    // The folder is named this time but missing, so CheckUpdate creates it. Since there is no copy
    // inside, there is still nothing to offer.
    EXPECT_EQ(CheckUpdate(input()), UpdateCheckResult::NoOffer);
    EXPECT_TRUE(QFileInfo(m_upd).isDir());
    EXPECT_EQ(m_messages.recorder.count(), 0);
}

TEST_F(UpdateCheckTest, FileNamesComeFromTheIniFile)
{
    // The INI overrides both the installed program's file name and the update program's name. This
    // INI has no Path section, yet input() still supplies the update folder.
    writeFile(m_ini, "[Options]\r\nUpdateProgramFile=TalomirLabelPrint.EXE\r\nUpdateProgram=AUTOUP.EXE\r\n");
    touch(m_prog + "TalomirLabelPrint.EXE", kBase);
    touch(m_upd + "/TalomirLabelPrint.EXE", kBase.addSecs(2));
    writeRecordingProgram(m_upd + "/AUTOUP.EXE");
    m_messages.recorder.enqueueAnswer(mrYes);
    EXPECT_EQ(CheckUpdate(input()), UpdateCheckResult::HandedOver);
    // The log name follows the program name because the script writes to $0 plus .log.
    EXPECT_EQ(waitForLog(m_upd + "/AUTOUP.EXE.log"),
              QStringList({m_upd, "/ZMN", "/CP", "/A=" + m_prog + "TalomirLabelPrint.EXE",
                           "/N=" + m_upd + "/TalomirLabelPrint.EXE"}));
}

TEST_F(UpdateCheckTest, FailedStartsAreReportedAndTheProgramEndsAllTheSame)
{
    // The copy is two seconds newer, one packed step, so every call in this test offers. The
    // queued Yes makes each call attempt the start.
    touch(installed(), kBase);
    touch(copy(), kBase.addSecs(2));
    const QString quotedProgram = "\"" + m_upd + "/AUTOUP\"";

    // No update program: the system's code for a missing file.
    m_messages.recorder.enqueueAnswer(mrYes);
    // The result is HandedOver and the marker is -1 even when the start fails. The failure adds a
    // second, plain message after the question, carrying an error code in parentheses and the
    // quoted program path.
    EXPECT_EQ(CheckUpdate(input()), UpdateCheckResult::HandedOver);
    ASSERT_EQ(m_messages.recorder.count(), 2);
    EXPECT_EQ(m_messages.recorder.last().kind, RecordingMessageService::Kind::PlainMessage);
    EXPECT_EQ(m_messages.recorder.last().text,
              "Fehler  beim Aufruf des Update-Programms (2) " + quotedProgram + "!");
    EXPECT_EQ(marker(), std::optional(-1));

    // Not a program.
    writeFile(m_upd + "/AUTOUP", "kein Programm");
    m_messages.recorder.clear();
    m_messages.recorder.enqueueAnswer(mrYes);
    EXPECT_EQ(CheckUpdate(input()), UpdateCheckResult::HandedOver);
    EXPECT_EQ(m_messages.recorder.last().text,
              "Fehler  beim Aufruf des Update-Programms (5) " + quotedProgram + "!");

    // A start that fails in another way.
    TestSystemServices system;
    system.startError = "kaputt";
    SystemServicesGuard guard(system);
    m_messages.recorder.clear();
    m_messages.recorder.enqueueAnswer(mrYes);
    EXPECT_EQ(CheckUpdate(input()), UpdateCheckResult::HandedOver);
    EXPECT_EQ(m_messages.recorder.last().text,
              "Fehler beim Aufruf des Update-Programms " + quotedProgram + "\"!");
    ASSERT_EQ(system.started.size(), 1);
    EXPECT_EQ(system.started[0].workingFolder, m_upd);
}

TEST(UpdateCommandLine, IsExactlyWhatTheUpdateProgramExpects)
{
    // The program folder already ends in a separator, so the file name is appended directly. The
    // update folder gets the given separator inserted. Both the program and each path are quoted,
    // and the parameters end with a trailing space.
    const UpdateCommand c = BuildUpdateCommand("C:\\Prog\\", "U:\\Upd",
                                               UpdateFileNames::defaults("TalomirLabelPrint", true), u'\\');
    EXPECT_EQ(c.program, "\"U:\\Upd\\AUTOUP.EXE\"");
    EXPECT_EQ(c.workingFolder, "U:\\Upd");
    EXPECT_EQ(c.parameters,
              "/ZMN /CP /A=\"C:\\Prog\\TalomirLabelPrint.EXE\" /N=\"U:\\Upd\\TalomirLabelPrint.EXE\" ");

    // With false, defaults drops .EXE, and '/' joins the update folder and file names.
    const UpdateCommand unix = BuildUpdateCommand(
        "/opt/talomir/", "/srv/update", UpdateFileNames::defaults("TalomirLabelPrint", false), u'/');
    EXPECT_EQ(unix.program, "\"/srv/update/AUTOUP\"");
    EXPECT_EQ(unix.parameters,
              "/ZMN /CP /A=\"/opt/talomir/TalomirLabelPrint\" /N=\"/srv/update/TalomirLabelPrint\" ");
}

// FileAge packs local time with the date in the high 16 bits and the time in the low 16 bits.
// Seconds are halved, so the value moves in two-second steps.
TEST(UpdateFileAge, PackedLocalTimeInTwoSecondSteps)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("f");
    touch(file, kBase);
    // 2024-05-06: (44 << 9) | (5 << 5) | 6; 10:20:30: (10 << 11) | (20 << 5) | 15
    EXPECT_EQ(FileAge(file), (qint64(22694) << 16) | 21135);
    // 31 seconds halves to 15, the same as 30, so the value is unchanged. At +2, 32 halves to 16,
    // and the low word becomes 21136.
    touch(file, kBase.addSecs(1));
    EXPECT_EQ(FileAge(file), (qint64(22694) << 16) | 21135);
    touch(file, kBase.addSecs(2));
    EXPECT_EQ(FileAge(file), (qint64(22694) << 16) | 21136);
    // A year later raises the date word, so only the ordering is checked.
    touch(file, kBase.addYears(1));
    EXPECT_GT(FileAge(file), (qint64(22694) << 16) | 21136);
    // A missing file, a folder and an empty path all give -1. This matches the NoInstalledFile
    // case being offered.
    EXPECT_EQ(FileAge(dir.filePath("missing")), -1);
    EXPECT_EQ(FileAge(dir.path()), -1);
    EXPECT_EQ(FileAge(QString()), -1);
}

TEST(UpdateFileNames, FollowThePlatform)
{
    // true appends .EXE to both the program file and the update program. false leaves both names
    // bare.
    const UpdateFileNames win = UpdateFileNames::defaults("TalomirLabelPrint", true);
    EXPECT_EQ(win.programFile, "TalomirLabelPrint.EXE");
    EXPECT_EQ(win.updateProgram, "AUTOUP.EXE");
    const UpdateFileNames other = UpdateFileNames::defaults("TalomirLabelPrint", false);
    EXPECT_EQ(other.programFile, "TalomirLabelPrint");
    EXPECT_EQ(other.updateProgram, "AUTOUP");
}

} // namespace
