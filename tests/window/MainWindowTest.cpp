// Structure of the main window: every named component exists with the right
// kind, captions, sizes, the hidden tab bar, the resize text and the signals.

#include "app/MainWindow.h"
#include "app/pages/CopiesSpinBox.h"
#include "app/pages/RadioGroup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using tlp::TFrmMainTalomirLabelPrint;

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    TFrmMainTalomirLabelPrint w;
};

struct Named
{
    const char* name;
    const char* kind;   // class the component must inherit
    QObject* member;    // the public member of the same name
};

TEST_F(MainWindowTest, EveryNamedComponentExistsWithItsKindAndMember)
{
    const Named table[] = {
        // window level
        {"PageControlMain", "QTabWidget", w.PageControlMain},
        {"tsMenu", "QWidget", w.tsMenu},
        {"tsEtikettArtikel", "QWidget", w.tsEtikettArtikel},
        {"tsQRCode", "QWidget", w.tsQRCode},
        {"tsQRCodeConfig", "QWidget", w.tsQRCodeConfig},
        {"tsTypenschilder", "QWidget", w.tsTypenschilder},
        {"tsAuftrEti", "QWidget", w.tsAuftrEti},
        {"tsAdrEtikett", "QWidget", w.tsAdrEtikett},
        {"labStatus", "QLabel", w.labStatus},
        {"btnClose", "QPushButton", w.btnClose},
        {"panMsg", "QLabel", w.panMsg},
        {"panVers", "QLabel", w.panVers},
        {"panUser", "QLabel", w.panUser},
        {"panDB", "QLabel", w.panDB},
        {"panFiliale", "QLabel", w.panFiliale},
        {"panHinweis", "QFrame", w.panHinweis},
        {"panHinweisCaption", "QLabel", w.panHinweisCaption},
        {"panHinweisText", "QLabel", w.panHinweisText},
        {"TimerAutoPrint", "QTimer", w.TimerAutoPrint},
        {"TimerHinweis", "QTimer", w.TimerHinweis},
        // remembered choices
        {"labLetzterDruckerEtiketten", "QLabel", w.labLetzterDruckerEtiketten},
        {"labLetztesEtikett", "QLabel", w.labLetztesEtikett},
        {"labLetzterDruckerForm", "QLabel", w.labLetzterDruckerForm},
        {"labLetztesForm", "QLabel", w.labLetztesForm},
        {"labLetzterDruckerQR", "QLabel", w.labLetzterDruckerQR},
        {"labLetztesQR", "QLabel", w.labLetztesQR},
        {"labLetzterDruckerTypenschilder", "QLabel", w.labLetzterDruckerTypenschilder},
        {"labLetztesEtikettTypenschilder", "QLabel", w.labLetztesEtikettTypenschilder},
        {"labLetzterDruckerAuftrEti", "QLabel", w.labLetzterDruckerAuftrEti},
        {"labLetztesEtikettAuftrEti", "QLabel", w.labLetztesEtikettAuftrEti},
        {"labLetzterDruckerAdrEtikett", "QLabel", w.labLetzterDruckerAdrEtikett},
        {"labLetztesAdrEtikett", "QLabel", w.labLetztesAdrEtikett},
        // article page
        {"labEtikettenCaption", "QLabel", w.labEtikettenCaption},
        {"btnExportArtikelHelp", "QAbstractButton", w.btnExportArtikelHelp},
        {"PageControlArtikelEtiketten", "QTabWidget", w.PageControlArtikelEtiketten},
        {"pageArtikelEtikett", "QWidget", w.pageArtikelEtikett},
        {"pageMehrfachdruck", "QWidget", w.pageMehrfachdruck},
        {"pageSeriendruck", "QWidget", w.pageSeriendruck},
        {"panArtEtiReportDrucker", "QWidget", w.panArtEtiReportDrucker},
        {"flbxDruckformular", "QListWidget", w.flbxDruckformular},
        {"lbxDruckerEtiketten", "QListWidget", w.lbxDruckerEtiketten},
        {"btnUpdateFileList", "QAbstractButton", w.btnUpdateFileList},
        {"btnDruckStartEtikett", "QAbstractButton", w.btnDruckStartEtikett},
        {"btnPreviewEtikett", "QAbstractButton", w.btnPreviewEtikett},
        {"LMDSpeedButton2", "QAbstractButton", w.LMDSpeedButton2},
        {"btnEditReport", "QAbstractButton", w.btnEditReport},
        {"rgrpDruckartEtikett", "tlp::RadioGroup", w.rgrpDruckartEtikett},
        {"editAnzKopien", "QSpinBox", w.editAnzKopien},
        {"LMDNImage1", "QLabel", w.LMDNImage1},
        {"btnMehrDruck", "QAbstractButton", w.btnMehrDruck},
        {"btnMehrDruckVorschau", "QAbstractButton", w.btnMehrDruckVorschau},
        {"btnMehrMarkAlle", "QAbstractButton", w.btnMehrMarkAlle},
        {"btnMehrMarkKeine", "QAbstractButton", w.btnMehrMarkKeine},
        {"labMarkiert", "QLabel", w.labMarkiert},
        {"editAnzKopienMehrfachdruck", "QSpinBox", w.editAnzKopienMehrfachdruck},
        {"rgrpMehrfachdruckSort", "tlp::RadioGroup", w.rgrpMehrfachdruckSort},
        {"chkMehrfachdruckCollate", "QCheckBox", w.chkMehrfachdruckCollate},
        {"grdMArtEinz", "QTableView", w.grdMArtEinz},
        {"editSerVonNr", "QLineEdit", w.editSerVonNr},
        {"btnSerDruckSucheVon", "QAbstractButton", w.btnSerDruckSucheVon},
        {"editSerBisNr", "QLineEdit", w.editSerBisNr},
        {"btnSerDruckSucheBis", "QAbstractButton", w.btnSerDruckSucheBis},
        {"chkUmgekehrt", "QCheckBox", w.chkUmgekehrt},
        {"chkSeriendruckPause", "QCheckBox", w.chkSeriendruckPause},
        {"btnSerDruck", "QAbstractButton", w.btnSerDruck},
        {"btnSerVorschau", "QAbstractButton", w.btnSerVorschau},
        {"btnEditReportSerienDruck", "QAbstractButton", w.btnEditReportSerienDruck},
        // QR page and its configuration
        {"LMDSpeedButton10", "QAbstractButton", w.LMDSpeedButton10},
        {"btnZumMenuQR", "QAbstractButton", w.btnZumMenuQR},
        {"btnDruckStartQR", "QAbstractButton", w.btnDruckStartQR},
        {"btnPreviewQR", "QAbstractButton", w.btnPreviewQR},
        {"btnConfigQRCloud", "QAbstractButton", w.btnConfigQRCloud},
        {"btnEditReportQr", "QAbstractButton", w.btnEditReportQr},
        {"btnUpdateFileListQr", "QAbstractButton", w.btnUpdateFileListQr},
        {"editAnzKopienQR", "QSpinBox", w.editAnzKopienQR},
        {"rgrpDruckartQR", "tlp::RadioGroup", w.rgrpDruckartQR},
        {"panQRNeuHochladen", "QWidget", w.panQRNeuHochladen},
        {"chkQRNeuHochladen", "QCheckBox", w.chkQRNeuHochladen},
        {"flbxDruckformularQR", "QListWidget", w.flbxDruckformularQR},
        {"lbxDruckerQr", "QListWidget", w.lbxDruckerQr},
        {"btnQRConfigZurueck", "QAbstractButton", w.btnQRConfigZurueck},
        {"btnQrCloudServerTest", "QAbstractButton", w.btnQrCloudServerTest},
        {"LMDSpeedButton5", "QAbstractButton", w.LMDSpeedButton5},
        {"editQrUploadServer", "QLineEdit", w.editQrUploadServer},
        {"editQrUploadPort", "QLineEdit", w.editQrUploadPort},
        {"editQrUploadUser", "QLineEdit", w.editQrUploadUser},
        {"editQrUploadPassword", "QLineEdit", w.editQrUploadPassword},
        {"editQrUploadDirectory", "QLineEdit", w.editQrUploadDirectory},
        {"rgrpUploadMethod", "tlp::RadioGroup", w.rgrpUploadMethod},
        {"editQrCopyDirectory", "QLineEdit", w.editQrCopyDirectory},
        {"rgrpUseTLS", "tlp::RadioGroup", w.rgrpUseTLS},
        {"rgrpSSLVeersion", "tlp::RadioGroup", w.rgrpSSLVeersion},
        {"grpAuthType", "tlp::RadioGroup", w.grpAuthType},
        // type-plate page
        {"LMDSpeedButton4", "QAbstractButton", w.LMDSpeedButton4},
        {"btnDruckStartTypenschilder", "QAbstractButton", w.btnDruckStartTypenschilder},
        {"btnPreviewStartTypenschilder", "QAbstractButton", w.btnPreviewStartTypenschilder},
        {"btnUpdateFileListTypenschilder", "QAbstractButton", w.btnUpdateFileListTypenschilder},
        {"btnEditReportTypenschilder", "QAbstractButton", w.btnEditReportTypenschilder},
        {"cboDruckformularTypenschilder", "QComboBox", w.cboDruckformularTypenschilder},
        {"editAnzKopienTypenschilder", "QSpinBox", w.editAnzKopienTypenschilder},
        {"cboDruckerTypenschilder", "QComboBox", w.cboDruckerTypenschilder},
        {"editAuftrNr", "QLineEdit", w.editAuftrNr},
        {"editArtNr", "QLineEdit", w.editArtNr},
        {"btnMarkAll", "QAbstractButton", w.btnMarkAll},
        {"btnMarkNone", "QAbstractButton", w.btnMarkNone},
        {"grdSeriennummern", "QTableView", w.grdSeriennummern},
        {"LMDEdit1", "QLineEdit", w.LMDEdit1},
        {"LMDEdit10", "QLineEdit", w.LMDEdit10},
        // order page
        {"LMDSpeedButton3", "QAbstractButton", w.LMDSpeedButton3},
        {"btnDruckStartAuftrEti", "QAbstractButton", w.btnDruckStartAuftrEti},
        {"btnPreviewStartAuftrEti", "QAbstractButton", w.btnPreviewStartAuftrEti},
        {"btnUpdateFileListAuftrEti", "QAbstractButton", w.btnUpdateFileListAuftrEti},
        {"btnEditReportAuftrEti", "QAbstractButton", w.btnEditReportAuftrEti},
        {"editAuftrNrAuftrEti", "QLineEdit", w.editAuftrNrAuftrEti},
        {"cboDruckformularAuftrEti", "QComboBox", w.cboDruckformularAuftrEti},
        {"editAnzKopienAuftrEti", "QSpinBox", w.editAnzKopienAuftrEti},
        {"cboDruckerAuftrEti", "QComboBox", w.cboDruckerAuftrEti},
        {"editSeitenAuftrEti", "QLineEdit", w.editSeitenAuftrEti},
        {"chkPromptBeforeAuftrEti", "QCheckBox", w.chkPromptBeforeAuftrEti},
        {"labAnzahlPackstuecke", "QLabel", w.labAnzahlPackstuecke},
        {"labAnzahlKisten", "QLabel", w.labAnzahlKisten},
        {"chkAusPosMitNichtCaseArtikeln", "QCheckBox", w.chkAusPosMitNichtCaseArtikeln},
        {"LMDPageControl1", "QTabWidget", w.LMDPageControl1},
        {"tsAuftrEtiPositionen", "QWidget", w.tsAuftrEtiPositionen},
        {"tsAuftrEtiKisten", "QWidget", w.tsAuftrEtiKisten},
        {"tsProt", "QWidget", w.tsProt},
        {"tsAuftrag", "QWidget", w.tsAuftrag},
        {"memoProt", "QPlainTextEdit", w.memoProt},
        // address page
        {"LMDSpeedButton14", "QAbstractButton", w.LMDSpeedButton14},
        {"btnDruckStartAdrEtikett", "QAbstractButton", w.btnDruckStartAdrEtikett},
        {"btnVorschauStartAdrEtikett", "QAbstractButton", w.btnVorschauStartAdrEtikett},
        {"btnAdrEtikettSuchen", "QAbstractButton", w.btnAdrEtikettSuchen},
        {"btnEditReportAdrEtikett", "QAbstractButton", w.btnEditReportAdrEtikett},
        {"btnUpdateFileListAdrEtikett", "QAbstractButton", w.btnUpdateFileListAdrEtikett},
        {"panAdrEtikettAnzeigeAdr", "QWidget", w.panAdrEtikettAnzeigeAdr},
        {"LMDSpinEdit1", "QSpinBox", w.LMDSpinEdit1},
        {"panAnsprechpartnerEinzeln", "QWidget", w.panAnsprechpartnerEinzeln},
        {"panAnsprechpartnerGrid", "QWidget", w.panAnsprechpartnerGrid},
        {"wwDBGrid1", "QTableView", w.wwDBGrid1},
        {"panAdrEtikettReports", "QWidget", w.panAdrEtikettReports},
        {"flbxDruckformularAdrEtikett", "QListWidget", w.flbxDruckformularAdrEtikett},
        {"lbxDruckerAdrEtikett", "QListWidget", w.lbxDruckerAdrEtikett},
        {"panAdrEtikettSuchenAdr", "QWidget", w.panAdrEtikettSuchenAdr},
        {"editAdrEtikettAdrSuchen", "QLineEdit", w.editAdrEtikettAdrSuchen},
        {"labAdrEtikettSuchenAnzahl", "QLabel", w.labAdrEtikettSuchenAnzahl},
        {"wwDBGrid2", "QTableView", w.wwDBGrid2},
        {"btnAdrEtikettSuchenClose", "QAbstractButton", w.btnAdrEtikettSuchenClose},
    };
    for (const Named& n : table) {
        SCOPED_TRACE(n.name);
        const QList<QObject*> found = w.findChildren<QObject*>(QString::fromLatin1(n.name));
        ASSERT_EQ(found.size(), 1) << "objectName must be unique";
        EXPECT_EQ(found.first(), n.member) << "member does not point at the named component";
        EXPECT_TRUE(found.first()->inherits(n.kind)) << "is a " << found.first()->metaObject()->className();
    }
    // All ten type-plate edits, in order.
    const QList<QLineEdit*> edits = w.typenTexte();
    ASSERT_EQ(edits.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(edits[i]->objectName(), QStringLiteral("LMDEdit%1").arg(i + 1));
}

TEST_F(MainWindowTest, WindowCaptionNameAndMinimumSize)
{
    EXPECT_EQ(w.objectName(), QStringLiteral("FrmMainTalomirLabelPrint"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TALOMIR Label-Print"));
    EXPECT_EQ(w.minimumSize(), QSize(1024, 600));
    w.resize(800, 400);
    EXPECT_GE(w.width(), 1024);
    EXPECT_GE(w.height(), 600);
}

TEST_F(MainWindowTest, PagesAreSwitchedByTheProgramOnly)
{
    EXPECT_FALSE(w.PageControlMain->tabBar()->isVisibleTo(&w));
    EXPECT_EQ(w.currentPage(), w.tsMenu);
    w.showPage(w.tsAuftrEti);
    EXPECT_EQ(w.PageControlMain->currentWidget(), w.tsAuftrEti);
    // A widget that is no page of the control changes nothing.
    w.showPage(w.pageSeriendruck);
    w.showPage(nullptr);
    EXPECT_EQ(w.currentPage(), w.tsAuftrEti);

    auto tabText = [](QTabWidget* tabs, QWidget* page) { return tabs->tabText(tabs->indexOf(page)); };
    EXPECT_EQ(tabText(w.PageControlMain, w.tsMenu), QStringLiteral("Menü"));
    EXPECT_EQ(tabText(w.PageControlMain, w.tsEtikettArtikel), QStringLiteral("Etiketten"));
    EXPECT_EQ(tabText(w.PageControlArtikelEtiketten, w.pageArtikelEtikett), QStringLiteral("Artikel-Etikett"));
    EXPECT_EQ(tabText(w.PageControlArtikelEtiketten, w.pageMehrfachdruck), QStringLiteral("Mehrfach-Druck"));
    EXPECT_EQ(tabText(w.PageControlArtikelEtiketten, w.pageSeriendruck), QStringLiteral("Seriendruck"));
    EXPECT_EQ(w.PageControlArtikelEtiketten->tabPosition(), QTabWidget::West);
    EXPECT_EQ(tabText(w.LMDPageControl1, w.tsAuftrEtiPositionen), QStringLiteral("Positionen"));
    EXPECT_EQ(tabText(w.LMDPageControl1, w.tsAuftrEtiKisten), QStringLiteral("Kisten"));
    EXPECT_EQ(tabText(w.LMDPageControl1, w.tsProt), QStringLiteral("Protokoll"));
    EXPECT_EQ(tabText(w.LMDPageControl1, w.tsAuftrag), QStringLiteral("Auftrag"));
}

TEST_F(MainWindowTest, CaptionsOfButtonsLabelsAndChecks)
{
    const QPair<QObject*, QString> texts[] = {
        {w.btnClose, "Beenden"},
        {w.labEtikettenCaption, "Etiketten für Artikel"},
        {w.btnDruckStartEtikett, "&Druck"},
        {w.btnPreviewEtikett, "&Vorschau"},
        {w.LMDSpeedButton2, "Suchen..."},
        {w.btnEditReport, "Designer..."},
        {w.btnUpdateFileList, "Liste aktualisieren"},
        {w.btnMehrDruck, "&Druck"},
        {w.btnMehrDruckVorschau, "&Vorschau"},
        {w.btnMehrMarkAlle, "Alle"},
        {w.btnMehrMarkKeine, "Keine"},
        {w.labMarkiert, "0"},
        {w.chkMehrfachdruckCollate, "Zusammenstellen"},
        {w.chkUmgekehrt, "Umgekehrte Reihenfolge verwenden!"},
        {w.chkSeriendruckPause, "Pause nach jeder Seite"},
        {w.btnSerDruck, "&Druck"},
        {w.btnSerVorschau, "&Vorschau"},
        {w.btnEditReportSerienDruck, "Designer..."},
        {w.labQRCaption, "QR-Code-Etiketten drucken"},
        {w.btnDruckStartQR, "&Drucken"},
        {w.btnPreviewQR, "&Vorschau"},
        {w.btnConfigQRCloud, "Konfigurieren"},
        {w.btnEditReportQr, "Designer..."},
        {w.btnUpdateFileListQr, "Liste aktualisieren"},
        {w.chkQRNeuHochladen, "Dokument neu hochladen"},
        {w.btnQRConfigZurueck, "Zurück"},
        {w.btnQrCloudServerTest, "Testen"},
        {w.LMDSpeedButton5, "Optionen speichern"},
        {w.labTypenschilderCaption, "Typenschilder drucken"},
        {w.btnDruckStartTypenschilder, "&Druck"},
        {w.btnPreviewStartTypenschilder, "&Vorschau"},
        {w.btnUpdateFileListTypenschilder, "Liste aktualisieren"},
        {w.btnEditReportTypenschilder, "Designer..."},
        {w.btnMarkAll, "Alle"},
        {w.btnMarkNone, "Keine"},
        {w.labAuftrEtiCaption, "Auftragsetiketten"},
        {w.btnDruckStartAuftrEti, "&Druck"},
        {w.btnPreviewStartAuftrEti, "&Vorschau"},
        {w.btnUpdateFileListAuftrEti, "Liste aktualisieren"},
        {w.btnEditReportAuftrEti, "Designer..."},
        {w.chkPromptBeforeAuftrEti, "Drucker-Fenster einblenden"},
        {w.chkAusPosMitNichtCaseArtikeln, "Auch Positionen mit Nicht-Case-Artikeln"},
        {w.labAdrEtikettCaption, "Adresse drucken"},
        {w.btnDruckStartAdrEtikett, "&Drucken"},
        {w.btnVorschauStartAdrEtikett, "&Vorschau"},
        {w.btnAdrEtikettSuchen, "Suchen..."},
        {w.btnEditReportAdrEtikett, "Designer..."},
        {w.btnUpdateFileListAdrEtikett, "Liste aktualisieren"},
        {w.btnAdrEtikettSuchenClose, "Adresse übernehmen"},
        {w.btnMenuEtiketten, "Etiketten"},
        {w.btnMenuAdressen, "Kontakt-Adressen und Ansprechpartner"},
        {w.btnMenuTabelle, "Eine andere Tabelle"},
        {w.panHinweisCaption, "Hinweis"},
    };
    for (const auto& [object, text] : texts) {
        SCOPED_TRACE(object->objectName().toStdString());
        EXPECT_EQ(object->property("text").toString(), text);
    }
    EXPECT_EQ(w.labMenuText->text(), QStringLiteral("Hiermit können Sie Reports drucken, exportieren.<br><br>Wählen "
                                                    "Sie aus welche Daten Sie drucken wollen:"));
    EXPECT_EQ(w.labMenuText->textFormat(), Qt::RichText);
    EXPECT_TRUE(w.btnMenuEtiketten->isEnabled());
    EXPECT_FALSE(w.btnMenuAdressen->isEnabled());
    EXPECT_FALSE(w.btnMenuTabelle->isEnabled());
}

TEST_F(MainWindowTest, HintsOfStatusPanelsAndButtons)
{
    const QPair<QWidget*, QString> hints[] = {
        {w.panDB, "Verwendete Datenbank"},
        {w.panVers, "Programm-Version"},
        {w.panFiliale, "Filiale"},
        {w.btnDruckStartEtikett, "Drucken"},
        {w.btnPreviewEtikett, "Vorschau anzeigen"},
        {w.btnEditReport, "Designer öffnen, ausgewählten Report ändern"},
        {w.LMDSpeedButton2, "Anderen Einzel-Artikel suchen"},
        {w.btnMehrMarkAlle, "Alle Positionen markieren"},
        {w.btnMehrMarkKeine, "Keine Positionen markieren"},
        {w.rgrpMehrfachdruckSort, "Sortierung festlegen"},
        {w.chkSeriendruckPause, "Wartet nach jeder gedruckten Seite eine Sekunde."},
        {w.btnDruckStartQR, "Etikett erzeugen, hochladen und drucken"},
        {w.btnPreviewQR, "Etikett erzeugen, hochladen und anzeigen"},
        {w.btnConfigQRCloud, "Cloud-Zugang konfigurieren"},
        {w.btnAdrEtikettSuchen, "Adresse suchen"},
        {w.editSeitenAuftrEti, "Seitenauswahl für den Druck, z.B. \"1-5\", \"1,3,5,7,9\""},
        {w.btnUpdateFileListTypenschilder,
         "Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist)."},
    };
    for (const auto& [widget, hint] : hints) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->toolTip(), hint);
        EXPECT_EQ(widget->statusTip(), hint);
    }
}

TEST_F(MainWindowTest, HintOfTheControlUnderTheMouseReachesTheWindow)
{
    QSignalSpy spy(&w, &TFrmMainTalomirLabelPrint::hintChanged);
    QStatusTipEvent tip(w.panDB->statusTip());
    QApplication::sendEvent(w.panDB, &tip);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Verwendete Datenbank"));
}

TEST_F(MainWindowTest, InitialStatesOfTheComponents)
{
    // Timers
    EXPECT_EQ(w.TimerAutoPrint->interval(), 300);
    EXPECT_FALSE(w.TimerAutoPrint->isActive());
    EXPECT_EQ(w.TimerHinweis->interval(), 5000);
    EXPECT_TRUE(w.TimerHinweis->isActive());

    // Remembered slots: twelve hidden, empty labels in the order they are written.
    const QStringList order = {"labLetzterDruckerEtiketten",     "labLetztesEtikett",
                               "labLetzterDruckerForm",          "labLetztesForm",
                               "labLetzterDruckerQR",            "labLetztesQR",
                               "labLetzterDruckerTypenschilder", "labLetztesEtikettTypenschilder",
                               "labLetzterDruckerAuftrEti",      "labLetztesEtikettAuftrEti",
                               "labLetzterDruckerAdrEtikett",    "labLetztesAdrEtikett"};
    const QList<QLabel*> memory = w.rememberedLabels();
    ASSERT_EQ(memory.size(), order.size());
    w.show();
    for (int i = 0; i < memory.size(); ++i) {
        EXPECT_EQ(memory[i]->objectName(), order[i]);
        EXPECT_FALSE(memory[i]->isVisible());
        EXPECT_TRUE(memory[i]->text().isEmpty());
    }

    // Hidden at start
    EXPECT_FALSE(w.panFiliale->isVisible());
    EXPECT_FALSE(w.panHinweis->isVisible());
    EXPECT_FALSE(w.panQRNeuHochladen->isVisibleTo(w.tsQRCode));
    EXPECT_FALSE(w.rgrpDruckartQR->isVisibleTo(w.tsQRCode));
    EXPECT_FALSE(w.panAdrEtikettSuchenAdr->isVisibleTo(w.tsAdrEtikett));
    EXPECT_NE(w.panAnsprechpartnerEinzeln->isVisibleTo(w.tsAdrEtikett),
              w.panAnsprechpartnerGrid->isVisibleTo(w.tsAdrEtikett));
    EXPECT_TRUE(w.panDB->isVisible());

    // Notice panel
    EXPECT_EQ(w.panHinweis->size(), QSize(581, 112));
    EXPECT_EQ(w.panHinweisCaption->height(), 29);

    // Choices and copies
    EXPECT_EQ(w.rgrpDruckartEtikett->itemIndex(), 1);
    EXPECT_EQ(w.rgrpDruckartEtikett->itemText(1), QStringLiteral("Nur dieses Einzelteil"));
    EXPECT_EQ(w.rgrpMehrfachdruckSort->itemText(0), QStringLiteral("Inventar-Nr."));
    EXPECT_EQ(w.rgrpMehrfachdruckSort->itemText(1), QStringLiteral("Lfd.Nr."));
    EXPECT_EQ(w.rgrpDruckartQR->itemIndex(), 1);
    EXPECT_EQ(w.rgrpUseTLS->itemText(w.rgrpUseTLS->itemIndex()), QStringLiteral("UseImplicitTLS"));
    EXPECT_EQ(w.rgrpSSLVeersion->itemText(w.rgrpSSLVeersion->itemIndex()), QStringLiteral("sslvSSLv23"));
    EXPECT_EQ(w.grpAuthType->itemText(w.grpAuthType->itemIndex()), QStringLiteral("Auto"));
    EXPECT_EQ(w.rgrpUploadMethod->count(), 2);
    EXPECT_EQ(w.editAnzKopien->value(), 1);
    EXPECT_EQ(w.editAnzKopienMehrfachdruck->value(), 1);
    EXPECT_EQ(w.editAnzKopienQR->value(), 0);
    EXPECT_EQ(w.LMDSpinEdit1->value(), 0);
    EXPECT_EQ(w.editAnzKopienTypenschilder->maximum(), 9);
    EXPECT_EQ(w.editAnzKopienTypenschilder->text(), QString());   // starts empty
    EXPECT_EQ(w.editAnzKopienAuftrEti->text(), QString());
    EXPECT_EQ(w.editQrUploadPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(w.editAuftrNr->isReadOnly());
    EXPECT_TRUE(w.editArtNr->isReadOnly());
    EXPECT_TRUE(w.editAuftrNrAuftrEti->isReadOnly());
    EXPECT_EQ(w.cboDruckformularTypenschilder->maxVisibleItems(), 20);
    EXPECT_EQ(w.memoProt->toPlainText(), QStringLiteral("Protokoll:"));

    // Grids are read-only; the two marking grids allow several rows.
    for (QTableView* grid : w.findChildren<QTableView*>()) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    }
    EXPECT_EQ(w.grdMArtEinz->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(w.grdSeriennummern->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(MainWindowTest, ButtonGroupsForTheWiring)
{
    const QList<QToolButton*> close = w.pageCloseButtons();
    EXPECT_EQ(close.size(), 5);
    EXPECT_FALSE(close.contains(nullptr));
    const QList<QToolButton*> help = w.helpButtons();
    EXPECT_EQ(help.size(), 6);
    EXPECT_FALSE(help.contains(nullptr));
    QStringList designers;
    for (QPushButton* b : w.designerButtons())
        designers << b->objectName();
    EXPECT_EQ(designers, QStringList({"btnEditReport", "btnEditReportQr", "btnEditReportTypenschilder",
                                      "btnEditReportSerienDruck", "btnEditReportAuftrEti"}));
    EXPECT_FALSE(designers.contains(QStringLiteral("btnEditReportAdrEtikett")));

    // Marked to keep their designed look; ordinary components carry no mark.
    for (QWidget* keep : {static_cast<QWidget*>(w.panHinweis), static_cast<QWidget*>(w.panHinweisCaption),
                          static_cast<QWidget*>(w.btnExportArtikelHelp), static_cast<QWidget*>(w.btnCloseQR),
                          static_cast<QWidget*>(w.editAuftrNrAuftrEti)})
        EXPECT_EQ(keep->property("Tag").toInt(), 1) << keep->objectName().toStdString();
    EXPECT_EQ(w.btnDruckStartEtikett->property("Tag").toInt(), 0);
}

TEST_F(MainWindowTest, ResizeShowsTheOuterSizeInTheMessageLine)
{
    QSignalSpy spy(&w, &TFrmMainTalomirLabelPrint::resized);
    w.show();
    w.resize(1200, 700);
    QApplication::processEvents();
    const QRect outer = w.frameGeometry();
    EXPECT_EQ(outer.size(), QSize(1200, 700) + (outer.size() - w.size()));
    EXPECT_EQ(w.panMsg->text(),
              QStringLiteral("%1 x %2").arg(outer.width()).arg(outer.height()));
    EXPECT_GE(spy.count(), 1);
    // The last writer wins: a hint written afterwards replaces the size.
    w.panMsg->setText(QStringLiteral("Verwendete Datenbank"));
    w.resize(1100, 650);
    QApplication::processEvents();
    EXPECT_EQ(w.panMsg->text(),
              QStringLiteral("%1 x %2").arg(w.frameGeometry().width()).arg(w.frameGeometry().height()));
}

TEST_F(MainWindowTest, FirstShownOnceAndClosingBeforeTheWindowCloses)
{
    QSignalSpy shown(&w, &TFrmMainTalomirLabelPrint::firstShown);
    QSignalSpy closing(&w, &TFrmMainTalomirLabelPrint::closing);
    w.show();
    w.hide();
    w.show();
    EXPECT_EQ(shown.count(), 1);

    bool visibleWhenClosing = false;
    QObject::connect(&w, &TFrmMainTalomirLabelPrint::closing, [&] { visibleWhenClosing = w.isVisible(); });
    EXPECT_TRUE(w.close());
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(visibleWhenClosing);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, CloseButtonsEndTheProgramAndTheQrPagesLeadToEachOther)
{
    // "Beenden" and every page's close button close the window.
    QList<QAbstractButton*> closers{w.btnClose};
    for (QToolButton* b : w.pageCloseButtons())
        closers.append(b);
    for (QAbstractButton* b : closers) {
        w.show();
        QSignalSpy closing(&w, &TFrmMainTalomirLabelPrint::closing);
        b->click();
        EXPECT_EQ(closing.count(), 1) << b->objectName().toStdString();
        EXPECT_FALSE(w.isVisible()) << b->objectName().toStdString();
    }

    const struct
    {
        QWidget* from;
        QAbstractButton* button;
        QWidget* to;
    } moves[] = {
        {w.tsQRCode, w.btnConfigQRCloud, w.tsQRCodeConfig},
        {w.tsQRCodeConfig, w.btnQRConfigZurueck, w.tsQRCode},
        {w.tsQRCode, w.btnZumMenuQR, w.tsMenu},
    };
    for (const auto& m : moves) {
        w.showPage(m.from);
        m.button->click();
        EXPECT_EQ(w.currentPage(), m.to) << m.button->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, WindowIsCentredOnTheScreenAtFirstShow)
{
    w.show();
    QApplication::processEvents();
    const QRect avail = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    // Centred where it fits (the frame may be known only after showing, so
    // allow its width); where it does not, its left or top edge stays on screen.
    auto check = [](int start, int size, int availStart, int availSize) {
        if (size <= availSize)
            EXPECT_LE(std::abs(start + size / 2 - (availStart + availSize / 2)), 4);
        else
            EXPECT_EQ(start, availStart);
    };
    check(frame.x(), frame.width(), avail.x(), avail.width());
    check(frame.y(), frame.height(), avail.y(), avail.height());
}

TEST_F(MainWindowTest, RememberedSizesSetBeforeTheWindowIsShown)
{
    // The remembered choices are read while the window is created, before it is shown.
    w.setArtEtiReportDruckerWidth(340);
    w.setDruckerEtikettenHeight(190);
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 340);
    EXPECT_EQ(w.druckerEtikettenHeight(), 190);
    // Shown on another page: the article page has no layout yet, the values stay.
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 340);
    EXPECT_EQ(w.druckerEtikettenHeight(), 190);
    w.showPage(w.tsEtikettArtikel);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.panArtEtiReportDrucker->width(), 340);
    EXPECT_EQ(w.lbxDruckerEtiketten->height(), 190);
}

TEST_F(MainWindowTest, RememberedSizesOfTheArticlePage)
{
    w.showPage(w.tsEtikettArtikel);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 300);
    EXPECT_EQ(w.druckerEtikettenHeight(), 213);
    w.setArtEtiReportDruckerWidth(360);
    w.setDruckerEtikettenHeight(180);
    QApplication::processEvents();
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 360);
    EXPECT_EQ(w.panArtEtiReportDrucker->width(), 360);
    EXPECT_EQ(w.druckerEtikettenHeight(), 180);
    EXPECT_EQ(w.lbxDruckerEtiketten->height(), 180);
    // Not a size: ignored.
    w.setArtEtiReportDruckerWidth(0);
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 360);
}

TEST(RadioGroupTest, ItemIndexChoosesClearsAndSignals)
{
    tlp::RadioGroup group(QStringLiteral("Sortierung:"), {QStringLiteral("Inventar-Nr."), QStringLiteral("Lfd.Nr.")});
    QSignalSpy spy(&group, &tlp::RadioGroup::itemIndexChanged);
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(1);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(group.button(1)->isChecked());
    group.button(0)->click();   // as the user does
    EXPECT_EQ(group.itemIndex(), 0);
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(0)->isChecked());
    group.setItemIndex(7);      // out of range clears as well
    EXPECT_EQ(group.itemIndex(), -1);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
    EXPECT_EQ(spy.at(2).at(0).toInt(), -1);
    EXPECT_EQ(group.title(), QStringLiteral("Sortierung:"));
    // The same choice through the property generic code uses.
    EXPECT_TRUE(group.setProperty("itemIndex", 1));
    EXPECT_EQ(group.property("itemIndex").toInt(), 1);
}

TEST(CopiesSpinBoxTest, BlankFieldReadsAsZero)
{
    tlp::CopiesSpinBox spin;
    spin.setRange(0, 9);
    spin.setBlankZero(true);
    EXPECT_EQ(spin.text(), QString());
    spin.setValue(3);
    EXPECT_EQ(spin.text(), QStringLiteral("3"));
    // The user empties the field.
    spin.findChild<QLineEdit*>()->clear();
    spin.interpretText();
    EXPECT_EQ(spin.value(), 0);
    // Without the blank form 0 is shown as a number.
    tlp::CopiesSpinBox plain;
    plain.setRange(0, 9);
    plain.setValue(2);
    plain.setValue(0);
    EXPECT_EQ(plain.text(), QStringLiteral("0"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TFrmMainTalomirLabelPrint::applyDefaultLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
