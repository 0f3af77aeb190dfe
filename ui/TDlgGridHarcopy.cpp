/*
 * Dialog that renders the rows of a table view's query as an HTML table in a browser pane, from
 * which the table is printed or copied; a spin box sets how many columns the table gets.
 * ReportGridGrid is the entry point: it sets the grid, caption and status label, and FormShow then
 * reads the column count remembered under the grid's object name, places the side panels and
 * builds the table. The dialog runs only if that succeeds. Closing goes through done, whose
 * FormClose writes the column count back once. Printing and refreshing rebuild the table from the
 * query first.
 */
#include "ui/TDlgGridHarcopy.h"

#include "base/MessageDialogs.h"
#include "db/AdoQuery.h"
#include "db/AdoQueryModel.h"
#include "platform/Registry.h"
#include "platform/WaitCursor.h"
#include "ui/DialogSeam.h"
#include "ui/GridHardcopy.h"
#include "ui/IconSets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace tlp {

namespace {

const QString kSettingsKey = QStringLiteral("Software\\Talomir\\Vantor\\Settings\\Grid");
// Column count used when nothing is remembered for the grid.
constexpr int kDefaultColumns = 10;
// Highest page offered in the print dialog, and the last page printed when no range is chosen.
constexpr int kMaxPage = 9999;
constexpr qreal kPrintMarginMm = 10.0;

QPushButton* toolButton(QWidget* parent, const QString& name, const QString& text, int image)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setIconSize(QSize(24, 24));
    b->setMinimumHeight(36);
    setImageIndex(b, image);
    return b;
}

} // namespace

TDlgGridHarcopy::TDlgGridHarcopy(const StyleSettings& style, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgGridHarcopy"));
    setWindowTitle(tr("Liste"));
    // ReportGridGrid keeps the dialog on the stack, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("panTop"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    btnAktStOrtDruck = toolButton(bar, QStringLiteral("btnAktStOrtDruck"), tr("Drucken"), imgPrint);
    btnCopyToClipBoard =
        toolButton(bar, QStringLiteral("btnCopyToClipBoard"), tr("Zwischenablage"), imgCopy);
    btnRefresh = toolButton(bar, QStringLiteral("btnRefresh"), tr("Aktualisieren"), imgRefresh);
    row->addWidget(btnAktStOrtDruck);
    row->addWidget(btnCopyToClipBoard);
    row->addWidget(btnRefresh);
    row->addSpacing(12);
    auto* columnsCaption = new QLabel(tr("Anzahl Spalten:"), bar);
    SpinEditAnzahlSpalten = new QSpinBox(bar);
    SpinEditAnzahlSpalten->setObjectName(QStringLiteral("SpinEditAnzahlSpalten"));
    SpinEditAnzahlSpalten->setRange(2, 999);
    SpinEditAnzahlSpalten->setValue(kDefaultColumns);
    columnsCaption->setBuddy(SpinEditAnzahlSpalten);
    row->addWidget(columnsCaption);
    row->addWidget(SpinEditAnzahlSpalten);
    row->addStretch(1);
    LMDProgressFill1 = new QProgressBar(bar);
    LMDProgressFill1->setObjectName(QStringLiteral("LMDProgressFill1"));
    LMDProgressFill1->setMaximumWidth(240);
    // Stays hidden until a build reports progress while the dialog is visible.
    LMDProgressFill1->hide();
    row->addWidget(LMDProgressFill1);
    btnAbbruch = toolButton(bar, QStringLiteral("btnAbbruch"), tr("Beenden"), imgClose);
    row->addWidget(btnAbbruch);
    btnClose = new QToolButton(bar);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoRaise(true);
    btnClose->setIcon(iconFromSet(kIconSetStandard, imgCancel));
    btnClose->setIconSize(QSize(20, 20));
    btnClose->setToolTip(tr("Schließen"));
    btnClose->setProperty("Tag", 1);
    row->addWidget(btnClose);
    column->addWidget(bar);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    panLeft = new QWidget(this);
    panLeft->setObjectName(QStringLiteral("panLeft"));
    panLeft->setProperty("Tag", 1);
    panRight = new QWidget(this);
    panRight->setObjectName(QStringLiteral("panRight"));
    panRight->setProperty("Tag", 1);
    HTMLViewer1 = new QTextBrowser(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    HTMLViewer1->setFrameShape(QFrame::NoFrame);
    // Clicking a link does not make the viewer load another document in place of the table.
    HTMLViewer1->setOpenLinks(false);
    HTMLViewer1->setFont(QFont(QStringLiteral("Arial"), 11));
    HTMLViewer1->document()->setDefaultStyleSheet(QStringLiteral("pre { font-family: 'Courier New'; }"));
    body->addWidget(panLeft);
    body->addWidget(HTMLViewer1, 1);
    body->addWidget(panRight);
    column->addLayout(body, 1);

    connect(btnAktStOrtDruck, &QPushButton::clicked, this, [this] { F12Click(); });
    connect(btnCopyToClipBoard, &QPushButton::clicked, this, &TDlgGridHarcopy::btnCopyToClipBoardClick);
    connect(btnRefresh, &QPushButton::clicked, this, &TDlgGridHarcopy::btnRefreshClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClose, &QToolButton::clicked, this, &QDialog::accept);

    // FormCreate
    StyleWindow(this, style);
    // The viewer keeps the window's ground; the page itself is white.
    HTMLViewer1->setStyleSheet(QStringLiteral("QTextBrowser { background: %1; }")
                                   .arg(palette().color(QPalette::Window).name()));
    sCaption.clear();
    // Normal size for when the window is not maximized; ReportGridGrid maximizes it.
    resize(1100, 700);
}

TDlgGridHarcopy::~TDlgGridHarcopy() = default;

QString TDlgGridHarcopy::gridName() const
{
    return xTwwDBGrid ? xTwwDBGrid->objectName() : QString();
}

AdoQuery* TDlgGridHarcopy::gridQuery() const
{
    if (!xTwwDBGrid)
        return nullptr;
    // Null when the grid's model is not a query model, so no table can be built.
    auto* model = qobject_cast<AdoQueryModel*>(xTwwDBGrid->model());
    return model ? model->query() : nullptr;
}

bool TDlgGridHarcopy::FormShow()
{
    const QString name = gridName();
    if (!name.isEmpty()) {
        RegistryKey key(kSettingsKey);
        // The current value serves as the default; a stored value outside 2..999 is ignored.
        const int remembered = key.readInteger(name, SpinEditAnzahlSpalten->value());
        if (remembered >= SpinEditAnzahlSpalten->minimum() && remembered <= SpinEditAnzahlSpalten->maximum())
            SpinEditAnzahlSpalten->setValue(remembered);
    }
    ArrangeSidePanels();
    // False when there is no query or the build failed; ReportGridGrid then does not show the
    // dialog.
    return BuildHtmlTable();
}

void TDlgGridHarcopy::FormClose()
{
    // Both done and ReportGridGrid call this after a run, so the guard writes the setting only
    // once.
    if (m_closed)
        return;
    m_closed = true;
    const QString name = gridName();
    if (!name.isEmpty()) {
        RegistryKey key(kSettingsKey);
        key.writeInteger(name, SpinEditAnzahlSpalten->value());
    }
}

void TDlgGridHarcopy::done(int result)
{
    // Accept and reject both end here, so the column count is saved whichever button closes the
    // dialog.
    FormClose();
    QDialog::done(result);
}

bool TDlgGridHarcopy::BuildHtmlTable()
{
    AdoQuery* query = gridQuery();
    if (!query)
        return false;
    // An inactive query counts as zero records.
    const int total = query->Active() ? query->RecordCount() : 0;
    // The maximum is at least 1, because a 0..0 range would turn the bar into a busy indicator.
    LMDProgressFill1->setRange(0, qMax(1, total));
    LMDProgressFill1->setValue(0);
    int lastPercent = -1;
    auto progress = [&](int done, int all) {
        // While FormShow builds before the dialog is shown, the bar stays hidden.
        if (!LMDProgressFill1->isVisible() && isVisible())
            LMDProgressFill1->show();
        LMDProgressFill1->setValue(done);
        // For example, 37 of 200 rows gives 18 %. The label is rewritten only when the whole
        // percent changes, and it is repainted at once because no events are processed during the
        // build.
        const int percent = all > 0 ? done * 100 / all : 100;
        if (percent != lastPercent && labStatus) {
            lastPercent = percent;
            labStatus->setText(QString::number(percent) + QStringLiteral(" %"));
            labStatus->repaint();
        }
    };
    // The status field shows the progress while the table is built and
    // what it showed before afterwards.
    const QString statusBefore = labStatus ? labStatus->text() : QString();
    bool built = false;
    {
        WaitCursor wait;
        built = tlp::BuildHtmlTable(Memo1, *query, SpinEditAnzahlSpalten->value(), sCaption, progress);
    }
    LMDProgressFill1->hide();
    // Restored only if progress was shown, so a label that was never changed is left alone.
    if (labStatus && lastPercent >= 0)
        labStatus->setText(statusBefore);
    if (!built)
        return false;
    WaitCursor wait;
    // The built lines are joined into one document, and the view is scrolled to its top-left
    // corner.
    HTMLViewer1->setHtml(Memo1.join(QStringLiteral("\r\n")));
    HTMLViewer1->horizontalScrollBar()->setValue(0);
    HTMLViewer1->verticalScrollBar()->setValue(0);
    return true;
}

void TDlgGridHarcopy::ArrangeSidePanels()
{
    // For example, a width of 1400 gives 200-pixel panels at each side and leaves the rest to the
    // viewer. At 1000 or less the panels get no width.
    const int d = width() - 1000;
    const int side = d > 2 ? d / 2 : qMax(0, d);
    panLeft->setFixedWidth(side);
    panRight->setFixedWidth(side);
}

int TDlgGridHarcopy::F12Click()
{
    // Rebuilt first, so the printout follows the current data and column count.
    if (!BuildHtmlTable())
        return 0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                           QPageLayout::Millimeter);
    PrintRange range;
    if (!dialogSeam().printDialog(printer, kMaxPage, range))
        return 0;
    // Set after the print dialog, so the page is landscape whatever orientation was picked there.
    printer.setPageOrientation(QPageLayout::Landscape);
    // Without a chosen range, pages 1 to kMaxPage are printed.
    const int from = range.chosen ? range.from : 1;
    const int to = range.chosen ? range.to : kMaxPage;
    QString error;
    int printed = 0;
    {
        WaitCursor wait;
        printed = printHtmlPages(Memo1.join(QStringLiteral("\r\n")), printer, from, to, &error);
    }
    // A negative count means failure, with the message in error; the caller then gets 0, as when
    // nothing was printed.
    if (printed < 0) {
        ShowMessageDlg(error, {}, MsgDlgType::Error, MsgDlgButton::OK);
        return 0;
    }
    return printed;
}

void TDlgGridHarcopy::btnCopyToClipBoardClick()
{
    // The whole table, not just a selection, goes to the clipboard; the selection stays visible
    // afterwards.
    HTMLViewer1->selectAll();
    HTMLViewer1->copy();
}

void TDlgGridHarcopy::btnRefreshClick()
{
    // The result is not needed: on failure the build returns before the viewer is set, so the
    // previous table stays shown.
    BuildHtmlTable();
}

void TDlgGridHarcopy::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Keeps the side panels matched to the new width.
    ArrangeSidePanels();
}

void ReportGridGrid(QTableView* grid, const QString& caption, const StyleSettings& style, QLabel* status,
                    QWidget* owner)
{
    TDlgGridHarcopy dialog(style, owner);
    dialog.xTwwDBGrid = grid;
    dialog.sCaption = caption;
    dialog.labStatus = status;
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    if (!dialog.FormShow())
        return;
    dialogSeam().execDialog(dialog);
    // Saves the column count if done has not already done so.
    dialog.FormClose();
}

} // namespace tlp
