/*
 * Tests Notices, which shows short notices in the main window's panHinweis panel, hides them with
 * a five-second timer and writes tooltips to the message line. The panel's caption depends on the
 * importance unless a title is given, and a negative importance hides the panel. The timer runs
 * from construction, and ShowHinweis starts it only when it is stopped, without restarting it.
 * installHintHandler reacts to Enter and Leave events, and the free function Protocol writes to
 * the window's protocol memo and to the message service.
 */
#include "AppFixtures.h"

#include "app/Notices.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::test;

// Importance 0, 1 and 2 choose the caption. Any other value gives a single space, and a nonempty
// title replaces the caption, with a leading space added.
TEST(AppNotices, CaptionByImportanceUnlessATitleIsGiven)
{
    TestMainWindow window;
    Notices notices(window);
    struct Case
    {
        const char* title;
        int importance;
        const char* caption;
    };
    const Case cases[] = {
        {"", 0, " Hinweis:"}, {"", 1, " ACHTUNG:"},       {"", 2, " Fehler "},
        {"", 7, " "},         {"Drucker", 2, " Drucker"},
    };
    for (const Case& c : cases) {
        notices.ShowHinweis("Text", c.title, c.importance);
        EXPECT_EQ(window.text("panHinweisCaption"), c.caption) << c.title << c.importance;
        EXPECT_EQ(window.text("panHinweisText"), "Text");
        EXPECT_FALSE(window.panHinweis->isHidden());
    }
    // A negative importance hides the panel and keeps the earlier text instead of showing "weg".
    notices.ShowHinweis("weg", "", -1);
    EXPECT_TRUE(window.panHinweis->isHidden());
    EXPECT_EQ(window.text("panHinweisText"), "Text");
}

// With the window resized to 1152 by 670, the panel is expected at (276, 478), left of the middle
// and just above the status bar.
TEST(AppNotices, PanelSitsLeftOfTheMiddleAboveTheStatusBar)
{
    TestMainWindow window;
    // The minimum size is cleared so that resize gives exactly these dimensions.
    window.setMinimumSize(0, 0);
    window.resize(1152, 670);
    Notices notices(window);
    notices.ShowHinweis("Text", "", 0);
    EXPECT_EQ(window.panHinweis->pos(), QPoint(276, 478));
}

// The timer's name, its 5000 ms interval and its time left are checked through the accessor.
TEST(AppNotices, TimerHidesThePanelAndKeepsItsTime)
{
    TestMainWindow window;
    Notices notices(window);
    QTimer* timer = notices.timerHinweis();
    EXPECT_EQ(timer->objectName(), "TimerHinweis");
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(timer->isActive()); // runs from the creation on

    // A short wait lets the time left shrink. If ShowHinweis restarted the timer, the time left
    // would be back near 5000 and above before.
    const int before = timer->remainingTime();
    QTest::qWait(30);
    notices.ShowHinweis("Text", "", 0);
    // Switching it on again does not restart the five seconds.
    EXPECT_LT(timer->remainingTime(), before);

    // The timer's handler hides the panel and stops the timer, so the next notice has to start it
    // again.
    notices.TimerHinweisTimer();
    EXPECT_TRUE(window.panHinweis->isHidden());
    EXPECT_FALSE(timer->isActive());

    // Off: a notice switches it on; a negative importance leaves it alone.
    notices.ShowHinweis("Text", "", 1);
    EXPECT_TRUE(timer->isActive());
    timer->stop();
    notices.ShowHinweis("", "", -1);
    EXPECT_FALSE(timer->isActive());
}

// hintOf walks up from a widget to the nearest tooltip, here the parent's. A widget with no
// tooltip in its chain gives an empty text.
TEST(AppNotices, HintGoesToTheMessageLineAndEndsTheHourglass)
{
    TestMainWindow window;
    Notices notices(window);
    auto* db = new QLabel(&window);
    db->setObjectName("panDB");
    db->setToolTip("Verwendete Datenbank");
    auto* inner = new QLabel(db);
    EXPECT_EQ(Notices::hintOf(inner), "Verwendete Datenbank");
    EXPECT_EQ(Notices::hintOf(window.panMsg), "");

    // Two wait cursors are pushed so that one Enter event must clear the whole stack of override
    // cursors; overrideCursor must then be null.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    notices.installHintHandler();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(inner, &enter);
    EXPECT_EQ(window.panMsg->text(), "Verwendete Datenbank");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The window size written in between is replaced by the next hint.
    window.panMsg->setText("1200 x 700");
    // Leaving a widget writes an empty hint, which overwrites any text placed on the message line
    // in between.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(db, &leave);
    EXPECT_EQ(window.panMsg->text(), "");
}

// The memo starts with a "Protokoll:" header line and each call adds a line below it. The recorder
// gets the bare lines without the header.
TEST(AppNotices, ProtocolLinesGoToTheMemoAndTheMessageService)
{
    TestMainWindow window;
    ScopedRecorder messages;
    Protocol(&window, "Create Form...");
    Protocol(&window, "Get Ini...");
    EXPECT_EQ(window.memoProt->toPlainText(), "Protokoll:\nCreate Form...\nGet Ini...");
    EXPECT_EQ(messages.recorder.protocolLines(), QStringList({"Create Form...", "Get Ini..."}));
}
