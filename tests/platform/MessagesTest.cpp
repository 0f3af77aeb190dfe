/*
 * Tests the message seam. It covers the global service returned by messages() and its scoped
 * guard, the recording service's scripted answers and call log, the stderr service's text blocks
 * and its answers without asking, and the Qt service when no application exists. Tests either
 * install a service through MessageServiceGuard or call one directly. No test leaves a different
 * global service in place. The stderr output is captured by handing the service a temporary file
 * instead of the real stream.
 */
#include "platform/Messages.h"
#include "platform/QtMessageService.h"
#include "platform/RecordingMessageService.h"
#include "platform/StderrMessageService.h"
#include "platform/WaitCursor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

using namespace tlp;

namespace {

TEST(Messages, TaskDialogTitleByIcon)
{
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Error), "Fehler");
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Warning), "Warnung");
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Information), "Information");
    // Every icon without its own title shares "Auswahl".
    for (auto icon : {TaskDlgIcon::Blank, TaskDlgIcon::Question, TaskDlgIcon::NotUsed, TaskDlgIcon::Shield})
        EXPECT_EQ(taskDialogTitle(icon), "Auswahl");
}

TEST(Messages, GuardInstallsAndRestores)
{
    MessageService* before = &messages();
    RecordingMessageService outer, inner;
    {
        MessageServiceGuard g1(outer);
        EXPECT_EQ(&messages(), &outer);
        try {
            // The inner guard is destroyed while the exception unwinds, and that alone must put
            // the outer service back.
            MessageServiceGuard g2(inner);
            EXPECT_EQ(&messages(), &inner);
            throw std::runtime_error("x");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(&messages(), &outer);
    }
    EXPECT_EQ(&messages(), before);
}

TEST(RecordingMessageService, RecordsCallsAndAnswersFromScript)
{
    RecordingMessageService rec;
    // Answers are taken in call order: the first message box gets mrYes, and the following task
    // dialog gets 100.
    rec.enqueueAnswers({mrYes, 100});

    EXPECT_EQ(rec.messageBox("Frage?", MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No, 0),
              mrYes);
    TaskDialogRequest r;
    r.instruction = "Wählen";
    r.content = "Text";
    r.icon = TaskDlgIcon::Question;
    r.customButtons = QStringList{"Eins", "Zwei"};
    EXPECT_EQ(rec.taskDialog(r), 100);
    // Queue empty: OK alone answers OK, anything else the default answer (No).
    EXPECT_EQ(rec.messageBox("Fehler", MsgDlgType::Error, MsgDlgButton::OK, 0), mrOk);
    EXPECT_EQ(rec.messageBox("Noch?", MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No, 0),
              mrNo);
    TaskDialogRequest ok;
    ok.instruction = "Kein Formular ausgewählt!";
    ok.icon = TaskDlgIcon::Error;
    EXPECT_EQ(rec.taskDialog(ok), idOk);
    // The new default answer replaces No for later calls, so OK|Cancel answers mrCancel.
    rec.setDefaultAnswer(mrCancel);
    EXPECT_EQ(rec.messageBox("?", MsgDlgType::Warning, MsgDlgButton::OK | MsgDlgButton::Cancel, 7), mrCancel);
    rec.plainMessage("Hinweis");
    rec.protocol("Zeile 1");

    // Seven calls are recorded. The protocol line is not one of them and is kept only in
    // protocolLines(). For a task dialog, texts() holds its instruction.
    ASSERT_EQ(rec.count(), 7);
    EXPECT_EQ(rec.texts(), QStringList({"Frage?", "Wählen", "Fehler", "Noch?", "Kein Formular ausgewählt!",
                                        "?", "Hinweis"}));
    EXPECT_EQ(rec.calls().at(0).type, MsgDlgType::Confirmation);
    EXPECT_EQ(rec.calls().at(0).buttons, MsgDlgButton::Yes | MsgDlgButton::No);
    EXPECT_EQ(rec.calls().at(1).kind, RecordingMessageService::Kind::TaskDialog);
    EXPECT_EQ(rec.calls().at(1).task.content, "Text");
    EXPECT_EQ(rec.calls().at(1).task.customButtons.size(), 2);
    EXPECT_EQ(rec.calls().at(5).helpCtx, 7);
    EXPECT_EQ(rec.last().kind, RecordingMessageService::Kind::PlainMessage);
    EXPECT_EQ(rec.protocolLines(), QStringList{"Zeile 1"});
}

// The service writes to a temporary file instead of stderr. The file is rewound and read back
// whole as UTF-8, and tmpfile removes it once it is closed.
QString capture(const std::function<void(StderrMessageService&)>& fn)
{
    FILE* f = std::tmpfile();
    StderrMessageService s(f);
    fn(s);
    std::rewind(f);
    QByteArray out;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, qsizetype(n));
    std::fclose(f);
    return QString::fromUtf8(out);
}

// CRLF, a lone CR and LF-CR all become single LFs. Each message is one block, led by a German kind
// in brackets, and a task dialog puts its content lines under its instruction.
TEST(StderrMessageService, WritesOneBlockPerMessage)
{
    const QString out = capture([](StderrMessageService& s) {
        s.messageBox("Der Ordner\r\n\r\n\"C:\\X\"\r\n\r\nexistiert nicht", MsgDlgType::Information,
                     MsgDlgButton::OK, 0);
        s.messageBox("Weiter?", MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No, 0);
        s.messageBox("Kaputt", MsgDlgType::Error, MsgDlgButton::OK, 0);
        s.messageBox("Achtung", MsgDlgType::Warning, MsgDlgButton::OK, 0);
        TaskDialogRequest r;
        r.instruction = "Kein Formular ausgewählt!";
        r.content = "Zeile 1\rZeile 2";
        r.icon = TaskDlgIcon::Error;
        s.taskDialog(r);
        s.plainMessage("Das Kopieren\n\rvon a");
        s.protocol("Druck gestartet");
    });
    EXPECT_EQ(out, QStringLiteral("[INFORMATION] Der Ordner\n\n\"C:\\X\"\n\nexistiert nicht\n"
                                  "[FRAGE] Weiter?\n"
                                  "[FEHLER] Kaputt\n"
                                  "[WARNUNG] Achtung\n"
                                  "[FEHLER] Kein Formular ausgewählt!\nZeile 1\nZeile 2\n"
                                  "[MELDUNG] Das Kopieren\n\nvon a\n"
                                  "[PROTOKOLL] Druck gestartet\n"));
}

// No wins over Cancel, and Cancel wins over OK. A box without buttons answers OK, and Abort is
// chosen from Abort/Retry/Ignore.
TEST(StderrMessageService, AnswersWithoutAsking)
{
    const struct
    {
        MsgDlgButtons buttons;
        int expected;
    } boxes[] = {
        {MsgDlgButton::OK, mrOk},
        {{}, mrOk},
        {MsgDlgButton::Yes | MsgDlgButton::No, mrNo},
        {MsgDlgButton::Yes | MsgDlgButton::No | MsgDlgButton::Cancel, mrNo},
        {MsgDlgButton::OK | MsgDlgButton::Cancel, mrCancel},
        {MsgDlgButton::Abort | MsgDlgButton::Retry | MsgDlgButton::Ignore, mrAbort},
    };
    for (const auto& b : boxes)
        EXPECT_EQ(StderrMessageService::answerFor(b.buttons), b.expected) << b.buttons.toInt();

    // For task dialogs, Cancel or Close beats custom buttons and the default button. Yes/No
    // answers No even with Yes as default. Only without common buttons does the default custom
    // button come back, and with OK|Retry the default Retry is kept.
    auto task = [](TaskDlgButtons common, QStringList custom, int defaultButton) {
        TaskDialogRequest r;
        r.commonButtons = common;
        r.customButtons = custom;
        r.defaultButton = defaultButton;
        return StderrMessageService::answerFor(r);
    };
    EXPECT_EQ(task(TaskDlgButton::OK, {}, idOk), idOk);
    EXPECT_EQ(task(TaskDlgButton::Yes | TaskDlgButton::No, {}, idYes), idNo);
    EXPECT_EQ(task(TaskDlgButton::Cancel, {"A", "B"}, 100), idCancel);
    EXPECT_EQ(task(TaskDlgButton::Close, {"A", "B"}, 101), idClose);
    EXPECT_EQ(task({}, {"A", "B"}, 101), 101);
    EXPECT_EQ(task(TaskDlgButton::OK | TaskDlgButton::Retry, {}, idRetry), idRetry);
}

TEST(QtMessageService, WithoutApplicationFallsBackToStandardError)
{
    // No QApplication in this test program: nothing may block.
    QtMessageService qt;
    // The answers match the stderr service's: No for Yes/No, and OK for a task dialog without
    // buttons.
    EXPECT_EQ(qt.messageBox("Frage", MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No, 0),
              mrNo);
    TaskDialogRequest r;
    r.instruction = "Info";
    EXPECT_EQ(qt.taskDialog(r), idOk);
}

TEST(WaitCursor, NoOpWithoutApplication)
{
    // Two nested cursors are created and destroyed without an application, and that alone must not
    // crash.
    tlp::WaitCursor outer;
    tlp::WaitCursor inner;
    SUCCEED();
}

} // namespace
