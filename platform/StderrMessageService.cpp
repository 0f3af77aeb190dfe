/*
 * Unattended message service: each call writes one tagged block to m_out as UTF-8 and flushes at
 * once. Dialogs return a fixed answer chosen from the offered buttons instead of asking anyone.
 * formatBlock and both answerFor overloads are static, so other unattended paths can reuse the
 * same text and answers.
 */
#include "platform/StderrMessageService.h"

namespace tlp {

namespace {

QString kindOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::Warning:
        return QStringLiteral("WARNUNG");
    case MsgDlgType::Error:
        return QStringLiteral("FEHLER");
    case MsgDlgType::Information:
        return QStringLiteral("INFORMATION");
    case MsgDlgType::Confirmation:
        return QStringLiteral("FRAGE");
    case MsgDlgType::Custom:
        break;
    }
    // The Custom type, and any value the switch does not name, falls through to the generic tag.
    return QStringLiteral("MELDUNG");
}

QString kindOf(TaskDlgIcon icon)
{
    switch (icon) {
    case TaskDlgIcon::Warning:
        return QStringLiteral("WARNUNG");
    case TaskDlgIcon::Error:
        return QStringLiteral("FEHLER");
    case TaskDlgIcon::Information:
        return QStringLiteral("INFORMATION");
    case TaskDlgIcon::Question:
        return QStringLiteral("FRAGE");
    default:
        return QStringLiteral("AUSWAHL");
    }
}

} // namespace

// A null stream selects stderr, so m_out is never null.
StderrMessageService::StderrMessageService(FILE* out) : m_out(out ? out : stderr) {}

QString StderrMessageService::formatBlock(const QString& kind, const QString& text)
{
    QString body = text;
    // CRLF is converted first; replacing lone CR first would turn each CRLF into two line feeds.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(u'\r', u'\n');
    return u'[' + kind + QStringLiteral("] ") + body + u'\n';
}

void StderrMessageService::write(const QString& kind, const QString& text)
{
    const QByteArray bytes = formatBlock(kind, text).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
    std::fflush(m_out);
}

int StderrMessageService::answerFor(MsgDlgButtons buttons)
{
    // No is checked first, so a Yes/No/Cancel box answers mrNo, not mrCancel.
    if (buttons.testFlag(MsgDlgButton::No))
        return mrNo;
    if (buttons == MsgDlgButtons(MsgDlgButton::OK) || !buttons)
        return mrOk;
    if (buttons.testFlag(MsgDlgButton::Cancel))
        return mrCancel;
    if (buttons.testFlag(MsgDlgButton::Close))
        return mrClose;
    if (buttons.testFlag(MsgDlgButton::NoToAll))
        return mrNoToAll;
    if (buttons.testFlag(MsgDlgButton::Abort))
        return mrAbort;
    // Reached only when OK comes with other buttons such as Yes and none of the ones above; Yes
    // alone falls through to mrCancel.
    if (buttons.testFlag(MsgDlgButton::OK))
        return mrOk;
    return mrCancel;
}

int StderrMessageService::answerFor(const TaskDialogRequest& r)
{
    const TaskDlgButtons b = r.commonButtons;
    if (b.testFlag(TaskDlgButton::No))
        return idNo;
    if (r.customButtons.isEmpty() && (b == TaskDlgButtons(TaskDlgButton::OK) || !b))
        return idOk;
    if (b.testFlag(TaskDlgButton::Cancel))
        return idCancel;
    if (b.testFlag(TaskDlgButton::Close))
        return idClose;
    // With custom buttons and none of No, Cancel or Close, the answer is the request's default
    // button.
    return r.defaultButton;
}

int StderrMessageService::messageBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int)
{
    write(kindOf(type), text);
    return answerFor(buttons);
}

int StderrMessageService::taskDialog(const TaskDialogRequest& r)
{
    QStringList parts;
    // Empty parts are skipped, so no blank lines appear between the parts that are written.
    for (const QString& p : {r.instruction, r.content, r.expandedText, r.footer}) {
        if (!p.isEmpty())
            parts.append(p);
    }
    write(kindOf(r.icon), parts.join(u'\n'));
    return answerFor(r);
}

void StderrMessageService::plainMessage(const QString& text)
{
    write(QStringLiteral("MELDUNG"), text);
}

void StderrMessageService::protocol(const QString& line)
{
    write(QStringLiteral("PROTOKOLL"), line);
}

} // namespace tlp
