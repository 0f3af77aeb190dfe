#pragma once
// The main window: one page per label kind on a page control whose tabs the
// program switches, a two-row status bar, the notice panel, the hidden
// labels that hold the remembered printers and templates, and the two
// timers. This class builds the widgets and their layout; the start
// sequence, the notices and each label kind's behaviour are wired from
// outside through the public members, which carry the component names.

#include "app/pages/Pages.h"
#include "labels/RunContext.h"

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

// The pages of the main window. A run shows only the page of its label kind
// (the QR page also its configuration page and the menu), so the program
// builds only those: start-up, styling and the first showing then do no work
// for pages that are never shown. The widgets of a page not built stay null.
enum class MainPage {
    Menu = 0x01,
    Artikel = 0x02,
    Qr = 0x04,
    QrConfig = 0x08,
    Typenschilder = 0x10,
    AuftrEti = 0x20,
    AdrEtikett = 0x40,
};
Q_DECLARE_FLAGS(MainPages, MainPage)
Q_DECLARE_OPERATORS_FOR_FLAGS(MainPages)

inline constexpr MainPages kAllMainPages = MainPages(0x7F);

class TFrmMainTalomirLabelPrint : public QMainWindow
{
    Q_OBJECT
  public:
    explicit TFrmMainTalomirLabelPrint(QWidget* parent = nullptr, MainPages pages = kAllMainPages);
    ~TFrmMainTalomirLabelPrint() override;

    MainPages builtPages() const { return m_pages; }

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
    // The grids of all pages.
    QList<QTableView*> grids() const;
    // The designer buttons that only /DESIGNER shows.
    QList<QPushButton*> designerButtons() const;
    // (Each list holds the widgets of the pages built.)

    // Fusion style with a light palette, the modest default look before the
    // INI styling is applied.
    static void applyDefaultLook();

    // ---- main page control, pages and status bar
    QTabWidget* PageControlMain = nullptr;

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

    // ---- the pages, as their builders return them
    MenuPageWidgets menu;
    ArtikelPageWidgets artikel;
    QrPageWidgets qr;
    QrConfigPageWidgets qrConfig;
    TypenschilderPageWidgets typenschilder;
    AuftrEtiPageWidgets auftrEti;
    AdrEtikettPageWidgets adrEtikett;

  Q_SIGNALS:
    void firstShown(); // the first show event only
    void closing();    // from the close event, before the window closes
    void resized();    // after every size change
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
    void centreOnScreen();
    void wireNavigation();

    void applyPendingSizes();

    MainPages m_pages;
    bool m_shownOnce = false;
    int m_reportWidth = 0; // panArtEtiReportDrucker width, kept until applied
    int m_pendingReportWidth = 0;
    int m_printerHeight = 0; // lbxDruckerEtiketten height, kept until applied
    int m_pendingPrinterHeight = 0;
    int m_printerHeightTries = 0;
};

} // namespace tlp
