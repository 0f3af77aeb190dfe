#include "labels/TypenschildLabels.h"

#include "base/MessageDialogs.h"
#include "db/AdoQueryModel.h"
#include "db/SqlRun.h"
#include "labels/GridColumns.h"
#include "labels/LabelErrors.h"
#include "labels/RunContext.h"
#include "labels/TypenschildData.h"
#include "ui/CopiesSpinBox.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>

namespace tlp {

TypenschildLabels::TypenschildLabels(RunContext& ctx, const TypenschilderPageWidgets& widgets,
                                     QLabel* printerSlot, QLabel* templateSlot, ReportMachinery& machinery,
                                     TypenschildData& data, QObject* parent)
    : LabelPageUnit(ctx, machinery,
                    {.templateCombo = widgets.cboDruckformularTypenschilder,
                     .printerCombo = widgets.cboDruckerTypenschilder,
                     .printerSlot = printerSlot,
                     .templateSlot = templateSlot},
                    parent),
      w(widgets), m_data(data)
{
    if (w.grdSeriennummern) {
        m_model = new AdoQueryModel(&m_data.qryTypenschilder, this);
        w.grdSeriennummern->setModel(m_model);
        // Marks are toggled by Ctrl/Shift+click only; keys move the cursor.
        w.grdSeriennummern->setSelectionMode(QAbstractItemView::MultiSelection);
        w.grdSeriennummern->setSelectionBehavior(QAbstractItemView::SelectRows);
        w.grdSeriennummern->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w.grdSeriennummern->verticalHeader()->hide();
        w.grdSeriennummern->viewport()->installEventFilter(this);
        followColumnWidths(w.grdSeriennummern, m_model);
        // The grid's cursor and the query's current row follow each other.
        connect(w.grdSeriennummern->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    AdoQuery& q = m_data.qryTypenschilder;
                    if (current.isValid() && q.Active() && q.currentRow() != current.row())
                        q.setRecNo(current.row() + 1);
                });
        connect(&m_data.qryTypenschilder, &AdoQuery::currentChanged, this, [this](int row) {
            QTableView* grid = w.grdSeriennummern;
            if (row >= 0 && grid->currentIndex().row() != row)
                grid->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                        QItemSelectionModel::NoUpdate);
        });
    }
    connectWidgets();
}

TypenschildLabels::~TypenschildLabels() = default;

void TypenschildLabels::pageSetUp()
{
    setUpChoosers(kSettingsKeyTypenschilder, QStringLiteral("\\FertigungTypenschilder"), QString());
    if (w.editAuftrNr)
        w.editAuftrNr->setText(
            m_ctx.iFertAuftrNr > 0 || m_ctx.bAuftrNrGiven ? QString::number(m_ctx.iFertAuftrNr) : QString());
    if (w.editArtNr)
        w.editArtNr->setText(m_ctx.sArtNr);
    for (QLineEdit* e : w.typenTexte())
        if (e)
            e->setReadOnly(m_ctx.bReadOnly);
}

bool TypenschildLabels::textsEditable() const
{
    return w.LMDEdit1 ? !w.LMDEdit1->isReadOnly() : !m_ctx.bReadOnly;
}

QStringList TypenschildLabels::texts() const
{
    QStringList out;
    for (QLineEdit* e : w.typenTexte())
        out << (e ? e->text() : QString());
    return out;
}

void TypenschildLabels::LoadSeriennummern()
{
    m_data.iSoftware = m_ctx.iSoftware;
    m_data.sObergruppe = m_ctx.sObergruppe;
    QString artNr = w.editArtNr ? w.editArtNr->text() : m_ctx.sArtNr;
    m_data.LoadSeriennummern(m_ctx.iFertAuftrNr, w.editAuftrNr ? w.editAuftrNr->text() : QString(), artNr);
    if (w.editArtNr)
        w.editArtNr->setText(artNr);
    LoadTypenTexte();
}

void TypenschildLabels::LoadTypenTexte()
{
    const QStringList t = m_data.LoadTypenTexte(w.editArtNr ? w.editArtNr->text() : QString());
    const QList<QLineEdit*> edits = w.typenTexte();
    for (int i = 0; i < edits.size(); ++i)
        if (edits.at(i))
            edits.at(i)->setText(t.value(i));
}

bool TypenschildLabels::SaveTypenTexte()
{
    if (!textsEditable())
        return true;
    if (!m_data.SaveTypenTexte(w.editArtNr ? w.editArtNr->text() : QString(), texts()))
        return false;
    LoadTypenTexte();
    return true;
}

void TypenschildLabels::connectWidgets()
{
    onClick(w.btnDruckStartTypenschilder, [this] { btnDruckStartTypenschilderClick(false); });
    onClick(w.btnPreviewStartTypenschilder, [this] { btnDruckStartTypenschilderClick(true); });
    onClick(w.btnEditReportTypenschilder, [this] { btnEditReportTypenschilderClick(); });
    onClick(w.btnMarkAll, [this] { btnMarkAllClick(); });
    onClick(w.btnMarkNone, [this] { btnMarkNoneClick(); });
    onClick(w.btnUpdateFileListTypenschilder, [this] { updateTemplateCombo(); });
}

QList<int> TypenschildLabels::markedRows() const
{
    QList<int> rows;
    if (!w.grdSeriennummern || !w.grdSeriennummern->selectionModel())
        return rows;
    for (const QModelIndex& index : w.grdSeriennummern->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TypenschildLabels::toggleMark(int row)
{
    if (!w.grdSeriennummern || !m_model || row < 0 || row >= m_model->rowCount())
        return;
    QItemSelectionModel* sel = w.grdSeriennummern->selectionModel();
    const QModelIndex index = m_model->index(row, 0);
    sel->select(index,
                (sel->isRowSelected(row, {}) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select) |
                    QItemSelectionModel::Rows);
    sel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void TypenschildLabels::btnMarkAllClick()
{
    if (w.grdSeriennummern)
        w.grdSeriennummern->selectAll();
}

void TypenschildLabels::btnMarkNoneClick()
{
    if (w.grdSeriennummern && w.grdSeriennummern->selectionModel())
        w.grdSeriennummern->selectionModel()->clearSelection();
}

QString TypenschildLabels::currentInventarNr() const
{
    const AdoQuery& q = m_data.qryTypenschilder;
    return q.Active() && q.currentRow() >= 0 ? FieldAsTrimmedString(q, QStringLiteral("InventarNr"))
                                             : QString();
}

bool TypenschildLabels::btnDruckStartTypenschilderClick(bool preview)
{
    const ChooserSet set = choosers();
    if (ReportMachinery::refuseWithoutTemplate(set))
        return false;
    if (set.printerSlot)
        set.printerSlot->setText(ReportMachinery::selectedPrinter(set));
    if (set.templateSlot)
        set.templateSlot->setText(ReportMachinery::selectedTemplateName(set));
    if (!SaveTypenTexte())
        return false;

    RunRequest request;
    request.choosers = set;
    request.printerBeforePreview = false;
    if (preview) {
        // The plate of the current row; marks play no part.
        if (!m_data.LoadTypenschildReport(currentInventarNr()))
            return false;
        request.preview = true;
        return m_machinery.reportRun(request);
    }

    if (markedRows().isEmpty()) {
        if (ShowMessageDlg(
                tr("Sie haben keine Seriennummer markiert.[LF]Wollen Sie jetzt alle markieren und drucken?"),
                {}, MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No) != mrYes)
            return false;
        btnMarkAllClick();
    }
    request.copies = w.editAnzKopienTypenschilder ? w.editAnzKopienTypenschilder->value() : 1;
    AdoQuery& q = m_data.qryTypenschilder;
    bool printed = false;
    for (int row : markedRows()) {
        q.setRecNo(row + 1);
        // A plate whose data could not be read is not printed, nor any after it.
        if (!m_data.LoadTypenschildReport(currentInventarNr()))
            break;
        if (!m_machinery.reportRun(request))
            break;
        printed = true;
        if (m_ctx.iFertAuftrNr > 0 && !m_data.stampOrderHead(m_ctx.iFertAuftrNr, m_ctx.strKurzname, today()))
            break;
    }
    return printed;
}

void TypenschildLabels::btnEditReportTypenschilderClick()
{
    m_machinery.designerRun(choosers(), [this] {
        m_machinery.DisableReportDatasets();
        m_data.LoadTypenschildReport(currentInventarNr());
    });
}

bool TypenschildLabels::eventFilter(QObject* watched, QEvent* event)
{
    // The event type first: while the window is destroyed the viewport still
    // sends events and the grid is no longer a table view.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        w.grdSeriennummern && watched == w.grdSeriennummern->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return QObject::eventFilter(watched, event);
        const QModelIndex index = w.grdSeriennummern->indexAt(mouse->position().toPoint());
        if (!index.isValid())
            return true;
        if (mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
            toggleMark(index.row());
        else
            w.grdSeriennummern->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tlp
