/*
 * Implements the item search dialog on top of the query qrySearch, which a SearchResultModel shows
 * in grdMain. Edits to the search text restart a single-shot timer. When it fires, Search() builds
 * two statements: the full one, which it keeps, and one limited to kFirstRows, which it opens.
 * loadRest() later reopens the full statement, either when the model asks for more rows or when a
 * move or the list needs them. The query's current record is kept in step with the highlighted
 * grid row by the current-row handler, selectRow() and done(). Every search or load emits
 * searched().
 */
#include "ui/TDlgSuchMArtEinz.h"

#include "db/AdoQueryModel.h"
#include "db/DatabaseState.h"
#include "db/DbErrors.h"
#include "db/SqlRun.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"
#include "ui/ArtikelSearch.h"
#include "ui/IconSets.h"
#include "ui/SearchResultView.h"
#include "ui/TDlgGridHarcopy.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace tlp {

namespace {

// Captions of the status choice by item index, translated when shown.
const char* const kStatusItems[] = {QT_TRANSLATE_NOOP("tlp::TDlgSuchMArtEinz", "Alle"),
                                    QT_TRANSLATE_NOOP("tlp::TDlgSuchMArtEinz", "Nur am Lager"),
                                    QT_TRANSLATE_NOOP("tlp::TDlgSuchMArtEinz", "Nur ausgegeben"),
                                    QT_TRANSLATE_NOOP("tlp::TDlgSuchMArtEinz", "Nur in Reparatur")};

// Wraps a ready layout in a titled group box owned by parent.
QGroupBox* group(QWidget* parent, const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(title, parent);
    box->setLayout(content);
    return box;
}

} // namespace

TDlgSuchMArtEinz::TDlgSuchMArtEinz(const SearchDialogContext& context, QWidget* owner)
    : QDialog(owner), m_ctx(context)
{
    setObjectName(QStringLiteral("DlgSuchMArtEinz"));
    setWindowTitle(tr("Artikel auswählen"));
    qrySearch.setObjectName(QStringLiteral("qrySearch"));
    qrySearch.setParent(this);
    qrySearch.setConnection(m_ctx.connection);
    declareArtikelSearchFields(qrySearch);

    // Single-shot with interval 0, so Search runs only after the events already queued are
    // handled. Each restart pushes it back, so the latest text wins.
    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(0);
    connect(m_searchTimer, &QTimer::timeout, this, &TDlgSuchMArtEinz::Search);

    buildWidgets();

    // Creation: grid columns from the fields, Oracle field types, first search.
    PrepareGrids(this);
    AdaptQueryFieldsForOracle(this);
    // At creation the text is empty and the minimum length is 1, so Search returns before opening
    // anything (0 < 1) and openEmpty takes over.
    Search();
    if (!qrySearch.Active())
        openEmpty();
}

// Opens the statement of an empty search with a condition that matches no row. The query then has
// its fields but no records. A failure to open is swallowed, leaving the query closed.
void TDlgSuchMArtEinz::openEmpty()
{
    // The grid shows its column titles before the first search.
    QStringList lines = artikelSearchStatement({}, qrySearch.persistentFields(), CurrentDatabaseType);
    // The clause goes in as the seventh line of the statement built with no search values.
    lines.insert(6, QStringLiteral("where 1=0"));
    CloseAndClearQuery(qrySearch);
    qrySearch.SQL = lines;
    try {
        OpenQuery(qrySearch, false);
    } catch (...) {
    }
}

TDlgSuchMArtEinz::~TDlgSuchMArtEinz()
{
    // The query is a member: keep it from being deleted as a child as well.
    qrySearch.setParent(nullptr);
}

void TDlgSuchMArtEinz::buildWidgets()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);

    // Search text and minimum length.
    auto* searchRow = new QGridLayout;
    EditSearch = new QLineEdit;
    EditSearch->setObjectName(QStringLiteral("EditSearch"));
    EditSearch->setMaxLength(255);
    EditSearch->setMinimumWidth(260);
    EditSearch->setClearButtonEnabled(false);
    EditSearch->setToolTip(tr("Die Suche bezieht sich auf die rechts angezeigte Sortierspalte "
                              "(Klick auf eine Spaltenüberschrift).\nPlatzhalter: \"%\""));
    QFont big = EditSearch->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    EditSearch->setFont(big);
    editSQLAbStelle = new QSpinBox;
    editSQLAbStelle->setObjectName(QStringLiteral("editSQLAbStelle"));
    editSQLAbStelle->setRange(1, 10);
    editSQLAbStelle->setValue(1);
    editSQLAbStelle->setToolTip(tr("Legt fest, ab welcher Stellenanzahl die Suche beginnt"));
    editSQLAbStelle->setStatusTip(tr("Stellenanzahl ändern"));
    auto* abStelle = new QLabel(tr("ab Stelle:"));
    abStelle->setBuddy(editSQLAbStelle);
    searchRow->addWidget(EditSearch, 0, 0);
    searchRow->addWidget(abStelle, 0, 1);
    searchRow->addWidget(editSQLAbStelle, 0, 2);
    auto* searchGroup = group(this, tr("Suchen:"), searchRow);
    searchGroup->setObjectName(QStringLiteral("grpSuchen"));
    top->addWidget(searchGroup, 3);

    // Sort column.
    auto* sortRow = new QVBoxLayout;
    labOrderBy = new QLabel;
    labOrderBy->setObjectName(QStringLiteral("labOrderBy"));
    labOrderBy->setMinimumWidth(120);
    labOrderBy->setToolTip(tr("Sortierung wählen durch Klick auf die Tabellen-Überschrift"));
    QFont bold = labOrderBy->font();
    bold.setBold(true);
    labOrderBy->setFont(bold);
    sortRow->addWidget(labOrderBy);
    auto* sortGroup = group(this, tr("Sortieren:"), sortRow);
    sortGroup->setObjectName(QStringLiteral("grpSortieren"));
    sortGroup->setToolTip(labOrderBy->toolTip());
    top->addWidget(sortGroup, 1);

    // Status choice, two columns.
    auto* statusGrid = new QGridLayout;
    rgrpStatus = new QGroupBox(tr("Option:"), this);
    rgrpStatus->setObjectName(QStringLiteral("rgrpStatus"));
    rgrpStatus->setLayout(statusGrid);
    m_status = new QButtonGroup(rgrpStatus);
    // Fills two columns: the buttons go to (row i % 2, column i / 2). Items 0 and 1 fill the first
    // column and items 2 and 3 the second.
    for (int i = 0; i < int(std::size(kStatusItems)); ++i) {
        auto* b = new QRadioButton(tr(kStatusItems[i]), rgrpStatus);
        b->setObjectName(QStringLiteral("rgrpStatusItem%1").arg(i));
        m_status->addButton(b, i);
        statusGrid->addWidget(b, i % 2, i / 2);
    }
    m_status->button(0)->setChecked(true);
    // idClicked comes only from user clicks, so setStatusIndex does not search. A click searches
    // at once, bypassing the timer.
    connect(m_status, &QButtonGroup::idClicked, this, [this](int) { Search(); });
    top->addWidget(rgrpStatus, 2);

    // Hard copy.
    auto* printRow = new QVBoxLayout;
    btnDrucken = new QPushButton(tr("Liste"));
    btnDrucken->setObjectName(QStringLiteral("btnDrucken"));
    btnDrucken->setToolTip(tr("Die angezeigte Liste drucken oder kopieren"));
    btnDrucken->setIconSize(QSize(24, 24));
    setImageIndex(btnDrucken, imgPrint);
    printRow->addWidget(btnDrucken);
    auto* printGroup = group(this, tr("Drucken:"), printRow);
    printGroup->setObjectName(QStringLiteral("grpDrucken"));
    top->addWidget(printGroup, 0);
    column->addLayout(top);

    // The result grid.
    grdMain = new QTableView(this);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    datSearch = new SearchResultModel(&qrySearch, this);
    datSearch->setObjectName(QStringLiteral("datSearch"));
    // The model may ask for more rows only while the last search is partial and the query is open.
    static_cast<SearchResultModel*>(datSearch)->canFetch = [this] { return !m_complete && qrySearch.Active(); };
    static_cast<SearchResultModel*>(datSearch)->fetch = [this] {
        // Defers loading to the event loop, so the query is not reopened while the model is still
        // inside its own fetch call.
        QTimer::singleShot(0, this, &TDlgSuchMArtEinz::loadRest);
    };
    grdMain->setModel(datSearch);
    grdMain->setItemDelegate(new SearchRowDelegate(&qrySearch, grdMain));
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMain->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMain->setWordWrap(false);
    grdMain->setCornerButtonEnabled(false);
    // Row numbers as wide as the largest one needs.
    grdMain->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdMain->horizontalHeader()->setSectionsClickable(true);
    grdMain->horizontalHeader()->setHighlightSections(false);
    grdMain->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdMain->horizontalHeader()->setSortIndicatorShown(true);
    grdMain->horizontalHeader()->setToolTip(labOrderBy->toolTip());
    connect(grdMain->horizontalHeader(), &QHeaderView::sectionClicked, this, &TDlgSuchMArtEinz::sortByColumn);
    connect(grdMain, &QTableView::doubleClicked, this, [this] { done(mrOk); });
    connect(grdMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Records are numbered from 1 and rows from 0, so row 4 is record 5.
                if (current.isValid() && qrySearch.Active())
                    qrySearch.setRecNo(current.row() + 1);
            });
    column->addWidget(grdMain, 1);

    // OK and cancel.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnOk = new QPushButton(tr("OK"));
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setToolTip(tr("Markierten Datensatz übernehmen"));
    BtnOk->setMinimumSize(120, 36);
    BtnOk->setIconSize(QSize(24, 24));
    setImageIndex(BtnOk, imgOk);
    BtnAbbruch = new QPushButton(tr("Abbrechen"));
    BtnAbbruch->setObjectName(QStringLiteral("BtnAbbruch"));
    BtnAbbruch->setToolTip(tr("Auswahl abbrechen"));
    BtnAbbruch->setMinimumSize(120, 36);
    BtnAbbruch->setIconSize(QSize(24, 24));
    setImageIndex(BtnAbbruch, imgCancel);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnAbbruch);
    column->addLayout(buttons);

    connect(BtnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BtnAbbruch, &QPushButton::clicked, this, [this] { done(mrAbort); });
    connect(btnDrucken, &QPushButton::clicked, this, &TDlgSuchMArtEinz::btnDruckenClick);

    // Input is shown and taken in upper case.
    connect(EditSearch, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int pos = EditSearch->cursorPosition();
            EditSearch->setText(upper);
            EditSearch->setCursorPosition(pos);
        }
    });
    // Every change of the text searches, however it came (keys, paste, cut,
    // undo, the mouse).
    connect(EditSearch, &QLineEdit::textChanged, this, [this] { m_searchTimer->start(); });
    // Lets the search field steer the grid with Enter and the arrow and page keys; see
    // eventFilter.
    EditSearch->installEventFilter(this);
    resize(1180, 680);
}

int TDlgSuchMArtEinz::statusIndex() const
{
    // The id of the checked radio button, which equals its index in kStatusItems.
    return m_status->checkedId();
}

void TDlgSuchMArtEinz::setStatusIndex(int index)
{
    // An index with no button is ignored. Setting the check programmatically runs no search.
    if (QAbstractButton* b = m_status->button(index))
        b->setChecked(true);
}

void TDlgSuchMArtEinz::setSearchDelay(int ms)
{
    // Negative delays are treated as 0.
    m_searchTimer->setInterval(qMax(0, ms));
}

bool TDlgSuchMArtEinz::searchPending() const
{
    return m_searchTimer->isActive();
}

void TDlgSuchMArtEinz::Search()
{
    // Stopping here lets a direct call replace a search that is still scheduled.
    m_searchTimer->stop();
    if (sOrderByCaption.isEmpty())
        sOrderByCaption = QStringLiteral("INVENTARNR");
    // Too short a text leaves the previous result and the grid as they are and emits nothing. For
    // example, with "ab Stelle" at 3 the text "AB" does not search.
    if (EditSearch->text().size() < editSQLAbStelle->value())
        return;
    WaitCursor wait;
    ArtikelSearch search;
    search.text = EditSearch->text();
    search.orderBy = sOrderByCaption;
    search.status = statusIndex();
    search.multiLager = m_ctx.bMultiLager;
    search.filiale = m_ctx.filiale;
    const QList<FieldDef> fields = qrySearch.persistentFields();
    m_fullLines = artikelSearchStatement(search, fields, CurrentDatabaseType);
    const bool opened = openSearch(artikelSearchStatement(search, fields, CurrentDatabaseType, kFirstRows));
    // A first read that fills kFirstRows may have more rows behind it. With 100 rows read the
    // search counts as partial; with 37 it is complete. A failed open also counts as complete, so
    // nothing tries to read the rest.
    m_complete = !opened || qrySearch.RecordCount() < kFirstRows;
    const int sortColumn = datSearch->columnOfField(sOrderByCaption);
    if (sortColumn >= 0)
        grdMain->horizontalHeader()->setSortIndicator(sortColumn, Qt::AscendingOrder);
    selectRow(0);
    Q_EMIT searched();
}

// Opens lines in qrySearch and reports whether that succeeded. On an exception it beeps and shows
// the SQL with the error text. The warning is shown after the handler has ended, and any half-open
// query is closed before returning false.
bool TDlgSuchMArtEinz::openSearch(const QStringList& lines)
{
    CloseAndClearQuery(qrySearch);
    qrySearch.SQL = lines;
    QString error;
    try {
        OpenQuery(qrySearch);
        return true;
    } catch (...) {
        error = ErrorText(std::current_exception());
    }
    systemServices().beep();
    messages().messageBox(tr("Fehler bei der Abfrage\r\n%1\r\n\r\n%2").arg(qrySearch.sqlText(), error),
                          MsgDlgType::Warning, MsgDlgButton::OK, 0);
    if (qrySearch.Active())
        qrySearch.Close();
    return false;
}

void TDlgSuchMArtEinz::loadRest()
{
    // Nothing is left to read once the search is complete or when no query is open.
    if (m_complete || !qrySearch.Active())
        return;
    WaitCursor wait;
    const int row = highlightedRow();
    const int scroll = grdMain->verticalScrollBar()->value();
    // Set before reopening, so canFetch is false while the full statement opens. After a failed
    // open it stays true, so no further load is attempted.
    m_complete = true;
    openSearch(m_fullLines);
    // Reopening resets the grid, so the saved highlighted row and scroll position are restored.
    // With nothing highlighted (-1), row 0 is used.
    selectRow(qMax(0, row));
    grdMain->verticalScrollBar()->setValue(scroll);
    Q_EMIT searched();
}

void TDlgSuchMArtEinz::selectRow(int row)
{
    if (!qrySearch.Active() || qrySearch.RecordCount() == 0)
        return;
    // Clamps to the records read. For example, row 150 with 120 records selects row 119, which is
    // record 120.
    row = qBound(0, row, qrySearch.RecordCount() - 1);
    qrySearch.setRecNo(row + 1);
    grdMain->selectRow(row);
    grdMain->scrollTo(datSearch->index(row, 0));
}

int TDlgSuchMArtEinz::highlightedRow() const
{
    const QModelIndexList selected = grdMain->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        return selected.first().row();
    // Falls back to the current cell when no row is selected.
    return grdMain->currentIndex().isValid() ? grdMain->currentIndex().row() : -1;
}

void TDlgSuchMArtEinz::moveRows(int n)
{
    if (!qrySearch.Active())
        return;
    // With no highlighted row (-1), Down gives target 0. If row 99 of 100 read rows is
    // highlighted, Down targets 100, which reads the rest first; selectRow then clamps the target
    // to the rows that exist.
    const int target = highlightedRow() + n;
    if (target >= qrySearch.RecordCount() && !m_complete)
        loadRest();
    selectRow(target);
}

void TDlgSuchMArtEinz::sortByColumn(int column)
{
    // Columns without a field of the query give a negative index and are ignored.
    const int field = datSearch->fieldIndexOfColumn(column);
    if (field < 0)
        return;
    const FieldDef& def = qrySearch.fieldDef(field);
    labOrderBy->setText(def.label());
    sOrderByCaption = def.FieldName;
    Search();
}

void TDlgSuchMArtEinz::btnDruckenClick()
{
    if (!qrySearch.Active())
        return;
    // The list must see every row, not just the first kFirstRows.
    loadRest();
    ReportGridGrid(grdMain, QString(), m_ctx.style, m_ctx.labStatus, this);
    // The list walked the query to its end; the highlighted row is the one.
    selectRow(highlightedRow());
}

bool TDlgSuchMArtEinz::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditSearch) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            // The keys are consumed, so the search field does not also move its own cursor.
            case Qt::Key_Return:
            case Qt::Key_Enter:
                done(mrOk);
                return true;
            case Qt::Key_Down:
                moveRows(1);
                return true;
            case Qt::Key_Up:
                moveRows(-1);
                return true;
            case Qt::Key_PageDown:
                // A page counts as 10 rows, in either direction.
                moveRows(10);
                return true;
            case Qt::Key_PageUp:
                moveRows(-10);
                return true;
            default:
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TDlgSuchMArtEinz::showEvent(QShowEvent* event)
{
    // Styles on every show, after the widgets exist, and then gives the search field the focus.
    StyleWindow(this, m_ctx.style);
    QDialog::showEvent(event);
    EditSearch->setFocus();
}

void TDlgSuchMArtEinz::reject()
{
    // Escape and the window's close button go through done, which stops the timer.
    done(mrCancel);
}

void TDlgSuchMArtEinz::done(int result)
{
    if (result == mrOk) {
        // The text typed last is the one asked for (a scanner's burst ends
        // in Enter before its search had a turn).
        if (searchPending())
            Search();
        const int row = highlightedRow();
        // A highlighted row outside the records read leaves the current record as it is.
        if (qrySearch.Active() && row >= 0 && row < qrySearch.RecordCount())
            qrySearch.setRecNo(row + 1);
    }
    // Stopped so that no search starts once the dialog has closed.
    m_searchTimer->stop();
    QDialog::done(result);
}

} // namespace tlp
