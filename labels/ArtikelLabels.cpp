/*
 * Drives the article page: the single print, the print of the marked grid rows and the
 * inventory-number range print. Each of these reloads m_data.qryArtikel, runs the report through
 * m_machinery and then restores the grid. The constructor binds the grid to the item query through
 * an AdoQueryModel, installs the machinery's pause-after-page test and connects the widgets. Page
 * and sort changes reload only once pageSetUp has set m_active. The item labels follow the query's
 * current row and its closing. The local Restore structs reload or reposition in their
 * destructors, so this also happens when a print returns early or throws.
 */
#include "labels/ArtikelLabels.h"

#include "base/FileFunctions.h"
#include "base/MessageDialogs.h"
#include "db/AdoQueryModel.h"
#include "db/DbErrors.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "labels/ArtikelData.h"
#include "labels/LabelErrors.h"
#include "labels/RunContext.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace tlp {

QString ArtikelLabels::nothingToPrint()
{
    return tr("Es ist kein Einzelartikel zum Drucken vorhanden, es wird nichts gedruckt.");
}

namespace {

// A missing group gives -1. Callers compare with 0, so a missing print-type group counts as "only
// this item".
int itemIndex(const RadioGroup* group)
{
    return group ? group->itemIndex() : -1;
}

} // namespace

ArtikelLabels::ArtikelLabels(RunContext& ctx, const ArtikelPageWidgets& widgets, ReportMachinery& machinery,
                             ArtikelData& data, QObject* parent)
    : LabelPageUnit(ctx, machinery,
                    {.templateList = widgets.flbxDruckformular,
                     .printerList = widgets.lbxDruckerEtiketten,
                     .printerSlot = widgets.labLetzterDruckerEtiketten,
                     .templateSlot = widgets.labLetztesEtikett},
                    parent),
      w(widgets), m_data(data)
{
    // Makes this page the source of artikelPageState for m_data; the destructor resets it to null.
    m_data.setPageSource(this);
    // Pauses only while the range-print tab is current and its pause box is checked; any missing
    // widget means no pause. The destructor clears this callback because it captures this.
    m_machinery.pauseAfterPage = [this] {
        return w.PageControlArtikelEtiketten && w.pageSeriendruck && w.chkSeriendruckPause &&
               w.PageControlArtikelEtiketten->currentWidget() == w.pageSeriendruck &&
               w.chkSeriendruckPause->isChecked();
    };
    if (w.grdMArtEinz) {
        m_model = new AdoQueryModel(&m_data.qryArtikel, this);
        w.grdMArtEinz->setModel(m_model);
        w.grdMArtEinz->viewport()->installEventFilter(this);
        // Row numbers beside the running numbers would only confuse.
        w.grdMArtEinz->verticalHeader()->hide();
        // Every model reset recomputes all column widths. Example: a display width of 10
        // characters with an average character width of 7 gives 82 pixels, unless the caption's
        // advance plus 16 is larger. A column without a display width gets just the caption width.
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
            const QFontMetrics fm = w.grdMArtEinz->fontMetrics();
            const QFontMetrics header = w.grdMArtEinz->horizontalHeader()->fontMetrics();
            for (int c = 0; c < m_model->columnCount(); ++c) {
                const int chars =
                    m_model->headerData(c, Qt::Horizontal, AdoQueryModel::DisplayWidthRole).toInt();
                const QString caption = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                // At least as wide as the caption, so that it can be read.
                const int width = qMax(chars > 0 ? fm.averageCharWidth() * chars + 12 : 0,
                                       header.horizontalAdvance(caption) + 16);
                w.grdMArtEinz->setColumnWidth(c, width);
            }
        });
    }
    // Refreshing on closed as well clears the labels, since showCurrentItem writes empty text for
    // an inactive query.
    connect(&m_data.qryArtikel, &AdoQuery::currentChanged, this, &ArtikelLabels::showCurrentItem);
    connect(&m_data.qryArtikel, &AdoQuery::closed, this, &ArtikelLabels::showCurrentItem);
    connectWidgets();
}

ArtikelLabels::~ArtikelLabels()
{
    m_data.setPageSource(nullptr);
    m_machinery.pauseAfterPage = nullptr;
}

// druckart and sort are -1 when their group is missing. multiPage is true only while the
// marked-items tab is current.
ArtikelPageState ArtikelLabels::artikelPageState() const
{
    ArtikelPageState s;
    s.druckart = itemIndex(w.rgrpDruckartEtikett);
    s.multiPage = w.PageControlArtikelEtiketten && w.pageMehrfachdruck &&
                  w.PageControlArtikelEtiketten->currentWidget() == w.pageMehrfachdruck;
    s.sort = itemIndex(w.rgrpMehrfachdruckSort);
    s.filiale = w.panFiliale ? w.panFiliale->text() : QString();
    return s;
}

bool ArtikelLabels::formMode() const
{
    // Form mode needs bArtikelFormular set and bArtikelEtiketten not set; both set means label
    // mode.
    return m_ctx.bArtikelFormular && !m_ctx.bArtikelEtiketten;
}

ChooserSet ArtikelLabels::choosers(bool formSlots) const
{
    // A copy of the page's choosers. Form mode swaps only the remembered-printer and
    // remembered-template labels; the template and printer lists stay the same.
    ChooserSet set = m_choosers;
    if (formSlots) {
        set.printerSlot = w.labLetzterDruckerForm;
        set.templateSlot = w.labLetztesForm;
    }
    return set;
}

void ArtikelLabels::pageSetUp()
{
    const bool form = formMode();
    if (form) {
        if (w.labEtikettenCaption)
            w.labEtikettenCaption->setText(tr("Formular"));
        if (w.PageControlArtikelEtiketten && w.pageArtikelEtikett)
            w.PageControlArtikelEtiketten->setTabText(
                w.PageControlArtikelEtiketten->indexOf(w.pageArtikelEtikett), tr("Formular"));
    }
    // The remembered choices of the mode; the default printer is always
    // remembered as the label printer.
    m_machinery.setUpPage(choosers(form), form ? QStringLiteral("\\ItemForms") : QStringLiteral("\\Etiketten"),
                          tr("Formulare in.....: "), w.labLetzterDruckerEtiketten);
    // Set only after setUpPage, so tab and sort changes made while the page is being built trigger
    // no reloads.
    m_active = true;
}

void ArtikelLabels::connectWidgets()
{
    onClick(w.btnDruckStartEtikett, [this] { btnDruckStartEtikettClick(false); });
    onClick(w.btnPreviewEtikett, [this] { btnDruckStartEtikettClick(true); });
    onClick(w.btnMehrDruck, [this] { btnMehrDruckClick(false); });
    onClick(w.btnMehrDruckVorschau, [this] { btnMehrDruckClick(true); });
    onClick(w.btnSerDruck, [this] { btnSerDruckClick(false); });
    onClick(w.btnSerVorschau, [this] { btnSerDruckClick(true); });
    onClick(w.btnEditReport, [this] { btnEditReportClick(); });
    onClick(w.btnEditReportSerienDruck, [this] { btnEditReportClick(); });
    onClick(w.btnMehrMarkAlle, [this] { btnMehrMarkAlleClick(); });
    onClick(w.btnMehrMarkKeine, [this] { btnMehrMarkKeineClick(); });
    onClick(w.LMDSpeedButton2, [this] { LMDSpeedButton2Click(); });
    onClick(w.btnSerDruckSucheVon, [this] { btnSerDruckSucheVonClick(); });
    onClick(w.btnSerDruckSucheBis, [this] { btnSerDruckSucheBisClick(); });
    onClick(w.btnUpdateFileList, [this] { ReportMachinery::updateFileList(w.flbxDruckformular); });

    if (w.flbxDruckformular) {
        connect(w.flbxDruckformular, &QListWidget::itemSelectionChanged, this,
                &ArtikelLabels::ShowFormularBild);
        connect(w.flbxDruckformular, &QListWidget::itemDoubleClicked, this,
                [this] { ReportMachinery::OpenFolder(m_ctx.sFormDirectory); });
    }
    if (w.PageControlArtikelEtiketten)
        connect(w.PageControlArtikelEtiketten, &QTabWidget::currentChanged, this,
                [this] { runGuarded([this] { PageControlArtikelEtikettenChange(); }); });
    if (w.rgrpMehrfachdruckSort)
        connect(w.rgrpMehrfachdruckSort, &RadioGroup::itemIndexChanged, this,
                [this] { runGuarded([this] { rgrpMehrfachdruckSortClick(); }); });
    // The count follows the selection as the view has applied it, however
    // it changed (click, keys, the buttons, a reload).
    if (w.grdMArtEinz && w.grdMArtEinz->selectionModel())
        connect(w.grdMArtEinz->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &ArtikelLabels::grdMArtEinzMouseUp);
    if (w.grdMArtEinz && w.grdMArtEinz->selectionModel())
        connect(w.grdMArtEinz->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    // The query's record numbers start at 1, hence row + 1. The move is ignored
                    // while the query is closed.
                    if (current.isValid() && m_data.qryArtikel.Active())
                        runGuarded([this, row = current.row()] { m_data.qryArtikel.setRecNo(row + 1); });
                });
}

void ArtikelLabels::showCurrentItem()
{
    const AdoQuery& q = m_data.qryArtikel;
    auto show = [&](QLabel* label, const char* field) {
        if (!label)
            return;
        const int i = q.fieldIndex(QLatin1String(field));
        // Empty text when the query is inactive, has no current row, or lacks the field.
        label->setText(q.Active() && q.currentRow() >= 0 && i >= 0 ? q.Fields(i).AsString().trimmed()
                                                                   : QString());
    };
    show(w.labArtikelArtNr, "ArtNr");
    show(w.labArtikelBezeichnung, "Bezeichnung");
    show(w.labArtikelInventarNr, "InventarNr");
    show(w.labArtikelSerienNr, "SerienNr");
    show(w.labArtikelTyp, "Typ");
}

bool ArtikelLabels::refuseWithoutTemplate()
{
    return ReportMachinery::refuseWithoutTemplate(choosers(false));
}

// 0 stands for "no item": the query is closed or empty, or has no current row. Otherwise the
// result is the current row's EinzelLfdNr.
int ArtikelLabels::currentLfdNr() const
{
    const AdoQuery& q = m_data.qryArtikel;
    if (!q.Active() || q.IsEmpty() || q.currentRow() < 0)
        return 0;
    return q.value(q.currentRow(), q.fieldIndex(QStringLiteral("EinzelLfdNr"))).toInt();
}

void ArtikelLabels::standOn(int lfdNr)
{
    AdoQuery& q = m_data.qryArtikel;
    if (!q.Active() || q.IsEmpty())
        return;
    const int field = q.fieldIndex(QStringLiteral("EinzelLfdNr"));
    // Linear search by running number. When nothing matches, the first row becomes current; on a
    // closed or empty query nothing moves.
    for (int row = 0; row < q.RecordCount(); ++row)
        if (q.value(row, field).toInt() == lfdNr) {
            q.setRecNo(row + 1);
            return;
        }
    q.First();
}

bool ArtikelLabels::refuseEmptyItemList()
{
    // Refuses, with a warning, when the query is closed or has no rows.
    if (m_data.qryArtikel.Active() && !m_data.qryArtikel.IsEmpty())
        return false;
    ShowMessageDlg(nothingToPrint(), {}, MsgDlgType::Warning, MsgDlgButton::OK);
    return true;
}

bool ArtikelLabels::reportMissingItem()
{
    // Only an open but empty query counts as a missing item. A closed query, as after a failed
    // load, reports nothing here. The message includes the running number only when the host
    // supplied one (iLfdNr > 0).
    if (!m_data.qryArtikel.Active() || !m_data.qryArtikel.IsEmpty())
        return false;
    const QString text =
        m_ctx.iLfdNr > 0
            ? tr("Einzelartikel nicht gefunden: Art.Nr. \"%1\", lfd. Nr. %2.[LF]Es kann kein Etikett "
                 "gedruckt werden.")
                  .arg(m_ctx.sArtNr)
                  .arg(m_ctx.iLfdNr)
            : tr("Einzelartikel nicht gefunden: Art.Nr. \"%1\".[LF]Es kann kein Etikett gedruckt werden.")
                  .arg(m_ctx.sArtNr);
    ShowMessageDlg(text, {}, MsgDlgType::Warning, MsgDlgButton::OK);
    return true;
}

bool ArtikelLabels::btnDruckStartEtikettClick(bool preview)
{
    m_machinery.DisableReportDatasets();
    // The page returns to the item it stands on, whatever the print loads.
    // After a failed load the page holds no rows: it still stands on the
    // item it showed before (the host's item at first), not on none.
    int standing = currentLfdNr();
    // Example: the page stood on item 5 and a load failed, leaving the query inactive. The next
    // click then uses 5 from m_lastStanding, or the host's iLfdNr if nothing was remembered yet.
    if (m_data.qryArtikel.Active())
        m_lastStanding = standing;
    else
        standing = m_lastStanding ? m_lastStanding : m_ctx.iLfdNr;
    struct Restore
    {
        ArtikelLabels* self;
        int lfdNr;
        // Runs on every return and on exceptions. standOn does nothing if the load left the query
        // closed or empty.
        ~Restore() { self->standOn(lfdNr); }
    } restore{this, standing};

    // Index 0 prints every item of the article; any other index, including -1, prints only the
    // item it stands on.
    const bool onlyThisItem = itemIndex(w.rgrpDruckartEtikett) != 0;
    // Without an item "only this item" has nothing to print (and running
    // number 0 would select every item of the article).
    if (onlyThisItem && standing == 0) {
        ShowMessageDlg(nothingToPrint(), {}, MsgDlgType::Warning, MsgDlgButton::OK);
        return false;
    }
    // A failed load has told its error; "nothing to print" would mislead.
    if (!m_data.LoadArtikel(onlyThisItem ? standing : 0) || refuseEmptyItemList())
        return false;

    RunRequest request;
    request.choosers = choosers(formMode());
    request.preview = preview;
    // One copy when the spin box is missing.
    request.copies = w.editAnzKopien ? w.editAnzKopien->value() : 1;
    return m_machinery.reportRun(request);
}

// iZiel 2 means preview; any other value prints. The marked-items and range prints call this with
// rows they have already loaded. setCollate makes the machinery apply the collate box's state.
bool ArtikelLabels::DruckArtikelEtiketten(int iZiel, int iKopien)
{
    if (refuseEmptyItemList())
        return false;
    RunRequest request;
    request.choosers = choosers(false); // the label slots, in form mode too
    request.preview = iZiel == 2;
    request.copies = iKopien;
    request.setCollate = true;
    request.collate = w.chkMehrfachdruckCollate && w.chkMehrfachdruckCollate->isChecked();
    return m_machinery.reportRun(request);
}

QList<int> ArtikelLabels::markedLfdNrs() const
{
    QList<int> out;
    if (!w.grdMArtEinz || !w.grdMArtEinz->selectionModel() || !m_data.qryArtikel.Active())
        return out;
    QList<int> rows;
    for (const QModelIndex& index : w.grdMArtEinz->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model lists rows in selection order; sorting puts them in grid order. Grid
    // rows are read as query rows, since the model is built on qryArtikel.
    std::sort(rows.begin(), rows.end());
    const int field = m_data.qryArtikel.fieldIndex(QStringLiteral("EinzelLfdNr"));
    for (int row : rows)
        out.append(m_data.qryArtikel.value(row, field).toInt());
    return out;
}

bool ArtikelLabels::btnMehrDruckClick(bool preview)
{
    const QList<int> marked = markedLfdNrs();
    // Nothing marked returns false without a message.
    if (marked.isEmpty())
        return false;
    if (refuseWithoutTemplate())
        return false;
    // Read before loadMarked replaces the rows, so the grid can later return to this item.
    const int standing = currentLfdNr();
    const bool loaded = m_data.loadMarked(marked);

    // Afterwards the grid shows all items of the article again, unmarked and
    // on the item it stood on, also when the print stopped with an error.
    struct Restore
    {
        ArtikelLabels* self;
        int lfdNr;
        ~Restore()
        {
            // Runs even when loadMarked failed, because Restore is built before the loaded check.
            // It reloads all items (0), clears the marks, which also updates the count, and then
            // repositions.
            self->m_data.LoadArtikel(0);
            self->btnMehrMarkKeineClick();
            self->standOn(lfdNr);
        }
    } restore{this, standing};

    if (!loaded)
        return false;
    if (preview)
        return DruckArtikelEtiketten(2, 1);
    // The preview is always one copy; printing takes the count from the marked-items spin box,
    // default 1.
    return DruckArtikelEtiketten(1, w.editAnzKopienMehrfachdruck ? w.editAnzKopienMehrfachdruck->value() : 1);
}

bool ArtikelLabels::btnSerDruckClick(bool preview)
{
    if (refuseWithoutTemplate())
        return false;
    const int standing = currentLfdNr();
    // Missing edits give empty bounds; a checked chkUmgekehrt reverses the order.
    const bool loaded = m_data.loadRange(w.editSerVonNr ? w.editSerVonNr->text() : QString(),
                                         w.editSerBisNr ? w.editSerBisNr->text() : QString(),
                                         w.chkUmgekehrt && w.chkUmgekehrt->isChecked());

    struct Restore
    {
        ArtikelLabels* self;
        int lfdNr;
        ~Restore()
        {
            // Reloads all items and repositions, like the marked-items restore, but leaves the
            // marks as they are.
            self->m_data.LoadArtikel(0);
            self->standOn(lfdNr);
        }
    } restore{this, standing};

    if (!loaded)
        return false;
    return DruckArtikelEtiketten(preview ? 2 : 1, 1);
}

void ArtikelLabels::btnEditReportClick()
{
    // The callback enables the Einzelartikel data set in the designer's report.
    m_machinery.designerRun(choosers(formMode()), [this] {
        m_machinery.frxReport1.setDataSetEnabled(ArtikelData::kEinzelartikel, true);
    });
}

void ArtikelLabels::PageControlArtikelEtikettenChange()
{
    // Ignored before pageSetUp. The single-label tab loads the host's item (iLfdNr) and the
    // marked-items tab loads all items; the range tab loads nothing.
    if (!m_active || !w.PageControlArtikelEtiketten)
        return;
    QWidget* page = w.PageControlArtikelEtiketten->currentWidget();
    if (page == w.pageArtikelEtikett)
        m_data.LoadArtikel(m_ctx.iLfdNr);
    else if (page == w.pageMehrfachdruck)
        m_data.LoadArtikel(0);
}

void ArtikelLabels::rgrpMehrfachdruckSortClick()
{
    if (m_active)
        m_data.LoadArtikel(0);
}

void ArtikelLabels::btnMehrMarkAlleClick()
{
    if (w.grdMArtEinz)
        w.grdMArtEinz->selectAll();
    // Updated directly as well as through selectionChanged, so the count is right even when the
    // selection did not change.
    grdMArtEinzMouseUp();
}

void ArtikelLabels::btnMehrMarkKeineClick()
{
    if (w.grdMArtEinz && w.grdMArtEinz->selectionModel())
        w.grdMArtEinz->selectionModel()->clearSelection();
    grdMArtEinzMouseUp();
}

void ArtikelLabels::grdMArtEinzMouseUp()
{
    if (w.labMarkiert && w.grdMArtEinz && w.grdMArtEinz->selectionModel())
        w.labMarkiert->setText(QString::number(w.grdMArtEinz->selectionModel()->selectedRows().size()));
}

void ArtikelLabels::ShowFormularBild()
{
    ReportMachinery::ShowFormularBild(w.flbxDruckformular, w.LMDNImage1);
}

void ArtikelLabels::btnSerDruckSucheVonClick()
{
    searchInventarNr(w.editSerVonNr);
}

void ArtikelLabels::btnSerDruckSucheBisClick()
{
    searchInventarNr(w.editSerBisNr);
}

// Cancel leaves the range field as it was.
void ArtikelLabels::searchInventarNr(QLineEdit* edit)
{
    ChosenItem item;
    // Nothing happens when the edit or the search is missing, or when the search is cancelled. The
    // inventory number is trimmed before it is written.
    if (edit && suchMArtEinz && suchMArtEinz(item))
        edit->setText(item.inventarNr.trimmed());
}

// The page shows the item chosen in the search; cancel changes nothing.
void ArtikelLabels::LMDSpeedButton2Click()
{
    ChosenItem item;
    if (!suchMArtEinz || !suchMArtEinz(item))
        return;
    // Changes the shared context, so a later switch to the single-label tab loads this item again.
    m_ctx.sArtNr = item.artNr;
    m_ctx.iLfdNr = item.lfdNr;
    m_data.LoadArtikel(m_ctx.iLfdNr);
    showCurrentItem();
}

bool ArtikelLabels::eventFilter(QObject* watched, QEvent* event)
{
    // The event type first: while the window is destroyed the viewport still
    // sends events and the grid is no longer a table view.
    if (event->type() == QEvent::MouseButtonRelease && w.grdMArtEinz && watched == w.grdMArtEinz->viewport())
        grdMArtEinzMouseUp();
    // The event is always passed on, never consumed; the grid still handles the click itself.
    return QObject::eventFilter(watched, event);
}

} // namespace tlp
