#include "KindsWindow.h"

#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "labels/AdrEtikettData.h"
#include "labels/AdrEtikettLabels.h"
#include "labels/ArtikelData.h"
#include "labels/AuftrEtiData.h"
#include "labels/AuftrEtiLabels.h"
#include "labels/ReportMachinery.h"
#include "labels/TypenschildData.h"
#include "labels/TypenschildLabels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace tlp::testing {

struct KindsWindow::Parts
{
    std::unique_ptr<TFrmMainTalomirLabelPrint> window;
    StartSequence* sequence = nullptr;
    std::unique_ptr<TypenschildData> typData;
    std::unique_ptr<TypenschildLabels> typLabels;
    std::unique_ptr<AuftrEtiData> auftrData;
    std::unique_ptr<AuftrEtiLabels> auftrLabels;
    std::unique_ptr<AdrEtikettData> adrData;
    std::unique_ptr<AdrEtikettLabels> adrLabels;
};

namespace {

template <typename T> T* named(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}

} // namespace

KindsWindow::KindsWindow(const QStringList& args, std::function<bool(report::Report&)> print)
    : m(std::make_unique<Parts>())
{
    m->window = std::make_unique<TFrmMainTalomirLabelPrint>();
    QWidget* w = m->window.get();
    StartUpHooks hooks;
    m->sequence = InstallStartSequence(*m->window, hooks);
    StartSequence* s = m->sequence;
    if (print)
        s->machinery->print = print;
    report::Report& report = s->machinery->frxReport1;
    RunContext& ctx = m->window->ctx;

    TypenschildPageWidgets tw;
    tw.cboDruckformularTypenschilder = named<QComboBox>(w, "cboDruckformularTypenschilder");
    tw.cboDruckerTypenschilder = named<QComboBox>(w, "cboDruckerTypenschilder");
    tw.editAnzKopienTypenschilder = named<QSpinBox>(w, "editAnzKopienTypenschilder");
    tw.editAuftrNr = named<QLineEdit>(w, "editAuftrNr");
    tw.editArtNr = named<QLineEdit>(w, "editArtNr");
    tw.btnDruckStartTypenschilder = named<QPushButton>(w, "btnDruckStartTypenschilder");
    tw.btnPreviewStartTypenschilder = named<QPushButton>(w, "btnPreviewStartTypenschilder");
    tw.btnUpdateFileListTypenschilder = named<QPushButton>(w, "btnUpdateFileListTypenschilder");
    tw.btnEditReportTypenschilder = named<QPushButton>(w, "btnEditReportTypenschilder");
    tw.btnMarkAll = named<QPushButton>(w, "btnMarkAll");
    tw.btnMarkNone = named<QPushButton>(w, "btnMarkNone");
    tw.grdSeriennummern = named<QTableView>(w, "grdSeriennummern");
    for (int i = 0; i < 10; ++i)
        tw.LMDEdit[i] = w->findChild<QLineEdit*>(QStringLiteral("LMDEdit%1").arg(i + 1));
    tw.labLetzterDruckerTypenschilder = named<QLabel>(w, "labLetzterDruckerTypenschilder");
    tw.labLetztesEtikettTypenschilder = named<QLabel>(w, "labLetztesEtikettTypenschilder");
    m->typData = std::make_unique<TypenschildData>(&s->ADOConnection1, s->qry1Ado, report);
    m->typLabels = std::make_unique<TypenschildLabels>(ctx, tw, *s->machinery, *m->typData);

    AuftrEtiPageWidgets aw;
    aw.editAuftrNrAuftrEti = named<QLineEdit>(w, "editAuftrNrAuftrEti");
    aw.cboDruckformularAuftrEti = named<QComboBox>(w, "cboDruckformularAuftrEti");
    aw.cboDruckerAuftrEti = named<QComboBox>(w, "cboDruckerAuftrEti");
    aw.editAnzKopienAuftrEti = named<QSpinBox>(w, "editAnzKopienAuftrEti");
    aw.editSeitenAuftrEti = named<QLineEdit>(w, "editSeitenAuftrEti");
    aw.chkPromptBeforeAuftrEti = named<QCheckBox>(w, "chkPromptBeforeAuftrEti");
    aw.chkAusPosMitNichtCaseArtikeln = named<QCheckBox>(w, "chkAusPosMitNichtCaseArtikeln");
    aw.labAnzahlPackstuecke = named<QLabel>(w, "labAnzahlPackstuecke");
    aw.labAnzahlKisten = named<QLabel>(w, "labAnzahlKisten");
    aw.btnDruckStartAuftrEti = named<QPushButton>(w, "btnDruckStartAuftrEti");
    aw.btnPreviewStartAuftrEti = named<QPushButton>(w, "btnPreviewStartAuftrEti");
    aw.btnUpdateFileListAuftrEti = named<QPushButton>(w, "btnUpdateFileListAuftrEti");
    aw.btnEditReportAuftrEti = named<QPushButton>(w, "btnEditReportAuftrEti");
    aw.grdAuftrPositionen = named<QTableView>(w, "grdAuftrPositionen");
    aw.grdAuftrEtiKisten = named<QTableView>(w, "grdAuftrEtiKisten");
    aw.grdAuftragPositionen = named<QTableView>(w, "grdAuftragPositionen");
    aw.labAuftragAuftrNr = named<QLabel>(w, "labAuftragAuftrNr");
    aw.labAuftragKunde = named<QLabel>(w, "labAuftragKunde");
    aw.labAuftragVeranstName = named<QLabel>(w, "labAuftragVeranstName");
    aw.labAuftragVeranstOrt = named<QLabel>(w, "labAuftragVeranstOrt");
    aw.labLetzterDruckerAuftrEti = named<QLabel>(w, "labLetzterDruckerAuftrEti");
    aw.labLetztesEtikettAuftrEti = named<QLabel>(w, "labLetztesEtikettAuftrEti");
    m->auftrData = std::make_unique<AuftrEtiData>(&s->ADOConnection1, s->qry1Ado, report);
    m->auftrLabels = std::make_unique<AuftrEtiLabels>(ctx, aw, *s->machinery, *m->auftrData);

    AdrEtikettPageWidgets dw;
    dw.LMDSpinEdit1 = named<QSpinBox>(w, "LMDSpinEdit1");
    dw.labAdrNr = named<QLabel>(w, "labAdrNr");
    dw.labAdrKurzname = named<QLabel>(w, "labAdrKurzname");
    dw.labAdrName = named<QLabel>(w, "labAdrName");
    dw.labAdrOrt = named<QLabel>(w, "labAdrOrt");
    dw.panAnsprechpartnerEinzeln = named<QWidget>(w, "panAnsprechpartnerEinzeln");
    dw.labAnsprPartnerKurzname = named<QLabel>(w, "labAnsprPartnerKurzname");
    dw.labAnsprPartnerAbt = named<QLabel>(w, "labAnsprPartnerAbt");
    dw.panAnsprechpartnerGrid = named<QWidget>(w, "panAnsprechpartnerGrid");
    dw.wwDBGrid1 = named<QTableView>(w, "wwDBGrid1");
    dw.flbxDruckformularAdrEtikett = named<QListWidget>(w, "flbxDruckformularAdrEtikett");
    dw.lbxDruckerAdrEtikett = named<QListWidget>(w, "lbxDruckerAdrEtikett");
    dw.panAdrEtikettSuchenAdr = named<QWidget>(w, "panAdrEtikettSuchenAdr");
    dw.editAdrEtikettAdrSuchen = named<QLineEdit>(w, "editAdrEtikettAdrSuchen");
    dw.labAdrEtikettSuchenAnzahl = named<QLabel>(w, "labAdrEtikettSuchenAnzahl");
    dw.wwDBGrid2 = named<QTableView>(w, "wwDBGrid2");
    dw.btnAdrEtikettSuchenClose = named<QPushButton>(w, "btnAdrEtikettSuchenClose");
    dw.btnDruckStartAdrEtikett = named<QPushButton>(w, "btnDruckStartAdrEtikett");
    dw.btnVorschauStartAdrEtikett = named<QPushButton>(w, "btnVorschauStartAdrEtikett");
    dw.btnAdrEtikettSuchen = named<QPushButton>(w, "btnAdrEtikettSuchen");
    dw.btnEditReportAdrEtikett = named<QPushButton>(w, "btnEditReportAdrEtikett");
    dw.btnUpdateFileListAdrEtikett = named<QPushButton>(w, "btnUpdateFileListAdrEtikett");
    dw.labLetzterDruckerAdrEtikett = named<QLabel>(w, "labLetzterDruckerAdrEtikett");
    dw.labLetztesAdrEtikett = named<QLabel>(w, "labLetztesAdrEtikett");
    m->adrData = std::make_unique<AdrEtikettData>(&s->ADOConnection1, s->qry1Ado, report);
    m->adrLabels =
        std::make_unique<AdrEtikettLabels>(ctx, dw, *s->machinery, *m->adrData, s->artikelData.get());

    s->steps.LoadSeriennummern = [this] { m->typLabels->LoadSeriennummern(); };
    s->steps.LoadAuftrag = [this] { m->auftrLabels->LoadAuftrag(); };
    s->steps.LoadAdrEtikett = [this] { m->adrLabels->LoadAdrEtikett(QString()); };
    hooks.SaveTypenTexte = [this](QWidget*, RunContext&) { m->typLabels->SaveTypenTexte(); };

    auto* startUp = new StartUp(w, ctx, hooks, args);
    m_started = startUp->FormCreate();
    if (m_started)
        m->window->show();
}

KindsWindow::~KindsWindow()
{
    if (!m)
        return;
    m->typLabels.reset();
    m->auftrLabels.reset();
    m->adrLabels.reset();
    m->typData.reset();
    m->auftrData.reset();
    m->adrData.reset();
    m->window.reset();
}

QWidget* KindsWindow::widget() const
{
    return m->window.get();
}

void KindsWindow::close()
{
    m->window->close();
}

} // namespace tlp::testing
