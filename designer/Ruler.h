#pragma once
// A millimetre ruler beside the canvas, following its zoom and scrolling,
// with the mouse position marked.

#include <QWidget>

namespace tlp::designer {

class DesignCanvas;

class Ruler : public QWidget
{
    Q_OBJECT
  public:
    Ruler(Qt::Orientation orientation, DesignCanvas* canvas, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    void setMarker(double mm);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Qt::Orientation m_orientation;
    DesignCanvas* m_canvas;
    double m_marker = -1;
};

} // namespace tlp::designer
