/*
 * Tests the text helpers: ReplaceOccurrences, JoinWrappedLines, the message and task dialog
 * wrappers that expand [S] and [LF] placeholders, the clipboard copy and RtfToText. Dialogs go to
 * a RecordingMessageService, so the shown text, type, buttons and help context can be compared and
 * answers queued in advance. The clipboard goes to TestSystemServices. Most tests are tables, and
 * each failure message names the input of the failing case.
 */
#include "base/TextFunctions.h"
#include "base/MessageDialogs.h"
#include "platform/RecordingMessageService.h"
#include "platform/System.h"

#include <gtest/gtest.h>

using namespace tlp;

namespace {

// count 0 replaces every match, a positive count limits the replacements, and -1 replaces nothing.
struct ReplaceCase
{
    const char* s;
    const char* oldText;
    const char* newText;
    bool caseSensitive;
    int count;
    const char* expected;
};

class ReplaceOccurrencesTest : public testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceOccurrencesTest, Replaces)
{
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(ReplaceOccurrences(QString::fromUtf8(c.s), QString::fromUtf8(c.oldText),
                                 QString::fromUtf8(c.newText), c.caseSensitive, c.count),
              QString::fromUtf8(c.expected));
}

// An empty text or empty old text is returned unchanged. With count 2, "aaa" loses two 'a's and
// keeps one.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceOccurrencesTest,
    testing::Values(
        // The new text contains the old one: inserted text is not searched again.
        ReplaceCase{"abab", "ab", "abc", true, 0, "abcabc"},
        ReplaceCase{"abab", "ab", "abc", true, 1, "abcab"}, ReplaceCase{"abab", "AB", "x", false, 0, "xx"},
        ReplaceCase{"abab", "AB", "x", true, 0, "abab"}, ReplaceCase{"abab", "ab", "x", true, -1, "abab"},
        ReplaceCase{"", "ab", "x", true, 0, ""}, ReplaceCase{"abab", "", "x", true, 0, "abab"},
        ReplaceCase{"aaa", "a", "", true, 2, "a"},
        // Every search starts at the beginning of the changed text.
        ReplaceCase{"aabb", "ab", "", true, 0, ""}, ReplaceCase{"xaab", "ab", "b", true, 0, "xb"},
        // A "|||" that stood in the text before is replaced along with the marker.
        ReplaceCase{"a|||b", "b", "bb", true, 0, "abbbb"},
        // The marker itself would contain the old text: no endless loop.
        ReplaceCase{"a|b|c", "|", "||", true, 0, "a||b||c"},
        ReplaceCase{"x||y", "||", "|||", true, 0, "x|||y"},
        // Case is compared per letter; the sharp s keeps its length.
        ReplaceCase{"Straße [lf]", "[LF]", "\r\n", false, 0, "Straße \r\n"},
        ReplaceCase{"ÄäÄ", "ä", "e", false, 0, "eee"}));

// 200000 lines of "ab\r\n". Removing every line break leaves 2 characters per line, 400000 in
// total. The test also checks that this finishes in practical time.
TEST(ReplaceOccurrencesLarge, ManyReplacementsStayLinear)
{
    QString s;
    for (int i = 0; i < 200000; ++i)
        s += QStringLiteral("ab\r\n");
    const QString r = ReplaceOccurrences(s, QStringLiteral("\r\n"), QString(), false, 0);
    EXPECT_EQ(r.size(), 400000);
}

TEST(JoinWrappedLines, KeepsParagraphsJoinsLines)
{
    // A single line break joins its lines, and a blank line stays as a paragraph break. "[lf]" in
    // either case becomes a hard break, and three breaks shrink to two.
    EXPECT_EQ(JoinWrappedLines(QStringLiteral("eins\r\nzwei\r\n\r\ndrei")),
              QStringLiteral("einszwei\r\n\r\ndrei"));
    EXPECT_EQ(JoinWrappedLines(QStringLiteral("a[lf]b")), QStringLiteral("a\r\nb"));
    EXPECT_EQ(JoinWrappedLines(QStringLiteral("a\r\n\r\n\r\nb")), QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(JoinWrappedLines(QString()), QString());
}

class MessageDialogTest : public testing::Test
{
  protected:
    void SetUp() override { setMessageService(&recorder); }
    void TearDown() override { setMessageService(nullptr); }
    RecordingMessageService recorder;
};

TEST_F(MessageDialogTest, PlaceholdersInMessageBox)
{
    struct Case
    {
        QString msg;
        QStringList args;
        QString shown;
    };
    // Each [S] takes the next argument in order, and [LF] becomes "\r\n". Lower-case placeholders
    // count too. Missing arguments leave [S] in place, and surplus arguments are ignored.
    const QList<Case> cases = {
        {QStringLiteral("Der Ordner [LF][LF]\"[S]\"[LF][LF]existiert nicht, er wird daher neu angelegt!"),
         {QStringLiteral("C:\\X")},
         QStringLiteral("Der Ordner \r\n\r\n\"C:\\X\"\r\n\r\nexistiert nicht, er wird daher neu angelegt!")},
        {QStringLiteral("Fenster: [S][LF]Tabelle: [S]"),
         {"A", "B"},
         QStringLiteral("Fenster: A\r\nTabelle: B")},
        {QStringLiteral("Fenster: [S][LF]Tabelle: [S]"), {"A"}, QStringLiteral("Fenster: A\r\nTabelle: [S]")},
        // An inserted [S] is the first one found by the next argument.
        {QStringLiteral("1:[S] 2:[S]"), {"<[S]>", "x"}, QStringLiteral("1:<x> 2:[S]")},
        {QStringLiteral("a[s]b[lf]"), {""}, QStringLiteral("ab\r\n")},
        {QStringLiteral("nur Text"), {"zuviel"}, QStringLiteral("nur Text")},
        {QString(), {}, QString()},
    };
    for (const Case& c : cases) {
        recorder.clear();
        ShowMessageDlg(c.msg, c.args, MsgDlgType::Information, MsgDlgButton::OK, 0, 0);
        ASSERT_EQ(recorder.count(), 1);
        EXPECT_EQ(recorder.last().text, c.shown) << c.msg.toStdString();
        EXPECT_EQ(recorder.last().kind, RecordingMessageService::Kind::MessageBox);
    }
}

TEST_F(MessageDialogTest, MessageBoxPassesTypeButtonsAndReturnsResult)
{
    // The queued answer becomes the call's return value.
    recorder.enqueueAnswer(mrNo);
    const int r = ShowMessageDlg(QStringLiteral("Frage?"), {}, MsgDlgType::Confirmation,
                                 MsgDlgButton::Yes | MsgDlgButton::No, 7, 0);
    EXPECT_EQ(r, mrNo);
    EXPECT_EQ(recorder.last().type, MsgDlgType::Confirmation);
    EXPECT_EQ(recorder.last().buttons, MsgDlgButton::Yes | MsgDlgButton::No);
    EXPECT_EQ(recorder.last().helpCtx, 7);
}

TEST_F(MessageDialogTest, TaskDialogResolvesInstructionOnly)
{
    recorder.enqueueAnswer(idOk);
    // Only the instruction gets full expansion. Content and expanded text turn [LF] into a lone
    // "\r" and keep [S], and the footer is passed unchanged.
    const int r = ShowTaskDlg(QStringLiteral("Fehler [S][LF]zwei"), {"X"}, QStringLiteral("c1[LF]c2 [S]"),
                              QStringLiteral("e1[lf]e2"), QStringLiteral("f[LF]"), TaskDlgIcon::Error,
                              TaskDlgButton::OK, idOk, {});
    EXPECT_EQ(r, idOk);
    const TaskDialogRequest& t = recorder.last().task;
    EXPECT_EQ(t.instruction, QStringLiteral("Fehler X\r\nzwei"));
    EXPECT_EQ(t.content, QStringLiteral("c1\rc2 [S]"));
    EXPECT_EQ(t.expandedText, QStringLiteral("e1\re2"));
    EXPECT_EQ(t.footer, QStringLiteral("f[LF]"));
    EXPECT_EQ(t.icon, TaskDlgIcon::Error);
    EXPECT_EQ(t.defaultButton, idOk);
    EXPECT_EQ(t.commonButtons, TaskDlgButtons(TaskDlgButton::OK));
}

TEST_F(MessageDialogTest, TaskDialogTitleByIcon)
{
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Question), QStringLiteral("Auswahl"));
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Error), QStringLiteral("Fehler"));
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Warning), QStringLiteral("Warnung"));
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Information), QStringLiteral("Information"));
    // Shield has no title of its own and gets the same one as Question.
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Shield), QStringLiteral("Auswahl"));
}

TEST(CopyTextToClipboard, PutsPlainText)
{
    TestSystemServices system;
    SystemServicesGuard guard(system);
    // The text reaches the clipboard unchanged, '~' included.
    CopyTextToClipboard(QStringLiteral("select * from ~MART"));
    EXPECT_EQ(system.clipboard, QStringLiteral("select * from ~MART"));
}

// Rich text as the article texts store it.
const char* const kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 ";

QString rtf(const char* body)
{
    return QString::fromLatin1(kHeader) + QString::fromLatin1(body) + QStringLiteral("}\r\n");
}

TEST(RtfToText, ConvertCases)
{
    struct Case
    {
        QString in;
        QString out;
    };
    // With conversion, every \par, the last included, ends a line with "\r\n", and source line
    // breaks vanish. \line is dropped unless the next line starts with "-". An escaped "\\par" and
    // \pardirnatural are not paragraph marks. Plain input has its line breaks removed.
    const QList<Case> cases = {
        {rtf("Erster Absatz.\\par\r\nZweiter Absatz.\\par\r\n"),
         QStringLiteral("Erster Absatz.\r\nZweiter Absatz.\r\n")},
        // The space ending \par is not text.
        {rtf("Eins\\par Zwei\\par"), QStringLiteral("Eins\r\nZwei\r\n")},
        // A paragraph broken over lines stays one line.
        {rtf("Ein Absatz, der im \r\nQuelltext umbrochen ist,\\line und weiter.\\par"),
         QStringLiteral("Ein Absatz, der im Quelltext umbrochen ist,und weiter.\r\n")},
        // Lines starting with "-" keep their own line.
        {rtf("Zubeh\\'f6r:\\line - Kabel\\line - Stecker\\par"),
         QString::fromUtf8("Zubehör:\r\n- Kabel\r\n- Stecker\r\n")},
        // Only whole control words are paragraph marks.
        {QStringLiteral("{\\rtf1\\paperw11900\\pard\\pardirnatural A\\\\par B\\par}"),
         QStringLiteral("A\\par B\r\n")},
        {QStringLiteral("Nur Text\r\nzweite Zeile"), QStringLiteral("Nur Textzweite Zeile")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfToText(nullptr, c.in, true), c.out) << c.in.toStdString();
}

TEST(RtfToText, WithoutConvertGivesLines)
{
    // Without conversion, \par and \line both give "\r\n", \tab gives a tab, the final \par adds
    // no break, and a lone "\n" becomes "\r\n".
    EXPECT_EQ(RtfToText(nullptr, rtf("A\\par B\\line C\\tab D\\par"), false),
              QStringLiteral("A\r\nB\r\nC\tD"));
    EXPECT_EQ(RtfToText(nullptr, QStringLiteral("x\ny\r\nz"), false), QStringLiteral("x\r\ny\r\nz"));
}

} // namespace
