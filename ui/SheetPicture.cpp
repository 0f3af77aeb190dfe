#include "ui/SheetPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace tlp {

SheetPicture::SheetPicture(const report::LabelSheet& sheet, QWidget* parent) : QWidget(parent), m_sheet(sheet)
{
    setObjectName(QStringLiteral("imgEtikettenbogen"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void SheetPicture::setPosition(int position)
{
    m_position = position;
    update();
}

QSize SheetPicture::sizeHint() const
{
    // An A4 sheet's proportions, cells at least big enough to click.
    const int cell = qBound(8, 200 / qMax(m_sheet.rows, m_sheet.columns), 40);
    return QSize(m_sheet.columns * cell * 3 / 2 + 1, m_sheet.rows * cell + 1);
}

QRect SheetPicture::cellRect(int position) const
{
    const double w = double(width() - 1) / m_sheet.columns;
    const double h = double(height() - 1) / m_sheet.rows;
    const int row = m_sheet.rowOf(position) - 1;
    const int column = m_sheet.columnOf(position) - 1;
    return QRect(QPoint(int(column * w), int(row * h)), QPoint(int((column + 1) * w), int((row + 1) * h)));
}

void SheetPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QColor line = palette().color(QPalette::Mid);
    for (int pos = 1; pos <= m_sheet.positions(); ++pos) {
        const QRect r = cellRect(pos);
        if (pos < m_position)
            p.fillRect(r, QBrush(line, Qt::BDiagPattern));
        else if (pos == m_position)
            p.fillRect(r, palette().highlight());
        // A rectangle's outline takes one pixel more than the rectangle:
        // drawn one smaller, neighbours share their line and the last
        // column and row keep theirs inside the picture.
        p.setPen(line);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(pos == m_position ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
        if (r.height() >= 12)
            p.drawText(r, Qt::AlignCenter, QString::number(pos));
    }
}

void SheetPicture::mousePressEvent(QMouseEvent* event)
{
    for (int pos = 1; pos <= m_sheet.positions(); ++pos)
        if (cellRect(pos).contains(event->position().toPoint())) {
            emit positionClicked(pos);
            return;
        }
}

} // namespace tlp
