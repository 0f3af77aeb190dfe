#pragma once
// Message boxes and task dialogs as Qt dialogs. Without a QApplication (a
// console run) everything goes to standard error as the unattended mode does.

#include "platform/Messages.h"

class QDialog;
class QMessageBox;

namespace tlp {

class QtMessageService : public MessageService
{
  public:
    int messageBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) override;
    int taskDialog(const TaskDialogRequest& request) override;
    void plainMessage(const QString& text) override;

    // The dialogs, built but not shown; tests and the service itself use them.
    // The result of exec() is the ModalResult / task dialog identifier.
    static QMessageBox* createMessageBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons);
    static QDialog* createTaskDialog(const TaskDialogRequest& request);
    // The modal result of the button clicked in a box from createMessageBox().
    static int resultOf(QMessageBox* box);
};

} // namespace tlp
