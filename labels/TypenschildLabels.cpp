/*
 * Drives the type-plate page: the serial-number grid, ten text edits and the print, preview,
 * designer and marking buttons. The grid shows m_data.qryTypenschilder through an AdoQueryModel,
 * its cursor in step with the query's current row; marks, set by Ctrl or Shift click in the event
 * filter, choose the plates to print. LoadSeriennummern fills grid and texts; a print checks the
 * choosers and texts, saves the texts, then loads and runs one plate report per marked row and
 * stamps the order head. m_textsRead and m_toldNotRead keep texts that could not be read from
 * being saved over stored ones.
 */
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
    // Without a grid the page still works; marks and the cursor link are then absent, and
    // markedRows returns nothing.
    if (w.grdSeriennummern) {
        m_model = new AdoQueryModel(&m_data.qryTypenschilder, this);
        w.grdSeriennummern->setModel(m_model);
        // Marks are toggled by Ctrl/Shift+click only; keys move the cursor.
        w.grdSeriennummern->setSelectionMode(QAbstractItemView::MultiSelection);
        w.grdSeriennummern->setSelectionBehavior(QAbstractItemView::SelectRows);
        w.grdSeriennummern->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w.grdSeriennummern->verticalHeader()->hide();
        // Clicks on the viewport reach eventFilter before the view handles them.
        w.grdSeriennummern->viewport()->installEventFilter(this);
        followColumnWidths(w.grdSeriennummern, m_model);
        // The grid's cursor and the query's current row follow each other.
        connect(w.grdSeriennummern->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    AdoQuery& q = m_data.qryTypenschilder;
                    // Each side moves only when the rows differ, so a change does not bounce back
                    // and forth; the query counts records from 1, the model rows from 0.
                    if (current.isValid() && q.Active() && q.currentRow() != current.row())
                        q.setRecNo(current.row() + 1);
                });
        connect(&m_data.qryTypenschilder, &AdoQuery::currentChanged, this, [this](int row) {
            QTableView* grid = w.grdSeriennummern;
            // NoUpdate moves the cursor without changing the marks; a negative row means no
            // current record and is ignored.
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
    // The first text edit, when present, decides; otherwise the run's read-only switch does.
    return w.LMDEdit1 ? !w.LMDEdit1->isReadOnly() : !m_ctx.bReadOnly;
}

QStringList TypenschildLabels::texts() const
{
    QStringList out;
    // A missing edit still yields an empty entry, so position i always matches FELD i+1.
    for (QLineEdit* e : w.typenTexte())
        out << (e ? e->text() : QString());
    return out;
}

void TypenschildLabels::LoadSeriennummern()
{
    // The data layer needs host and top-group column before it builds the statement.
    m_data.iSoftware = m_ctx.iSoftware;
    m_data.sObergruppe = m_ctx.sObergruppe;
    QString artNr = w.editArtNr ? w.editArtNr->text() : m_ctx.sArtNr;
    m_data.LoadSeriennummern(m_ctx.iFertAuftrNr, w.editAuftrNr ? w.editAuftrNr->text() : QString(), artNr);
    // For an order the field now shows the order's article, or is emptied when the load failed.
    if (w.editArtNr)
        w.editArtNr->setText(artNr);
    // The texts follow the article just loaded.
    LoadTypenTexte();
}

void TypenschildLabels::showTexts(const QStringList& t)
{
    const QList<QLineEdit*> edits = w.typenTexte();
    for (int i = 0; i < edits.size(); ++i)
        if (edits.at(i))
            edits.at(i)->setText(t.value(i));
}

bool TypenschildLabels::LoadTypenTexte()
{
    const QString artNr = w.editArtNr ? w.editArtNr->text() : QString();
    QStringList t;
    if (m_data.readTypenTexte(artNr, t)) {
        showTexts(t);
        m_textsRead = true;
        m_toldNotRead = false;
        return true;
    }
    // Clearing the flag makes SaveTypenTexte skip writing, so stored texts are not overwritten by
    // what the edits show.
    m_textsRead = false;
    // The warning comes once per series of failed reads; a successful read resets it.
    if (!m_toldNotRead) {
        m_toldNotRead = true;
        ShowMessageDlg(tr("Die Texte für die Typenschilder von Artikel \"%1\" konnten nicht gelesen werden.[LF]"
                          "Sie werden nicht gespeichert, damit die gespeicherten Texte erhalten bleiben.")
                           .arg(artNr),
                       {}, MsgDlgType::Warning, MsgDlgButton::OK);
    }
    return false;
}

bool TypenschildLabels::SaveTypenTexte()
{
    // Nothing to write counts as success, so the print goes on.
    if (!textsEditable() || !m_textsRead)
        return true;
    if (!m_data.SaveTypenTexte(w.editArtNr ? w.editArtNr->text() : QString(), texts()))
        return false;
    // Reading back shows the stored state and keeps m_textsRead current.
    return LoadTypenTexte();
}

bool TypenschildLabels::textsReady()
{
    // Texts already read need no check.
    if (m_textsRead)
        return true;
    const QStringList shown = texts();
    QStringList stored;
    // A read that failed earlier is retried here; failing again blocks the print.
    if (!m_data.readTypenTexte(w.editArtNr ? w.editArtNr->text() : QString(), stored)) {
        ShowMessageDlg(tr("Die Texte für die Typenschilder konnten nicht gelesen werden.[LF]Es wird nichts gedruckt."),
                       {}, MsgDlgType::Error, MsgDlgButton::OK);
        return false;
    }
    showTexts(stored);
    m_textsRead = true;
    m_toldNotRead = false;
    // Empty fields were not edited: the plates print with the stored texts.
    if (shown == stored || shown.join(QString()).trimmed().isEmpty())
        return true;
    // When the user typed something else, the stored texts replace it and the print stops for a
    // check. Example: shown "A" and stored "B" lead here and to false; all-blank edits and stored
    // "B" print with "B".
    ShowMessageDlg(tr("Die gespeicherten Texte für die Typenschilder wurden jetzt gelesen und werden angezeigt; "
                      "Ihre Eingaben wurden nicht übernommen.[LF]Bitte prüfen Sie die Texte und drucken Sie dann "
                      "erneut."),
                   {}, MsgDlgType::Information, MsgDlgButton::OK);
    return false;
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
    // Sorted so plates print in grid order, whatever order the marks were set in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TypenschildLabels::toggleMark(int row)
{
    // Rows outside the model are ignored.
    if (!w.grdSeriennummern || !m_model || row < 0 || row >= m_model->rowCount())
        return;
    QItemSelectionModel* sel = w.grdSeriennummern->selectionModel();
    const QModelIndex index = m_model->index(row, 0);
    sel->select(index,
                (sel->isRowSelected(row, {}) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select) |
                    QItemSelectionModel::Rows);
    // The cursor follows the toggled row without touching other marks.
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
    return currentField("InventarNr");
}

bool TypenschildLabels::btnDruckStartTypenschilderClick(bool preview)
{
    const ChooserSet set = choosers();
    // The checks run in this order: template, printer (not for a preview), texts; chooser labels
    // and the text save come only after all of them pass.
    if (ReportMachinery::refuseWithoutTemplate(set))
        return false;
    if (!preview && ReportMachinery::refuseWithoutPrinter(set))
        return false;
    // A plate without its texts would be a wrong plate.
    if (!textsReady())
        return false;
    if (set.printerSlot)
        set.printerSlot->setText(ReportMachinery::selectedPrinter(set));
    if (set.templateSlot)
        set.templateSlot->setText(ReportMachinery::selectedTemplateName(set));
    // When texts are written they are read back into qryFerTypen, the query behind
    // "FertigungsTypenFelder".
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

    // With nothing marked the user may mark all; No cancels the print.
    if (markedRows().isEmpty()) {
        if (ShowMessageDlg(
                tr("Sie haben keine Seriennummer markiert.[LF]Wollen Sie jetzt alle markieren und drucken?"),
                {}, MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No) != mrYes)
            return false;
        btnMarkAllClick();
    }
    // Without a copies box each plate prints once.
    request.copies = w.editAnzKopienTypenschilder ? w.editAnzKopienTypenschilder->value() : 1;
    AdoQuery& q = m_data.qryTypenschilder;
    const QList<int> rows = markedRows();
    bool printed = false;
    for (int i = 0; i < rows.size(); ++i) {
        // Moving the query makes currentInventarNr and the messages refer to this row; setRecNo
        // counts from 1.
        q.setRecNo(rows[i] + 1);
        // A plate that could not be read or printed stops the run; so does
        // a stamp that could not be written. The user learns where.
        bool plate = false;
        try {
            plate = m_data.LoadTypenschildReport(currentInventarNr()) && m_machinery.reportRun(request);
        } catch (...) {
            // An exception is shown and then handled like a failed plate.
            showActionError(std::current_exception());
        }
        if (!plate) {
            // The rest counts the marked rows after this one: five marks failing at the second (i
            // 1) leave 3.
            tellRunStopped(false, int(rows.size()) - i - 1);
            return printed;
        }
        // From here the return value is true, even if a later plate stops the run.
        printed = true;
        // Only an order run stamps the order head, once per printed plate.
        if (m_ctx.iFertAuftrNr > 0 && !m_data.stampOrderHead(m_ctx.iFertAuftrNr, m_ctx.strKurzname, today())) {
            tellRunStopped(true, int(rows.size()) - i - 1);
            return printed;
        }
    }
    return printed;
}

QString TypenschildLabels::currentField(const char* name) const
{
    const AdoQuery& q = m_data.qryTypenschilder;
    // Empty when the query is not open or has no current row.
    return q.Active() && q.currentRow() >= 0 ? FieldAsTrimmedString(q, QLatin1String(name)) : QString();
}

void TypenschildLabels::tellRunStopped(bool printed, int rest) const
{
    const QString plate = currentField("InventarNr");
    const QString serial = currentField("SerienNr");
    QString text = printed ? tr("Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde gedruckt, aber nicht im "
                                "Fertigungsauftrag vermerkt; der Druck wurde dort abgebrochen.")
                                 .arg(plate, serial)
                           : tr("Das Typenschild Inv.-Nr. %1 (Serien-Nr. %2) wurde nicht gedruckt; der Druck "
                                "wurde dort abgebrochen.")
                                 .arg(plate, serial);
    // The count line appears only when further marked plates were skipped; %n picks the plural
    // form.
    if (rest > 0)
        text += QStringLiteral("[LF]") +
                tr("Die %n weiteren markierten Typenschilder wurden nicht gedruckt.", nullptr, rest);
    ShowMessageDlg(text, {}, MsgDlgType::Warning, MsgDlgButton::OK);
}

void TypenschildLabels::btnEditReportTypenschilderClick()
{
    m_machinery.designerRun(choosers(), [this] {
        // The callback disables the report's data sets and then loads the current plate, whose
        // load switches the two plate sets back on.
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
        // Other buttons get the normal handling.
        if (mouse->button() != Qt::LeftButton)
            return QObject::eventFilter(watched, event);
        const QModelIndex index = w.grdSeriennummern->indexAt(mouse->position().toPoint());
        // Clicks below the last row are swallowed, so they neither clear marks nor move the
        // cursor.
        if (!index.isValid())
            return true;
        // Ctrl or Shift toggles the row's mark; a plain click only moves the cursor.
        if (mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
            toggleMark(index.row());
        else
            w.grdSeriennummern->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        // Returning true keeps the view's own selection handling from running, so marks change
        // only here.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tlp
