/*
 * Drives the address-label page by tying the widget struct to an AdrEtikettData and, when given,
 * an ArtikelData. The constructor installs the data object's callbacks for item loading and
 * contact panels, and the destructor removes them again. The currentChanged and closed signals of
 * both queries refresh the address and contact labels, so the labels follow every move of the
 * queries. The search panel searches as the user types, steers the address query from the
 * keyboard, and takes over the current row on Enter, a double-click or its close button. Print and
 * preview go through ReportMachinery, and afterwards the address query is put back on its first
 * row.
 */
#include "labels/AdrEtikettLabels.h"

#include "base/MessageDialogs.h"
#include "db/AdoQueryModel.h"
#include "db/SqlRun.h"
#include "labels/AdrEtikettData.h"
#include "labels/ArtikelData.h"
#include "labels/GridColumns.h"
#include "labels/LabelErrors.h"
#include "labels/RunContext.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace tlp {

// Shown when print or preview is asked for while the address query is closed or has no rows.
QString AdrEtikettLabels::noAddress()
{
    return tr("Es ist keine Adresse geladen.[LF]Es wird nichts gedruckt.");
}

namespace {

// Sets the grid up as a read-only view that selects one whole row at a time over the given model.
// A null grid is skipped, so a page built without that grid still works.
void setUpGrid(QTableView* grid, AdoQueryModel* model)
{
    if (!grid)
        return;
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    followColumnWidths(grid, model);
}

// The grid's cursor and the query's current row follow each other.
void followQuery(QTableView* grid, AdoQuery* query, QObject* context)
{
    // The selection model only exists once a model is set, so setUpGrid must run before this; the
    // constructor keeps that order.
    if (!grid || !grid->model())
        return;
    QObject::connect(query, &AdoQuery::currentChanged, context, [grid](int row) {
        // The row test stops the two connections from feeding each other: setting the grid's index
        // fires currentRowChanged, and that handler finds the query already on the row and does
        // nothing. A row of -1 leaves the grid unchanged.
        if (row >= 0 && grid->currentIndex().row() != row)
            grid->setCurrentIndex(grid->model()->index(row, 0));
    });
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, context,
                     [query](const QModelIndex& current) {
                         // setRecNo counts from 1 and model rows from 0, so grid row 4 becomes
                         // record 5. Invalid indexes and a closed query are ignored.
                         if (current.isValid() && query->Active() && query->currentRow() != current.row())
                             query->setRecNo(current.row() + 1);
                     });
}

QString text(const AdoQuery& q, const char* field)
{
    // Gives an empty text when the query is closed or has no current row, so the labels are
    // blanked rather than left stale.
    return q.Active() && q.currentRow() >= 0 ? FieldAsTrimmedString(q, QLatin1String(field)) : QString();
}

} // namespace

AdrEtikettLabels::AdrEtikettLabels(RunContext& ctx, const AdrEtikettPageWidgets& widgets, QLabel* printerSlot,
                                   QLabel* templateSlot, ReportMachinery& machinery, AdrEtikettData& data,
                                   ArtikelData* artikel, QObject* parent)
    : LabelPageUnit(ctx, machinery,
                    {.templateList = widgets.flbxDruckformularAdrEtikett,
                     .printerList = widgets.lbxDruckerAdrEtikett,
                     .printerSlot = printerSlot,
                     .templateSlot = templateSlot},
                    parent),
      w(widgets), m_data(data), m_artikel(artikel)
{
    // Without article data, loadArtikel stays unset, and the address load then loads no items.
    if (m_artikel)
        m_data.loadArtikel = [this](const QString& condition) { m_artikel->load(ArtikelSelection::where(condition)); };
    // A single person shows the single-person panel and hides the grid; otherwise the reverse.
    // Panels the builder did not create are skipped.
    m_data.contactPanels = [this](bool single) {
        if (w.panAnsprechpartnerEinzeln)
            w.panAnsprechpartnerEinzeln->setVisible(single);
        if (w.panAnsprechpartnerGrid)
            w.panAnsprechpartnerGrid->setVisible(!single);
    };
    connect(&m_data, &AdrEtikettData::rowCountChanged, this, [this](int rows) {
        if (w.labAdrEtikettSuchenAnzahl)
            w.labAdrEtikettSuchenAnzahl->setText(QString::number(rows));
    });
    // The contact grid only displays its rows, while the search grid and the address query follow
    // each other in both directions.
    setUpGrid(w.wwDBGrid1, new AdoQueryModel(&m_data.qryAdrAnsprEtikett, this));
    setUpGrid(w.wwDBGrid2, new AdoQueryModel(&m_data.qryAdrEtikett, this));
    followQuery(w.wwDBGrid2, &m_data.qryAdrEtikett, this);
    // Refreshing on closed as well as on moves blanks the address labels after a failed load,
    // which leaves the query closed.
    connect(&m_data.qryAdrEtikett, &AdoQuery::currentChanged, this, &AdrEtikettLabels::showAddress);
    connect(&m_data.qryAdrEtikett, &AdoQuery::closed, this, &AdrEtikettLabels::showAddress);
    connect(&m_data.qryAdrAnsprEtikett, &AdoQuery::currentChanged, this, &AdrEtikettLabels::showContact);
    connect(&m_data.qryAdrAnsprEtikett, &AdoQuery::closed, this, &AdrEtikettLabels::showContact);
    // The filter lets eventFilter take the navigation keys before the line edit sees them.
    if (w.editAdrEtikettAdrSuchen) {
        w.editAdrEtikettAdrSuchen->installEventFilter(this);
        connect(w.editAdrEtikettAdrSuchen, &QLineEdit::textChanged, this, &AdrEtikettLabels::searchTextChanged);
    }
    connectWidgets();
}

AdrEtikettLabels::~AdrEtikettLabels()
{
    // Both callbacks capture this, so they are cleared to keep the data object from calling into a
    // destroyed page.
    m_data.loadArtikel = nullptr;
    m_data.contactPanels = nullptr;
}

void AdrEtikettLabels::pageSetUp()
{
    setUpChoosers(kSettingsKeyAdrEtikett, QStringLiteral("\\AdrEtikett"), tr("Formulare in.....: "));
}

void AdrEtikettLabels::LoadAdrEtikett(const QString& sSuchtext)
{
    // The host's values are copied in before every load, so the address number that a take-over
    // wrote back into the context is the one used next time, including by the designer's reload.
    m_data.iSoftware = m_ctx.iSoftware;
    m_data.iAdrNr = m_ctx.iAdrNr;
    m_data.sPartnerName = m_ctx.sPartnerName;
    m_data.LoadAdrEtikett(sSuchtext);
}

void AdrEtikettLabels::showAddress()
{
    const AdoQuery& q = m_data.qryAdrEtikett;
    auto show = [&](QLabel* label, const char* field) {
        if (label)
            label->setText(text(q, field));
    };
    show(w.labAdrNr, "ADRNR");
    show(w.labAdrKurzname, "KURZNAME");
    show(w.labAdrName, "ANSCHRIFT");
    show(w.labAdrOrt, "ORT");
}

void AdrEtikettLabels::showContact()
{
    const AdoQuery& q = m_data.qryAdrAnsprEtikett;
    if (w.labAnsprPartnerKurzname)
        w.labAnsprPartnerKurzname->setText(text(q, "AnsprPartnerKurzname"));
    if (w.labAnsprPartnerAbt)
        w.labAnsprPartnerAbt->setText(text(q, "AnsprPartnerAbt"));
}

void AdrEtikettLabels::connectWidgets()
{
    // Print and preview share one handler and differ only in the preview flag.
    onClick(w.btnDruckStartAdrEtikett, [this] { btnDruckStartAdrEtikettClick(false); });
    onClick(w.btnVorschauStartAdrEtikett, [this] { btnDruckStartAdrEtikettClick(true); });
    onClick(w.btnEditReportAdrEtikett, [this] { btnEditReportAdrEtikettClick(); });
    onClick(w.btnAdrEtikettSuchen, [this] { btnAdrEtikettSuchenClick(); });
    onClick(w.btnAdrEtikettSuchenClose, [this] { btnAdrEtikettSuchenCloseClick(); });
    onClick(w.btnUpdateFileListAdrEtikett,
            [this] { ReportMachinery::updateFileList(w.flbxDruckformularAdrEtikett); });
    // A double-click on a search row takes it over, just like Enter or the close button.
    if (w.wwDBGrid2)
        connect(w.wwDBGrid2, &QTableView::doubleClicked, this,
                [this] { runGuarded([this] { btnAdrEtikettSuchenCloseClick(); }); });
    if (w.flbxDruckformularAdrEtikett)
        connect(w.flbxDruckformularAdrEtikett, &QListWidget::itemDoubleClicked, this, [this] {
            // The folder of the selected template.
            const QString path = m_machinery.selectedTemplatePath(choosers());
            // Only the part before the last backslash is opened. For `X\Y\a`, the folder `X\Y` is
            // opened; a path without a backslash opens nothing.
            const int cut = path.lastIndexOf(u'\\');
            if (cut >= 0)
                ReportMachinery::OpenFolder(path.left(cut));
        });
}

bool AdrEtikettLabels::btnDruckStartAdrEtikettClick(bool preview)
{
    const ChooserSet set = choosers();
    if (ReportMachinery::refuseWithoutTemplate(set))
        return false;
    // A failed or empty address load would print empty labels.
    if (!m_data.qryAdrEtikett.Active() || m_data.qryAdrEtikett.IsEmpty()) {
        ShowMessageDlg(noAddress(), {}, MsgDlgType::Warning, MsgDlgButton::OK);
        return false;
    }
    RunRequest request;
    request.choosers = set;
    request.preview = preview;
    // Without the spin box, one copy is printed.
    request.copies = w.LMDSpinEdit1 ? w.LMDSpinEdit1->value() : 1;
    const bool ran = m_machinery.reportRun(request);
    // The engine leaves the addresses behind their last row.
    m_data.qryAdrEtikett.First();
    return ran;
}

void AdrEtikettLabels::btnEditReportAdrEtikettClick()
{
    // The callback hides the item data set and then reloads the address by number, since the
    // search text is empty. If that reload opens the item query again, its after-open step enables
    // the set once more.
    m_machinery.designerRun(choosers(), [this] {
        m_machinery.frxReport1.setDataSetEnabled(ArtikelData::kEinzelartikel, false);
        LoadAdrEtikett(QString());
    });
}

void AdrEtikettLabels::btnAdrEtikettSuchenClick()
{
    if (!w.panAdrEtikettSuchenAdr)
        return;
    w.panAdrEtikettSuchenAdr->show();
    if (w.editAdrEtikettAdrSuchen) {
        w.editAdrEtikettAdrSuchen->setFocus(Qt::OtherFocusReason);
        // The cursor is placed without a selection, so typing adds to the existing search text
        // instead of replacing it.
        w.editAdrEtikettAdrSuchen->deselect();
    }
}

void AdrEtikettLabels::btnAdrEtikettSuchenCloseClick()
{
    // takeOver sets iAdrNr to the row's AdrNr, or 0 without a row, and loads that address. Writing
    // it back into the context keeps it for later loads.
    m_data.takeOver();
    m_ctx.iAdrNr = m_data.iAdrNr;
    if (w.editAdrEtikettAdrSuchen) {
        // Without the blocker, clearing would fire searchTextChanged and run another load with
        // empty text.
        const QSignalBlocker block(w.editAdrEtikettAdrSuchen);
        w.editAdrEtikettAdrSuchen->clear();
    }
    // The next typed text is then compared with an empty last search.
    m_searched.clear();
    if (w.panAdrEtikettSuchenAdr)
        w.panAdrEtikettSuchenAdr->hide();
}

bool AdrEtikettLabels::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other object go to the default handling.
    if (watched != w.editAdrEtikettAdrSuchen || !w.editAdrEtikettAdrSuchen)
        return QObject::eventFilter(watched, event);
    AdoQuery& q = m_data.qryAdrEtikett;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        // Returning true consumes the key. Enter takes the row over; the arrows move the address
        // query one row and the page keys move it ten rows, while focus stays in the edit.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            runGuarded([this] { btnAdrEtikettSuchenCloseClick(); });
            return true;
        case Qt::Key_PageUp:
            runGuarded([&q] { q.MoveBy(-10); });
            return true;
        case Qt::Key_PageDown:
            runGuarded([&q] { q.MoveBy(10); });
            return true;
        case Qt::Key_Up:
            runGuarded([&q] { q.Prior(); });
            return true;
        case Qt::Key_Down:
            runGuarded([&q] { q.Next(); });
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AdrEtikettLabels::searchTextChanged(const QString& text)
{
    QString trimmed = text;
    // Only trailing spaces are removed; other whitespace counts as text.
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    // Example: after a search for "Mül", typing "Mül " gives a trimmed text equal to m_searched
    // and no new search. Typing on to "Mül x" searches again, and deleting the blank back to "Mül"
    // also searches again because the trimmed text equals the text.
    if (trimmed != text && trimmed == m_searched)
        return;
    m_searched = text;
    // The untrimmed text is searched; the header's searchPattern turns its blanks into "%".
    runGuarded([this, text] { LoadAdrEtikett(text); });
}

} // namespace tlp
