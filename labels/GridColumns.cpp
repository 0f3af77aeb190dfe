#include "labels/GridColumns.h"

#include "db/AdoQueryModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace tlp {

namespace {

// The display widths in characters ask for the columns' proportions. When the
// grid is narrower than they ask, each column first gets what its caption and
// its values need and the rest of the width is shared in those proportions,
// so that no value is cut while there is room and no column sits out of
// sight behind a scroll bar.
void applyWidths(QTableView* grid, AdoQueryModel* model)
{
    const QFontMetrics fm = grid->fontMetrics();
    const QFontMetrics header = grid->horizontalHeader()->fontMetrics();
    QVector<int> wanted, needed;
    int totalWanted = 0, totalNeeded = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const int chars = model->headerData(c, Qt::Horizontal, AdoQueryModel::DisplayWidthRole).toInt();
        int captionWidth = 0;
        // A caption of two lines needs the width of its longer line.
        for (const QString& line : model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().split(u'\n'))
            captionWidth = qMax(captionWidth, header.horizontalAdvance(line));
        int valueWidth = 0;
        for (int r = 0; r < qMin(model->rowCount(), 200); ++r)
            valueWidth = qMax(valueWidth, fm.horizontalAdvance(model->index(r, c).data().toString()) + 12);
        needed << qMax(captionWidth + 16, valueWidth);
        wanted << qMax(chars > 0 ? fm.averageCharWidth() * chars + 12 : 0, captionWidth + 16);
        totalWanted += wanted.last();
        totalNeeded += needed.last();
    }
    const int available = grid->viewport()->width() - 2;
    const bool fit = available > 0 && totalWanted > available;
    for (int c = 0; c < wanted.size(); ++c) {
        int width = wanted.at(c);
        if (fit && totalNeeded <= available)
            width = needed.at(c) + int(qint64(available - totalNeeded) * wanted.at(c) / totalWanted);
        else if (fit)
            width = qMax(needed.at(c) / 2, int(qint64(width) * available / totalWanted));
        grid->setColumnWidth(c, width);
    }
}

class WidthFollower : public QObject
{
public:
    WidthFollower(QTableView* grid, AdoQueryModel* model)
        : QObject(grid), m_grid(grid), m_viewport(grid->viewport()), m_model(model)
    {
        grid->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The viewport still sends events while the grid is being destroyed,
        // when the grid is no longer a table view: compare addresses only.
        if (event->type() == QEvent::Resize && watched == m_viewport)
            applyWidths(m_grid, m_model);
        return false;
    }

private:
    QTableView* m_grid;
    const QObject* m_viewport;
    AdoQueryModel* m_model;
};

} // namespace

void followColumnWidths(QTableView* grid, AdoQueryModel* model)
{
    if (!grid || !model)
        return;
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, [grid, model] { applyWidths(grid, model); });
    new WidthFollower(grid, model);
    applyWidths(grid, model);
}

} // namespace tlp
