#pragma once
// The item search ("Artikel auswählen"): the user types the beginning of a
// value of the sort column, narrows the list by status and takes over the
// chosen item. What is done with it is the caller's.
//
// Searching never holds up typing: every change of the search text (typed,
// pasted, cut, undone) schedules a search, which runs once the keys typed so
// far are handled, so a text typed meanwhile supersedes the one before; OK
// runs a search still waiting first, so a scanner's digits and Enter in one
// burst take the scanned item. A search reads the first rows at once and the
// rest when the list is scrolled to its end, moved past it or printed.
//
// OK (the button, Enter, a double click) leaves qrySearch on the row the
// grid highlights, whatever walked the query meanwhile (the list window).

#include "db/AdoQuery.h"
#include "ui/WindowStyle.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace tlp {

class AdoConnection;
class AdoQueryModel;

struct SearchDialogContext
{
    AdoConnection* connection = nullptr;
    bool bMultiLager = false;
    QString filiale;                  // caption of the main window's branch panel
    StyleSettings style;
    QPointer<QLabel> labStatus;       // the main window's status field (for the list)
};


class TDlgSuchMArtEinz : public QDialog
{
    Q_OBJECT
public:
    // Rows a search reads at once.
    static constexpr int kFirstRows = 100;

    TDlgSuchMArtEinz(const SearchDialogContext& context, QWidget* owner = nullptr);
    ~TDlgSuchMArtEinz() override;

    QString sOrderByCaption;
    AdoQuery qrySearch;
    AdoQueryModel* datSearch = nullptr;

    QLineEdit* EditSearch = nullptr;
    QSpinBox* editSQLAbStelle = nullptr;     // with its up-down: 1 to 10
    QGroupBox* rgrpStatus = nullptr;         // "itemIndex" property
    QLabel* labOrderBy = nullptr;
    QTableView* grdMain = nullptr;
    QPushButton* btnDrucken = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnAbbruch = nullptr;

    int statusIndex() const;
    void setStatusIndex(int index);

    // Runs the search now with the current text, sort column and status.
    void Search();
    // Delay between the last key and the search it starts (0: as soon as
    // the keys typed so far are handled).
    void setSearchDelay(int ms);
    // True while a typed text waits for its search.
    bool searchPending() const;
    // The statement of the last search, without the first-rows clause.
    QStringList lastStatement() const { return m_fullLines; }
    // True when every row of the last search is read.
    bool complete() const { return m_complete; }
    void loadRest();

    // The row the grid highlights; -1 when none.
    int highlightedRow() const;

    // A click on the title of a grid column.
    void sortByColumn(int column);
    // Moves the current row by n (reading the rest when needed).
    void moveRows(int n);
    void btnDruckenClick();
    // Closing the window: the modal result is cancel.
    void reject() override;
    // Closes with `result`; with OK the query stands on the highlighted row.
    void done(int result) override;

Q_SIGNALS:
    // After every search or reading of the rest, successful or not.
    void searched();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWidgets();
    bool openSearch(const QStringList& lines);
    void openEmpty();
    void selectRow(int row);

    SearchDialogContext m_ctx;
    QButtonGroup* m_status = nullptr;
    QTimer* m_searchTimer = nullptr;
    QStringList m_fullLines;
    bool m_complete = true;
};

} // namespace tlp
