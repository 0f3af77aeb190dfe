/*
 * Tests StartUp, which runs the main window's creation sequence from the command line. FormCreate
 * logs protocol lines, reads the INI file named by /K=, switches the language, connects, loads
 * data, checks the user and applies the switches to the window. The fixture replaces the database
 * and report steps with StartUpHooks that append their names to calls, so each test can check
 * which steps ran and in what order. The exit code and the created flag show whether the program
 * may go on, and closing the window writes the user's CFG file. Further tests cover
 * PagesForCommandLine, windows built with a single page, and how errors thrown in event handlers
 * are reported.
 */
#include "AppFixtures.h"

#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "db/DbErrors.h"
#include "labels/RunContext.h"
#include "ui/RadioGroup.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::test;

namespace {

// Fixture holding one StartUp and everything it works on: the window, the context, the hooks and
// the INI file VANTOR.INI in a temporary folder.
class AppStartUp : public ::testing::Test
{
  protected:
    // The INI file sets Prog to the temporary folder, so the user folder and the CFG files are
    // created there.
    void SetUp() override
    {
        ini = dir.filePath("VANTOR");
        writeFile(ini + ".INI",
                  QStringLiteral("[Path]\r\nProg=%1/\r\n[Options]\r\nDatabaseDriverName=MSSQL\r\n")
                      .arg(dir.path())
                      .toUtf8());
        // Each hook logs its name to calls. CheckAnmeldung returns userOk, which a test can set to
        // false before calling create.
        hooks.GetProgVersion = [this] {
            calls << "GetProgVersion";
            return QStringLiteral("1.2.3");
        };
        hooks.PrepareGrids = [this](QWidget*) { calls << "PrepareGrids"; };
        hooks.MakeADOConnectionString = [this](QWidget*, RunContext&) { calls << "Connect"; };
        hooks.LoadUploadQR = [this](QWidget*, RunContext&) { calls << "LoadUploadQR"; };
        hooks.CheckAnmeldung = [this](QWidget*, RunContext&) {
            calls << "CheckAnmeldung";
            return userOk;
        };
        hooks.DisableReportDatasets = [this](QWidget*, RunContext&) { calls << "DisableReportDatasets"; };
        hooks.SaveTypenTexte = [this](QWidget*, RunContext&) { calls << "SaveTypenTexte"; };
    }

    // The StartUp is created on the heap and kept in the fixture. It is never deleted here unless
    // a test deletes it, so protocol lines can reach the window for the whole test.
    StartUp* create(const QStringList& args)
    {
        startUp = new StartUp(window, ctx, hooks, args);
        created = startUp->FormCreate();
        return startUp;
    }

    // The memo's first line is the "Protokoll:" header, so index 0 of the result is always that
    // header.
    QStringList protocolLines() const { return window.auftrEti.memoProt->toPlainText().split('\n'); }

    QTemporaryDir dir;
    QString ini;
    TestMainWindow window;
    RunContext ctx;
    StartUpHooks hooks;
    QStringList calls;
    bool userOk = true;
    StartUp* startUp = nullptr;
    bool created = false;
    ScopedRecorder messages;
};

} // namespace

// Without /K= FormCreate stops after logging "Create Form...". It shows the plain refusal and
// returns ExitNoIniSwitch, and only the version and grid hooks have run.
TEST_F(AppStartUp, WithoutIniSwitchTheProgramRefusesAndReadsNothing)
{
    create({"/U=ANNA", "/ARTETI"});
    EXPECT_FALSE(created);
    EXPECT_EQ(startUp->exitCode(), ExitNoIniSwitch);
    ASSERT_EQ(messages.recorder.count(), 1);
    EXPECT_EQ(messages.recorder.last().kind, RecordingMessageService::Kind::PlainMessage);
    EXPECT_EQ(messages.recorder.last().text,
              "Diese Programm kann nicht standalone gestartet werden, nur aus der Anwendung heraus!");
    EXPECT_EQ(protocolLines(), QStringList({"Protokoll:", "Create Form..."}));
    EXPECT_EQ(calls, QStringList({"GetProgVersion", "PrepareGrids"}));
    EXPECT_TRUE(ctx.strAppPath.isEmpty());
}

TEST_F(AppStartUp, CreationRunsEveryStepInOrder)
{
    create({"/K=" + ini, "/U=ANNA", "/VANTOR", "/ARTETI", "/ARTNR=4711", "/AUFTRNR=12a", "/FILIALE2"});
    ASSERT_TRUE(created);
    EXPECT_EQ(startUp->exitCode(), ExitOk);
    // These are the protocol lines of a full start, in order. The recorder gets the same six lines
    // without the memo's header, hence the size 6.
    EXPECT_EQ(protocolLines(), QStringList({"Protokoll:", "Create Form...", "Get Ini...", "Set Localizer...",
                                            "Localizer ok...", "Connect...", "Connected..."}));
    EXPECT_EQ(messages.recorder.protocolLines().size(), 6);
    // SaveTypenTexte is missing from the expected calls because it runs only when the window
    // closes.
    EXPECT_EQ(calls, QStringList({"GetProgVersion", "PrepareGrids", "Connect", "LoadUploadQR",
                                  "CheckAnmeldung", "DisableReportDatasets"}));
    EXPECT_EQ(ctx.sProgVersion, "1.2.3");
    EXPECT_EQ(ctx.strProgKurzname, "TalomirLabelPrint");
    EXPECT_EQ(ctx.sSprache, "NTV");
    EXPECT_EQ(ctx.sObergruppe, "OBERGRUPPE");
    EXPECT_EQ(ctx.strUserFile, dir.filePath("User/ANNA.CFG"));
    EXPECT_TRUE(QDir(dir.filePath("User/ANNA")).exists());
    EXPECT_EQ(window.text("editArtNr"), "4711");
    // /AUFTRNR=12a is not a number and shows as 0, while /ARTNR passes its text through unchanged.
    EXPECT_EQ(window.text("editAuftrNr"), "0");
    EXPECT_EQ(window.panFiliale->text(), "ALE2");
    EXPECT_FALSE(window.panFiliale->isHidden());
    EXPECT_TRUE(window.named("panAdrEtikettSuchenAdr")->isHidden());
    // The page tabs are hidden, so the user sees only the page that was chosen.
    EXPECT_TRUE(window.pages->tabBar()->isHidden());
    for (const char* name : {"btnEditReport", "btnEditReportQr", "btnEditReportTypenschilder",
                             "btnEditReportSerienDruck", "btnEditReportAuftrEti"})
        EXPECT_TRUE(window.named(name)->isHidden()) << name;
    EXPECT_FALSE(window.named("btnEditReportAdrEtikett")->isHidden());
    EXPECT_FALSE(static_cast<QLineEdit*>(window.named("LMDEdit1"))->isReadOnly());
    EXPECT_EQ(messages.recorder.count(), 0);
}

// /KADOS changes the upper-group label to BEREICH and /DESIGNER shows the designer buttons.
// /READONLY makes all ten LMDEdit fields read-only, and an unknown /LNG value is still stored as
// the language.
TEST_F(AppStartUp, SwitchEffectsOnTheWindow)
{
    create({"/K=" + ini, "/KADOS", "/DESIGNER", "/READONLY", "/LNG=xyz"});
    ASSERT_TRUE(created);
    EXPECT_EQ(ctx.sObergruppe, "BEREICH");
    EXPECT_EQ(ctx.sSprache, "xyz");
    EXPECT_TRUE(protocolLines().contains("Localizer ok..."));
    EXPECT_FALSE(window.named("btnEditReportSerienDruck")->isHidden());
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(static_cast<QLineEdit*>(window.named(qPrintable(QStringLiteral("LMDEdit%1").arg(i))))
                        ->isReadOnly());
    // Neither /ARTNR nor /AUFTRNR: the edits stay empty; no /FIL: the panel stays hidden.
    EXPECT_EQ(window.text("editArtNr"), "");
    EXPECT_EQ(window.text("editAuftrNr"), "");
    EXPECT_TRUE(window.panFiliale->isHidden());
    EXPECT_TRUE(ctx.sObergruppe == "BEREICH");
}

// A missing INI file gives one warning naming the full path with .INI added. It comes before the
// connection hook's own error, so the recorder holds exactly these two texts in this order.
TEST_F(AppStartUp, AMissingIniFileIsOneWarningNamingItsPathBeforeTheConnection)
{
    const QString missing = dir.filePath("FEHLT");
    hooks.MakeADOConnectionString = [this](QWidget*, RunContext&) {
        calls << "Connect";
        tlp::messages().messageBox(QStringLiteral("Der Server-Name fehlt!"), MsgDlgType::Error,
                                   MsgDlgButton::OK, 0);
    };
    create({"/K=" + missing, "/U=ANNA"});
    const QString expected = "INI-Datei nicht gefunden: " + missing + ".INI";
    ASSERT_EQ(messages.recorder.texts(), QStringList({expected, "Der Server-Name fehlt!"}));
    EXPECT_EQ(messages.recorder.calls().first().type, MsgDlgType::Warning);
    EXPECT_TRUE(protocolLines().contains(expected));
}

// Lines sent through protocolLine while the connection runs land in the window's memo right after
// "Connect...", and the message service gets them as well.
TEST_F(AppStartUp, ProtocolLinesFromTheConnectionReachTheWindowsProtocol)
{
    hooks.MakeADOConnectionString = [this](QWidget*, RunContext&) {
        calls << "Connect";
        protocolLine(QStringLiteral("Datenbank-Verbindung fehlgeschlagen (DSN=x): Treiber fehlt"));
    };
    create({"/K=" + ini, "/U=ANNA"});
    const QStringList lines = protocolLines();
    const qsizetype at = lines.indexOf("Datenbank-Verbindung fehlgeschlagen (DSN=x): Treiber fehlt");
    ASSERT_GE(at, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.at(at - 1), "Connect...");
    EXPECT_TRUE(messages.recorder.protocolLines().contains(lines.at(at)));
    // Once the start is gone, lines are no longer sent to its window.
    delete startUp;
    startUp = nullptr;
    // After the StartUp is deleted, protocolLine no longer writes to its window's memo.
    protocolLine(QStringLiteral("danach"));
    EXPECT_FALSE(protocolLines().contains("danach"));
}

// A failed user check returns ExitUserCheckFailed and skips the steps after it. It shows one
// information message with the login text.
TEST_F(AppStartUp, FailedUserCheckSaysWhyAndEndsTheProgram)
{
    userOk = false;
    create({"/K=" + ini, "/U=ANNA"});
    EXPECT_FALSE(created);
    EXPECT_EQ(startUp->exitCode(), ExitUserCheckFailed);
    EXPECT_FALSE(calls.contains("DisableReportDatasets"));
    ASSERT_EQ(messages.recorder.count(), 1);
    EXPECT_EQ(messages.recorder.last().text, "Anmeldung fehlgeschlagen: Benutzer oder Passwort ist falsch.");
    EXPECT_EQ(messages.recorder.last().type, MsgDlgType::Information);
}

// An unknown driver name stops the start before the connection, with ExitInvalidDatabaseType and
// one message naming the upper-cased type.
TEST_F(AppStartUp, InvalidDatabaseTypeEndsTheProgram)
{
    writeFile(ini + ".INI", "[Options]\r\nDatabaseDriverName=dBase\r\n");
    create({"/K=" + ini});
    EXPECT_FALSE(created);
    EXPECT_EQ(startUp->exitCode(), ExitInvalidDatabaseType);
    EXPECT_FALSE(calls.contains("Connect"));
    ASSERT_EQ(messages.recorder.count(), 1);
    EXPECT_TRUE(messages.recorder.last().text.contains("DBASE"));
}

// An exception from a step before the user check ends the start with ExitStartSequenceFailed. Its
// text is shown once as an error, and the steps after it do not run.
TEST_F(AppStartUp, AnErrorBeforeTheUserCheckEndsTheProgramWithoutWindow)
{
    hooks.MakeADOConnectionString = [](QWidget*, RunContext&) {
        throw std::runtime_error("Server nicht da");
    };
    create({"/K=" + ini});
    EXPECT_FALSE(created);
    EXPECT_EQ(startUp->exitCode(), ExitStartSequenceFailed);
    EXPECT_FALSE(calls.contains("CheckAnmeldung"));
    // The first five lines run from the header to "Localizer ok...". "Connected..." still follows
    // "Connect..." even though the hook threw.
    EXPECT_EQ(protocolLines().mid(5), QStringList({"Connect...", "Connected..."}));
    EXPECT_FALSE(calls.contains("LoadUploadQR"));
    ASSERT_EQ(messages.recorder.count(), 1);
    EXPECT_EQ(messages.recorder.last().text, "Server nicht da");
    EXPECT_EQ(messages.recorder.last().type, MsgDlgType::Error);

    // The silent abort has shown its message already.
    messages.recorder.clear();
    // SilentAbort ends the start the same way but adds no message of its own.
    hooks.MakeADOConnectionString = [](QWidget*, RunContext&) { throw SilentAbort(); };
    TestMainWindow other;
    RunContext otherCtx;
    StartUp second(other, otherCtx, hooks, {"/K=" + ini});
    EXPECT_FALSE(second.FormCreate());
    EXPECT_EQ(second.exitCode(), ExitStartSequenceFailed);
    EXPECT_EQ(messages.recorder.count(), 0);
}

// An exception after the user check is shown, but FormCreate still returns true with ExitOk, so
// the window opens.
TEST_F(AppStartUp, AnErrorAfterTheUserCheckSkipsTheRestAndTheWindowStillOpens)
{
    hooks.DisableReportDatasets = [](QWidget*, RunContext&) { throw std::runtime_error("Vorlage defekt"); };
    create({"/K=" + ini});
    EXPECT_TRUE(created);
    EXPECT_EQ(startUp->exitCode(), ExitOk);
    ASSERT_EQ(messages.recorder.count(), 1);
    EXPECT_EQ(messages.recorder.last().text, "Vorlage defekt");
}

// SaveTypenTexte runs on closing only when the type-plate page was built and /READONLY is absent.
// With /ARTETI as well, the article page takes priority, so nothing is saved. The CFG file is
// written in every case.
TEST_F(AppStartUp, ClosingSavesTypePlateTextsOnlyWhenThatPageIsInUseAndEditable)
{
    struct Case
    {
        QStringList switches;
        bool saved;
    };
    const Case cases[] = {
        {{"/TYPENSCHILD"}, true},
        {{"/TYPENSCHILD", "/READONLY"}, false},
        {{"/ARTETI", "/TYPENSCHILD"}, false},
        {{"/AUFTRETI"}, false},
    };
    for (const Case& c : cases) {
        TestMainWindow w;
        RunContext context;
        calls.clear();
        // The switches are added after /K= and /U=ANNA, so each case differs only in its page and
        // read-only switches.
        StartUp s(w, context, hooks, QStringList{"/K=" + ini, "/U=ANNA"} + c.switches);
        ASSERT_TRUE(s.FormCreate());
        static_cast<QLabel*>(w.named("labLetztesEtikett"))->setText("t.fr3");
        // Closing the window triggers the save step. The CFG file is then read back and removed,
        // so the next case writes a fresh one.
        w.close();
        EXPECT_EQ(calls.contains("SaveTypenTexte"), c.saved) << c.switches.join(' ').toStdString();
        EXPECT_TRUE(readFile(dir.filePath("User/ANNA.CFG")).contains("labLetztesEtikett=t.fr3"));
        QFile::remove(dir.filePath("User/ANNA.CFG"));
    }
}

// With /UNATTENDED the FormShow hook runs once when the window is first shown, and the window then
// closes by itself within two seconds. Showing it again does not run the hook a second time.
TEST_F(AppStartUp, UnattendedRunClosesAfterTheStartSequence)
{
    int shows = 0;
    hooks.FormShow = [&shows](QWidget*, RunContext&) { ++shows; };
    create({"/K=" + ini, "/U=ANNA", "/UNATTENDED"});
    ASSERT_TRUE(created);
    EXPECT_TRUE(ctx.bUnattended);
    window.show();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
    window.show();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(QFile::exists(dir.filePath("User/ANNA.CFG")));
    EXPECT_FALSE(ctx.bAutoPrintFailed);
}

TEST_F(AppStartUp, UnattendedAutoPrintThatLeavesTheWindowOpenCountsAsFailed)
{
    // The auto-print timer is looked up by its object name in the fixture's window before the
    // StartUp exists.
    auto* timer = window.findChild<QTimer*>("TimerAutoPrint");
    int prints = 0;
    // The hook replaces the real print: its handler stops the timer once without closing the
    // window.
    hooks.FormShow = [&](QWidget*, RunContext&) {
        // The print stops with an error and so does not close the window.
        QObject::connect(timer, &QTimer::timeout, [&] {
            timer->stop();
            ++prints;
        });
        timer->start();
    };
    create({"/K=" + ini, "/U=ANNA", "/ARTETI", "/AUTOPRINT", "/UNATTENDED"});
    ASSERT_TRUE(created);
    window.show();
    EXPECT_TRUE(window.isVisible());
    // The window still closes by itself within three seconds. Because the print did not close it,
    // bAutoPrintFailed is set.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 3000));
    EXPECT_EQ(prints, 1);
    EXPECT_TRUE(ctx.bAutoPrintFailed);
}

// Without /UNATTENDED the window stays visible after it is shown, so the test closes it itself.
TEST_F(AppStartUp, WithoutUnattendedTheWindowStaysOpen)
{
    create({"/K=" + ini, "/U=ANNA"});
    window.show();
    QTest::qWait(50);
    EXPECT_TRUE(window.isVisible());
    window.close();
}

// Settings in the user's CFG file are restored into the window on start. Changes made during the
// run are written back to the file on the next close.
TEST_F(AppStartUp, TheMainWindowKeepsItsChoicesAcrossRuns)
{
    writeFile(dir.filePath("User/ANNA.CFG"), "[FrmMainTalomirLabelPrint]\r\nlabLetztesEtikett=gross.fr3\r\n"
                                             "panArtEtiReportDrucker.Width=360\r\nrgrpMehrfachdruckSort=1\r\n"
                                             "chkMehrfachdruckCollate=1\r\n");
    {
        TFrmMainTalomirLabelPrint main;
        // The real main window is used with its own context, so its own widgets are read from and
        // written to the file.
        StartUp s(main, main.ctx, hooks, {"/K=" + ini, "/U=ANNA", "/ARTETI", "/UNATTENDED"});
        ASSERT_TRUE(s.FormCreate());
        EXPECT_EQ(main.labLetztesEtikett->text(), "gross.fr3");
        EXPECT_EQ(main.artikel.rgrpMehrfachdruckSort->itemIndex(), 1);
        EXPECT_TRUE(main.artikel.chkMehrfachdruckCollate->isChecked());
        EXPECT_EQ(main.auftrEti.memoProt->toPlainText().split('\n').mid(1, 2),
                  QStringList({"Create Form...", "Get Ini..."}));
        main.labLetzterDruckerEtiketten->setText("Zebra");
        main.artikel.rgrpMehrfachdruckSort->setItemIndex(0);
        main.show();
        // The unattended run closes the window by itself. The block then ends, and the window is
        // destroyed before the file is read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !main.isVisible(); }, 2000));
    }
    const QByteArray cfg = readFile(dir.filePath("User/ANNA.CFG"));
    EXPECT_TRUE(cfg.contains("labLetztesEtikett=gross.fr3")) << cfg.constData();
    EXPECT_TRUE(cfg.contains("labLetzterDruckerEtiketten=Zebra")) << cfg.constData();
    EXPECT_TRUE(cfg.contains("panArtEtiReportDrucker.Width=")) << cfg.constData();
    EXPECT_TRUE(cfg.contains("rgrpMehrfachdruckSort=0")) << cfg.constData();
    EXPECT_TRUE(cfg.contains("chkMehrfachdruckCollate=1")) << cfg.constData();
}

namespace {

// Throws the given error from its event handler.
class Thrower : public QObject
{
  public:
    std::function<void()> raise;
    // Calls raise only for QEvent::User and passes every event on to QObject afterwards.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            raise();
        return QObject::event(e);
    }
};

} // namespace

// The window of a run holds the page the start sequence will show (with the
// first mode switch by its priority) and what that page leads to.
TEST(AppPages, TheCommandLineNamesThePagesToBuild)
{
    // Each case gives the command line and the pages expected for the window.
    struct Case
    {
        QStringList args;
        MainPages pages;
    };
    // Page switches ignore case. A page switch wins over the ones after it in the priority order:
    // Artikel, then Typenschilder, then AuftrEti, then AdrEtikett. /QRETI adds its settings page
    // and the menu, and without a page switch only the menu is built.
    const Case cases[] = {
        {{"/K=x", "/ARTETI", "/ARTNR=A", "/LFDNR=1", "/AUTOPRINT"}, MainPage::Artikel},
        {{"/ARTFORM"}, MainPage::Artikel},
        {{"/typenschild", "/arteti"}, MainPage::Artikel},
        {{"/QRETI"}, MainPage::Qr | MainPage::QrConfig | MainPage::Menu},
        {{"/TYPENSCHILD", "/AUFTRETI"}, MainPage::Typenschilder},
        {{"/AUFTRETI", "/ADRETI"}, MainPage::AuftrEti},
        {{"/ADRETI"}, MainPage::AdrEtikett},
        {{"/K=x", "/U=ANNA"}, MainPage::Menu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PagesForCommandLine(c.args), c.pages) << c.args.join(' ').toStdString();
}

// A window of one page: the other pages' widgets are null, the lists of the
// window hold what exists, and the remembered sizes of the article page
// read as they were set.
TEST(AppPages, AWindowOfOnePageHasNoWidgetsOfTheOthers)
{
    // The second constructor argument limits the window to the type-plate page.
    TFrmMainTalomirLabelPrint w(nullptr, MainPage::Typenschilder);
    EXPECT_EQ(w.PageControlMain->count(), 1);
    EXPECT_EQ(w.currentPage(), w.typenschilder.tsTypenschilder);
    EXPECT_EQ(w.artikel.tsEtikettArtikel, nullptr);
    EXPECT_EQ(w.auftrEti.memoProt, nullptr);
    // The window's lists hold only the widgets of pages that were built, so each has one entry
    // here.
    EXPECT_EQ(w.grids(), QList<QTableView*>{w.typenschilder.grdSeriennummern});
    EXPECT_EQ(w.designerButtons(), QList<QPushButton*>{w.typenschilder.btnEditReportTypenschilder});
    EXPECT_EQ(w.pageCloseButtons(), QList<QToolButton*>{w.typenschilder.btnCloseTypenschilder});
    EXPECT_EQ(w.helpButtons(), QList<QToolButton*>{w.typenschilder.LMDSpeedButton4});
    w.setArtEtiReportDruckerWidth(345);
    w.setDruckerEtikettenHeight(123);
    // The sizes set for the article page must read back as set, even though the page does not
    // exist and the window has been shown.
    w.show();
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 345);
    EXPECT_EQ(w.druckerEtikettenHeight(), 123);
}

// An exception thrown from an event handler is caught during event delivery and shown as an error,
// and the event loop goes on.
TEST(AppApplication, AnErrorInAHandlerEndsOnlyThatAction)
{
    ScopedRecorder messages;
    Thrower thrower;
    QEvent event(QEvent::User);

    thrower.raise = [] { throw std::runtime_error("Vorlage defekt"); };
    QCoreApplication::sendEvent(&thrower, &event);
    ASSERT_EQ(messages.recorder.count(), 1);
    EXPECT_EQ(messages.recorder.last().text, "Vorlage defekt");
    EXPECT_EQ(messages.recorder.last().type, MsgDlgType::Error);

    // DatabaseError is reported the same way, with its own text.
    thrower.raise = [] { throw DatabaseError("Verbindung verloren"); };
    QCoreApplication::sendEvent(&thrower, &event);
    EXPECT_EQ(messages.recorder.last().text, "Verbindung verloren");

    thrower.raise = [] { throw SilentAbort(); };
    QCoreApplication::sendEvent(&thrower, &event);
    // SilentAbort shows nothing, so the count stays at the two earlier messages.
    EXPECT_EQ(messages.recorder.count(), 2);
}
