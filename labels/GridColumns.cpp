#include "labels/GridColumns.h"

#include "db/AdoQueryModel.h"

#include <QHeaderView>
#include <QTableView>

namespace tlp {

namespace {

void applyWidths(QTableView* grid, AdoQueryModel* model)
{
    const QFontMetrics fm = grid->fontMetrics();
    const QFontMetrics header = grid->horizontalHeader()->fontMetrics();
    for (int c = 0; c < model->columnCount(); ++c) {
        const int chars = model->headerData(c, Qt::Horizontal, AdoQueryModel::DisplayWidthRole).toInt();
        int captionWidth = 0;
        // A caption of two lines needs the width of its longer line.
        for (const QString& line :
             model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().split(u'\n'))
            captionWidth = qMax(captionWidth, header.horizontalAdvance(line));
        grid->setColumnWidth(c, qMax(chars > 0 ? fm.averageCharWidth() * chars + 12 : 0, captionWidth + 16));
    }
}

} // namespace

void followColumnWidths(QTableView* grid, AdoQueryModel* model)
{
    if (!grid || !model)
        return;
    QObject::connect(model, &QAbstractItemModel::modelReset, grid,
                     [grid, model] { applyWidths(grid, model); });
    applyWidths(grid, model);
}

} // namespace tlp
