#pragma once
// A message service for tests: records every call and answers from a script.

#include "platform/Messages.h"

#include <QList>
#include <QQueue>

namespace tlp {

class RecordingMessageService : public MessageService
{
  public:
    enum class Kind { MessageBox, TaskDialog, PlainMessage };

    struct Call
    {
        Kind kind = Kind::MessageBox;
        QString text; // message box / plain message text; task dialog instruction
        MsgDlgType type = MsgDlgType::Information;
        MsgDlgButtons buttons;
        int helpCtx = 0;
        TaskDialogRequest task; // for task dialogs
        int answer = 0;         // what the call returned
    };

    int messageBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) override;
    int taskDialog(const TaskDialogRequest& request) override;
    void plainMessage(const QString& text) override;
    void protocol(const QString& line) override;

    // Answers for the next dialogs, in order (message boxes and task dialogs
    // share the queue).
    void enqueueAnswer(int answer) { m_answers.enqueue(answer); }
    void enqueueAnswers(std::initializer_list<int> answers);
    // Answer when the queue is empty and the dialog offers more than OK.
    // Dialogs with OK alone answer mrOk / idOk.
    void setDefaultAnswer(int answer) { m_defaultAnswer = answer; }

    const QList<Call>& calls() const { return m_calls; }
    const QStringList& protocolLines() const { return m_protocol; }
    qsizetype count() const { return m_calls.size(); }
    const Call& last() const { return m_calls.last(); }
    // Texts of all calls (instruction for task dialogs), in order.
    QStringList texts() const;
    qsizetype pendingAnswers() const { return m_answers.size(); }
    void clear();

  private:
    int nextAnswer(bool okOnly);

    QList<Call> m_calls;
    QStringList m_protocol;
    QQueue<int> m_answers;
    int m_defaultAnswer = mrNo;
};

} // namespace tlp
