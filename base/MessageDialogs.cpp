/*
 * Expands the "[LF]" and "[s]" markers in message texts and hands the result to messages() as a
 * message box or a task dialog. resolvePlaceholders first turns line-break markers into the given
 * break, then insertArguments fills in the arguments in order.
 */
#include "base/MessageDialogs.h"

#include "base/TextFunctions.h"

namespace tlp {

namespace {

const QString kLineBreak = QStringLiteral("[LF]");
const QString kArgument = QStringLiteral("[s]");
const QString kCrLf = QStringLiteral("\r\n");

QString insertArguments(QString text, const QStringList& args)
{
    for (const QString& arg : args)
        text = ReplaceOccurrences(text, kArgument, arg, false, 1);
    return text;
}

} // namespace

QString resolvePlaceholders(const QString& text, const QStringList& args, const QString& lineBreak)
{
    // Line breaks are resolved before the arguments are inserted, so a "[LF]" inside an argument
    // stays as literal text.
    return insertArguments(ReplaceOccurrences(text, kLineBreak, lineBreak, false, 0), args);
}

int ShowMessageDlg(const QString& Msg, const QStringList& Args, MsgDlgType DlgType, MsgDlgButtons Buttons,
                   int HelpCtx, int)
{
    return messages().messageBox(resolvePlaceholders(Msg, Args, kCrLf), DlgType, Buttons, HelpCtx);
}

int ShowTaskDlg(const QString& Instruction, const QStringList& Args, const QString& Content,
                const QString& ExpandedText, const QString& Footer, TaskDlgIcon Icon,
                TaskDlgButtons CommonButtons, int DefaultButton, const QStringList& CustomButtons)
{
    const QString cr = QStringLiteral("\r");
    TaskDialogRequest request;
    request.instruction = resolvePlaceholders(Instruction, Args, kCrLf);
    // Content and expanded text get "\r" for [LF] and take no arguments; the footer passes through
    // unchanged. So "Eins[LF]Zwei" becomes "Eins\r\nZwei" as the instruction but "Eins\rZwei" as
    // content.
    request.content = ReplaceOccurrences(Content, kLineBreak, cr, false, 0);
    request.expandedText = ReplaceOccurrences(ExpandedText, kLineBreak, cr, false, 0);
    request.footer = Footer;
    request.icon = Icon;
    request.commonButtons = CommonButtons;
    request.defaultButton = DefaultButton;
    request.customButtons = CustomButtons;
    return messages().taskDialog(request);
}

} // namespace tlp
