/*
 * Takes the main window from its creation through its first showing to its closing, and turns the
 * outcome into the program's exit status. RunProgram builds a StartUp that watches the window's
 * events and runs FormCreate's numbered steps before the window is shown. The first Show event
 * runs the FormShow hook and, in the unattended mode, a queued close after the automatic print. A
 * Close event runs FormClose, which stores the type-plate texts and the user's choices. The shared
 * RunContext is filled by the command line, the INI file and the user configuration, and later
 * steps read it.
 */
#include "app/StartUp.h"

#include "app/CommandLine.h"
#include "app/IniConfig.h"
#include "app/Localization.h"
#include "app/MainWindow.h"
#include "app/Notices.h"
#include "app/UserCfg.h"
#include "base/Random.h"
#include "db/DbErrors.h"
#include "labels/RunContext.h"
#include "platform/AnsiCodePage.h"
#include "platform/Messages.h"
#include "platform/PhaseTrace.h"
#include "platform/ProfileFile.h"
#include "platform/StderrMessageService.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace tlp {

// Any code without its own case gets the generic text; for example 1 gives "Programmende mit
// Fehler". ExitOk gives an empty text, and RunProgram prints only non-zero codes.
QString ExitCodeText(int code)
{
    switch (code) {
    case ExitOk:
        return {};
    case ExitNoIniSwitch:
        return QCoreApplication::translate("tlp::StartUp", "Aufruf ohne /K= (keine INI-Datei angegeben)");
    case ExitInvalidDatabaseType:
        return QCoreApplication::translate("tlp::StartUp", "Datenbanktyp in der INI-Datei unzulässig");
    case ExitUserCheckFailed:
        return QCoreApplication::translate("tlp::StartUp", "Anmeldung des Benutzers fehlgeschlagen");
    case ExitAutoPrintFailed:
        return QCoreApplication::translate("tlp::StartUp", "automatischer Druck fehlgeschlagen");
    case ExitStartSequenceFailed:
        return QCoreApplication::translate("tlp::StartUp", "Fehler beim Öffnen des Hauptfensters");
    default:
        return QCoreApplication::translate("tlp::StartUp", "Programmende mit Fehler");
    }
}

StartUp::StartUp(TFrmMainTalomirLabelPrint& window, RunContext& ctx, StartUpHooks hooks, QStringList args)
    : QObject(&window), m_window(&window), m_watched(&window), m_ctx(ctx), m_hooks(std::move(hooks)), m_args(std::move(args))
{
    // The filter drives the start sequence on Show and the closing on Close. The window is the
    // QObject parent, so this object lives as long as the window.
    window.installEventFilter(this);
    // Lines from the database and update layers join the window's protocol.
    setProtocolView([memo = QPointer<QPlainTextEdit>(window.auftrEti.memoProt)](const QString& line) {
        // The QPointer becomes null once the memo is destroyed, so later protocol lines are
        // dropped instead of reaching a deleted widget.
        if (memo)
            memo->appendPlainText(line);
    });
}

StartUp::~StartUp()
{
    // Clears the protocol view so the lambda holding the memo receives no more lines once this
    // object is gone.
    setProtocolView({});
}

TFrmMainTalomirLabelPrint* StartUp::window() const
{
    return m_window;
}

void StartUp::showUnhandledError(std::exception_ptr error)
{
    QString text;
    try {
        // Rethrowing sorts the error by type. SilentAbort returns before any box is shown.
        // DatabaseError is caught ahead of the generic std::exception handler, so it shows its own
        // message.
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return;
    } catch (const DatabaseError& e) {
        text = e.message();
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = tr("Unbekannter Fehler");
    }
    messages().messageBox(text, MsgDlgType::Error, MsgDlgButton::OK, 0);
}

bool StartUp::FormCreate()
{
    TFrmMainTalomirLabelPrint* w = m_window;
    try {
        // 1
        m_ctx.sProgVersion = m_hooks.GetProgVersion ? m_hooks.GetProgVersion() : QString();
        // The short name is fixed, not read from the hooks or the INI file.
        m_ctx.strProgKurzname = QStringLiteral("TalomirLabelPrint");
        // 2
        Protocol(w, QStringLiteral("Create Form..."));
        // 3
        if (m_hooks.PrepareGrids) {
            m_hooks.PrepareGrids(w);
        } else {
            // Without a PrepareGrids hook, the grids only lose their selections.
            for (QTableView* grid : w->grids())
                if (grid->selectionModel())
                    grid->selectionModel()->clearSelection();
        }
        // 4
        m_notices = new Notices(*w);
        connect(w, &TFrmMainTalomirLabelPrint::hintChanged, m_notices, &Notices::setApplicationHint);
        // 5
        m_ctx.bMultiLager = false;
        m_ctx.bNoStyles = false;
        m_ctx.bDesigner = false;
        // 6
        if (w->adrEtikett.panAdrEtikettSuchenAdr)
            w->adrEtikett.panAdrEtikettSuchenAdr->setVisible(false);
        // 7
        m_ctx.FontGrids = QFont();
        // 8
        seedRandomFromClock();
        // 9
        ClearCommandLineFields(m_ctx);
        // 10
        ParseCommandLine(m_args, m_ctx);
        // The window's fields take the command-line values before the INI file is read.
        applyCommandLineToWindow();
    } catch (...) {
        // When the error came before an INI name was recorded, the exit is ExitNoIniSwitch;
        // otherwise it is ExitStartSequenceFailed.
        showUnhandledError(std::current_exception());
        // Nothing after this point has run, the user check least of all: the
        // window must not open.
        m_exitCode = m_ctx.strIniFile.isEmpty() ? ExitNoIniSwitch : ExitStartSequenceFailed;
        return false;
    }

    // 11; "/K=" without a name counts as missing: ".INI" names no installation.
    if (m_ctx.strIniFile.isEmpty() ||
        m_ctx.strIniFile.compare(QLatin1String(".INI"), Qt::CaseInsensitive) == 0) {
        // Reached without any error: a run missing /K= ends here with ExitNoIniSwitch and never
        // opens the window.
        messages().plainMessage(
            tr("Diese Programm kann nicht standalone gestartet werden, nur aus der Anwendung heraus!"));
        m_exitCode = ExitNoIniSwitch;
        return false;
    }

    bool userChecked = false;
    try {
        // 12
        Protocol(w, QStringLiteral("Get Ini..."));
        // A code-page problem is only written to the protocol; it does not stop the start-up.
        if (const QString problem = ansiCodePageProblem(); !problem.isEmpty())
            Protocol(w, problem);
        // A missing file reads as one without keys; the user is told which
        // file was looked for before the defaults lead to connection errors.
        if (!ProfileFile(m_ctx.strIniFile).exists()) {
            const QString path = ProfileFile::resolve(m_ctx.strIniFile);
            Protocol(w, QStringLiteral("INI-Datei nicht gefunden: ") + path);
            messages().messageBox(tr("INI-Datei nicht gefunden: %1").arg(path), MsgDlgType::Warning,
                                  MsgDlgButton::OK, 0);
        }
        // The file is read even when it is missing, so every key takes its default.
        ReadIniFile(m_ctx, w);
        tracePhase("ini-read");
        // dbtNone is what an invalid driver name leaves behind.
        if (m_ctx.dbtSQLServer == TDatabaseType::dbtNone) {
            // The type check has told the user; nothing can be reached.
            m_exitCode = ExitInvalidDatabaseType;
            return false;
        }
        // 13
        switchLanguage();
        // 14
        m_readChoices = ReadUserCfg(m_ctx, *w);
        // The choices read here are kept, so FormClose can write them back against what was read.
        tracePhase("user-cfg-read");
        // 15
        if (m_ctx.iSoftware == 1)
            m_ctx.sObergruppe = QStringLiteral("OBERGRUPPE");
        else if (m_ctx.iSoftware == 2)
            m_ctx.sObergruppe = QStringLiteral("BEREICH");
        // 16
        for (QPushButton* button : w->designerButtons())
            button->setVisible(m_ctx.bDesigner);
        // The report-edit button of the address page stays visible even when designer mode is off.
        if (w->adrEtikett.btnEditReportAdrEtikett)
            w->adrEtikett.btnEditReportAdrEtikett->setVisible(true);
        // 17
        Protocol(w, QStringLiteral("Connect..."));
        // "Connected..." is logged on both paths, so the protocol shows the line even when the
        // connection fails. The rethrow reaches the outer catch before the user check, so the
        // program ends with ExitStartSequenceFailed.
        try {
            if (m_hooks.MakeADOConnectionString)
                m_hooks.MakeADOConnectionString(w, m_ctx);
        } catch (...) {
            Protocol(w, QStringLiteral("Connected..."));
            throw;
        }
        Protocol(w, QStringLiteral("Connected..."));
        tracePhase("connected");
        // 18
        if (m_hooks.LoadUploadQR)
            m_hooks.LoadUploadQR(w, m_ctx);
        tracePhase("cloud-settings-read");
        // 19
        if (m_hooks.CheckAnmeldung && !m_hooks.CheckAnmeldung(w, m_ctx)) {
            // A refused user is no fault of the program: an information, not an error.
            messages().messageBox(tr("Anmeldung fehlgeschlagen: Benutzer oder Passwort ist falsch."),
                                  MsgDlgType::Information, MsgDlgButton::OK, 0);
            m_exitCode = ExitUserCheckFailed;
            return false;
        }
        // From here on, an error skips the remaining steps but still lets the window open.
        userChecked = true;
        tracePhase("user-checked");
        // 20
        if (m_hooks.DisableReportDatasets)
            m_hooks.DisableReportDatasets(w, m_ctx);
        // 21
        w->PageControlMain->tabBar()->hide();
    } catch (...) {
        showUnhandledError(std::current_exception());
        // Before the user check passed nobody may use the window: the program
        // ends. Later the remaining steps are skipped and the window opens.
        if (!userChecked) {
            m_exitCode = ExitStartSequenceFailed;
            return false;
        }
    }
    return true;
}

void StartUp::applyCommandLineToWindow()
{
    TFrmMainTalomirLabelPrint* w = m_window;
    const TypenschilderPageWidgets& typen = w->typenschilder;
    // Each value is applied only when its flag was given and the widget exists.
    if (m_ctx.bArtNrGiven && typen.editArtNr)
        typen.editArtNr->setText(m_ctx.sArtNr);
    if (m_ctx.bAuftrNrGiven && typen.editAuftrNr)
        typen.editAuftrNr->setText(QString::number(m_ctx.iFertAuftrNr));
    if (m_ctx.bFilialeGiven) {
        w->panFiliale->setText(m_ctx.sFiliale);
        w->panFiliale->setVisible(true);
    }
    // Read-only is applied only when the type-plate page exists.
    if (m_ctx.bReadOnly && typen.tsTypenschilder) {
        for (QLineEdit* edit : typen.typenTexte())
            edit->setReadOnly(true);
    }
}

void StartUp::switchLanguage()
{
    Localizer& localizer = Localizer::instance();
    // Does nothing until the localizer has been initialised; RunProgram does that before
    // FormCreate.
    if (!localizer.initialised())
        return;
    // Any failure while switching is swallowed, so the language can never stop the start-up.
    try {
        if (m_ctx.sSprache.isEmpty())
            m_ctx.sSprache = QStringLiteral("NTV");
        Protocol(m_window, QStringLiteral("Set Localizer..."));
        // An unknown code or a missing translation leaves the interface German.
        localizer.SwitchToExt(m_ctx.sSprache);
        Protocol(m_window, QStringLiteral("Localizer ok..."));
    } catch (...) {
    }
}

// Follows the same priority as PagesForCommandLine. For example, a run with both QR and type-plate
// flags gives false, and no texts are saved on closing.
bool StartUp::typePlatePageInUse() const
{
    // The type-plate page is set up only when no mode of higher priority
    // took the window; otherwise its texts were never loaded.
    return m_ctx.bTypenschilder && !m_ctx.bArtikelEtiketten && !m_ctx.bArtikelFormular && !m_ctx.bQrEtiketten &&
           m_window->typenschilder.tsTypenschilder;
}

void StartUp::FormClose()
{
    // Runs at most once, however many Close events reach the filter.
    if (m_closed)
        return;
    m_closed = true;
    try {
        if (typePlatePageInUse() && m_hooks.SaveTypenTexte) {
            // In read-only mode (set from the command line) LMDEdit1 cannot be edited, so nothing
            // is saved.
            const bool editable = !m_window->typenschilder.LMDEdit1->isReadOnly();
            if (editable)
                m_hooks.SaveTypenTexte(m_window, m_ctx);
        }
        // The choices are written even when saving the texts was skipped.
        WriteUserCfg(m_ctx, *m_window, m_readChoices);
        tracePhase("user-cfg-written");
    } catch (...) {
        showUnhandledError(std::current_exception());
    }
}

void StartUp::runStartSequence()
{
    try {
        tracePhase("window-shown");
        if (m_hooks.FormShow)
            m_hooks.FormShow(m_window, m_ctx);
        tracePhase("start-sequence-done");
    } catch (...) {
        // An error the start sequence did not handle ends the program.
        showUnhandledError(std::current_exception());
        m_exitCode = ExitStartSequenceFailed;
        // The exit is queued because the Show event comes from window->show() before app.exec()
        // starts. The queued exit takes effect once the loop runs, and m_exitCode makes RunProgram
        // return 6.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(ExitStartSequenceFailed); });
        return;
    }
    // Attended runs stop here; the user closes the window.
    if (!m_ctx.bUnattended)
        return;
    // An automatic print runs from its timer once the message loop runs; the
    // window closes after it, or here when there is none.
    QTimer* autoPrint = m_window->TimerAutoPrint;
    // The zero timer defers afterAutoPrint until the timeout's other handlers have returned. The
    // connection is made only while the timer is still active.
    if (autoPrint && autoPrint->isActive())
        connect(autoPrint, &QTimer::timeout, this,
                [this] { QTimer::singleShot(0, this, &StartUp::afterAutoPrint); });
    else
        startSequenceFinished();
}

void StartUp::afterAutoPrint()
{
    // A successful automatic print closes the window itself; a window still
    // open means the print stopped with an error.
    if (m_window && m_window->isVisible() && !m_closed)
        m_ctx.bAutoPrintFailed = true;
    startSequenceFinished();
}

void StartUp::startSequenceFinished()
{
    // Acts only in the unattended mode, only once, and never after the window has closed.
    if (!m_ctx.bUnattended || m_finishRequested || m_closed)
        return;
    m_finishRequested = true;
    // The close is queued, and the captured QPointer skips it when the window is already
    // destroyed.
    QTimer::singleShot(0, m_window, [w = m_window] {
        if (w)
            w->close();
    });
}

bool StartUp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched) {
        if (event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            // m_shown limits the start sequence to the first Show, even if the window is hidden
            // and shown again.
            runStartSequence();
        } else if (event->type() == QEvent::Paint && !m_painted) {
            // Traced once the whole first paint of the window is done.
            m_painted = true;
            // The zero timer fires only after the paint event has been fully handled.
            QTimer::singleShot(0, this, [] { tracePhase("window-painted"); });
        } else if (event->type() == QEvent::Close) {
            FormClose();
        }
    }
    // Events are only observed, never consumed.
    return QObject::eventFilter(watched, event);
}

void InitApplication(QApplication& app)
{
    // The title of the message boxes; the window keeps its own caption.
    QCoreApplication::setApplicationName(QStringLiteral("TALOMIR Label Print"));
    app.setQuitOnLastWindowClosed(true);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (HasUnattendedSwitch(args)) {
        // The service is static, so it outlives every message call. Unattended runs write their
        // messages to standard error instead of opening boxes.
        static StderrMessageService service;
        setMessageService(&service);
    }
    SwitchLanguageFromCommandLine(args);
}

void SwitchLanguageFromCommandLine(const QStringList& args)
{
    // Captions are set while the window is built: the language must be active
    // before that. The start-up's own switch later finds it in place and
    // writes its protocol lines.
    Localizer& localizer = Localizer::instance();
    // If the translator cannot be initialised, the language stays as it is.
    if (!localizer.initialise())
        return;
    // The arguments are parsed into a throwaway context; the program's RunContext is left
    // untouched.
    RunContext parsed;
    ParseCommandLine(args, parsed);
    if (!parsed.sSprache.isEmpty())
        localizer.SwitchToExt(parsed.sSprache);
}

MainPages PagesForCommandLine(const QStringList& args)
{
    RunContext parsed;
    ParseCommandLine(args, parsed);
    // The first matching flag wins. For example, QR and type-plate flags together give the QR
    // pages.
    if (parsed.bArtikelEtiketten || parsed.bArtikelFormular)
        return MainPage::Artikel;
    if (parsed.bQrEtiketten)
        return MainPage::Qr | MainPage::QrConfig | MainPage::Menu;
    if (parsed.bTypenschilder)
        return MainPage::Typenschilder;
    if (parsed.bAuftrEti)
        return MainPage::AuftrEti;
    if (parsed.bAdrEtikett)
        return MainPage::AdrEtikett;
    return MainPage::Menu;
}

int RunProgram(QApplication& app, TFrmMainTalomirLabelPrint* window, RunContext& ctx,
               const StartUpHooks& hooks)
{
    Localizer::instance().initialise();
    const QStringList args = QCoreApplication::arguments().mid(1);
    // Not deleted here: the window is its parent.
    auto* startUp = new StartUp(*window, ctx, hooks, args);

    int code = ExitOk;
    // When FormCreate fails, the window is never shown and the message loop never runs.
    if (startUp->FormCreate()) {
        if (hooks.CreateImageHolder)
            hooks.CreateImageHolder();
        window->show();
        const int loop = app.exec();
        // A code set by StartUp takes precedence over the loop's own value.
        code = startUp->exitCode() != ExitOk ? startUp->exitCode() : loop;
        // A failed automatic print becomes code 5 only when nothing else has failed. For example,
        // a start-sequence failure still returns 6.
        if (code == ExitOk && ctx.bUnattended && ctx.bAutoPrintFailed)
            code = ExitAutoPrintFailed;
    } else {
        code = startUp->exitCode();
    }
    if (code != ExitOk)
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("tlp::StartUp", "TalomirLabelPrint: Ende mit Code %1: %2")
                         .arg(code)
                         .arg(ExitCodeText(code))
                         .toUtf8()
                         .constData());
    return code;
}

} // namespace tlp
