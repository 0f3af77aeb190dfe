/*
 * Wires the main window to the database, the label data and each page's behaviour, and runs the
 * steps of program start. Data objects for every label kind are always created, behaviour objects
 * only for pages the window built; all share the connection ADOConnection1, the query qry1Ado and
 * the report of ReportMachinery. InstallStartSequence fills empty StartUpHooks with calls into the
 * sequence, and FormShow picks the page from the run flags in RunContext; the article path may
 * start TimerAutoPrint, whose handler prints and closes the window. The window is the QObject
 * parent, so the sequence lives as long as the window.
 */
#include "app/StartSequence.h"

#include "app/WindowLook.h"
#include "ui/DialogSeam.h"
#include "ui/TDlgSuchMArtEinz.h"
#include "ui/WindowStyle.h"
#include "app/MainWindow.h"
#include "app/Notices.h"
#include "app/StartUp.h"
#include "app/UpdateCheck.h"
#include "app/WindowLook.h"
#include "db/DbErrors.h"
#include "db/DbSettings.h"
#include "db/ParamStore.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "db/UserCheck.h"
#include "labels/AdrEtikettData.h"
#include "labels/AdrEtikettLabels.h"
#include "labels/ArtikelData.h"
#include "labels/ArtikelDocData.h"
#include "labels/ArtikelLabels.h"
#include "labels/AuftrEtiData.h"
#include "labels/AuftrEtiLabels.h"
#include "labels/CloudUpload.h"
#include "labels/LabelErrors.h"
#include "labels/QrConfig.h"
#include "labels/QrLabels.h"
#include "labels/ReportMachinery.h"
#include "labels/TypenschildData.h"
#include "labels/TypenschildLabels.h"
#include "platform/Messages.h"
#include "platform/PhaseTrace.h"
#include "platform/ProfileFile.h"
#include "ui/DialogSeam.h"
#include "ui/TDlgSuchMArtEinz.h"
#include "ui/WindowStyle.h"

#include <QFileInfo>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace tlp {

// m_ctx refers to window.ctx, so every change made here is seen through the window.
StartSequence::StartSequence(TFrmMainTalomirLabelPrint& window)
    : QObject(&window), m_window(window), m_ctx(window.ctx)
{
    qry1Ado.setObjectName(QStringLiteral("qry1Ado"));
    // The query gets its connection before the data objects receive it.
    qry1Ado.setConnection(&ADOConnection1);
    // The data of every label kind; the behaviour of the pages the window built.
    const MainPages pages = window.builtPages();
    machinery = std::make_unique<ReportMachinery>(m_ctx);
    report::Report& report = machinery->frxReport1;
    // Data objects are made for every label kind regardless of the pages built; later code such as
    // steps.LoadArtikelBilder uses them unconditionally.
    artikelData = std::make_unique<ArtikelData>(m_ctx, &ADOConnection1, qry1Ado, report);
    artikelDocData = std::make_unique<ArtikelDocData>(&ADOConnection1, qry1Ado, report);
    cloudUpload = std::make_unique<CloudUpload>();
    typenschildData = std::make_unique<TypenschildData>(&ADOConnection1, qry1Ado, report);
    auftrEtiData = std::make_unique<AuftrEtiData>(&ADOConnection1, qry1Ado, report);
    adrEtikettData = std::make_unique<AdrEtikettData>(&ADOConnection1, qry1Ado, report);
    if (pages & MainPage::Artikel)
        artikelLabels = std::make_unique<ArtikelLabels>(m_ctx, window.artikel, *machinery, *artikelData);
    if (pages & MainPage::QrConfig)
        qrConfig = std::make_unique<QrConfig>(window.qrConfig, qry1Ado, *cloudUpload);
    // QR labels need the QR configuration, so they are made only when the configuration page is
    // built as well.
    if (pages & MainPage::Qr && qrConfig)
        qrLabels =
            std::make_unique<QrLabels>(m_ctx, window.qr, *machinery, *artikelDocData, *cloudUpload, *qrConfig);
    // The article number is read from the context when the step runs, not now.
    steps.LoadArtikelBilder = [this] { artikelDocData->LoadArtikelBilder(m_ctx.sArtNr); };
    if (pages & MainPage::Typenschilder)
        typenschildLabels = std::make_unique<TypenschildLabels>(
            m_ctx, window.typenschilder, window.labLetzterDruckerTypenschilder,
            window.labLetztesEtikettTypenschilder, *machinery, *typenschildData);
    if (pages & MainPage::AuftrEti)
        auftrEtiLabels =
            std::make_unique<AuftrEtiLabels>(m_ctx, window.auftrEti, window.labLetzterDruckerAuftrEti,
                                             window.labLetztesEtikettAuftrEti, *machinery, *auftrEtiData);
    if (pages & MainPage::AdrEtikett)
        adrEtikettLabels = std::make_unique<AdrEtikettLabels>(
            m_ctx, window.adrEtikett, window.labLetzterDruckerAdrEtikett, window.labLetztesAdrEtikett,
            *machinery, *adrEtikettData, artikelData.get());
    // Within one report run the accessories, parts list and texts of an
    // article are read once, however many of its items are printed, and the
    // page's item fields follow the item query only when the run is over.
    machinery->beforeRun = [this] {
        // afterRun undoes these two calls in the reverse order.
        artikelData->beginDetailCache();
        artikelData->qryArtikel.DisableControls();
    };
    machinery->afterRun = [this] {
        artikelData->qryArtikel.EnableControls();
        artikelData->endDetailCache();
    };
    // The timer's single tick runs the automatic print.
    if (window.TimerAutoPrint)
        QObject::connect(window.TimerAutoPrint, &QTimer::timeout, this, &StartSequence::TimerAutoPrintTimer);
    // With the article page the search dialog serves item choice; without it the sequence itself
    // is the page source, whose artikelPageState supplies the branch.
    if (artikelLabels)
        artikelLabels->suchMArtEinz = [this](ArtikelLabels::ChosenItem& item) { return suchMArtEinz(item); };
    else
        artikelData->setPageSource(this);
}

ArtikelPageState StartSequence::artikelPageState() const
{
    // Without the article page the item query (the items at an address)
    // still reads the stock of the status bar's branch.
    ArtikelPageState state;
    // An absent branch panel gives an empty branch.
    state.filiale = m_window.panFiliale ? m_window.panFiliale->text() : QString();
    return state;
}

bool StartSequence::suchMArtEinz(ArtikelLabels::ChosenItem& item)
{
    SearchDialogContext context;
    context.connection = &ADOConnection1;
    context.bMultiLager = m_ctx.bMultiLager;
    context.filiale = m_window.panFiliale ? m_window.panFiliale->text() : QString();
    context.style = styleSettingsFor(m_ctx, &m_window);
    context.labStatus = m_window.labStatus;
    TDlgSuchMArtEinz dialog(context, &m_window);
    // Any result but mrOk leaves item untouched and returns false.
    if (dialogSeam().execDialog(dialog) != mrOk)
        return false;
    // The chosen item comes from the current row of the dialog's search query.
    item.artNr = FieldAsTrimmedString(dialog.qrySearch, QStringLiteral("ArtNr"));
    item.lfdNr = FieldAsInteger(dialog.qrySearch, QStringLiteral("LfdNr"));
    item.inventarNr = FieldAsTrimmedString(dialog.qrySearch, QStringLiteral("InventarNr"));
    return true;
}

StartSequence::~StartSequence()
{
    // The page behaviour goes before the data it works on.
    qrLabels.reset();
    // Behaviour objects go first, then the data they use, and the machinery last because the data
    // objects were given its report.
    qrConfig.reset();
    artikelDocData.reset();
    adrEtikettLabels.reset();
    auftrEtiLabels.reset();
    typenschildLabels.reset();
    artikelLabels.reset();
    adrEtikettData.reset();
    auftrEtiData.reset();
    typenschildData.reset();
    artikelData.reset();
    machinery.reset();
}

void StartSequence::connect()
{
    DbSettings settings;
    settings.strIniFile = m_ctx.strIniFile;
    settings.strDataBase = m_ctx.strDataBase;
    settings.strDatabaseName = m_ctx.strDatabaseName;
    settings.strSQLServerName = m_ctx.strSQLServerName;
    settings.sSQLUser = m_ctx.sSQLUser;
    settings.sSQLPW = m_ctx.sSQLPW;
    settings.bUseSQLUser = m_ctx.bUseSQLUser;
    settings.bUseSQLServerName = m_ctx.bUseSQLServerName;
    settings.bUseDatabaseName = m_ctx.bUseDatabaseName;
    settings.iAdoOracleTreiber = m_ctx.iAdoOracleTreiber;
    settings.sMSSQLOdbcDriver = m_ctx.sMSSQLOdbcDriver;
    settings.sOracleOdbcDriver = m_ctx.sOracleOdbcDriver;
    settings.sMySQLOdbcDriver = m_ctx.sMySQLOdbcDriver;
    // Relative database files are found beside the INI file as it was found.
    const QString iniPath = ProfileFile::resolve(m_ctx.strIniFile);
    settings.strIniFolder = QFileInfo(iniPath).absolutePath();
    ConnectionHooks hooks;
    // The hook writes the MySQL connection variant back into the same resolved INI file; the path
    // is captured by value.
    hooks.writeMySqlConnectionVariant = [iniPath](int variant) {
        ProfileFile(iniPath).writeInteger(QStringLiteral("Options"),
                                          QStringLiteral("MySQLConncetionVariante"), variant);
    };
    const ConnectResult result = MakeADOConnectionString(ADOConnection1, settings, hooks);
    // The connection results are copied back into the context for later queries.
    m_ctx.sCastAsInt = result.sCastAsInt;
    m_ctx.iMySQLConncetionVariante = result.iMySQLConncetionVariante;
}

bool StartSequence::CheckAnmeldung()
{
    // The names are copied into the context whether or not the check passed.
    const UserCheckResult r = tlp::CheckAnmeldung(qry1Ado, m_ctx.strKurzname, m_ctx.strPasswort);
    m_ctx.strKurzname = r.strKurzname;
    m_ctx.strLangname = r.strLangname;
    m_ctx.strVorname = r.strVorname;
    m_ctx.strNachname = r.strNachname;
    if (m_window.panUser) {
        m_window.panUser->setText(r.panUserCaption);
        m_window.panUser->setToolTip(r.panUserHint);
        m_window.panUser->setStatusTip(r.panUserHint);
    }
    return r.passed;
}

void StartSequence::FormShow()
{
    Protocol(&m_window, QStringLiteral("Form Show..."));
    // The first set flag wins, in the order article, QR, type plate, order, address; with none set
    // the menu page is shown.
    if (m_ctx.bArtikelEtiketten || m_ctx.bArtikelFormular)
        articleMode();
    else if (m_ctx.bQrEtiketten)
        qrMode();
    else if (m_ctx.bTypenschilder)
        typePlateMode();
    else if (m_ctx.bAuftrEti)
        orderMode();
    else if (m_ctx.bAdrEtikett)
        addressMode();
    else
        m_window.showPage(m_window.menu.tsMenu);

    // Set after the mode, so panUser shows the short name even where the mode hid it, replacing
    // the caption from CheckAnmeldung.
    m_window.panVers->setText(m_ctx.sProgVersion);
    m_window.panUser->setText(m_ctx.strKurzname);
    m_window.panDB->setText(m_ctx.strDataBase);
    // Both steps are optional; InstallStartSequence fills them when they are empty.
    if (steps.CheckUpdate)
        steps.CheckUpdate();
    // The flag is read after the mode runs, so lookUpBranch asks the parameter table itself.
    ReadMultiLager();
    // The theme mode is reset before styling runs.
    m_ctx.iThemeMode = 0;
    if (!m_ctx.bNoStyles && steps.StyleWindow)
        steps.StyleWindow();
}

bool StartSequence::multiLagerSet()
{
    return ParamExists(qry1Ado, QStringLiteral("MultiLager"), QStringLiteral("1"));
}

void StartSequence::ReadMultiLager()
{
    m_ctx.bMultiLager = multiLagerSet();
}

void StartSequence::lookUpBranch()
{
    QLabel* branch = m_window.panFiliale;
    // Skips when there is no panel, a branch is already shown, or the MultiLager parameter is not
    // set.
    if (!branch || !branch->text().isEmpty() || !multiLagerSet())
        return;
    try {
        // The user's short name goes into the SQL as a quoted string literal.
        OpenQueryLines(qry1Ado, {QStringLiteral("SELECT FILIALE FROM ~TALUSER where KURZNAME=") +
                                 QuotedSqlString(m_window.panUser->text())});
        branch->setText(FieldAsTrimmedString(qry1Ado, QStringLiteral("FILIALE")));
        branch->setVisible(true);
    } catch (const SilentAbort&) {
        // The failing query has told the user; the page opens without a branch.
    }
    // The query is closed after success or after a SilentAbort; other exceptions pass through.
    CloseAndClearQuery(qry1Ado);
}

void StartSequence::articleMode()
{
    m_window.showPage(m_window.artikel.tsEtikettArtikel);
    // The single-label sub-page is selected first; a serial range below may switch it.
    m_window.artikel.PageControlArtikelEtiketten->setCurrentWidget(m_window.artikel.pageArtikelEtikett);
    m_window.panUser->setVisible(false);
    m_window.panDB->setVisible(false);
    lookUpBranch();
    tracePhase("branch-looked-up");
    artikelLabels->pageSetUp();
    tracePhase("page-set-up");
    // A true result from LoadArtikel leads to the missing-item report.
    if (artikelData->LoadArtikel(m_ctx.iLfdNr))
        artikelLabels->reportMissingItem();
    tracePhase("item-loaded");
    if (steps.LoadArtikelBilder)
        steps.LoadArtikelBilder();
    tracePhase("pictures-loaded");
    artikelLabels->ShowFormularBild();
    // Both serial bounds must be given to fill the range and open the serial page.
    if (!m_ctx.sFIRSTNR.isEmpty() && !m_ctx.sLASTNR.isEmpty()) {
        m_window.artikel.editSerVonNr->setText(m_ctx.sFIRSTNR);
        m_window.artikel.editSerBisNr->setText(m_ctx.sLASTNR);
        m_window.artikel.PageControlArtikelEtiketten->setCurrentWidget(m_window.artikel.pageSeriendruck);
    }
    // The print then runs once the message loop starts, after the whole start sequence.
    if (m_ctx.bAutoPrint && m_window.TimerAutoPrint)
        m_window.TimerAutoPrint->start();
}

void StartSequence::qrMode()
{
    m_window.showPage(m_window.qr.tsQRCode);
    // In a direct QR run the way back to the menu is hidden.
    m_window.qr.btnZumMenuQR->setVisible(false);
    m_window.panUser->setVisible(false);
    m_window.panDB->setVisible(false);
    qrLabels->pageSetUp();
}

void StartSequence::typePlateMode()
{
    m_window.showPage(m_window.typenschilder.tsTypenschilder);
    m_window.panUser->setVisible(false);
    m_window.panDB->setVisible(false);
    typenschildLabels->pageSetUp();
    typenschildLabels->LoadSeriennummern();
}

void StartSequence::orderMode()
{
    m_window.showPage(m_window.auftrEti.tsAuftrEti);
    auftrEtiLabels->pageSetUp();
    Protocol(&m_window, QStringLiteral("Auftrag einlesen..."));
    auftrEtiLabels->LoadAuftrag();
}

void StartSequence::addressMode()
{
    m_window.showPage(m_window.adrEtikett.tsAdrEtikett);
    adrEtikettLabels->pageSetUp();
    adrEtikettLabels->LoadAdrEtikett(QString());
}

void StartSequence::TimerAutoPrintTimer()
{
    // Stopped first so the print runs only once.
    if (m_window.TimerAutoPrint)
        m_window.TimerAutoPrint->stop();
    // Only article runs print automatically; other runs leave the window open.
    if (!(m_ctx.bArtikelEtiketten || m_ctx.bArtikelFormular))
        return;
    tracePhase("auto-print");
    bool printed = false;
    try {
        printed = artikelLabels->btnDruckStartEtikettClick(false);
    } catch (...) {
        // The window stays open on the article page.
        showActionError(std::current_exception());
        m_ctx.bAutoPrintFailed = true;
        return;
    }
    // Nothing printed (no template chosen): the window closes all the same;
    // without anyone at the screen the exit status tells the host.
    if (!printed && m_ctx.bUnattended)
        m_ctx.bAutoPrintFailed = true;
    // The window closes after any print attempt that did not throw.
    m_window.close();
    tracePhase("window-closed");
}

StartSequence* InstallStartSequence(TFrmMainTalomirLabelPrint& window, StartUpHooks& hooks)
{
    // The window becomes the parent, so no caller deletes the sequence.
    auto* sequence = new StartSequence(window);
    // Only empty hooks are filled; hooks set by the caller stay as they are.
    if (!hooks.MakeADOConnectionString)
        hooks.MakeADOConnectionString = [sequence](QWidget*, RunContext&) { sequence->connect(); };
    if (!hooks.CheckAnmeldung)
        hooks.CheckAnmeldung = [sequence](QWidget*, RunContext&) { return sequence->CheckAnmeldung(); };
    if (!hooks.DisableReportDatasets)
        hooks.DisableReportDatasets = [sequence](QWidget*, RunContext&) {
            sequence->machinery->DisableReportDatasets();
        };
    if (!hooks.LoadUploadQR)
        hooks.LoadUploadQR = [sequence](QWidget*, RunContext&) {
            // Only the configuration page shows them, and only QR labels upload.
            if (sequence->qrConfig)
                sequence->qrConfig->LoadUploadQR();
        };
    if (!hooks.FormShow)
        hooks.FormShow = [sequence](QWidget*, RunContext&) { sequence->FormShow(); };
    if (!sequence->steps.CheckUpdate)
        sequence->steps.CheckUpdate = [&window] {
            const RunContext& ctx = window.ctx;
            const UpdateCheckInput input{ctx.strUpdatePath, ctx.strProgKurzname, ctx.strIniFile,
                                         RunningProgramFolder()};
            // The end takes effect once the start sequence is done and the
            // message loop runs.
            if (CheckUpdate(input) == UpdateCheckResult::HandedOver)
                QTimer::singleShot(0, &window, &QWidget::close);
        };
    if (!hooks.PrepareGrids)
        hooks.PrepareGrids = [](QWidget* w) { PrepareGrids(w); };
    if (!sequence->steps.StyleWindow)
        sequence->steps.StyleWindow = [&window] {
            // Button images are tagged before StyleWindow applies the style settings.
            tagButtonImages(&window);
            StyleWindow(&window, styleSettingsFor(window.ctx, &window));
        };
    if (!hooks.SaveTypenTexte)
        hooks.SaveTypenTexte = [sequence](QWidget*, RunContext&) {
            sequence->typenschildLabels->SaveTypenTexte();
        };
    return sequence;
}

} // namespace tlp
