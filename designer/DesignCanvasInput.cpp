// Mouse, keyboard and drop handling of the design canvas: hit tests,
// snapping, moving and resizing, and fields dropped from the data tree.
#include "designer/DesignCanvas.h"

#include "designer/EditOps.h"
#include "report/model/Defaults.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tlp::designer {

// The hit rect is widened by 3 widget pixels converted to mm, about 0.79 mm at zoom 1 and 96 dpi.
// The search runs in reverse paint order, so the topmost object wins.
FrNode* DesignCanvas::objectAt(const QPointF& mm) const
{
    FrNode* pg = page();
    const double tol = 3 / pixelsPerMm();
    QList<FrNode*> all;
    for (FrNode* b : DesignDocument::bandsOf(pg))
        all += DesignDocument::objectsOf(b);
    all += DesignDocument::objectsOf(pg);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (DesignDocument::rectMm(*it).adjusted(-tol, -tol, tol, tol).contains(mm))
            return *it;
    return nullptr;
}

// Only the title strips are tested, in widget coordinates.
FrNode* DesignCanvas::bandAt(const QPointF& pos) const
{
    for (FrNode* b : DesignDocument::bandsOf(page()))
        if (titleRect(b).contains(pos))
            return b;
    return nullptr;
}

// Matches when the pointer is within 3 px of a band's bottom edge and inside its horizontal
// extent; the first band in order wins.
FrNode* DesignCanvas::bandEdgeAt(const QPointF& pos) const
{
    for (FrNode* b : DesignDocument::bandsOf(page())) {
        const QRectF r = DesignDocument::rectMm(b);
        const QPointF bl = toWidget(r.bottomLeft()), br = toWidget(r.bottomRight());
        if (std::abs(pos.y() - bl.y()) <= 3 && pos.x() >= bl.x() && pos.x() <= br.x())
            return b;
    }
    return nullptr;
}

// Handles count only when exactly one object is selected. Each hit area is grown by 2 px on every
// side.
int DesignCanvas::handleAt(const QPointF& pos) const
{
    if (m_selection.size() != 1 || !DesignDocument::isObject(m_selection.first()))
        return -1;
    const QList<QRectF> hs = handleRects(DesignDocument::rectMm(m_selection.first()));
    for (int i = 0; i < hs.size(); ++i)
        if (hs[i].adjusted(-2, -2, 2, 2).contains(pos))
            return i;
    return -1;
}

// Rounds to the nearest grid step measured from origin. Example: origin 5, grid 2, value 8.7 gives
// 5 + round(1.85)·2 = 9.
double DesignCanvas::snap(double v, double origin) const
{
    if (!m_snap)
        return v;
    return origin + std::round((v - origin) / m_gridMm) * m_gridMm;
}

// Takes the lead's start rect and the raw pointer delta, and returns the corrected delta. The
// top-left is first snapped to the grid of the lead's parent. Then the left and right edges of the
// moved rect are compared with both edges of each unselected object, and the same is done
// vertically. The closest edge within 5 px replaces the grid value and becomes the guide that
// paintEvent draws.
QPointF DesignCanvas::snapMove(const QRectF& start, const QPointF& delta) const
{
    m_snapLinesX.clear();
    m_snapLinesY.clear();
    const QRectF raw = start.translated(delta);
    FrNode* first = m_selection.isEmpty() ? nullptr : m_selection.first();
    const QPointF origin = first ? DesignDocument::originOf(first->parent) : QPointF();
    double x = snap(raw.left(), origin.x()), y = snap(raw.top(), origin.y());
    if (m_snap) {
        // Edges of the other objects win over the grid when near enough.
        const double tol = 5 / pixelsPerMm();
        double bestX = tol, bestY = tol;
        QList<FrNode*> others;
        for (FrNode* b : DesignDocument::bandsOf(page()))
            others += DesignDocument::objectsOf(b);
        others += DesignDocument::objectsOf(page());
        for (FrNode* o : others) {
            if (m_selection.contains(o))
                continue;
            const QRectF r = DesignDocument::rectMm(o);
            for (double e : {r.left(), r.right()}) {
                for (double off : {0.0, raw.width()}) {
                    const double d = std::abs(raw.left() + off - e);
                    if (d < bestX) {
                        bestX = d;
                        x = e - off;
                        m_snapLinesX = {e};
                    }
                }
            }
            for (double e : {r.top(), r.bottom()}) {
                for (double off : {0.0, raw.height()}) {
                    const double d = std::abs(raw.top() + off - e);
                    if (d < bestY) {
                        bestY = d;
                        y = e - off;
                        m_snapLinesY = {e};
                    }
                }
            }
        }
    }
    return QPointF(x, y) - start.topLeft();
}

// For a move, every start rect is shifted by the same delta. For a resize, only the lead rect
// changes, getting the edge or corner of the dragged handle. Normalizing lets a handle drag past
// the opposite edge, and a zero width or height, as a line has, stays zero.
QList<QRectF> DesignCanvas::draggedRects() const
{
    QList<QRectF> out;
    if (m_drag == Drag::Move) {
        const QPointF d = m_currentMm - m_pressMm;
        for (const QRectF& r : m_startRects)
            out.append(r.translated(d));
    } else if (m_drag == Drag::Resize && !m_startRects.isEmpty()) {
        QRectF r = m_startRects.first();
        const QPointF c = m_currentMm;
        switch (m_handle) {
        case 0:
            r.setTopLeft(c);
            break;
        case 1:
            r.setTop(c.y());
            break;
        case 2:
            r.setTopRight(c);
            break;
        case 3:
            r.setRight(c.x());
            break;
        case 4:
            r.setBottomRight(c);
            break;
        case 5:
            r.setBottom(c.y());
            break;
        case 6:
            r.setBottomLeft(c);
            break;
        case 7:
            r.setLeft(c.x());
            break;
        }
        r = r.normalized();
        if (m_startRects.first().width() == 0)
            r.setWidth(0);
        if (m_startRects.first().height() == 0)
            r.setHeight(0);
        out.append(r);
    }
    return out;
}

void DesignCanvas::mousePressEvent(QMouseEvent* e)
{
    // Focus is taken so the arrow and Delete keys act on the canvas afterwards.
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    const QPointF pos = e->position();
    m_pressMm = toMm(pos);
    m_currentMm = m_pressMm;
    m_snapLinesX.clear();
    m_snapLinesY.clear();
    // In insert mode the press is snapped to the grid of the container under it and the selection
    // is left alone.
    if (m_insertKind) {
        FrNode* pg = page();
        const QPointF origin = DesignDocument::originOf(containerAt(pg, m_pressMm));
        m_pressMm = QPointF(snap(m_pressMm.x(), origin.x()), snap(m_pressMm.y(), origin.y()));
        m_currentMm = m_pressMm;
        m_drag = Drag::Insert;
        return;
    }
    // Handles are tested before objects, so a handle sticking out past the object's edge still
    // starts a resize.
    const int handle = handleAt(pos);
    if (handle >= 0) {
        m_drag = Drag::Resize;
        m_handle = handle;
        m_startRects = {DesignDocument::rectMm(m_selection.first())};
        return;
    }
    const bool toggle = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (FrNode* obj = objectAt(m_pressMm)) {
        QList<FrNode*> sel = m_selection;
        // Clicking an object drops bands from the selection, so a move carries objects only.
        sel.removeIf([](FrNode* n) { return !DesignDocument::isObject(n); });
        if (toggle) {
            if (sel.contains(obj)) {
                sel.removeOne(obj);
                setSelection(sel);
                return;
            }
            sel.append(obj);
        } else if (!sel.contains(obj)) {
            sel = {obj};
        } else {
            // The clicked object leads (alignment reference, snapping).
            sel.removeOne(obj);
            sel.prepend(obj);
        }
        setSelection(sel);
        // Start rects are captured in selection order, lead first, to match draggedRects and
        // rectFor.
        m_drag = Drag::Move;
        m_startRects.clear();
        for (FrNode* n : m_selection)
            m_startRects.append(DesignDocument::rectMm(n));
        return;
    }
    // Band edges are tested before titles, and both are tested only after no object was hit.
    if (FrNode* band = bandEdgeAt(pos)) {
        setSelection({band});
        m_drag = Drag::BandResize;
        m_band = band;
        m_bandStartHeight = DesignDocument::rectMm(band).height();
        return;
    }
    if (FrNode* band = bandAt(pos)) {
        setSelection({band});
        m_drag = Drag::None;
        return;
    }
    // An empty spot starts a rubber band; with Shift or Ctrl the current selection is kept to be
    // added to.
    if (!toggle)
        setSelection({});
    m_drag = Drag::Rubber;
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    const QPointF mm = toMm(pos);
    Q_EMIT mouseMoved(mm);
    if (m_drag != Drag::None) {
        dragTo(mm);
        return;
    }
    if (m_insertKind)
        setCursor(Qt::CrossCursor);
    else if (handleAt(pos) >= 0) {
        const int h = handleAt(pos);
        setCursor(h == 1 || h == 5   ? Qt::SizeVerCursor
                  : h == 3 || h == 7 ? Qt::SizeHorCursor
                  : h == 0 || h == 4 ? Qt::SizeFDiagCursor
                                     : Qt::SizeBDiagCursor);
    } else if (bandEdgeAt(pos))
        setCursor(Qt::SplitVCursor);
    else if (objectAt(mm))
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void DesignCanvas::dragTo(const QPointF& mm)
{
    switch (m_drag) {
    case Drag::None:
        return;
    case Drag::Move:
        // Only the lead's rect is snapped, and the resulting delta moves the whole selection.
        if (!m_startRects.isEmpty())
            m_currentMm = m_pressMm + snapMove(m_startRects.first(), mm - m_pressMm);
        break;
    case Drag::Resize:
    case Drag::Insert: {
        // A resize snaps to the grid of the lead's parent, and an insert to the grid of the
        // container under the press point.
        FrNode* ref = m_drag == Drag::Resize ? m_selection.first()->parent : containerAt(page(), m_pressMm);
        const QPointF origin = DesignDocument::originOf(ref);
        m_currentMm = QPointF(snap(mm.x(), origin.x()), snap(mm.y(), origin.y()));
        break;
    }
    case Drag::BandResize: {
        // The resulting height is snapped from 0 and turned back into a pointer y. Example: start
        // 20 mm, drag +3.4 mm, grid 1 gives height 23.4, snapped to 23, so y = press + 3.
        const double h = m_bandStartHeight + (mm.y() - m_pressMm.y());
        m_currentMm = QPointF(mm.x(), m_pressMm.y() + (snap(h, 0) - m_bandStartHeight));
        break;
    }
    case Drag::Rubber:
        m_currentMm = mm;
        break;
    }
    update();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // The release point counts, also when no move event came before it.
    dragTo(toMm(e->position()));
    // Drag state is cleared before the document is edited. The Resize case briefly restores it
    // because draggedRects reads m_drag.
    const Drag drag = m_drag;
    m_drag = Drag::None;
    FrNode* pg = page();
    switch (drag) {
    case Drag::Move: {
        const QPointF d = m_currentMm - m_pressMm;
        if (std::abs(d.x()) > 1e-6 || std::abs(d.y()) > 1e-6) {
            QList<QRectF> rects;
            for (const QRectF& r : m_startRects)
                rects.append(r.translated(d));
            placeNodes(*m_doc, m_selection, rects, tr("Verschieben"), true);
        }
        break;
    }
    case Drag::Resize: {
        m_drag = Drag::Resize;
        const QList<QRectF> rects = draggedRects();
        m_drag = Drag::None;
        if (!rects.isEmpty() && rects.first() != m_startRects.first())
            placeNodes(*m_doc, {m_selection.first()}, rects, tr("Größe ändern"), false);
        break;
    }
    case Drag::BandResize: {
        const double h = qMax(0.0, m_bandStartHeight + (m_currentMm.y() - m_pressMm.y()));
        if (m_band && std::abs(h - m_bandStartHeight) > 1e-6)
            m_doc->setAttr(m_band, QStringLiteral("Height"),
                           m_doc->formatNumber(h * report::kPixelsPerMm, m_band->attr(u"Height")),
                           tr("Bereichshöhe ändern"));
        break;
    }
    case Drag::Rubber: {
        const QRectF area = QRectF(m_pressMm, m_currentMm).normalized();
        QList<FrNode*> sel =
            (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) ? m_selection : QList<FrNode*>();
        QList<FrNode*> all;
        for (FrNode* b : DesignDocument::bandsOf(pg))
            all += DesignDocument::objectsOf(b);
        all += DesignDocument::objectsOf(pg);
        // A rubber band no larger than 0.3 mm either way counts as a click and adds nothing.
        // Object rects are enlarged by 0.01 mm so zero-width lines can be caught.
        if (area.width() > 0.3 || area.height() > 0.3)
            for (FrNode* o : all)
                if (area.intersects(DesignDocument::rectMm(o).adjusted(-0.01, -0.01, 0.01, 0.01)) &&
                    !sel.contains(o))
                    sel.append(o);
        setSelection(sel);
        break;
    }
    case Drag::Insert: {
        QRectF r = QRectF(m_pressMm, m_currentMm).normalized();
        // A click without a real drag, under 1 mm both ways, inserts with a zero-size rect at the
        // press point. Insert mode ends after one object.
        if (r.width() < 1 && r.height() < 1)
            r = QRectF(m_pressMm, QSizeF(0, 0));
        const ObjectKind kind = *m_insertKind;
        setInsertKind(std::nullopt);
        FrNode* n = insertObject(*m_doc, containerAt(pg, m_pressMm), kind, r);
        setSelection({n});
        Q_EMIT insertFinished();
        break;
    }
    case Drag::None:
        break;
    }
    m_snapLinesX.clear();
    m_snapLinesY.clear();
    update();
}

// Double-clicking an object selects it before requesting the edit. A band title requests the edit
// without changing the selection.
void DesignCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (FrNode* obj = objectAt(toMm(e->position()))) {
        setSelection({obj});
        Q_EMIT editRequested(obj);
    } else if (FrNode* band = bandAt(e->position())) {
        Q_EMIT editRequested(band);
    }
}

void DesignCanvas::keyPressEvent(QKeyEvent* e)
{
    // Arrow keys act on selected objects only, but Delete removes the whole selection, bands
    // included.
    QList<FrNode*> objects = m_selection;
    objects.removeIf([](FrNode* n) { return !DesignDocument::isObject(n); });
    double dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_Delete:
        removeNodes(*m_doc, m_selection);
        return;
    case Qt::Key_Escape:
        // Escape cancels in order of priority: the insert tool, then a running drag (nothing has
        // been committed yet), then the selection.
        if (m_insertKind) {
            setInsertKind(std::nullopt);
            Q_EMIT insertFinished();
        } else if (m_drag != Drag::None) {
            m_drag = Drag::None;
            update();
        } else {
            setSelection({});
        }
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    if (objects.isEmpty()) {
        e->ignore();
        return;
    }
    // Arrow keys move by the grid step; with Ctrl by a tenth of a millimetre;
    // with Shift they change the size.
    const double step = (e->modifiers() & Qt::ControlModifier) || !m_snap ? 0.1 : m_gridMm;
    nudge(*m_doc, objects, dx * step, dy * step, e->modifiers() & Qt::ShiftModifier);
}

void DesignCanvas::wheelEvent(QWheelEvent* e)
{
    if (e->modifiers() & Qt::ControlModifier) {
        // Each Ctrl+wheel event zooms by ×1.25 or ×0.8. Other wheel events are ignored so they
        // pass on to the parent.
        setZoom(m_zoom * (e->angleDelta().y() > 0 ? 1.25 : 0.8));
        e->accept();
        return;
    }
    e->ignore();
}

void DesignCanvas::dragEnterEvent(QDragEnterEvent* e)
{
    // Only drags carrying the field format are accepted.
    if (e->mimeData()->hasFormat(QString::fromLatin1(kFieldMimeType)))
        e->acceptProposedAction();
}

void DesignCanvas::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasFormat(QString::fromLatin1(kFieldMimeType)))
        e->acceptProposedAction();
}

void DesignCanvas::dropEvent(QDropEvent* e)
{
    const QByteArray payload = e->mimeData()->data(QString::fromLatin1(kFieldMimeType));
    // The payload must split into exactly a data set name and an entry name, the data set being
    // empty for variables.
    const QStringList parts = QString::fromUtf8(payload).split(u'\t');
    if (parts.size() != 2 || !page())
        return;
    const QPointF mm = toMm(e->position());
    FrNode* container = containerAt(page(), mm);
    const QPointF origin = DesignDocument::originOf(container);
    // The drop point is snapped to the grid of the container under it.
    const QPointF at(snap(mm.x(), origin.x()), snap(mm.y(), origin.y()));
    // Ctrl or Alt drops the entry as a bar code. The object under the pointer is passed along as
    // well.
    const bool asBarcode = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    FrNode* n = dropField(*m_doc, page(), at, parts[0], parts[1], asBarcode, objectAt(mm));
    e->acceptProposedAction();
    // Focus moves to the canvas so keys act on the dropped object.
    setFocus(Qt::OtherFocusReason);
    if (n)
        setSelection({n});
}

} // namespace tlp::designer
