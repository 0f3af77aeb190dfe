#pragma once
// A sheet of labels drawn small: one cell per label position, the positions
// before the start hatched, the start highlighted; a click picks a cell.

#include "report/prepare/LabelSheet.h"

#include <QWidget>

namespace tlp {

// The sheet as a grid of cells: used positions hatched, the start marked.
class SheetPicture : public QWidget
{
    Q_OBJECT
public:
    SheetPicture(const report::LabelSheet& sheet, QWidget* parent = nullptr);
    void setPosition(int position);
    QSize sizeHint() const override;
    // The cell's rectangle of a position, in the widget.
    QRect cellRect(int position) const;

signals:
    void positionClicked(int position);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    report::LabelSheet m_sheet;
    int m_position = 1;
};

} // namespace tlp
