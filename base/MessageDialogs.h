#pragma once
// Message dialogs whose texts carry the placeholders [LF] (line break) and
// [S] (the next argument), both matched without regard to case. The dialogs
// go through the process-wide MessageService.

#include "platform/Messages.h"

#include <QString>
#include <QStringList>

namespace tlp {

// Resolves the placeholders of a message text: every [LF] becomes
// `lineBreak`, then each argument in order replaces the first [S] left.
QString resolvePlaceholders(const QString& text, const QStringList& args, const QString& lineBreak);

// Returns the modal result (mrYes, mrNo, mrOk, ...). The last argument has no
// effect.
int ShowMessageDlg(const QString& Msg, const QStringList& Args, MsgDlgType DlgType, MsgDlgButtons Buttons,
                   int HelpCtx = 0, int Unused = 0);

// Returns the identifier of the chosen button.
int ShowTaskDlg(const QString& Instruction, const QStringList& Args, const QString& Content,
                const QString& ExpandedText, const QString& Footer, TaskDlgIcon Icon,
                TaskDlgButtons CommonButtons, int DefaultButton, const QStringList& CustomButtons = {});

} // namespace tlp
