#pragma once
// The page as it prints: bands with their titles, objects drawn by the
// engine's renderer, margins and a millimetre grid. Objects are selected,
// moved and resized with the mouse and the arrow keys; new objects are drawn
// with the insert tool; data fields are dropped onto it.

#include "designer/DesignDocument.h"
#include "designer/ObjectFactory.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace tlp::report::render {
class RenderCache;
}

namespace tlp::designer {

inline constexpr char kFieldMimeType[] = "application/x-talomir-field";

class DesignCanvas : public QWidget
{
    Q_OBJECT
  public:
    explicit DesignCanvas(DesignDocument* doc, QWidget* parent = nullptr);
    ~DesignCanvas() override;

    FrNode* page() const;
    void setPageIndex(int index);
    int pageIndex() const { return m_pageIndex; }

    // 1.0 shows the page at its real size.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // Zoom that fits the whole page into a viewport of that size.
    double fitZoom(const QSize& viewport) const;
    double pixelsPerMm() const;
    QPointF toMm(const QPointF& widgetPos) const;
    QPointF toWidget(const QPointF& mm) const;

    double gridMm() const { return m_gridMm; }
    void setGridMm(double mm);
    bool snapToGrid() const { return m_snap; }
    void setSnapToGrid(bool on) { m_snap = on; }
    bool showGrid() const { return m_showGrid; }
    void setShowGrid(bool on);

    QList<FrNode*> selection() const { return m_selection; }
    void setSelection(const QList<FrNode*>& nodes);
    void selectAll();
    // The next drag or click on the page inserts an object of this kind.
    void setInsertKind(std::optional<ObjectKind> kind);
    std::optional<ObjectKind> insertKind() const { return m_insertKind; }

    QSize sizeHint() const override;
    // The area the page takes, in millimetres (paper, grown to hold every band).
    QRectF contentMm() const;

  Q_SIGNALS:
    void selectionChanged();
    void zoomChanged(double zoom);
    void mouseMoved(QPointF paperMm);
    void insertFinished();
    void editRequested(tlp::report::FrNode* node);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;

  private:
    enum class Drag { None, Move, Resize, BandResize, Rubber, Insert };

    void documentChanged();
    void dragTo(const QPointF& mm);
    void pruneSelection();
    FrNode* objectAt(const QPointF& mm) const;
    FrNode* bandAt(const QPointF& widgetPos) const; // band body or title
    FrNode* bandEdgeAt(const QPointF& widgetPos) const;
    int handleAt(const QPointF& widgetPos) const;
    QList<QRectF> handleRects(const QRectF& mmRect) const;
    QRectF titleRect(const FrNode* band) const; // widget coordinates
    double snap(double valueMm, double originMm) const;
    QPointF snapMove(const QRectF& startRect, const QPointF& delta) const;
    QList<QRectF> draggedRects() const;
    void paintObject(QPainter& p, FrNode* n, const QRectF& rectMm);

    DesignDocument* m_doc;
    std::unique_ptr<report::render::RenderCache> m_cache;
    int m_pageIndex = 0;
    double m_zoom = 1.0;
    double m_gridMm = 1.0;
    bool m_snap = true;
    bool m_showGrid = true;
    QList<FrNode*> m_selection;
    std::optional<ObjectKind> m_insertKind;

    Drag m_drag = Drag::None;
    QPointF m_pressMm;
    QPointF m_currentMm;
    QList<QRectF> m_startRects;
    int m_handle = -1;
    FrNode* m_band = nullptr;
    double m_bandStartHeight = 0;
    mutable QList<double> m_snapLinesX, m_snapLinesY; // shown while dragging
};

} // namespace tlp::designer
