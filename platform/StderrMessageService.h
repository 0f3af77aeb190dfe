#pragma once
// Messages for unattended runs: every message box, task dialog, plain message
// and protocol line becomes one block on standard error,
//     [<KIND>] <text>
// with KIND one of WARNUNG, FEHLER, INFORMATION, FRAGE, MELDUNG (plain
// message and custom type), AUSWAHL (task dialog with another icon) and
// PROTOKOLL. Texts keep their line breaks (written as LF). Nobody is asked:
// a question is answered No, a box with OK alone OK, anything else Cancel or
// Close when offered, else the default button.

#include "platform/Messages.h"

#include <cstdio>

namespace tlp {

class StderrMessageService : public MessageService
{
  public:
    // `out` defaults to the process's standard error.
    explicit StderrMessageService(FILE* out = nullptr);

    int messageBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) override;
    int taskDialog(const TaskDialogRequest& request) override;
    void plainMessage(const QString& text) override;
    void protocol(const QString& line) override;

    // The block text for a kind and text, as written (ends in a line feed).
    static QString formatBlock(const QString& kind, const QString& text);
    // Automatic answers, exposed for other unattended paths.
    static int answerFor(MsgDlgButtons buttons);
    static int answerFor(const TaskDialogRequest& request);

  private:
    void write(const QString& kind, const QString& text);
    FILE* m_out;
};

} // namespace tlp
