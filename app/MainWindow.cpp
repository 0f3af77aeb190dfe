/*
 * Builds the main window's widgets: a tab widget with a hidden tab bar that holds only the pages
 * requested by the MainPages flags, a two-row status bar below it, a floating notice panel, twelve
 * hidden labels for remembered choices, and two timers. Widgets of pages not built stay null, so
 * the constructor, the widget-list getters and the size code check page pointers first, and
 * built() drops nulls from lists. Two splitter sizes on the article page are kept as pending
 * values and applied from an event filter once the splitters have real geometry. Show, close,
 * resize and status-tip events are passed on as signals that outside code connects to.
 */
#include "app/MainWindow.h"

#include "ui/Icons.h"
#include "ui/PageKit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tlp {

using namespace pagekit;

namespace {

// The entries of `list` that exist (widgets of pages not built are null).
template <typename T>
QList<T*> built(QList<T*> list)
{
    // Removes every null entry; the list is taken by value, so the caller's list is untouched. For
    // example {a, nullptr, b} comes back as {a, b}.
    list.removeAll(nullptr);
    return list;
}

} // namespace

// The pages flags decide which page builders run; a page whose flag is absent keeps its default
// struct with null pointers. The order of steps matters: the status bar and the hidden labels must
// exist before their pointers are copied into the article and QR structs, and all pages must exist
// before wireNavigation, the keep-look list and the event filters read their widgets.
TFrmMainTalomirLabelPrint::TFrmMainTalomirLabelPrint(QWidget* parent, MainPages pages)
    : QMainWindow(parent), m_pages(pages)
{
    setObjectName(QStringLiteral("FrmMainTalomirLabelPrint"));
    setWindowTitle(QStringLiteral("TALOMIR Label-Print"));
    setWindowIcon(icons::label());
    setMinimumSize(1024, 600);
    resize(1152, 720);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("panMain"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PageControlMain = new QTabWidget(central);
    PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
    PageControlMain->setDocumentMode(true);
    PageControlMain->tabBar()->hide(); // pages are switched by the program only
    column->addWidget(PageControlMain, 1);

    // Each builder's result replaces the null default struct only when its flag is set.
    if (pages & MainPage::Menu)
        menu = buildMenuPage(PageControlMain);
    if (pages & MainPage::Artikel)
        artikel = buildArtikelPage(PageControlMain);
    if (pages & MainPage::Qr)
        qr = buildQrPage(PageControlMain);
    if (pages & MainPage::QrConfig)
        qrConfig = buildQrConfigPage(PageControlMain);
    if (pages & MainPage::Typenschilder)
        typenschilder = buildTypenschilderPage(PageControlMain);
    if (pages & MainPage::AuftrEti)
        auftrEti = buildAuftrEtiPage(PageControlMain);
    if (pages & MainPage::AdrEtikett)
        adrEtikett = buildAdrEtikettPage(PageControlMain);

    buildStatusBar(central);
    column->addWidget(labStatus);
    // panMsg's parent is the lower frame made in buildStatusBar, so adding that parent puts the
    // whole lower row under labStatus.
    column->addWidget(panMsg->parentWidget());
    setCentralWidget(central);

    buildRememberedLabels();
    // The article and QR structs get pointers to the shared hidden labels and the branch panel;
    // these assignments also happen when those pages were not built, leaving the rest of the
    // struct null.
    artikel.labLetzterDruckerEtiketten = labLetzterDruckerEtiketten;
    artikel.labLetztesEtikett = labLetztesEtikett;
    artikel.labLetzterDruckerForm = labLetzterDruckerForm;
    artikel.labLetztesForm = labLetztesForm;
    artikel.panFiliale = panFiliale;
    qr.labLetzterDruckerQR = labLetzterDruckerQR;
    qr.labLetztesQR = labLetztesQR;
    buildNoticePanel();
    buildTimers();
    wireNavigation();

    // Components that keep their designed look when the window is styled.
    QList<QWidget*> keepLook = {panHinweis,
                                panHinweisCaption,
                                panHinweisText,
                                typenschilder.editArtNr,
                                typenschilder.editAuftrNr,
                                auftrEti.editAuftrNrAuftrEti};
    // Only the close and help buttons of built pages arrive here, because both getters already
    // filter out nulls.
    for (QToolButton* b : pageCloseButtons() + helpButtons())
        keepLook.append(b);
    // Edit fields of pages not built are null in keepLook, so built() removes them before any
    // property is set.
    for (QWidget* widget : built(keepLook))
        widget->setProperty("Tag", 1);

    // A non-null tsEtikettArtikel means the article page was built, and its two splitters and
    // printer list are then used as existing. All three are filtered so that a resize of any of
    // them retries the pending sizes.
    if (artikel.tsEtikettArtikel) {
        artikel.splitArtikel->installEventFilter(this);
        artikel.splitArtEtiReportDrucker->installEventFilter(this);
        artikel.lbxDruckerEtiketten->installEventFilter(this);
    }
    // These defaults become pending values; before the page is laid out applyPendingSizes applies
    // nothing, and the getters report 300 and 213 until then. Remembered values set later through
    // the same setters replace them.
    setArtEtiReportDruckerWidth(300);
    setDruckerEtikettenHeight(213);
    // Without a menu page the tab widget keeps its default current page, the first one added.
    if (menu.tsMenu)
        PageControlMain->setCurrentWidget(menu.tsMenu);
}

TFrmMainTalomirLabelPrint::~TFrmMainTalomirLabelPrint() = default;

void TFrmMainTalomirLabelPrint::applyDefaultLook()
{
    // Changes the style and palette of the whole application, not only this window. Starting from
    // Fusion's standard palette keeps Fusion's values for every role not set below.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette pal = QApplication::style()->standardPalette();
    pal.setColor(QPalette::Window, QColor(0xf3, 0xf4, 0xf6));
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(0xf4, 0xf7, 0xfa));
    pal.setColor(QPalette::Button, QColor(0xf7, 0xf8, 0xfa));
    pal.setColor(QPalette::Highlight, QColor(0x2a, 0x6f, 0xb5));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe6));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(pal);
}

void TFrmMainTalomirLabelPrint::showPage(QWidget* page)
{
    // Null pages and widgets that are not tabs of PageControlMain are ignored, so requests for
    // pages not built do nothing.
    if (page && PageControlMain->indexOf(page) >= 0)
        PageControlMain->setCurrentWidget(page);
}

QWidget* TFrmMainTalomirLabelPrint::currentPage() const
{
    return PageControlMain->currentWidget();
}

void TFrmMainTalomirLabelPrint::btnCloseClick()
{
    // close() goes through closeEvent, which emits closing before accepting.
    close();
}

void TFrmMainTalomirLabelPrint::btnZumMenuQRClick()
{
    showPage(menu.tsMenu);
}

void TFrmMainTalomirLabelPrint::btnConfigQRCloudClick()
{
    showPage(qrConfig.tsQRCodeConfig);
}

void TFrmMainTalomirLabelPrint::btnQRConfigZurueckClick()
{
    showPage(qr.tsQRCode);
}

void TFrmMainTalomirLabelPrint::wireNavigation()
{
    // btnClose and every page-header close button end in the same close(); the list holds only
    // buttons of built pages.
    connect(btnClose, &QPushButton::clicked, this, &TFrmMainTalomirLabelPrint::btnCloseClick);
    for (QToolButton* b : pageCloseButtons())
        connect(b, &QToolButton::clicked, this, &TFrmMainTalomirLabelPrint::btnCloseClick);
    // The QR buttons are connected only when the QR page exists, and the back button only when the
    // configuration page exists.
    if (qr.tsQRCode) {
        connect(qr.btnZumMenuQR, &QToolButton::clicked, this, &TFrmMainTalomirLabelPrint::btnZumMenuQRClick);
        connect(qr.btnConfigQRCloud, &QPushButton::clicked, this,
                &TFrmMainTalomirLabelPrint::btnConfigQRCloudClick);
    }
    if (qrConfig.tsQRCodeConfig)
        connect(qrConfig.btnQRConfigZurueck, &QPushButton::clicked, this,
                &TFrmMainTalomirLabelPrint::btnQRConfigZurueckClick);
}

// ---------------------------------------------------------------- status bar

void TFrmMainTalomirLabelPrint::buildStatusBar(QWidget* parent)
{
    // Upper row: status text with the close button at its right.
    labStatus = new QLabel(parent);
    labStatus->setObjectName(QStringLiteral("labStatus"));
    labStatus->setAutoFillBackground(true);
    labStatus->setIndent(kMargin);
    // The selector names labStatus by object name, so the top border is drawn on this label only
    // and not on the button inside it.
    labStatus->setStyleSheet(QStringLiteral("QLabel#labStatus { border-top: 1px solid #c9ced6; }"));
    auto* upper = new QHBoxLayout(labStatus);
    upper->setContentsMargins(kMargin, 6, kMargin, 6);
    // The stretch before the button pushes it to the right edge of the row.
    upper->addStretch(1);
    btnClose = makeActionButton(labStatus, QStringLiteral("btnClose"), tr("Beenden"), icons::close(),
                                tr("Programm beenden"));
    // The minimum height here feeds the row height set just below: its size hint plus 12 pixels
    // for the 6-pixel top and bottom margins.
    btnClose->setMinimumHeight(34);
    upper->addWidget(btnClose);
    // A label sizes itself by its text; the row must fit the button.
    labStatus->setMinimumHeight(btnClose->sizeHint().height() + 12);

    // Lower row: the message line and the four panels at its right.
    auto* lower = new QFrame(parent);
    lower->setObjectName(QStringLiteral("panStatusBar"));
    lower->setFrameShape(QFrame::NoFrame);
    lower->setAutoFillBackground(true);
    QPalette pal = lower->palette();
    pal.setColor(QPalette::Window, QColor(0xe6, 0xe9, 0xee));
    lower->setPalette(pal);
    auto* row = new QHBoxLayout(lower);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(3);

    panMsg = new QLabel(lower);
    panMsg->setObjectName(QStringLiteral("panMsg"));
    panMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panMsg->setFrameShape(QFrame::StyledPanel);
    panMsg->setFrameShadow(QFrame::Sunken);
    panMsg->setMinimumWidth(200);
    // One text line plus 8 pixels for the sunken frame and the 2-pixel margin.
    panMsg->setMinimumHeight(panMsg->fontMetrics().height() + 8);
    panMsg->setMargin(2);
    // Stretch 1 gives the message line all spare width; the four panels keep their minimum widths.
    row->addWidget(panMsg, 1);

    // Makes a sunken, centred panel and appends it to the right of the row; setHint is called only
    // for a non-empty hint, so panUser starts without one.
    auto panel = [lower, row](const QString& name, const QString& hint, int minWidth) {
        auto* p = new QLabel(lower);
        p->setObjectName(name);
        p->setAlignment(Qt::AlignCenter);
        p->setFrameShape(QFrame::StyledPanel);
        p->setFrameShadow(QFrame::Sunken);
        p->setMinimumWidth(minWidth);
        p->setMargin(2);
        if (!hint.isEmpty())
            setHint(p, hint);
        row->addWidget(p);
        return p;
    };
    // Left to right; read from the right edge: database, version, user, branch.
    panFiliale = panel(QStringLiteral("panFiliale"), tr("Filiale"), 70);
    panUser = panel(QStringLiteral("panUser"), QString(), 90);
    panVers = panel(QStringLiteral("panVers"), tr("Programm-Version"), 110);
    panDB = panel(QStringLiteral("panDB"), tr("Verwendete Datenbank"), 110);
    // The branch panel stays hidden until a branch is known.
    panFiliale->hide(); // shown once a branch is known
}

// -------------------------------------------------------------- notice panel

void TFrmMainTalomirLabelPrint::buildNoticePanel()
{
    // The panel is a child of the window and not part of any layout, so it floats over the pages;
    // Notices::ShowHinweis moves it into place before each showing.
    panHinweis = new QFrame(this);
    panHinweis->setObjectName(QStringLiteral("panHinweis"));
    panHinweis->setFrameShape(QFrame::Box);
    panHinweis->setLineWidth(1);
    // The fixed size is what ShowHinweis uses to centre the panel.
    panHinweis->setFixedSize(581, 112);
    auto* layout = new QVBoxLayout(panHinweis);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    panHinweisCaption = new QLabel(tr("Hinweis"), panHinweis);
    panHinweisCaption->setObjectName(QStringLiteral("panHinweisCaption"));
    panHinweisCaption->setFixedHeight(29);
    panHinweisCaption->setAutoFillBackground(true);
    QPalette cap = panHinweisCaption->palette();
    cap.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    cap.setColor(QPalette::WindowText, Qt::white);
    panHinweisCaption->setPalette(cap);
    QFont capFont(QStringLiteral("Arial"));
    capFont.setPointSize(12);
    panHinweisCaption->setFont(capFont);
    layout->addWidget(panHinweisCaption);

    panHinweisText = new QLabel(panHinweis);
    panHinweisText->setObjectName(QStringLiteral("panHinweisText"));
    panHinweisText->setAutoFillBackground(true);
    QPalette txt = panHinweisText->palette();
    txt.setColor(QPalette::Window, QColor(0xe2, 0xe2, 0xe2));
    txt.setColor(QPalette::WindowText, Qt::black);
    panHinweisText->setPalette(txt);
    panHinweisText->setAlignment(Qt::AlignCenter);
    panHinweisText->setWordWrap(true);
    panHinweisText->setMargin(6);
    // Stretch 1 lets the text fill the height left under the 29-pixel caption.
    layout->addWidget(panHinweisText, 1);

    // Hidden until a notice arrives; ShowHinweis shows it and the TimerHinweis tick hides it
    // again.
    panHinweis->hide();
}

// ---------------------------------------------------- remembered choices

void TFrmMainTalomirLabelPrint::buildRememberedLabels()
{
    // The labels are children of the window and are never shown; they only carry text for the
    // remembered printers and templates.
    auto hidden = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->hide();
        return label;
    };
    labLetzterDruckerEtiketten = hidden("labLetzterDruckerEtiketten");
    labLetztesEtikett = hidden("labLetztesEtikett");
    labLetzterDruckerForm = hidden("labLetzterDruckerForm");
    labLetztesForm = hidden("labLetztesForm");
    labLetzterDruckerQR = hidden("labLetzterDruckerQR");
    labLetztesQR = hidden("labLetztesQR");
    labLetzterDruckerTypenschilder = hidden("labLetzterDruckerTypenschilder");
    labLetztesEtikettTypenschilder = hidden("labLetztesEtikettTypenschilder");
    labLetzterDruckerAuftrEti = hidden("labLetzterDruckerAuftrEti");
    labLetztesEtikettAuftrEti = hidden("labLetztesEtikettAuftrEti");
    labLetzterDruckerAdrEtikett = hidden("labLetzterDruckerAdrEtikett");
    labLetztesAdrEtikett = hidden("labLetztesAdrEtikett");
}

QList<QLabel*> TFrmMainTalomirLabelPrint::rememberedLabels() const
{
    // The order is the order in which the labels are written at close, so reordering changes which
    // value is written where.
    return {labLetzterDruckerEtiketten,
            labLetztesEtikett,
            labLetzterDruckerForm,
            labLetztesForm,
            labLetzterDruckerQR,
            labLetztesQR,
            labLetzterDruckerTypenschilder,
            labLetztesEtikettTypenschilder,
            labLetzterDruckerAuftrEti,
            labLetztesEtikettAuftrEti,
            labLetzterDruckerAdrEtikett,
            labLetztesAdrEtikett};
}

QList<QToolButton*> TFrmMainTalomirLabelPrint::pageCloseButtons() const
{
    // built<QToolButton> drops the buttons of pages not built; the same holds for the three
    // getters below.
    return built<QToolButton>({artikel.btnCloseEtikettArtikel, qr.btnCloseQR, typenschilder.btnCloseTypenschilder,
                               auftrEti.btnCloseAuftrEti, adrEtikett.btnCloseAdrEtikett});
}

QList<QToolButton*> TFrmMainTalomirLabelPrint::helpButtons() const
{
    return built<QToolButton>({artikel.btnExportArtikelHelp, qr.LMDSpeedButton10, typenschilder.LMDSpeedButton4,
                               adrEtikett.LMDSpeedButton14, auftrEti.LMDSpeedButton3, qrConfig.btnQRConfigHelp});
}

QList<QTableView*> TFrmMainTalomirLabelPrint::grids() const
{
    return built<QTableView>({artikel.grdMArtEinz, typenschilder.grdSeriennummern, auftrEti.grdAuftrPositionen,
                              auftrEti.grdAuftrEtiKisten, auftrEti.grdAuftragPositionen, adrEtikett.wwDBGrid1,
                              adrEtikett.wwDBGrid2});
}

QList<QPushButton*> TFrmMainTalomirLabelPrint::designerButtons() const
{
    return built<QPushButton>({artikel.btnEditReport, qr.btnEditReportQr, typenschilder.btnEditReportTypenschilder,
                               artikel.btnEditReportSerienDruck, auftrEti.btnEditReportAuftrEti});
}

// ------------------------------------------------------------------ timers

void TFrmMainTalomirLabelPrint::buildTimers()
{
    // The automatic print runs as soon as the message loop runs after the
    // start sequence; a fixed wait would only delay the label.
    TimerAutoPrint = new QTimer(this);
    TimerAutoPrint->setObjectName(QStringLiteral("TimerAutoPrint"));
    // With interval 0 the timer fires on the first pass of the message loop after start(); it is
    // not started here, only by the article path of the start sequence when auto print is set.
    TimerAutoPrint->setInterval(0);

    // Runs from the start: its first tick finds the notice panel hidden and
    // the handler switches it off.
    TimerHinweis = new QTimer(this);
    TimerHinweis->setObjectName(QStringLiteral("TimerHinweis"));
    TimerHinweis->setInterval(5000);
    // Started here so its first tick hides the notice panel; Notices later sets the same interval,
    // connects its timeout and starts it again.
    TimerHinweis->start();
}

// ------------------------------------------------------------------ sizes

// The sizes may be set before the splitters have a size of their own (the
// remembered choices are read while the window is created, and the article
// page may never be shown). They are kept and applied at the splitter's first
// real layout; until then the kept value is what the getters report.

// The printer list sits in a group box that forms the lower pane of the
// splitter; the remembered value is the height of the list itself.
static int listPaneOverhead(const QListWidget* list)
{
    // Overhead is the group pane's hinted height minus the list's hinted height; for example a
    // pane hint of 250 and a list hint of 213 gives 37. Size hints are only an estimate before
    // layout, which is why applyPendingSizes corrects later.
    const QWidget* pane = list->parentWidget();
    return pane->sizeHint().height() - list->sizeHint().height();
}

static void applyPaneSize(QSplitter* splitter, int pane)
{
    // The total excludes the handle, the second pane gets the requested size and the first the
    // rest, never below 0. For example a horizontal splitter 1000 wide with a 5-pixel handle and
    // pane 300 gets sizes {695, 300}.
    const int total = (splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height()) -
                      splitter->handleWidth();
    splitter->setSizes({std::max(total - pane, 0), pane});
}

int TFrmMainTalomirLabelPrint::artEtiReportDruckerWidth() const
{
    // While a width is pending, or the splitter is missing or hidden, the stored value is
    // reported; otherwise the live size of the second pane. value(1) gives 0 if the splitter has
    // fewer than two panes.
    if (m_pendingReportWidth > 0 || !artikel.splitArtikel || !artikel.splitArtikel->isVisible())
        return m_reportWidth;
    return artikel.splitArtikel->sizes().value(1);
}

void TFrmMainTalomirLabelPrint::setArtEtiReportDruckerWidth(int width)
{
    // Zero or negative widths are ignored and the previous value stays.
    if (width <= 0)
        return;
    m_reportWidth = width;
    m_pendingReportWidth = width;
    applyPendingSizes();
}

int TFrmMainTalomirLabelPrint::druckerEtikettenHeight() const
{
    if (m_pendingPrinterHeight > 0 || !artikel.splitArtEtiReportDrucker ||
        !artikel.splitArtEtiReportDrucker->isVisible())
        return m_printerHeight;
    // The live pane height minus the estimated group overhead gives the list height.
    return artikel.splitArtEtiReportDrucker->sizes().value(1) - listPaneOverhead(artikel.lbxDruckerEtiketten);
}

void TFrmMainTalomirLabelPrint::setDruckerEtikettenHeight(int height)
{
    if (height <= 0)
        return;
    m_printerHeight = height;
    m_pendingPrinterHeight = height;
    // A new height gets a fresh set of correction tries.
    m_printerHeightTries = 0;
    applyPendingSizes();
}

void TFrmMainTalomirLabelPrint::applyPendingSizes()
{
    // Without the article page nothing is applied; pending values stay and the getters keep
    // reporting the stored ones.
    if (!artikel.tsEtikettArtikel)
        return;
    // The width is applied only when the splitter is visible and wider than the requested pane;
    // otherwise it stays pending for the next resize event. For example a pending 300 on a
    // 250-wide splitter waits.
    if (m_pendingReportWidth > 0 && artikel.splitArtikel->isVisible() &&
        artikel.splitArtikel->width() > m_pendingReportWidth) {
        applyPaneSize(artikel.splitArtikel, m_pendingReportWidth);
        m_pendingReportWidth = 0;
    }
    if (m_pendingPrinterHeight > 0 && artikel.splitArtEtiReportDrucker->isVisible()) {
        // The pane holds the list and its group frame; the list's own height is
        // known once the group is laid out, so correct the pane until it fits.
        const bool laidOut = artikel.lbxDruckerEtiketten->isVisible() && m_printerHeightTries > 0;
        const int pane = laidOut ? artikel.splitArtEtiReportDrucker->sizes().value(1) +
                                       (m_pendingPrinterHeight - artikel.lbxDruckerEtiketten->height())
                                 : m_pendingPrinterHeight + listPaneOverhead(artikel.lbxDruckerEtiketten);
        // Pending is cleared once the list has exactly the wanted height, or after the fourth
        // applied try; a splitter too small for the pane applies nothing and does not count a try.
        // This bounds the loop in which each applied size causes further resize events.
        if (laidOut && artikel.lbxDruckerEtiketten->height() == m_pendingPrinterHeight) {
            m_pendingPrinterHeight = 0;
        } else if (artikel.splitArtEtiReportDrucker->height() > pane) {
            applyPaneSize(artikel.splitArtEtiReportDrucker, pane);
            if (++m_printerHeightTries > 3)
                m_pendingPrinterHeight = 0;
        }
    }
}

bool TFrmMainTalomirLabelPrint::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes of the three watched widgets retry the pending sizes; setSizes itself causes more
    // resizes, which end once both pending values are 0.
    if (event->type() == QEvent::Resize &&
        (watched == artikel.splitArtikel || watched == artikel.splitArtEtiReportDrucker ||
         watched == artikel.lbxDruckerEtiketten))
        applyPendingSizes();
    // The event is never consumed here.
    return QMainWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------------ events

void TFrmMainTalomirLabelPrint::centreOnScreen()
{
    // Falls back to the primary screen while the window has no screen of its own.
    QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    if (!screen)
        return;
    // A window larger than the screen keeps its title bar and left edge on it.
    const QRect avail = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(avail.center());
    // Clamping keeps the top-left corner inside the available area; for example a frame 1400 wide
    // centred on a 1280-wide area would start at -60 and is moved to 0.
    move(std::max(frame.left(), avail.left()), std::max(frame.top(), avail.top()));
}

void TFrmMainTalomirLabelPrint::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events from the window system and every later show are skipped, so centring
    // and firstShown happen once.
    if (event->spontaneous() || m_shownOnce)
        return;
    m_shownOnce = true;
    centreOnScreen();
    Q_EMIT firstShown();
}

void TFrmMainTalomirLabelPrint::closeEvent(QCloseEvent* event)
{
    // closing is emitted before the event is accepted; this window never refuses to close.
    Q_EMIT closing();
    event->accept();
}

void TFrmMainTalomirLabelPrint::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The message line shows the outer size of the window.
    const QRect outer = frameGeometry();
    // Shows "width x height" of the frame geometry, which includes the window decorations, and
    // overwrites whatever hint the line showed.
    panMsg->setText(QString::number(outer.width()) + QStringLiteral(" x ") + QString::number(outer.height()));
    Q_EMIT resized();
}

bool TFrmMainTalomirLabelPrint::event(QEvent* event)
{
    // Qt sends status tips to the window when the mouse moves over widgets; they are passed on as
    // hintChanged and consumed here.
    if (event->type() == QEvent::StatusTip) {
        Q_EMIT hintChanged(static_cast<QStatusTipEvent*>(event)->tip());
        return true; // the window has no status bar of its own
    }
    return QMainWindow::event(event);
}

} // namespace tlp
