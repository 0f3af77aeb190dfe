/*
 * Tests QtMessageService, which shows message boxes and task dialogs as modal Qt dialogs and maps
 * the chosen button to modal-result or button-id values. The create functions are checked on the
 * returned widgets directly. The blocking messageBox and taskDialog calls are driven by
 * whenModalShown, which must be armed before each call and clicks in the dialog as a user would.
 */
#include "platform/QtMessageService.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tlp;

namespace {

// Acts on the modal dialog as soon as it is shown, as a user would.
void whenModalShown(std::function<void(QWidget*)> act)
{
    // The timer has no parent and runs inside the dialog's own event loop, polling every 10 ms
    // until a modal widget exists. It stops and schedules its own deletion before acting, so a
    // closed dialog cannot trigger it again.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start(10);
}

TEST(QtMessageService, MessageBoxShowsTypeAndButtons)
{
    // The caller owns the returned box, hence the unique_ptr.
    std::unique_ptr<QMessageBox> box(QtMessageService::createMessageBox(
        "Zeile 1\r\nZeile 2", MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->windowTitle(), "TALOMIR Label-Print");
    // CRLF in the text is reduced to LF.
    EXPECT_EQ(box->text(), "Zeile 1\nZeile 2");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // With Yes and No offered, Yes is the default button and No answers Escape.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));

    const struct
    {
        MsgDlgType type;
        QMessageBox::Icon icon;
    } icons[] = {{MsgDlgType::Warning, QMessageBox::Warning},
                 {MsgDlgType::Error, QMessageBox::Critical},
                 {MsgDlgType::Information, QMessageBox::Information},
                 {MsgDlgType::Custom, QMessageBox::NoIcon}};
    for (const auto& c : icons) {
        std::unique_ptr<QMessageBox> b(QtMessageService::createMessageBox("x", c.type, MsgDlgButton::OK));
        EXPECT_EQ(b->icon(), c.icon);
    }
}

TEST(QtMessageService, MessageBoxReturnsModalResultOfClickedButton)
{
    QtMessageService service;
    // Armed before the call, because messageBox blocks until a button is clicked.
    whenModalShown([](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); });
    EXPECT_EQ(
        service.messageBox("Weiter?", MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No, 0),
        mrNo);

    whenModalShown([](QWidget* w) {
        for (QAbstractButton* b : static_cast<QMessageBox*>(w)->buttons()) {
            // This button is matched by its label, including the accelerator ampersand.
            if (b->text() == "&Alle")
                b->click();
        }
    });
    EXPECT_EQ(service.messageBox("Alle?", MsgDlgType::Confirmation,
                                 MsgDlgButton::Yes | MsgDlgButton::All | MsgDlgButton::Cancel, 0),
              mrAll);
}

TEST(QtMessageService, TaskDialogTitleTextsAndCommandLinks)
{
    TaskDialogRequest r;
    r.instruction = "Welche Datei?";
    // The bare carriage return is expected to become a <br> line break, and the link must open
    // externally.
    r.content = "Siehe <a href=\"https://example.invalid/x\">Hilfe</a>\rmehr";
    r.expandedText = "Details";
    r.footer = "Fuß";
    r.icon = TaskDlgIcon::Question;
    r.commonButtons = TaskDlgButton::Cancel;
    r.customButtons = QStringList{"Erste", "Zweite"};
    // The default is named by the same identifier that appears in the command link's object name,
    // taskButton101.
    r.defaultButton = 101;
    std::unique_ptr<QDialog> dlg(QtMessageService::createTaskDialog(r));

    // The title follows the icon: Question gives Auswahl here, while a request without an icon
    // shows Information in the next test.
    EXPECT_EQ(dlg->windowTitle(), "Auswahl");
    auto* instruction = dlg->findChild<QLabel*>("taskInstruction");
    ASSERT_TRUE(instruction);
    EXPECT_TRUE(instruction->font().bold());
    auto* content = dlg->findChild<QLabel*>("taskContent");
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->openExternalLinks());
    EXPECT_TRUE(content->text().contains("<br>"));
    ASSERT_TRUE(dlg->findChild<QLabel*>("taskExpanded"));
    ASSERT_TRUE(dlg->findChild<QLabel*>("taskFooter"));
    EXPECT_EQ(dlg->findChild<QLabel*>("taskFooter")->text(), "Fuß");
    const auto links = dlg->findChildren<QCommandLinkButton*>();
    // Each custom button becomes a command link, while Cancel is not one.
    ASSERT_EQ(links.size(), 2);
    EXPECT_TRUE(dlg->findChild<QCommandLinkButton*>("taskButton101")->isDefault());
}

TEST(QtMessageService, TaskDialogReturnsButtonIdentifier)
{
    QtMessageService service;
    TaskDialogRequest r;
    r.instruction = "Auswahl";
    r.customButtons = QStringList{"A", "B"};
    r.commonButtons = TaskDlgButton::Cancel;
    whenModalShown([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Information");
        w->findChild<QCommandLinkButton*>("taskButton101")->click();
    });
    // Clicking a command link returns its identifier rather than a common-button code.
    EXPECT_EQ(service.taskDialog(r), 101);

    r.customButtons.clear();
    r.commonButtons = TaskDlgButton::Yes | TaskDlgButton::No;
    whenModalShown([](QWidget* w) {
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            // Common buttons carry Qt's translated labels, so ampersands are dropped on both sides
            // before comparing.
            if (b->text().remove('&') == QApplication::translate("QPlatformTheme", "Yes").remove('&'))
                b->click();
        }
    });
    EXPECT_EQ(service.taskDialog(r), idYes);

    // Rejecting the dialog, as Escape or the close box does, returns idCancel.
    whenModalShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(service.taskDialog(r), idCancel);
}

} // namespace
