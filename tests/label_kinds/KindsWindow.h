#pragma once
// The main window started as the host starts the program, for the pages of
// the type plates, order labels and addresses: command line, INI file,
// connection, user check, start sequence. Reports printed through the
// report component go to `print` when it is set, else to the printer.

#include <QStringList>
#include <functional>

class QDialog;
#include <memory>

class QWidget;

namespace tlp {
namespace report {
class Report;
}

namespace testing {

class KindsWindow
{
  public:
    KindsWindow(const QStringList& args, std::function<bool(report::Report&)> print = {});
    ~KindsWindow();

    bool started() const { return m_started; }
    QWidget* widget() const;
    // Closes the window as the user does (texts stored, choices written).
    void close();

    // Plays the clerk in the dialogs the window opens (start position on a
    // sheet, a printer's settings): called with the dialog shown; returns
    // its result. Unset, each such dialog is confirmed as it opens.
    std::function<int(QDialog&)> answerDialog;
    int dialogsOpened() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> m;
    bool m_started = false;
};

} // namespace testing
} // namespace tlp
