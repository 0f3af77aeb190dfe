/*
 * Test double for the message service. messageBox, taskDialog and plainMessage each append a Call
 * to m_calls. The first two take their answer from one FIFO queue; when it is empty they fall back
 * to mrOk for OK-only dialogs and to the default answer otherwise. clear() drops calls, protocol
 * lines and queued answers but keeps the default answer.
 */
#include "platform/RecordingMessageService.h"

namespace tlp {

void RecordingMessageService::enqueueAnswers(std::initializer_list<int> answers)
{
    for (int a : answers)
        m_answers.enqueue(a);
}

int RecordingMessageService::nextAnswer(bool okOnly)
{
    // A queued answer is used even for an OK-only box, so a script must count every box that is
    // shown, not just the questions.
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    return okOnly ? mrOk : m_defaultAnswer; // mrOk == idOk
}

int RecordingMessageService::messageBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                                        int helpCtx)
{
    Call c;
    c.kind = Kind::MessageBox;
    c.text = text;
    c.type = type;
    c.buttons = buttons;
    c.helpCtx = helpCtx;
    c.answer = nextAnswer(buttons == MsgDlgButtons(MsgDlgButton::OK) || !buttons);
    m_calls.append(c);
    return c.answer;
}

int RecordingMessageService::taskDialog(const TaskDialogRequest& request)
{
    Call c;
    c.kind = Kind::TaskDialog;
    c.text = request.instruction;
    c.task = request;
    // Any custom button makes the dialog more than OK-only, whatever its common buttons are.
    const bool okOnly =
        request.customButtons.isEmpty() &&
        (request.commonButtons == TaskDlgButtons(TaskDlgButton::OK) || !request.commonButtons);
    c.answer = nextAnswer(okOnly);
    m_calls.append(c);
    return c.answer;
}

void RecordingMessageService::plainMessage(const QString& text)
{
    Call c;
    c.kind = Kind::PlainMessage;
    c.text = text;
    // Takes nothing from the answer queue and is recorded as an OK box answered mrOk.
    c.buttons = MsgDlgButton::OK;
    c.answer = mrOk;
    m_calls.append(c);
}

void RecordingMessageService::protocol(const QString& line)
{
    m_protocol.append(line);
}

QStringList RecordingMessageService::texts() const
{
    QStringList out;
    for (const Call& c : m_calls)
        out.append(c.text);
    return out;
}

void RecordingMessageService::clear()
{
    m_calls.clear();
    m_protocol.clear();
    m_answers.clear();
}

} // namespace tlp
