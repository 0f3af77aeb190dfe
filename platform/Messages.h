#pragma once
// The one seam for everything modal that talks to the user: message boxes,
// task dialogs, plain information boxes and protocol lines. The Qt
// implementation shows real dialogs; tests install a recording one; the
// unattended mode installs one that writes to standard error.

#include <QFlags>
#include <QString>
#include <QStringList>

#include <functional>

namespace tlp {

// Message box types, in the order the host platform numbers them.
enum class MsgDlgType { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Custom = 4 };

enum class MsgDlgButton : unsigned {
    Yes = 0x1, No = 0x2, OK = 0x4, Cancel = 0x8, Abort = 0x10, Retry = 0x20, Ignore = 0x40, All = 0x80,
    NoToAll = 0x100, YesToAll = 0x200, Help = 0x400, Close = 0x800
};
Q_DECLARE_FLAGS(MsgDlgButtons, MsgDlgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgDlgButtons)

// Modal results; callers compare with mrYes (6) and mrNo (7).
enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
    mrClose = 8, mrHelp = 9, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14
};

// Task dialog icons, in the host platform's order.
enum class TaskDlgIcon { Blank = 0, Warning = 1, Question = 2, Error = 3, Information = 4, NotUsed = 5, Shield = 6 };

enum class TaskDlgButton : unsigned { OK = 0x1, Yes = 0x2, No = 0x4, Cancel = 0x8, Retry = 0x10, Close = 0x20 };
Q_DECLARE_FLAGS(TaskDlgButtons, TaskDlgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TaskDlgButtons)

// Button identifiers a task dialog returns (the host platform's values).
enum TaskDlgResult : int { idOk = 1, idCancel = 2, idRetry = 4, idYes = 6, idNo = 7, idClose = 8 };

struct TaskDialogRequest
{
    QString instruction;   // placeholders already resolved
    QString content;
    QString expandedText;
    QString footer;
    TaskDlgIcon icon = TaskDlgIcon::Information;
    TaskDlgButtons commonButtons = TaskDlgButton::OK;
    int defaultButton = idOk;
    QStringList customButtons;  // command links; ids 100, 101, ...
};

// Window title of a task dialog by its icon.
QString taskDialogTitle(TaskDlgIcon icon);

class MessageService
{
public:
    virtual ~MessageService() = default;
    // Modal message box, text final (placeholders resolved). Returns a ModalResult.
    virtual int messageBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) = 0;
    // Modal task dialog. Returns the identifier of the button chosen.
    virtual int taskDialog(const TaskDialogRequest& request) = 0;
    // Plain information box with OK (the platform's ShowMessage).
    virtual void plainMessage(const QString& text) = 0;
    // A line of the protocol; the main window's memo shows it, the unattended
    // mode copies it to standard error. Default: ignored.
    virtual void protocol(const QString& line) {}
};

// The process-wide service. Never null: a Qt dialog implementation is used
// until another one is installed. Ownership stays with the caller.
MessageService& messages();
void setMessageService(MessageService* service);

// Where protocol lines are shown (the main window's memo); none by default.
void setProtocolView(std::function<void(const QString&)> view);
// A protocol line from below the application: shown in the view, if any,
// and passed to the service (standard error in the unattended mode).
void protocolLine(const QString& line);

// Installs a service for the lifetime of the guard and puts the previous one
// back afterwards (also when an exception leaves the scope).
class MessageServiceGuard
{
public:
    explicit MessageServiceGuard(MessageService& service);
    ~MessageServiceGuard();
    MessageServiceGuard(const MessageServiceGuard&) = delete;
    MessageServiceGuard& operator=(const MessageServiceGuard&) = delete;

private:
    MessageService* m_previous;
};

} // namespace tlp
