#include "app/MainWindow.h"

#include "app/pages/Icons.h"
#include "app/pages/PageKit.h"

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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tlp {

using namespace pagekit;

TFrmMainTalomirLabelPrint::TFrmMainTalomirLabelPrint(QWidget* parent) : QMainWindow(parent)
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
    PageControlMain->tabBar()->hide();   // pages are switched by the program only
    column->addWidget(PageControlMain, 1);

    buildMenuPage();
    buildArtikelPage();
    buildQrPage();
    buildQrConfigPage();
    buildTypenschilderPage();
    buildAuftrEtiPage();
    buildAdrEtikettPage();

    buildStatusBar(central);
    column->addWidget(labStatus);
    column->addWidget(panMsg->parentWidget());
    setCentralWidget(central);

    buildRememberedLabels();
    buildNoticePanel();
    buildTimers();
    wireNavigation();

    // Components that keep their designed look when the window is styled.
    QList<QWidget*> keepLook = {panHinweis, panHinweisCaption, panHinweisText, editArtNr, editAuftrNr,
                                editAuftrNrAuftrEti};
    for (QToolButton* b : pageCloseButtons() + helpButtons())
        keepLook.append(b);
    for (QWidget* widget : keepLook)
        widget->setProperty("Tag", 1);

    splitArtikel->installEventFilter(this);
    splitArtEtiReportDrucker->installEventFilter(this);
    lbxDruckerEtiketten->installEventFilter(this);
    PageControlMain->setCurrentWidget(tsMenu);
}

TFrmMainTalomirLabelPrint::~TFrmMainTalomirLabelPrint() = default;

void TFrmMainTalomirLabelPrint::applyDefaultLook()
{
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
    if (page && PageControlMain->indexOf(page) >= 0)
        PageControlMain->setCurrentWidget(page);
}

QWidget* TFrmMainTalomirLabelPrint::currentPage() const
{
    return PageControlMain->currentWidget();
}

void TFrmMainTalomirLabelPrint::btnCloseClick()
{
    close();
}

void TFrmMainTalomirLabelPrint::btnZumMenuQRClick()
{
    showPage(tsMenu);
}

void TFrmMainTalomirLabelPrint::btnConfigQRCloudClick()
{
    showPage(tsQRCodeConfig);
}

void TFrmMainTalomirLabelPrint::btnQRConfigZurueckClick()
{
    showPage(tsQRCode);
}

void TFrmMainTalomirLabelPrint::wireNavigation()
{
    connect(btnClose, &QPushButton::clicked, this, &TFrmMainTalomirLabelPrint::btnCloseClick);
    for (QToolButton* b : pageCloseButtons())
        connect(b, &QToolButton::clicked, this, &TFrmMainTalomirLabelPrint::btnCloseClick);
    connect(btnZumMenuQR, &QToolButton::clicked, this, &TFrmMainTalomirLabelPrint::btnZumMenuQRClick);
    connect(btnConfigQRCloud, &QPushButton::clicked, this, &TFrmMainTalomirLabelPrint::btnConfigQRCloudClick);
    connect(btnQRConfigZurueck, &QPushButton::clicked, this, &TFrmMainTalomirLabelPrint::btnQRConfigZurueckClick);
}

// ---------------------------------------------------------------- status bar

void TFrmMainTalomirLabelPrint::buildStatusBar(QWidget* parent)
{
    // Upper row: status text with the close button at its right.
    labStatus = new QLabel(parent);
    labStatus->setObjectName(QStringLiteral("labStatus"));
    labStatus->setAutoFillBackground(true);
    labStatus->setIndent(kMargin);
    labStatus->setStyleSheet(QStringLiteral("QLabel#labStatus { border-top: 1px solid #c9ced6; }"));
    auto* upper = new QHBoxLayout(labStatus);
    upper->setContentsMargins(kMargin, 6, kMargin, 6);
    upper->addStretch(1);
    btnClose = makeActionButton(labStatus, QStringLiteral("btnClose"), QStringLiteral("Beenden"), icons::close(),
                                QStringLiteral("Programm beenden"));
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
    panMsg->setMinimumHeight(panMsg->fontMetrics().height() + 8);
    panMsg->setMargin(2);
    row->addWidget(panMsg, 1);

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
    panFiliale = panel(QStringLiteral("panFiliale"), QStringLiteral("Filiale"), 70);
    panUser = panel(QStringLiteral("panUser"), QString(), 90);
    panVers = panel(QStringLiteral("panVers"), QStringLiteral("Programm-Version"), 110);
    panDB = panel(QStringLiteral("panDB"), QStringLiteral("Verwendete Datenbank"), 110);
    panFiliale->hide();   // shown once a branch is known
}

// -------------------------------------------------------------- notice panel

void TFrmMainTalomirLabelPrint::buildNoticePanel()
{
    panHinweis = new QFrame(this);
    panHinweis->setObjectName(QStringLiteral("panHinweis"));
    panHinweis->setFrameShape(QFrame::Box);
    panHinweis->setLineWidth(1);
    panHinweis->setFixedSize(581, 112);
    auto* layout = new QVBoxLayout(panHinweis);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    panHinweisCaption = new QLabel(QStringLiteral("Hinweis"), panHinweis);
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
    layout->addWidget(panHinweisText, 1);

    panHinweis->hide();
}

// ---------------------------------------------------- remembered choices

void TFrmMainTalomirLabelPrint::buildRememberedLabels()
{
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
    return {labLetzterDruckerEtiketten,     labLetztesEtikett,         labLetzterDruckerForm,
            labLetztesForm,                 labLetzterDruckerQR,       labLetztesQR,
            labLetzterDruckerTypenschilder, labLetztesEtikettTypenschilder,
            labLetzterDruckerAuftrEti,      labLetztesEtikettAuftrEti, labLetzterDruckerAdrEtikett,
            labLetztesAdrEtikett};
}

QList<QToolButton*> TFrmMainTalomirLabelPrint::pageCloseButtons() const
{
    return {btnCloseEtikettArtikel, btnCloseQR, btnCloseTypenschilder, btnCloseAuftrEti, btnCloseAdrEtikett};
}

QList<QToolButton*> TFrmMainTalomirLabelPrint::helpButtons() const
{
    return {btnExportArtikelHelp, LMDSpeedButton10, LMDSpeedButton4, LMDSpeedButton14, LMDSpeedButton3,
            btnQRConfigHelp};
}

QList<QPushButton*> TFrmMainTalomirLabelPrint::designerButtons() const
{
    return {btnEditReport, btnEditReportQr, btnEditReportTypenschilder, btnEditReportSerienDruck,
            btnEditReportAuftrEti};
}

QList<QLineEdit*> TFrmMainTalomirLabelPrint::typenTexte() const
{
    return {LMDEdit1, LMDEdit2, LMDEdit3, LMDEdit4, LMDEdit5, LMDEdit6, LMDEdit7, LMDEdit8, LMDEdit9, LMDEdit10};
}

// ------------------------------------------------------------------ timers

void TFrmMainTalomirLabelPrint::buildTimers()
{
    TimerAutoPrint = new QTimer(this);
    TimerAutoPrint->setObjectName(QStringLiteral("TimerAutoPrint"));
    TimerAutoPrint->setInterval(300);

    // Runs from the start: its first tick finds the notice panel hidden and
    // the handler switches it off.
    TimerHinweis = new QTimer(this);
    TimerHinweis->setObjectName(QStringLiteral("TimerHinweis"));
    TimerHinweis->setInterval(5000);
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
    const QWidget* pane = list->parentWidget();
    return pane->sizeHint().height() - list->sizeHint().height();
}

static void applyPaneSize(QSplitter* splitter, int pane)
{
    const int total = (splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height()) -
                      splitter->handleWidth();
    splitter->setSizes({std::max(total - pane, 0), pane});
}

int TFrmMainTalomirLabelPrint::artEtiReportDruckerWidth() const
{
    if (m_pendingReportWidth > 0 || !splitArtikel->isVisible())
        return m_reportWidth;
    return splitArtikel->sizes().value(1);
}

void TFrmMainTalomirLabelPrint::setArtEtiReportDruckerWidth(int width)
{
    if (width <= 0)
        return;
    m_reportWidth = width;
    m_pendingReportWidth = width;
    applyPendingSizes();
}

int TFrmMainTalomirLabelPrint::druckerEtikettenHeight() const
{
    if (m_pendingPrinterHeight > 0 || !splitArtEtiReportDrucker->isVisible())
        return m_printerHeight;
    return splitArtEtiReportDrucker->sizes().value(1) - listPaneOverhead(lbxDruckerEtiketten);
}

void TFrmMainTalomirLabelPrint::setDruckerEtikettenHeight(int height)
{
    if (height <= 0)
        return;
    m_printerHeight = height;
    m_pendingPrinterHeight = height;
    m_printerHeightTries = 0;
    applyPendingSizes();
}

void TFrmMainTalomirLabelPrint::applyPendingSizes()
{
    if (m_pendingReportWidth > 0 && splitArtikel->isVisible() && splitArtikel->width() > m_pendingReportWidth) {
        applyPaneSize(splitArtikel, m_pendingReportWidth);
        m_pendingReportWidth = 0;
    }
    if (m_pendingPrinterHeight > 0 && splitArtEtiReportDrucker->isVisible()) {
        // The pane holds the list and its group frame; the list's own height is
        // known once the group is laid out, so correct the pane until it fits.
        const bool laidOut = lbxDruckerEtiketten->isVisible() && m_printerHeightTries > 0;
        const int pane = laidOut ? splitArtEtiReportDrucker->sizes().value(1) +
                                       (m_pendingPrinterHeight - lbxDruckerEtiketten->height())
                                 : m_pendingPrinterHeight + listPaneOverhead(lbxDruckerEtiketten);
        if (laidOut && lbxDruckerEtiketten->height() == m_pendingPrinterHeight) {
            m_pendingPrinterHeight = 0;
        } else if (splitArtEtiReportDrucker->height() > pane) {
            applyPaneSize(splitArtEtiReportDrucker, pane);
            if (++m_printerHeightTries > 3)
                m_pendingPrinterHeight = 0;
        }
    }
}

bool TFrmMainTalomirLabelPrint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize &&
        (watched == splitArtikel || watched == splitArtEtiReportDrucker || watched == lbxDruckerEtiketten))
        applyPendingSizes();
    return QMainWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------------ events

void TFrmMainTalomirLabelPrint::centreOnScreen()
{
    QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    if (!screen)
        return;
    // A window larger than the screen keeps its title bar and left edge on it.
    const QRect avail = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(avail.center());
    move(std::max(frame.left(), avail.left()), std::max(frame.top(), avail.top()));
}

void TFrmMainTalomirLabelPrint::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous() || m_shownOnce)
        return;
    m_shownOnce = true;
    centreOnScreen();
    Q_EMIT firstShown();
}

void TFrmMainTalomirLabelPrint::closeEvent(QCloseEvent* event)
{
    Q_EMIT closing();
    event->accept();
}

void TFrmMainTalomirLabelPrint::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The message line shows the outer size of the window.
    const QRect outer = frameGeometry();
    panMsg->setText(QString::number(outer.width()) + QStringLiteral(" x ") + QString::number(outer.height()));
    Q_EMIT resized();
}

bool TFrmMainTalomirLabelPrint::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        Q_EMIT hintChanged(static_cast<QStatusTipEvent*>(event)->tip());
        return true;   // the window has no status bar of its own
    }
    return QMainWindow::event(event);
}

} // namespace tlp
