// Structure of the main window: every named component exists with the right
// kind, captions, sizes, the hidden tab bar, the resize text and the signals.

#include "app/MainWindow.h"
#include "ui/CopiesSpinBox.h"
#include "ui/RadioGroup.h"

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

// Tests that build the label-print main window and check its structure and behaviour. Components
// are looked up by objectName, checked against the public members and class names, and then
// checked for captions, hints, initial states and grouped button lists. Other tests cover the
// window's signals (hintChanged, resized, firstShown, closing), page switching, centring and the
// remembered panel sizes. Two standalone tests cover tlp::RadioGroup and tlp::CopiesSpinBox.
// GoogleTest builds a new fixture for each TEST_F, so no window state carries over between tests.
// Visibility checks either show the window first or use isVisibleTo, because isVisible is false
// for every child of an unshown window.
class MainWindowTest : public ::testing::Test
{
protected:
    // Constructed anew for every TEST_F, so a show, close or resize in one test cannot affect the
    // next. As with any QWidget, a QApplication must already exist when this member is
    // constructed.
    TFrmMainTalomirLabelPrint w;
};

// One row of the structure table: the objectName to search for, the class name passed to
// QObject::inherits, and the pointer held by the window's public member.
struct Named
{
    // Plain ASCII, turned into a QString with QString::fromLatin1 before the lookup.
    const char* name;
    const char* kind;   // class the component must inherit
    QObject* member;    // the public member of the same name
};

// For every row, exactly one descendant of the window carries the name, it is the same object the
// member points at, and it inherits the given class.
TEST_F(MainWindowTest, EveryNamedComponentExistsWithItsKindAndMember)
{
    // A kind of "QAbstractButton" accepts push buttons and tool buttons alike, and "QWidget"
    // accepts any widget. For tlp::RadioGroup the namespace must be part of the string, because
    // inherits compares against the meta-object class names, which include it.
    const Named table[] = {
        // window level
        {"PageControlMain", "QTabWidget", w.PageControlMain},
        {"tsMenu", "QWidget", w.menu.tsMenu},
        {"tsEtikettArtikel", "QWidget", w.artikel.tsEtikettArtikel},
        {"tsQRCode", "QWidget", w.qr.tsQRCode},
        {"tsQRCodeConfig", "QWidget", w.qrConfig.tsQRCodeConfig},
        {"tsTypenschilder", "QWidget", w.typenschilder.tsTypenschilder},
        {"tsAuftrEti", "QWidget", w.auftrEti.tsAuftrEti},
        {"tsAdrEtikett", "QWidget", w.adrEtikett.tsAdrEtikett},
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
        {"labEtikettenCaption", "QLabel", w.artikel.labEtikettenCaption},
        {"btnExportArtikelHelp", "QAbstractButton", w.artikel.btnExportArtikelHelp},
        {"PageControlArtikelEtiketten", "QTabWidget", w.artikel.PageControlArtikelEtiketten},
        {"pageArtikelEtikett", "QWidget", w.artikel.pageArtikelEtikett},
        {"pageMehrfachdruck", "QWidget", w.artikel.pageMehrfachdruck},
        {"pageSeriendruck", "QWidget", w.artikel.pageSeriendruck},
        {"panArtEtiReportDrucker", "QWidget", w.artikel.panArtEtiReportDrucker},
        {"flbxDruckformular", "QListWidget", w.artikel.flbxDruckformular},
        {"lbxDruckerEtiketten", "QListWidget", w.artikel.lbxDruckerEtiketten},
        {"btnUpdateFileList", "QAbstractButton", w.artikel.btnUpdateFileList},
        {"btnDruckStartEtikett", "QAbstractButton", w.artikel.btnDruckStartEtikett},
        {"btnPreviewEtikett", "QAbstractButton", w.artikel.btnPreviewEtikett},
        {"LMDSpeedButton2", "QAbstractButton", w.artikel.LMDSpeedButton2},
        {"btnEditReport", "QAbstractButton", w.artikel.btnEditReport},
        {"rgrpDruckartEtikett", "tlp::RadioGroup", w.artikel.rgrpDruckartEtikett},
        {"editAnzKopien", "QSpinBox", w.artikel.editAnzKopien},
        {"LMDNImage1", "QLabel", w.artikel.LMDNImage1},
        {"btnMehrDruck", "QAbstractButton", w.artikel.btnMehrDruck},
        {"btnMehrDruckVorschau", "QAbstractButton", w.artikel.btnMehrDruckVorschau},
        {"btnMehrMarkAlle", "QAbstractButton", w.artikel.btnMehrMarkAlle},
        {"btnMehrMarkKeine", "QAbstractButton", w.artikel.btnMehrMarkKeine},
        {"labMarkiert", "QLabel", w.artikel.labMarkiert},
        {"editAnzKopienMehrfachdruck", "QSpinBox", w.artikel.editAnzKopienMehrfachdruck},
        {"rgrpMehrfachdruckSort", "tlp::RadioGroup", w.artikel.rgrpMehrfachdruckSort},
        {"chkMehrfachdruckCollate", "QCheckBox", w.artikel.chkMehrfachdruckCollate},
        {"grdMArtEinz", "QTableView", w.artikel.grdMArtEinz},
        {"editSerVonNr", "QLineEdit", w.artikel.editSerVonNr},
        {"btnSerDruckSucheVon", "QAbstractButton", w.artikel.btnSerDruckSucheVon},
        {"editSerBisNr", "QLineEdit", w.artikel.editSerBisNr},
        {"btnSerDruckSucheBis", "QAbstractButton", w.artikel.btnSerDruckSucheBis},
        {"chkUmgekehrt", "QCheckBox", w.artikel.chkUmgekehrt},
        {"chkSeriendruckPause", "QCheckBox", w.artikel.chkSeriendruckPause},
        {"btnSerDruck", "QAbstractButton", w.artikel.btnSerDruck},
        {"btnSerVorschau", "QAbstractButton", w.artikel.btnSerVorschau},
        {"btnEditReportSerienDruck", "QAbstractButton", w.artikel.btnEditReportSerienDruck},
        // QR page and its configuration
        {"LMDSpeedButton10", "QAbstractButton", w.qr.LMDSpeedButton10},
        {"btnZumMenuQR", "QAbstractButton", w.qr.btnZumMenuQR},
        {"btnDruckStartQR", "QAbstractButton", w.qr.btnDruckStartQR},
        {"btnPreviewQR", "QAbstractButton", w.qr.btnPreviewQR},
        {"btnConfigQRCloud", "QAbstractButton", w.qr.btnConfigQRCloud},
        {"btnEditReportQr", "QAbstractButton", w.qr.btnEditReportQr},
        {"btnUpdateFileListQr", "QAbstractButton", w.qr.btnUpdateFileListQr},
        {"editAnzKopienQR", "QSpinBox", w.qr.editAnzKopienQR},
        {"rgrpDruckartQR", "tlp::RadioGroup", w.qr.rgrpDruckartQR},
        {"panQRNeuHochladen", "QWidget", w.qr.panQRNeuHochladen},
        {"chkQRNeuHochladen", "QCheckBox", w.qr.chkQRNeuHochladen},
        {"flbxDruckformularQR", "QListWidget", w.qr.flbxDruckformularQR},
        {"lbxDruckerQr", "QListWidget", w.qr.lbxDruckerQr},
        {"btnQRConfigZurueck", "QAbstractButton", w.qrConfig.btnQRConfigZurueck},
        {"btnQrCloudServerTest", "QAbstractButton", w.qrConfig.btnQrCloudServerTest},
        {"LMDSpeedButton5", "QAbstractButton", w.qrConfig.LMDSpeedButton5},
        {"editQrUploadServer", "QLineEdit", w.qrConfig.editQrUploadServer},
        {"editQrUploadPort", "QLineEdit", w.qrConfig.editQrUploadPort},
        {"editQrUploadUser", "QLineEdit", w.qrConfig.editQrUploadUser},
        {"editQrUploadPassword", "QLineEdit", w.qrConfig.editQrUploadPassword},
        {"editQrUploadDirectory", "QLineEdit", w.qrConfig.editQrUploadDirectory},
        {"rgrpUploadMethod", "tlp::RadioGroup", w.qrConfig.rgrpUploadMethod},
        {"editQrCopyDirectory", "QLineEdit", w.qrConfig.editQrCopyDirectory},
        {"rgrpUseTLS", "tlp::RadioGroup", w.qrConfig.rgrpUseTLS},
        {"rgrpSSLVeersion", "tlp::RadioGroup", w.qrConfig.rgrpSSLVeersion},
        {"grpAuthType", "tlp::RadioGroup", w.qrConfig.grpAuthType},
        // type-plate page
        {"LMDSpeedButton4", "QAbstractButton", w.typenschilder.LMDSpeedButton4},
        {"btnDruckStartTypenschilder", "QAbstractButton", w.typenschilder.btnDruckStartTypenschilder},
        {"btnPreviewStartTypenschilder", "QAbstractButton", w.typenschilder.btnPreviewStartTypenschilder},
        {"btnUpdateFileListTypenschilder", "QAbstractButton", w.typenschilder.btnUpdateFileListTypenschilder},
        {"btnEditReportTypenschilder", "QAbstractButton", w.typenschilder.btnEditReportTypenschilder},
        {"cboDruckformularTypenschilder", "QComboBox", w.typenschilder.cboDruckformularTypenschilder},
        {"editAnzKopienTypenschilder", "QSpinBox", w.typenschilder.editAnzKopienTypenschilder},
        {"cboDruckerTypenschilder", "QComboBox", w.typenschilder.cboDruckerTypenschilder},
        {"editAuftrNr", "QLineEdit", w.typenschilder.editAuftrNr},
        {"editArtNr", "QLineEdit", w.typenschilder.editArtNr},
        {"btnMarkAll", "QAbstractButton", w.typenschilder.btnMarkAll},
        {"btnMarkNone", "QAbstractButton", w.typenschilder.btnMarkNone},
        {"grdSeriennummern", "QTableView", w.typenschilder.grdSeriennummern},
        {"LMDEdit1", "QLineEdit", w.typenschilder.LMDEdit1},
        {"LMDEdit10", "QLineEdit", w.typenschilder.LMDEdit10},
        // order page
        {"LMDSpeedButton3", "QAbstractButton", w.auftrEti.LMDSpeedButton3},
        {"btnDruckStartAuftrEti", "QAbstractButton", w.auftrEti.btnDruckStartAuftrEti},
        {"btnPreviewStartAuftrEti", "QAbstractButton", w.auftrEti.btnPreviewStartAuftrEti},
        {"btnUpdateFileListAuftrEti", "QAbstractButton", w.auftrEti.btnUpdateFileListAuftrEti},
        {"btnEditReportAuftrEti", "QAbstractButton", w.auftrEti.btnEditReportAuftrEti},
        {"editAuftrNrAuftrEti", "QLineEdit", w.auftrEti.editAuftrNrAuftrEti},
        {"cboDruckformularAuftrEti", "QComboBox", w.auftrEti.cboDruckformularAuftrEti},
        {"editAnzKopienAuftrEti", "QSpinBox", w.auftrEti.editAnzKopienAuftrEti},
        {"cboDruckerAuftrEti", "QComboBox", w.auftrEti.cboDruckerAuftrEti},
        {"editSeitenAuftrEti", "QLineEdit", w.auftrEti.editSeitenAuftrEti},
        {"chkPromptBeforeAuftrEti", "QCheckBox", w.auftrEti.chkPromptBeforeAuftrEti},
        {"labAnzahlPackstuecke", "QLabel", w.auftrEti.labAnzahlPackstuecke},
        {"labAnzahlKisten", "QLabel", w.auftrEti.labAnzahlKisten},
        {"chkAusPosMitNichtCaseArtikeln", "QCheckBox", w.auftrEti.chkAusPosMitNichtCaseArtikeln},
        {"LMDPageControl1", "QTabWidget", w.auftrEti.LMDPageControl1},
        {"tsAuftrEtiPositionen", "QWidget", w.auftrEti.tsAuftrEtiPositionen},
        {"tsAuftrEtiKisten", "QWidget", w.auftrEti.tsAuftrEtiKisten},
        {"tsProt", "QWidget", w.auftrEti.tsProt},
        {"tsAuftrag", "QWidget", w.auftrEti.tsAuftrag},
        {"memoProt", "QPlainTextEdit", w.auftrEti.memoProt},
        // address page
        {"LMDSpeedButton14", "QAbstractButton", w.adrEtikett.LMDSpeedButton14},
        {"btnDruckStartAdrEtikett", "QAbstractButton", w.adrEtikett.btnDruckStartAdrEtikett},
        {"btnVorschauStartAdrEtikett", "QAbstractButton", w.adrEtikett.btnVorschauStartAdrEtikett},
        {"btnAdrEtikettSuchen", "QAbstractButton", w.adrEtikett.btnAdrEtikettSuchen},
        {"btnEditReportAdrEtikett", "QAbstractButton", w.adrEtikett.btnEditReportAdrEtikett},
        {"btnUpdateFileListAdrEtikett", "QAbstractButton", w.adrEtikett.btnUpdateFileListAdrEtikett},
        {"panAdrEtikettAnzeigeAdr", "QWidget", w.adrEtikett.panAdrEtikettAnzeigeAdr},
        {"LMDSpinEdit1", "QSpinBox", w.adrEtikett.LMDSpinEdit1},
        {"panAnsprechpartnerEinzeln", "QWidget", w.adrEtikett.panAnsprechpartnerEinzeln},
        {"panAnsprechpartnerGrid", "QWidget", w.adrEtikett.panAnsprechpartnerGrid},
        {"wwDBGrid1", "QTableView", w.adrEtikett.wwDBGrid1},
        {"panAdrEtikettReports", "QWidget", w.adrEtikett.panAdrEtikettReports},
        {"flbxDruckformularAdrEtikett", "QListWidget", w.adrEtikett.flbxDruckformularAdrEtikett},
        {"lbxDruckerAdrEtikett", "QListWidget", w.adrEtikett.lbxDruckerAdrEtikett},
        {"panAdrEtikettSuchenAdr", "QWidget", w.adrEtikett.panAdrEtikettSuchenAdr},
        {"editAdrEtikettAdrSuchen", "QLineEdit", w.adrEtikett.editAdrEtikettAdrSuchen},
        {"labAdrEtikettSuchenAnzahl", "QLabel", w.adrEtikett.labAdrEtikettSuchenAnzahl},
        {"wwDBGrid2", "QTableView", w.adrEtikett.wwDBGrid2},
        {"btnAdrEtikettSuchenClose", "QAbstractButton", w.adrEtikett.btnAdrEtikettSuchenClose},
    };
    // An ASSERT failure inside this loop returns from the whole test, so rows after a missing or
    // duplicated name are not checked in that run.
    for (const Named& n : table) {
        // Adds the component name to every failure message raised in this iteration.
        SCOPED_TRACE(n.name);
        // findChildren searches recursively by default, so components nested inside pages, panels
        // and inner tab widgets are found as well.
        const QList<QObject*> found = w.findChildren<QObject*>(QString::fromLatin1(n.name));
        // Must hold before found.first() is used: on an empty list first() would be invalid.
        ASSERT_EQ(found.size(), 1) << "objectName must be unique";
        // Pointer comparison: a member that points at a different object with the same class still
        // fails here.
        EXPECT_EQ(found.first(), n.member) << "member does not point at the named component";
        // inherits walks the whole meta-object chain, so subclasses pass; on failure the message
        // prints the actual class name.
        EXPECT_TRUE(found.first()->inherits(n.kind)) << "is a " << found.first()->metaObject()->className();
    }
    // All ten type-plate edits, in order.
    const QList<QLineEdit*> edits = w.typenschilder.typenTexte();
    // Guards the indexing below. The table above checks only LMDEdit1 and LMDEdit10 by name, and
    // this part checks all ten and their order.
    ASSERT_EQ(edits.size(), 10);
    // Index i expects name i+1: i = 0 gives "LMDEdit1" and i = 9 gives "LMDEdit10", so the list
    // must be ordered by number and not sorted as text.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(edits[i]->objectName(), QStringLiteral("LMDEdit%1").arg(i + 1));
}

TEST_F(MainWindowTest, WindowCaptionNameAndMinimumSize)
{
    // The objectName of the window itself, separate from its caption on the next check.
    EXPECT_EQ(w.objectName(), QStringLiteral("FrmMainTalomirLabelPrint"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TALOMIR Label-Print"));
    // Besides the exact minimum, the resize below checks that the minimum is enforced.
    EXPECT_EQ(w.minimumSize(), QSize(1024, 600));
    // A request smaller than the minimum in both directions, 800 x 400 against 1024 x 600. Qt
    // clamps it to the minimum size, so only lower bounds are asserted.
    w.resize(800, 400);
    EXPECT_GE(w.width(), 1024);
    EXPECT_GE(w.height(), 600);
}

TEST_F(MainWindowTest, PagesAreSwitchedByTheProgramOnly)
{
    // isVisibleTo(&w) judges visibility relative to the window, so the check works without showing
    // it. A hidden tab bar means the user cannot switch pages by clicking tabs.
    EXPECT_FALSE(w.PageControlMain->tabBar()->isVisibleTo(&w));
    // The menu page is the page current right after construction.
    EXPECT_EQ(w.currentPage(), w.menu.tsMenu);
    w.showPage(w.auftrEti.tsAuftrEti);
    EXPECT_EQ(w.PageControlMain->currentWidget(), w.auftrEti.tsAuftrEti);
    // A widget that is no page of the control changes nothing.
    w.showPage(w.artikel.pageSeriendruck);
    w.showPage(nullptr);
    EXPECT_EQ(w.currentPage(), w.auftrEti.tsAuftrEti);

    // indexOf returns -1 for a widget that is not a page of that control, and tabText(-1) gives an
    // empty string, so a wrong pairing fails the comparison instead of crashing.
    auto tabText = [](QTabWidget* tabs, QWidget* page) { return tabs->tabText(tabs->indexOf(page)); };
    EXPECT_EQ(tabText(w.PageControlMain, w.menu.tsMenu), QStringLiteral("Menü"));
    EXPECT_EQ(tabText(w.PageControlMain, w.artikel.tsEtikettArtikel), QStringLiteral("Etiketten"));
    EXPECT_EQ(tabText(w.artikel.PageControlArtikelEtiketten, w.artikel.pageArtikelEtikett),
              QStringLiteral("Artikel-Etikett"));
    EXPECT_EQ(tabText(w.artikel.PageControlArtikelEtiketten, w.artikel.pageMehrfachdruck),
              QStringLiteral("Mehrfach-Druck"));
    EXPECT_EQ(tabText(w.artikel.PageControlArtikelEtiketten, w.artikel.pageSeriendruck),
              QStringLiteral("Seriendruck"));
    // The article sub-pages have their tabs on the left side rather than on top.
    EXPECT_EQ(w.artikel.PageControlArtikelEtiketten->tabPosition(), QTabWidget::West);
    EXPECT_EQ(tabText(w.auftrEti.LMDPageControl1, w.auftrEti.tsAuftrEtiPositionen),
              QStringLiteral("Positionen"));
    EXPECT_EQ(tabText(w.auftrEti.LMDPageControl1, w.auftrEti.tsAuftrEtiKisten), QStringLiteral("Kisten"));
    EXPECT_EQ(tabText(w.auftrEti.LMDPageControl1, w.auftrEti.tsProt), QStringLiteral("Protokoll"));
    EXPECT_EQ(tabText(w.auftrEti.LMDPageControl1, w.auftrEti.tsAuftrag), QStringLiteral("Auftrag"));
}

TEST_F(MainWindowTest, CaptionsOfButtonsLabelsAndChecks)
{
    // An ampersand in a caption marks the keyboard mnemonic. The text property returns it as
    // written, so "&Druck" must be expected literally.
    const QPair<QObject*, QString> texts[] = {
        {w.btnClose, "Beenden"},
        {w.artikel.labEtikettenCaption, "Etiketten für Artikel"},
        {w.artikel.btnDruckStartEtikett, "&Druck"},
        {w.artikel.btnPreviewEtikett, "&Vorschau"},
        {w.artikel.LMDSpeedButton2, "Suchen..."},
        {w.artikel.btnEditReport, "Designer..."},
        {w.artikel.btnUpdateFileList, "Liste aktualisieren"},
        {w.artikel.btnMehrDruck, "&Druck"},
        {w.artikel.btnMehrDruckVorschau, "&Vorschau"},
        {w.artikel.btnMehrMarkAlle, "Alle"},
        {w.artikel.btnMehrMarkKeine, "Keine"},
        {w.artikel.labMarkiert, "0"},
        {w.artikel.chkMehrfachdruckCollate, "Zusammenstellen"},
        {w.artikel.chkUmgekehrt, "Umgekehrte Reihenfolge verwenden!"},
        {w.artikel.chkSeriendruckPause, "Pause nach jeder Seite"},
        {w.artikel.btnSerDruck, "&Druck"},
        {w.artikel.btnSerVorschau, "&Vorschau"},
        {w.artikel.btnEditReportSerienDruck, "Designer..."},
        {w.qr.labQRCaption, "QR-Code-Etiketten drucken"},
        {w.qr.btnDruckStartQR, "&Drucken"},
        {w.qr.btnPreviewQR, "&Vorschau"},
        {w.qr.btnConfigQRCloud, "Konfigurieren"},
        {w.qr.btnEditReportQr, "Designer..."},
        {w.qr.btnUpdateFileListQr, "Liste aktualisieren"},
        {w.qr.chkQRNeuHochladen, "Dokument neu hochladen"},
        {w.qrConfig.btnQRConfigZurueck, "Zurück"},
        {w.qrConfig.btnQrCloudServerTest, "Testen"},
        {w.qrConfig.LMDSpeedButton5, "Optionen speichern"},
        {w.typenschilder.labTypenschilderCaption, "Typenschilder drucken"},
        {w.typenschilder.btnDruckStartTypenschilder, "&Druck"},
        {w.typenschilder.btnPreviewStartTypenschilder, "&Vorschau"},
        {w.typenschilder.btnUpdateFileListTypenschilder, "Liste aktualisieren"},
        {w.typenschilder.btnEditReportTypenschilder, "Designer..."},
        {w.typenschilder.btnMarkAll, "Alle"},
        {w.typenschilder.btnMarkNone, "Keine"},
        {w.auftrEti.labAuftrEtiCaption, "Auftragsetiketten"},
        {w.auftrEti.btnDruckStartAuftrEti, "&Druck"},
        {w.auftrEti.btnPreviewStartAuftrEti, "&Vorschau"},
        {w.auftrEti.btnUpdateFileListAuftrEti, "Liste aktualisieren"},
        {w.auftrEti.btnEditReportAuftrEti, "Designer..."},
        {w.auftrEti.chkPromptBeforeAuftrEti, "Drucker-Fenster einblenden"},
        {w.auftrEti.chkAusPosMitNichtCaseArtikeln, "Auch Positionen mit Nicht-Case-Artikeln"},
        {w.adrEtikett.labAdrEtikettCaption, "Adresse drucken"},
        {w.adrEtikett.btnDruckStartAdrEtikett, "&Drucken"},
        {w.adrEtikett.btnVorschauStartAdrEtikett, "&Vorschau"},
        {w.adrEtikett.btnAdrEtikettSuchen, "Suchen..."},
        {w.adrEtikett.btnEditReportAdrEtikett, "Designer..."},
        {w.adrEtikett.btnUpdateFileListAdrEtikett, "Liste aktualisieren"},
        {w.adrEtikett.btnAdrEtikettSuchenClose, "Adresse übernehmen"},
        {w.menu.btnMenuEtiketten, "Etiketten"},
        {w.menu.btnMenuAdressen, "Kontakt-Adressen und Ansprechpartner"},
        {w.menu.btnMenuTabelle, "Eine andere Tabelle"},
        {w.panHinweisCaption, "Hinweis"},
    };
    // Reading the "text" property through the Qt property system works for labels, buttons and
    // check boxes without casts. An object with no such property yields an invalid QVariant, which
    // reads as an empty string and fails.
    for (const auto& [object, text] : texts) {
        SCOPED_TRACE(object->objectName().toStdString());
        EXPECT_EQ(object->property("text").toString(), text);
    }
    // The menu text contains <br> tags, and the next check makes sure they are rendered as line
    // breaks.
    EXPECT_EQ(w.menu.labMenuText->text(),
              QStringLiteral("Hiermit können Sie Reports drucken, exportieren.<br><br>Wählen "
                             "Sie aus welche Daten Sie drucken wollen:"));
    // RichText is set explicitly instead of being left to automatic detection.
    EXPECT_EQ(w.menu.labMenuText->textFormat(), Qt::RichText);
    // Of the three menu buttons, only the first one starts enabled.
    EXPECT_TRUE(w.menu.btnMenuEtiketten->isEnabled());
    EXPECT_FALSE(w.menu.btnMenuAdressen->isEnabled());
    EXPECT_FALSE(w.menu.btnMenuTabelle->isEnabled());
}

TEST_F(MainWindowTest, HintsOfStatusPanelsAndButtons)
{
    // Each entry expects the same text twice, as tooltip and as status tip.
    const QPair<QWidget*, QString> hints[] = {
        {w.panDB, "Verwendete Datenbank"},
        {w.panVers, "Programm-Version"},
        {w.panFiliale, "Filiale"},
        {w.artikel.btnDruckStartEtikett, "Drucken"},
        {w.artikel.btnPreviewEtikett, "Vorschau anzeigen"},
        {w.artikel.btnEditReport, "Designer öffnen, ausgewählten Report ändern"},
        {w.artikel.LMDSpeedButton2, "Anderen Einzel-Artikel suchen"},
        {w.artikel.btnMehrMarkAlle, "Alle Positionen markieren"},
        {w.artikel.btnMehrMarkKeine, "Keine Positionen markieren"},
        {w.artikel.rgrpMehrfachdruckSort, "Sortierung festlegen"},
        {w.artikel.chkSeriendruckPause, "Wartet nach jeder gedruckten Seite eine Sekunde."},
        {w.qr.btnDruckStartQR, "Etikett erzeugen, hochladen und drucken"},
        {w.qr.btnPreviewQR, "Etikett erzeugen, hochladen und anzeigen"},
        {w.qr.btnConfigQRCloud, "Cloud-Zugang konfigurieren"},
        {w.adrEtikett.btnAdrEtikettSuchen, "Adresse suchen"},
        {w.auftrEti.editSeitenAuftrEti, "Seitenauswahl für den Druck, z.B. \"1-5\", \"1,3,5,7,9\""},
        {w.typenschilder.btnUpdateFileListTypenschilder,
         "Liste der angezeigten Reports aktualisieren (wenn z.B. ein neuer hinzugekommen ist)."},
    };
    // A widget with only one of the two hints set fails on the other comparison.
    for (const auto& [widget, hint] : hints) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->toolTip(), hint);
        EXPECT_EQ(widget->statusTip(), hint);
    }
}

TEST_F(MainWindowTest, HintOfTheControlUnderTheMouseReachesTheWindow)
{
    // The spy records every hintChanged emission together with its arguments.
    QSignalSpy spy(&w, &TFrmMainTalomirLabelPrint::hintChanged);
    // QStatusTipEvent is the event Qt sends when the mouse enters a widget that has a status tip.
    // Sending one directly imitates hovering without a real mouse.
    QStatusTipEvent tip(w.panDB->statusTip());
    // The event goes to the panel, not to the window. The test relies on the window receiving it
    // as it travels up the parent chain and turning it into hintChanged.
    QApplication::sendEvent(w.panDB, &tip);
    // Exactly one emission: the window must not emit the hint twice for a single event.
    ASSERT_EQ(spy.count(), 1);
    // The first argument of the first emission carries the hint text.
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Verwendete Datenbank"));
}

TEST_F(MainWindowTest, InitialStatesOfTheComponents)
{
    // Timers
    EXPECT_EQ(w.TimerAutoPrint->interval(), 0);
    EXPECT_FALSE(w.TimerAutoPrint->isActive());
    // 5000 ms, and running from construction on, without showing the window first.
    EXPECT_EQ(w.TimerHinweis->interval(), 5000);
    EXPECT_TRUE(w.TimerHinweis->isActive());

    // Remembered slots: twelve hidden, empty labels in the order they are written.
    const QStringList order = {"labLetzterDruckerEtiketten",     "labLetztesEtikett",
                               "labLetzterDruckerForm",          "labLetztesForm",
                               "labLetzterDruckerQR",            "labLetztesQR",
                               "labLetzterDruckerTypenschilder", "labLetztesEtikettTypenschilder",
                               "labLetzterDruckerAuftrEti",      "labLetztesEtikettAuftrEti",
                               "labLetzterDruckerAdrEtikett",    "labLetztesAdrEtikett"};
    // The list must contain all twelve labels in writing order, which the loop compares index by
    // index.
    const QList<QLabel*> memory = w.rememberedLabels();
    // Guards the indexing below against a list that is too short.
    ASSERT_EQ(memory.size(), order.size());
    // Until the window is shown every child reports isVisible false, so without this call the
    // hidden checks below would pass even for labels that are not hidden.
    w.show();
    for (int i = 0; i < memory.size(); ++i) {
        EXPECT_EQ(memory[i]->objectName(), order[i]);
        // Hidden although the window is now shown, so these labels only hold remembered values and
        // are not part of the visible layout.
        EXPECT_FALSE(memory[i]->isVisible());
        EXPECT_TRUE(memory[i]->text().isEmpty());
    }

    // Hidden at start
    EXPECT_FALSE(w.panFiliale->isVisible());
    EXPECT_FALSE(w.panHinweis->isVisible());
    // The QR page is not the current page, so its children are hidden anyway. isVisibleTo the page
    // tests only the component's own state within that page.
    EXPECT_FALSE(w.qr.panQRNeuHochladen->isVisibleTo(w.qr.tsQRCode));
    EXPECT_FALSE(w.qr.rgrpDruckartQR->isVisibleTo(w.qr.tsQRCode));
    EXPECT_FALSE(w.adrEtikett.panAdrEtikettSuchenAdr->isVisibleTo(w.adrEtikett.tsAdrEtikett));
    // Comparing two bools with EXPECT_NE requires that exactly one of the two contact panels is
    // visible, whichever one it is.
    EXPECT_NE(w.adrEtikett.panAnsprechpartnerEinzeln->isVisibleTo(w.adrEtikett.tsAdrEtikett),
              w.adrEtikett.panAnsprechpartnerGrid->isVisibleTo(w.adrEtikett.tsAdrEtikett));
    // Proves that show() took effect, so the false results above are real.
    EXPECT_TRUE(w.panDB->isVisible());

    // Notice panel
    EXPECT_EQ(w.panHinweis->size(), QSize(581, 112));
    EXPECT_EQ(w.panHinweisCaption->height(), 29);

    // Choices and copies
    EXPECT_EQ(w.artikel.rgrpDruckartEtikett->itemIndex(), 1);
    EXPECT_EQ(w.artikel.rgrpDruckartEtikett->itemText(1), QStringLiteral("Nur dieses Einzelteil"));
    EXPECT_EQ(w.artikel.rgrpMehrfachdruckSort->itemText(0), QStringLiteral("Inventar-Nr."));
    EXPECT_EQ(w.artikel.rgrpMehrfachdruckSort->itemText(1), QStringLiteral("Lfd.Nr."));
    EXPECT_EQ(w.qr.rgrpDruckartQR->itemIndex(), 1);
    // Reads the text of the selected entry rather than its index, so the test does not depend on
    // the order of the choices.
    EXPECT_EQ(w.qrConfig.rgrpUseTLS->itemText(w.qrConfig.rgrpUseTLS->itemIndex()),
              QStringLiteral("UseImplicitTLS"));
    EXPECT_EQ(w.qrConfig.rgrpSSLVeersion->itemText(w.qrConfig.rgrpSSLVeersion->itemIndex()),
              QStringLiteral("sslvSSLv23"));
    EXPECT_EQ(w.qrConfig.grpAuthType->itemText(w.qrConfig.grpAuthType->itemIndex()), QStringLiteral("Auto"));
    // The upload method group offers exactly two choices.
    EXPECT_EQ(w.qrConfig.rgrpUploadMethod->count(), 2);
    EXPECT_EQ(w.artikel.editAnzKopien->value(), 1);
    EXPECT_EQ(w.artikel.editAnzKopienMehrfachdruck->value(), 1);
    // Unlike the article page, the QR copies field and the address spin edit start at 0.
    EXPECT_EQ(w.qr.editAnzKopienQR->value(), 0);
    EXPECT_EQ(w.adrEtikett.LMDSpinEdit1->value(), 0);
    // Copies on the type-plate page are limited to at most 9.
    EXPECT_EQ(w.typenschilder.editAnzKopienTypenschilder->maximum(), 9);
    // text() is the displayed text, so this checks that the field starts blank, not just that the
    // value is zero.
    EXPECT_EQ(w.typenschilder.editAnzKopienTypenschilder->text(), QString()); // starts empty
    EXPECT_EQ(w.auftrEti.editAnzKopienAuftrEti->text(), QString());
    // Password echo mode masks the characters typed in the upload password field.
    EXPECT_EQ(w.qrConfig.editQrUploadPassword->echoMode(), QLineEdit::Password);
    // The order and article numbers on the type-plate page and the order number on the order page
    // are displayed only and cannot be typed into.
    EXPECT_TRUE(w.typenschilder.editAuftrNr->isReadOnly());
    EXPECT_TRUE(w.typenschilder.editArtNr->isReadOnly());
    EXPECT_TRUE(w.auftrEti.editAuftrNrAuftrEti->isReadOnly());
    // The type-plate form dropdown shows up to 20 rows before it scrolls.
    EXPECT_EQ(w.typenschilder.cboDruckformularTypenschilder->maxVisibleItems(), 20);
    // The log starts with a heading line instead of being empty.
    EXPECT_EQ(w.auftrEti.memoProt->toPlainText(), QStringLiteral("Protokoll:"));

    // Grids are read-only; the two marking grids allow several rows.
    for (QTableView* grid : w.findChildren<QTableView*>()) {
        SCOPED_TRACE(grid->objectName().toStdString());
        // No editing at all, and clicks select whole rows.
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    }
    // Extended selection allows Ctrl- and Shift-selection of several rows. Only these two grids
    // are checked for it, and the other grids keep whatever mode they have.
    EXPECT_EQ(w.artikel.grdMArtEinz->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(w.typenschilder.grdSeriennummern->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(MainWindowTest, ButtonGroupsForTheWiring)
{
    // Five page close buttons. A nullptr in the list would mean an entry whose button was never
    // created.
    const QList<QToolButton*> close = w.pageCloseButtons();
    EXPECT_EQ(close.size(), 5);
    EXPECT_FALSE(close.contains(nullptr));
    const QList<QToolButton*> help = w.helpButtons();
    // Six help buttons, with the same check against missing entries.
    EXPECT_EQ(help.size(), 6);
    EXPECT_FALSE(help.contains(nullptr));
    // Collects names instead of pointers so a failure prints readable entries.
    QStringList designers;
    for (QPushButton* b : w.designerButtons())
        designers << b->objectName();
    // QStringList equality is order-sensitive, so both the members and their sequence are checked.
    EXPECT_EQ(designers, QStringList({"btnEditReport", "btnEditReportQr", "btnEditReportTypenschilder",
                                      "btnEditReportSerienDruck", "btnEditReportAuftrEti"}));
    // The address page's designer button is left out of the group, although its caption is also
    // "Designer...".
    EXPECT_FALSE(designers.contains(QStringLiteral("btnEditReportAdrEtikett")));

    // Marked to keep their designed look; ordinary components carry no mark.
    for (QWidget* keep :
         {static_cast<QWidget*>(w.panHinweis), static_cast<QWidget*>(w.panHinweisCaption),
          static_cast<QWidget*>(w.artikel.btnExportArtikelHelp), static_cast<QWidget*>(w.qr.btnCloseQR),
          static_cast<QWidget*>(w.auftrEti.editAuftrNrAuftrEti)})
        EXPECT_EQ(keep->property("Tag").toInt(), 1) << keep->objectName().toStdString();
    // toInt of an unset property gives 0, so an ordinary button passes whether the property is
    // missing or set to 0.
    EXPECT_EQ(w.artikel.btnDruckStartEtikett->property("Tag").toInt(), 0);
}

TEST_F(MainWindowTest, ResizeShowsTheOuterSizeInTheMessageLine)
{
    // Counts resized emissions over the whole test.
    QSignalSpy spy(&w, &TFrmMainTalomirLabelPrint::resized);
    // Shown first, so the window has a real frame whose outer size can be measured.
    w.show();
    w.resize(1200, 700);
    // Lets the resize reach the window, and through it the message label, before anything is read.
    QApplication::processEvents();
    // frameGeometry includes the window decorations, while size() is the client area only.
    const QRect outer = w.frameGeometry();
    // outer.size() - w.size() is the frame thickness, so this means the client area became 1200 x
    // 700. Example: an outer size of 1216 x 739 gives a frame of 16 x 39, and 1200 x 700 + 16 x 39
    // = 1216 x 739.
    EXPECT_EQ(outer.size(), QSize(1200, 700) + (outer.size() - w.size()));
    // The message shows the outer size, not the client size, e.g. "1216 x 739" in the example
    // above.
    EXPECT_EQ(w.panMsg->text(),
              QStringLiteral("%1 x %2").arg(outer.width()).arg(outer.height()));
    // At least one emission, because one resize call may bring more than one resize event.
    EXPECT_GE(spy.count(), 1);
    // The last writer wins: a hint written afterwards replaces the size.
    w.panMsg->setText(QStringLiteral("Verwendete Datenbank"));
    // A different size, so a real resize follows and the message is written again.
    w.resize(1100, 650);
    QApplication::processEvents();
    // The new text replaces the hint written just before.
    EXPECT_EQ(w.panMsg->text(),
              QStringLiteral("%1 x %2").arg(w.frameGeometry().width()).arg(w.frameGeometry().height()));
}

TEST_F(MainWindowTest, FirstShownOnceAndClosingBeforeTheWindowCloses)
{
    // Both spies are in place before the first show, so no emission is missed.
    QSignalSpy shown(&w, &TFrmMainTalomirLabelPrint::firstShown);
    QSignalSpy closing(&w, &TFrmMainTalomirLabelPrint::closing);
    w.show();
    w.hide();
    // Showing again after hiding must not emit firstShown a second time.
    w.show();
    EXPECT_EQ(shown.count(), 1);

    bool visibleWhenClosing = false;
    // Runs synchronously while closing is emitted, so it records the visibility at that moment.
    QObject::connect(&w, &TFrmMainTalomirLabelPrint::closing, [&] { visibleWhenClosing = w.isVisible(); });
    // close() returns true when the close was accepted and the window is hidden.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(closing.count(), 1);
    // closing is emitted while the window is still visible, before it is hidden.
    EXPECT_TRUE(visibleWhenClosing);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, CloseButtonsEndTheProgramAndTheQrPagesLeadToEachOther)
{
    // "Beenden" and every page's close button close the window.
    QList<QAbstractButton*> closers{w.btnClose};
    for (QToolButton* b : w.pageCloseButtons())
        closers.append(b);
    // The window is shown again for every button, so each button is tested on an open window.
    for (QAbstractButton* b : closers) {
        w.show();
        // A new spy in each iteration, so the count belongs to this button alone.
        QSignalSpy closing(&w, &TFrmMainTalomirLabelPrint::closing);
        // click() emits the button's signals as a user click would.
        b->click();
        EXPECT_EQ(closing.count(), 1) << b->objectName().toStdString();
        EXPECT_FALSE(w.isVisible()) << b->objectName().toStdString();
    }

    // One navigation step: the start page, the button pressed on it and the page expected
    // afterwards.
    const struct
    {
        QWidget* from;
        QAbstractButton* button;
        QWidget* to;
    } moves[] = {
        {w.qr.tsQRCode, w.qr.btnConfigQRCloud, w.qrConfig.tsQRCodeConfig},
        {w.qrConfig.tsQRCodeConfig, w.qrConfig.btnQRConfigZurueck, w.qr.tsQRCode},
        {w.qr.tsQRCode, w.qr.btnZumMenuQR, w.menu.tsMenu},
    };
    for (const auto& m : moves) {
        // Sets the start page explicitly, because the previous step may have left the window on a
        // different page.
        w.showPage(m.from);
        m.button->click();
        EXPECT_EQ(w.currentPage(), m.to) << m.button->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, WindowIsCentredOnTheScreenAtFirstShow)
{
    w.show();
    // Lets the window system place the window before the geometry is read.
    QApplication::processEvents();
    // The available geometry excludes areas reserved by the desktop, such as taskbars.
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
    // The same rule is applied on each axis, horizontal here and vertical on the next line.
    check(frame.x(), frame.width(), avail.x(), avail.width());
    check(frame.y(), frame.height(), avail.y(), avail.height());
}

TEST_F(MainWindowTest, RememberedSizesSetBeforeTheWindowIsShown)
{
    // The remembered choices are read while the window is created, before it is shown.
    w.setArtEtiReportDruckerWidth(340);
    // Both values are set while the window is still unshown, as happens when remembered values are
    // applied.
    w.setDruckerEtikettenHeight(190);
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 340);
    EXPECT_EQ(w.druckerEtikettenHeight(), 190);
    // Shown on another page: the article page has no layout yet, the values stay.
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 340);
    EXPECT_EQ(w.druckerEtikettenHeight(), 190);
    // Only with the article page current do its panel and printer list receive the stored sizes.
    w.showPage(w.artikel.tsEtikettArtikel);
    w.show();
    QApplication::processEvents();
    // Checks the actual widget sizes, not just the getters.
    EXPECT_EQ(w.artikel.panArtEtiReportDrucker->width(), 340);
    EXPECT_EQ(w.artikel.lbxDruckerEtiketten->height(), 190);
}

TEST_F(MainWindowTest, RememberedSizesOfTheArticlePage)
{
    // Shown without setting anything first, so the getters report the default sizes of 300 and
    // 213.
    w.showPage(w.artikel.tsEtikettArtikel);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 300);
    EXPECT_EQ(w.druckerEtikettenHeight(), 213);
    // Set while the page is already laid out, and the widgets must follow.
    w.setArtEtiReportDruckerWidth(360);
    w.setDruckerEtikettenHeight(180);
    // Lets the layout apply the new sizes before the widgets are measured.
    QApplication::processEvents();
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 360);
    EXPECT_EQ(w.artikel.panArtEtiReportDrucker->width(), 360);
    EXPECT_EQ(w.druckerEtikettenHeight(), 180);
    EXPECT_EQ(w.artikel.lbxDruckerEtiketten->height(), 180);
    // Not a size: ignored.
    w.setArtEtiReportDruckerWidth(0);
    EXPECT_EQ(w.artEtiReportDruckerWidth(), 360);
}

// Checks selection through the index, through a user click and through the generic property, and
// checks exactly when itemIndexChanged is emitted.
TEST(RadioGroupTest, ItemIndexChoosesClearsAndSignals)
{
    // Constructed from a title and the item captions. Item indices follow the order of the list,
    // starting at 0.
    tlp::RadioGroup group(QStringLiteral("Sortierung:"), {QStringLiteral("Inventar-Nr."), QStringLiteral("Lfd.Nr.")});
    QSignalSpy spy(&group, &tlp::RadioGroup::itemIndexChanged);
    // A new group has nothing selected, which reads as -1.
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(1);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(group.button(1)->isChecked());
    // A user click updates itemIndex and emits the signal like setItemIndex does.
    group.button(0)->click();   // as the user does
    EXPECT_EQ(group.itemIndex(), 0);
    // -1 clears the selection, so no button stays checked.
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(0)->isChecked());
    // Index 7 is outside the two items and also clears. The selection is already -1, so no signal
    // is emitted, which the count of three below confirms.
    group.setItemIndex(7);      // out of range clears as well
    EXPECT_EQ(group.itemIndex(), -1);
    // Three emissions, for 1, 0 and -1: one per actual change.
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
    // Shows copy counts and, when blank zero is on, shows 0 as an empty field.
    tlp::CopiesSpinBox spin;
    spin.setRange(0, 9);
    // The value is at the range minimum 0, so switching blank zero on leaves the field empty.
    spin.setBlankZero(true);
    EXPECT_EQ(spin.text(), QString());
    // Nonzero values are shown as ordinary numbers.
    spin.setValue(3);
    EXPECT_EQ(spin.text(), QStringLiteral("3"));
    // The user empties the field.
    spin.findChild<QLineEdit*>()->clear();
    // Forces the typed text to be parsed, so the empty field is turned into a value right away.
    spin.interpretText();
    EXPECT_EQ(spin.value(), 0);
    // Without the blank form 0 is shown as a number.
    tlp::CopiesSpinBox plain;
    plain.setRange(0, 9);
    // First set to 2 and then to 0, so the value really changes and the displayed text is
    // refreshed before it is compared.
    plain.setValue(2);
    plain.setValue(0);
    EXPECT_EQ(plain.text(), QStringLiteral("0"));
}

} // namespace
