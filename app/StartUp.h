#pragma once
// The start-up spine: the creation of the main window (FormCreate, steps 1 to
// 21), the first showing, the closing (FormClose) and the program entry.
// Steps that belong to later parts of the program are hooks; an empty hook
// does nothing (the user check passes).

#include "app/MainWindow.h"
#include "app/UserCfg.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QApplication;
#include <QWidget>

namespace tlp {

struct RunContext;
class Notices;
class TFrmMainTalomirLabelPrint;

struct StartUpHooks
{
    // Step 1: version text for the status bar.
    std::function<QString()> GetProgVersion;
    // Step 3: persistent fields and cleared selections of the window's grids.
    std::function<void(QWidget* window)> PrepareGrids;
    // Step 17: build and open the connection.
    std::function<void(QWidget* window, RunContext& ctx)> MakeADOConnectionString;
    // Step 18: cloud upload settings into the configuration page.
    std::function<void(QWidget* window, RunContext& ctx)> LoadUploadQR;
    // Step 19: the user check; false ends the program.
    std::function<bool(QWidget* window, RunContext& ctx)> CheckAnmeldung;
    // Step 20: switch off every report data link of the window.
    std::function<void(QWidget* window, RunContext& ctx)> DisableReportDatasets;
    // First showing: the start sequence that picks and loads the page.
    std::function<void(QWidget* window, RunContext& ctx)> FormShow;
    // Closing in type-plate mode with editable texts: store the ten texts.
    std::function<void(QWidget* window, RunContext& ctx)> SaveTypenTexte;
    // Program entry: the window holding the image lists of all buttons.
    std::function<void()> CreateImageHolder;
};

// Exit status of the program.
enum ExitCode : int {
    ExitOk = 0,
    ExitNoIniSwitch = 2,         // started without /K=
    ExitInvalidDatabaseType = 3, // DatabaseDriverName names no known type
    ExitUserCheckFailed = 4,     // the user check refused the user
    ExitAutoPrintFailed = 5,     // unattended: the automatic print failed
    ExitStartSequenceFailed = 6, // an error ended the start sequence
};

// Why the program ended with `code` (German, for standard error); empty for 0.
QString ExitCodeText(int code);

class StartUp : public QObject
{
    Q_OBJECT
  public:
    // `args` are the command-line arguments without the program name.
    StartUp(TFrmMainTalomirLabelPrint& window, RunContext& ctx, StartUpHooks hooks, QStringList args);
    ~StartUp() override;

    // The spine of the window's creation. Returns false when the program
    // must end without showing the window; exitCode() tells why.
    bool FormCreate();

    // Closing: type-plate texts (when that page is in use and editable),
    // then the remembered choices.
    void FormClose();

    // The start sequence (and an automatic print) has finished: in the
    // unattended mode the window now closes as if the user closed it.
    Q_INVOKABLE void startSequenceFinished();

    int exitCode() const { return m_exitCode; }
    Notices* notices() const { return m_notices; }
    TFrmMainTalomirLabelPrint* window() const;

    // Shows an error that no step handled in the application's error box;
    // the silent abort shows nothing.
    static void showUnhandledError(std::exception_ptr error);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void applyCommandLineToWindow();
    void switchLanguage();
    void runStartSequence();
    void afterAutoPrint();
    bool typePlatePageInUse() const;

    QPointer<TFrmMainTalomirLabelPrint> m_window;
    // The same window for comparing only: the filter still sees events while
    // the window is destroyed, when it is no longer of its own type.
    const QObject* m_watched = nullptr;
    RunContext& m_ctx;
    StartUpHooks m_hooks;
    QStringList m_args;
    Notices* m_notices = nullptr;
    UserChoices m_readChoices;
    int m_exitCode = ExitOk;
    bool m_shown = false;
    bool m_painted = false;
    bool m_closed = false;
    bool m_finishRequested = false;
};

// Program entry after the application object exists: initialises the
// translator, runs the creation, shows the window and the message loop.
// Returns the exit status.
int RunProgram(QApplication& app, TFrmMainTalomirLabelPrint* window, RunContext& ctx,
               const StartUpHooks& hooks);

// Application-wide set-up: title, names, for /UNATTENDED the message
// service that writes to standard error, and the language of /LNG=. Call right after the application
// object is created.
void InitApplication(QApplication& app);

// Switches the interface to the language of /LNG= in `args` (German for an
// unknown code). InitApplication calls it, so the window is built in that
// language.
void SwitchLanguageFromCommandLine(const QStringList& args);

// The pages of the main window a run with these arguments can show: the page
// the mode switches pick (as the start sequence picks it), for the QR page
// also its configuration page and the menu; the menu without a mode switch.
MainPages PagesForCommandLine(const QStringList& args);

} // namespace tlp
