/*
 * Drives the order-label page. It binds two position grids and the cases grid to the queries of
 * AuftrEtiData, and refreshes the head labels whenever the head query opens or closes. LoadAuftrag
 * loads the order into the data and copies the two counters into the run context and the page.
 * Print, preview and designer runs go through ReportMachinery; printing is refused without a
 * template or after a failed load. The checkbox reloads the order with or without non-case
 * articles.
 */
#include "labels/AuftrEtiLabels.h"

#include "base/MessageDialogs.h"
#include "db/AdoQueryModel.h"
#include "db/SqlRun.h"
#include "labels/AuftrEtiData.h"
#include "labels/GridColumns.h"
#include "labels/LabelErrors.h"
#include "labels/RunContext.h"
#include "ui/CopiesSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

namespace tlp {

// The refusal message shown by btnDruckStartAuftrEtiClick when loaded() is false.
QString AuftrEtiLabels::notLoaded()
{
    return tr("Die Daten des Auftrags konnten nicht vollständig gelesen werden.[LF]Es wird nichts gedruckt.");
}

namespace {

// The positions grid shows the cases of a position as the labels count them.
class PositionenModel : public AdoQueryModel
{
  public:
    using AdoQueryModel::AdoQueryModel;
    // Only the display role of the AnzahlKisten column is replaced, with casesFor applied to the
    // raw query value, so the grid shows the count the labels use. Other roles keep the quotient.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant v = AdoQueryModel::data(index, role);
        if (role != Qt::DisplayRole || !query() || v.isNull())
            return v;
        const int field = fieldIndexOfColumn(index.column());
        if (field >= 0 && query()->fieldDef(field).FieldName.compare(QLatin1String("AnzahlKisten"),
                                                                     Qt::CaseInsensitive) == 0)
            return QString::number(casesFor(query()->value(index.row(), field).toDouble()));
        return v;
    }
};

// A missing grid is skipped. Rows are selected whole, one at a time, and cannot be edited.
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

} // namespace

AuftrEtiLabels::AuftrEtiLabels(RunContext& ctx, const AuftrEtiPageWidgets& widgets, QLabel* printerSlot,
                               QLabel* templateSlot, ReportMachinery& machinery, AuftrEtiData& data,
                               QObject* parent)
    : LabelPageUnit(ctx, machinery,
                    {.templateCombo = widgets.cboDruckformularAuftrEti,
                     .printerCombo = widgets.cboDruckerAuftrEti,
                     .printerSlot = printerSlot,
                     .templateSlot = templateSlot},
                    parent),
      w(widgets), m_data(data)
{
    // Both position grids read the same query, each through its own model.
    setUpGrid(w.grdAuftrPositionen, new PositionenModel(&m_data.qryAuftrPositionen, this));
    setUpGrid(w.grdAuftragPositionen, new PositionenModel(&m_data.qryAuftrPositionen, this));
    setUpGrid(w.grdAuftrEtiKisten, new AdoQueryModel(&m_data.qryAuftrEtiKisten, this));
    // Connected to both open and close, so closing the head query blanks the labels through the
    // inactive branch of showHead.
    connect(&m_data.qryAuftrag, &AdoQuery::opened, this, &AuftrEtiLabels::showHead);
    connect(&m_data.qryAuftrag, &AdoQuery::closed, this, &AuftrEtiLabels::showHead);
    connectWidgets();
}

AuftrEtiLabels::~AuftrEtiLabels() = default;

void AuftrEtiLabels::pageSetUp()
{
    if (w.editAuftrNrAuftrEti)
        w.editAuftrNrAuftrEti->setText(QString::number(m_ctx.iFertAuftrNr));
    setUpChoosers(kSettingsKeyAuftrEti, QStringLiteral("\\AuftrEti"), QString());
}

// The counters are copied even when the load fails; they then hold whatever values the data kept.
// The load result itself is not used here; printing checks loaded() instead.
void AuftrEtiLabels::LoadAuftrag()
{
    const bool all = w.chkAusPosMitNichtCaseArtikeln && w.chkAusPosMitNichtCaseArtikeln->isChecked();
    m_data.LoadAuftrag(m_ctx.iFertAuftrNr, all);
    m_ctx.iAnzahlPackstuecke = m_data.iAnzahlPackstuecke();
    m_ctx.iAnzahlKisten = m_data.iAnzahlKisten();
    if (w.labAnzahlPackstuecke)
        w.labAnzahlPackstuecke->setText(QString::number(m_ctx.iAnzahlPackstuecke));
    if (w.labAnzahlKisten)
        w.labAnzahlKisten->setText(QString::number(m_ctx.iAnzahlKisten));
}

// An inactive or empty head query sets every label to an empty string.
void AuftrEtiLabels::showHead()
{
    const AdoQuery& q = m_data.qryAuftrag;
    auto show = [&](QLabel* label, const char* field) {
        if (label)
            label->setText(q.Active() && !q.IsEmpty() ? FieldAsTrimmedString(q, QLatin1String(field))
                                                      : QString());
    };
    show(w.labAuftragAuftrNr, "AuftrNr");
    show(w.labAuftragKunde, "AdrKurzname");
    show(w.labAuftragVeranstName, "VeranstName");
    show(w.labAuftragVeranstOrt, "VeranstOrt");
}

void AuftrEtiLabels::connectWidgets()
{
    onClick(w.btnDruckStartAuftrEti, [this] { btnDruckStartAuftrEtiClick(false); });
    onClick(w.btnPreviewStartAuftrEti, [this] { btnDruckStartAuftrEtiClick(true); });
    onClick(w.btnEditReportAuftrEti, [this] { btnEditReportAuftrEtiClick(); });
    onClick(w.btnUpdateFileListAuftrEti, [this] { updateTemplateCombo(); });
    onClick(w.btnOrdnerAuftrEti, [this] { ReportMachinery::OpenFolder(m_ctx.sFormDirectory); });
    if (w.cboDruckformularAuftrEti)
        w.cboDruckformularAuftrEti->installEventFilter(this);
    // Each click reloads the whole order through runGuarded, using the checkbox state that
    // LoadAuftrag reads.
    if (w.chkAusPosMitNichtCaseArtikeln)
        connect(w.chkAusPosMitNichtCaseArtikeln, &QCheckBox::clicked, this,
                [this] { runGuarded([this] { LoadAuftrag(); }); });
}

// The event is always passed on, so the double click still reaches the combo box.
bool AuftrEtiLabels::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the template list opens the template folder.
    if (watched == w.cboDruckformularAuftrEti && event->type() == QEvent::MouseButtonDblClick)
        ReportMachinery::OpenFolder(m_ctx.sFormDirectory);
    return QObject::eventFilter(watched, event);
}

// Checks come first: the template, then loaded(). The cases query's controls stay off for the run
// and the guard turns them back on on every exit. The print dialog appears only when its checkbox
// is checked. Copies default to 1 when there is no spin box. Page numbers are trimmed.
bool AuftrEtiLabels::btnDruckStartAuftrEtiClick(bool preview)
{
    const ChooserSet set = choosers();
    if (ReportMachinery::refuseWithoutTemplate(set))
        return false;
    // Labels from half-read data would be wrong labels.
    if (!m_data.loaded()) {
        ShowMessageDlg(notLoaded(), {}, MsgDlgType::Error, MsgDlgButton::OK);
        return false;
    }
    m_data.qryAuftrEtiKisten.DisableControls();
    struct Follow
    {
        AdoQuery& q;
        ~Follow() { q.EnableControls(); }
    } follow{m_data.qryAuftrEtiKisten};

    RunRequest request;
    request.choosers = set;
    request.preview = preview;
    request.printerBeforePreview = false;
    request.showDialog = w.chkPromptBeforeAuftrEti && w.chkPromptBeforeAuftrEti->isChecked();
    request.copies = w.editAnzKopienAuftrEti ? w.editAnzKopienAuftrEti->value() : 1;
    request.pageNumbers = w.editSeitenAuftrEti ? w.editSeitenAuftrEti->text().trimmed() : QString();
    const bool ran = m_machinery.reportRun(request);
    // The engine leaves the positions behind their last row.
    if (m_data.qryAuftrPositionen.Active())
        m_data.qryAuftrPositionen.First();
    return ran;
}

// When a template is selected, its printer and name are written into the slots. The callback given
// to designerRun turns off the report data sets and reloads the order, and that reload switches
// them back on through setDataSetEnabled.
void AuftrEtiLabels::btnEditReportAuftrEtiClick()
{
    const ChooserSet set = choosers();
    if (!ReportMachinery::selectedTemplateName(set).isEmpty()) {
        if (set.printerSlot)
            set.printerSlot->setText(ReportMachinery::selectedPrinter(set));
        if (set.templateSlot)
            set.templateSlot->setText(ReportMachinery::selectedTemplateName(set));
    }
    m_machinery.designerRun(set, [this] {
        m_machinery.DisableReportDatasets();
        LoadAuftrag();
    });
}

} // namespace tlp
