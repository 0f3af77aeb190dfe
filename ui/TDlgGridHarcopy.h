#pragma once
// The list window ("Liste"): the records of a grid's query as an HTML table
// in a viewer, printed in landscape with a page range or copied to the
// clipboard. The column count is remembered per grid.

#include "ui/WindowStyle.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QTextBrowser;
class QToolButton;

namespace tlp {

class AdoQuery;

class TDlgGridHarcopy : public QDialog
{
    Q_OBJECT
public:
    TDlgGridHarcopy(const StyleSettings& style, QWidget* owner = nullptr);
    ~TDlgGridHarcopy() override;

    QPointer<QTableView> xTwwDBGrid;
    QString sCaption;
    // The status field the build writes its progress into (optional).
    QPointer<QLabel> labStatus;

    QSpinBox* SpinEditAnzahlSpalten = nullptr;
    QTextBrowser* HTMLViewer1 = nullptr;
    QStringList Memo1;
    QProgressBar* LMDProgressFill1 = nullptr;
    QWidget* panLeft = nullptr;
    QWidget* panRight = nullptr;
    QToolButton* btnClose = nullptr;
    QPushButton* btnAbbruch = nullptr;
    QPushButton* btnAktStOrtDruck = nullptr;
    QPushButton* btnCopyToClipBoard = nullptr;
    QPushButton* btnRefresh = nullptr;

    // Loads the remembered column count and builds the page. False when the
    // user declined a very long list: the dialog is not shown then.
    bool FormShow();
    // Remembers the column count.
    void FormClose();

    bool BuildHtmlTable();
    void ArrangeSidePanels();
    // Prints after the print dialog; returns the pages printed.
    int F12Click();
    void btnCopyToClipBoardClick();
    void btnRefreshClick();

    // The query behind xTwwDBGrid; null when it has none.
    AdoQuery* gridQuery() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    QString gridName() const;
    bool m_closed = false;
};

// Shows the list of `grid`'s records modally with `caption` above it;
// `status` is the main window's status field.
void ReportGridGrid(QTableView* grid, const QString& caption, const StyleSettings& style, QLabel* status,
                    QWidget* owner);

} // namespace tlp
