#pragma once
// The main window: one page per label kind on a page control whose tabs the
// program switches, a two-row status bar, the notice panel, the hidden
// labels that hold the remembered printers and templates, and the two
// timers. This class builds the widgets and their layout; the start
// sequence, the notices and each label kind's behaviour are wired from
// outside through the public members, which carry the component names.

#include "app/RunContext.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;

namespace tlp {

class CopiesSpinBox;
class RadioGroup;

class TFrmMainTalomirLabelPrint : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFrmMainTalomirLabelPrint(QWidget* parent = nullptr);
    ~TFrmMainTalomirLabelPrint() override;

    RunContext ctx;

    // Switches PageControlMain to one of its pages (the tab bar is hidden).
    void showPage(QWidget* page);
    QWidget* currentPage() const;

    // Navigation of the window itself: the close buttons end the program,
    // the QR page and its configuration page lead to each other, and the
    // QR page's menu button leads to the menu page.
    void btnCloseClick();
    void btnZumMenuQRClick();
    void btnConfigQRCloudClick();
    void btnQRConfigZurueckClick();

    // Sizes the user may change and that the remembered choices keep.
    int artEtiReportDruckerWidth() const;
    void setArtEtiReportDruckerWidth(int width);
    int druckerEtikettenHeight() const;
    void setDruckerEtikettenHeight(int height);

    // The twelve hidden labels with the remembered printers and templates, in
    // the order they are written at close.
    QList<QLabel*> rememberedLabels() const;
    // The close buttons in the page headers (besides btnClose).
    QList<QToolButton*> pageCloseButtons() const;
    // The help buttons of the label pages and the configuration page.
    QList<QToolButton*> helpButtons() const;
    // The designer buttons that only /DESIGNER shows.
    QList<QPushButton*> designerButtons() const;

    // Fusion style with a light palette, the modest default look before the
    // INI styling is applied.
    static void applyDefaultLook();

    // ---- main page control, pages and status bar
    QTabWidget* PageControlMain = nullptr;
    QWidget* tsMenu = nullptr;
    QWidget* tsEtikettArtikel = nullptr;
    QWidget* tsQRCode = nullptr;
    QWidget* tsQRCodeConfig = nullptr;
    QWidget* tsTypenschilder = nullptr;
    QWidget* tsAuftrEti = nullptr;
    QWidget* tsAdrEtikett = nullptr;

    QLabel* labStatus = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* panMsg = nullptr;
    QLabel* panFiliale = nullptr;
    QLabel* panUser = nullptr;
    QLabel* panVers = nullptr;
    QLabel* panDB = nullptr;

    // ---- notice panel
    QFrame* panHinweis = nullptr;
    QLabel* panHinweisCaption = nullptr;
    QLabel* panHinweisText = nullptr;

    // ---- timers
    QTimer* TimerAutoPrint = nullptr;
    QTimer* TimerHinweis = nullptr;

    // ---- remembered printers and templates (hidden)
    QLabel* labLetzterDruckerEtiketten = nullptr;
    QLabel* labLetztesEtikett = nullptr;
    QLabel* labLetzterDruckerForm = nullptr;
    QLabel* labLetztesForm = nullptr;
    QLabel* labLetzterDruckerQR = nullptr;
    QLabel* labLetztesQR = nullptr;
    QLabel* labLetzterDruckerTypenschilder = nullptr;
    QLabel* labLetztesEtikettTypenschilder = nullptr;
    QLabel* labLetzterDruckerAuftrEti = nullptr;
    QLabel* labLetztesEtikettAuftrEti = nullptr;
    QLabel* labLetzterDruckerAdrEtikett = nullptr;
    QLabel* labLetztesAdrEtikett = nullptr;

    // ---- menu page
    QLabel* labMenuText = nullptr;
    QPushButton* btnMenuEtiketten = nullptr;
    QPushButton* btnMenuAdressen = nullptr;
    QPushButton* btnMenuTabelle = nullptr;

    // ---- article page
    QLabel* labEtikettenCaption = nullptr;
    QToolButton* btnExportArtikelHelp = nullptr;
    QToolButton* btnCloseEtikettArtikel = nullptr;
    QSplitter* splitArtikel = nullptr;
    QTabWidget* PageControlArtikelEtiketten = nullptr;
    QWidget* pageArtikelEtikett = nullptr;
    QWidget* pageMehrfachdruck = nullptr;
    QWidget* pageSeriendruck = nullptr;
    QWidget* panArtEtiReportDrucker = nullptr;
    QSplitter* splitArtEtiReportDrucker = nullptr;
    QListWidget* flbxDruckformular = nullptr;
    QListWidget* lbxDruckerEtiketten = nullptr;
    QPushButton* btnUpdateFileList = nullptr;
    // single label
    QPushButton* btnDruckStartEtikett = nullptr;
    QPushButton* btnPreviewEtikett = nullptr;
    QPushButton* LMDSpeedButton2 = nullptr;
    QPushButton* btnEditReport = nullptr;
    QLabel* labArtikelArtNr = nullptr;
    QLabel* labArtikelBezeichnung = nullptr;
    QLabel* labArtikelInventarNr = nullptr;
    QLabel* labArtikelSerienNr = nullptr;
    QLabel* labArtikelTyp = nullptr;
    RadioGroup* rgrpDruckartEtikett = nullptr;
    QSpinBox* editAnzKopien = nullptr;
    QLabel* LMDNImage1 = nullptr;
    // multiple print
    QPushButton* btnMehrDruck = nullptr;
    QPushButton* btnMehrDruckVorschau = nullptr;
    QPushButton* btnMehrMarkAlle = nullptr;
    QPushButton* btnMehrMarkKeine = nullptr;
    QLabel* labMarkiert = nullptr;
    QSpinBox* editAnzKopienMehrfachdruck = nullptr;
    RadioGroup* rgrpMehrfachdruckSort = nullptr;
    QCheckBox* chkMehrfachdruckCollate = nullptr;
    QTableView* grdMArtEinz = nullptr;
    // range print
    QLineEdit* editSerVonNr = nullptr;
    QPushButton* btnSerDruckSucheVon = nullptr;
    QLineEdit* editSerBisNr = nullptr;
    QPushButton* btnSerDruckSucheBis = nullptr;
    QCheckBox* chkUmgekehrt = nullptr;
    QCheckBox* chkSeriendruckPause = nullptr;
    QPushButton* btnSerDruck = nullptr;
    QPushButton* btnSerVorschau = nullptr;
    QPushButton* btnEditReportSerienDruck = nullptr;

    // ---- QR page
    QLabel* labQRCaption = nullptr;
    QToolButton* LMDSpeedButton10 = nullptr;
    QToolButton* btnCloseQR = nullptr;
    QToolButton* btnZumMenuQR = nullptr;
    QPushButton* btnDruckStartQR = nullptr;
    QPushButton* btnPreviewQR = nullptr;
    QPushButton* btnConfigQRCloud = nullptr;
    QPushButton* btnEditReportQr = nullptr;
    QPushButton* btnUpdateFileListQr = nullptr;
    CopiesSpinBox* editAnzKopienQR = nullptr;
    QLabel* labQrArtNr = nullptr;
    QLabel* labQrTyp = nullptr;
    QLabel* labQrBezeichnung = nullptr;
    QLabel* labQrDokument = nullptr;
    RadioGroup* rgrpDruckartQR = nullptr;
    QWidget* panQRNeuHochladen = nullptr;
    QCheckBox* chkQRNeuHochladen = nullptr;
    QListWidget* flbxDruckformularQR = nullptr;
    QListWidget* lbxDruckerQr = nullptr;

    // ---- cloud configuration page
    QPushButton* btnQRConfigZurueck = nullptr;
    QPushButton* btnQrCloudServerTest = nullptr;
    QPushButton* LMDSpeedButton5 = nullptr;
    QToolButton* btnQRConfigHelp = nullptr;
    QLineEdit* editQrUploadServer = nullptr;
    QLineEdit* editQrUploadPort = nullptr;
    QLabel* labQrUploadPort = nullptr;
    QLineEdit* editQrUploadUser = nullptr;
    QLabel* labQrUploadUser = nullptr;
    QLineEdit* editQrUploadPassword = nullptr;
    QLabel* labQrUploadPassword = nullptr;
    QLineEdit* editQrUploadDirectory = nullptr;
    RadioGroup* rgrpUploadMethod = nullptr;
    QLineEdit* editQrCopyDirectory = nullptr;
    QLabel* labQrCopyDirectory = nullptr;
    QToolButton* btnQrCopyDirectory = nullptr;
    QLabel* labQrCopyDirectoryBeispiel = nullptr;
    RadioGroup* rgrpUseTLS = nullptr;
    RadioGroup* rgrpSSLVeersion = nullptr;
    RadioGroup* grpAuthType = nullptr;

    // ---- type-plate page
    QLabel* labTypenschilderCaption = nullptr;
    QToolButton* LMDSpeedButton4 = nullptr;
    QToolButton* btnCloseTypenschilder = nullptr;
    QPushButton* btnDruckStartTypenschilder = nullptr;
    QPushButton* btnPreviewStartTypenschilder = nullptr;
    QPushButton* btnUpdateFileListTypenschilder = nullptr;
    QPushButton* btnEditReportTypenschilder = nullptr;
    QComboBox* cboDruckformularTypenschilder = nullptr;
    CopiesSpinBox* editAnzKopienTypenschilder = nullptr;
    QComboBox* cboDruckerTypenschilder = nullptr;
    QLineEdit* editAuftrNr = nullptr;
    QLineEdit* editArtNr = nullptr;
    QPushButton* btnMarkAll = nullptr;
    QPushButton* btnMarkNone = nullptr;
    QTableView* grdSeriennummern = nullptr;
    QLineEdit* LMDEdit1 = nullptr;
    QLineEdit* LMDEdit2 = nullptr;
    QLineEdit* LMDEdit3 = nullptr;
    QLineEdit* LMDEdit4 = nullptr;
    QLineEdit* LMDEdit5 = nullptr;
    QLineEdit* LMDEdit6 = nullptr;
    QLineEdit* LMDEdit7 = nullptr;
    QLineEdit* LMDEdit8 = nullptr;
    QLineEdit* LMDEdit9 = nullptr;
    QLineEdit* LMDEdit10 = nullptr;
    QList<QLineEdit*> typenTexte() const;   // LMDEdit1 ... LMDEdit10

    // ---- order-label page
    QLabel* labAuftrEtiCaption = nullptr;
    QToolButton* LMDSpeedButton3 = nullptr;
    QToolButton* btnCloseAuftrEti = nullptr;
    QPushButton* btnDruckStartAuftrEti = nullptr;
    QPushButton* btnPreviewStartAuftrEti = nullptr;
    QPushButton* btnUpdateFileListAuftrEti = nullptr;
    QPushButton* btnEditReportAuftrEti = nullptr;
    QLineEdit* editAuftrNrAuftrEti = nullptr;
    QComboBox* cboDruckformularAuftrEti = nullptr;
    CopiesSpinBox* editAnzKopienAuftrEti = nullptr;
    QComboBox* cboDruckerAuftrEti = nullptr;
    QLineEdit* editSeitenAuftrEti = nullptr;
    QCheckBox* chkPromptBeforeAuftrEti = nullptr;
    QLabel* labAnzahlPackstuecke = nullptr;
    QLabel* labAnzahlKisten = nullptr;
    QCheckBox* chkAusPosMitNichtCaseArtikeln = nullptr;
    QTabWidget* LMDPageControl1 = nullptr;
    QWidget* tsAuftrEtiPositionen = nullptr;
    QWidget* tsAuftrEtiKisten = nullptr;
    QWidget* tsProt = nullptr;
    QWidget* tsAuftrag = nullptr;
    QTableView* grdAuftrPositionen = nullptr;
    QTableView* grdAuftrEtiKisten = nullptr;
    QPlainTextEdit* memoProt = nullptr;
    QLabel* labAuftragAuftrNr = nullptr;
    QLabel* labAuftragKunde = nullptr;
    QLabel* labAuftragVeranstName = nullptr;
    QLabel* labAuftragVeranstOrt = nullptr;
    QTableView* grdAuftragPositionen = nullptr;

    // ---- address page
    QLabel* labAdrEtikettCaption = nullptr;
    QToolButton* LMDSpeedButton14 = nullptr;
    QToolButton* btnCloseAdrEtikett = nullptr;
    QPushButton* btnDruckStartAdrEtikett = nullptr;
    QPushButton* btnVorschauStartAdrEtikett = nullptr;
    QPushButton* btnAdrEtikettSuchen = nullptr;
    QPushButton* btnEditReportAdrEtikett = nullptr;
    QPushButton* btnUpdateFileListAdrEtikett = nullptr;
    QWidget* panAdrEtikettAnzeigeAdr = nullptr;
    QSpinBox* LMDSpinEdit1 = nullptr;
    QLabel* labAdrNr = nullptr;
    QLabel* labAdrKurzname = nullptr;
    QLabel* labAdrName = nullptr;
    QLabel* labAdrOrt = nullptr;
    QWidget* panAnsprechpartnerEinzeln = nullptr;
    QLabel* labAnsprPartnerKurzname = nullptr;
    QLabel* labAnsprPartnerAbt = nullptr;
    QWidget* panAnsprechpartnerGrid = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    QWidget* panAdrEtikettReports = nullptr;
    QListWidget* flbxDruckformularAdrEtikett = nullptr;
    QListWidget* lbxDruckerAdrEtikett = nullptr;
    QWidget* panAdrEtikettSuchenAdr = nullptr;
    QLineEdit* editAdrEtikettAdrSuchen = nullptr;
    QLabel* labAdrEtikettSuchenAnzahl = nullptr;
    QTableView* wwDBGrid2 = nullptr;
    QPushButton* btnAdrEtikettSuchenClose = nullptr;

Q_SIGNALS:
    void firstShown();    // the first show event only
    void closing();       // from the close event, before the window closes
    void resized();       // after every size change
    // The status tip of the control under the mouse changed (empty when it
    // has none); the hint handler writes it into the message line.
    void hintChanged(const QString& hint);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStatusBar(QWidget* parent);
    void buildNoticePanel();
    void buildRememberedLabels();
    void buildTimers();
    void buildMenuPage();
    void buildArtikelPage();
    QWidget* buildArtikelEinzelPage();
    QWidget* buildMehrfachdruckPage();
    QWidget* buildSeriendruckPage();
    QWidget* buildArtikelReportPanel();
    void buildQrPage();
    void buildQrConfigPage();
    void buildTypenschilderPage();
    void buildAuftrEtiPage();
    void buildAdrEtikettPage();
    void centreOnScreen();
    void wireNavigation();

    void applyPendingSizes();

    bool m_shownOnce = false;
    int m_reportWidth = 0;          // panArtEtiReportDrucker width, kept until applied
    int m_pendingReportWidth = 0;
    int m_printerHeight = 0;        // lbxDruckerEtiketten height, kept until applied
    int m_pendingPrinterHeight = 0;
    int m_printerHeightTries = 0;
};

} // namespace tlp
