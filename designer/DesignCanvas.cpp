#include "designer/DesignCanvas.h"

#include "designer/EditOps.h"
#include "report/PageRenderer.h"
#include "report/model/Defaults.h"
#include "report/render/RenderCache.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>

namespace tlp::designer {

namespace {

constexpr double kBorder = 28;      // widget pixels around the paper
constexpr double kTitleHeight = 15; // band title strip, widget pixels
constexpr double kHandle = 7;

QString text16FromHex(const QString& hex)
{
    const QByteArray b = QByteArray::fromHex(hex.toLatin1());
    QString out;
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        out.append(QChar(char16_t(quint8(b[i]) | (quint8(b[i + 1]) << 8))));
    return out;
}

QString designText(const FrNode& n)
{
    // Bar codes filled from data show a sample of typical length, so that the
    // symbol has about the size it prints with.
    const bool fromData = !n.attr(u"Expression").trimmed().isEmpty() || !n.attr(u"DataField").isEmpty();
    if (n.tag == u"TfrxBarCodeView") {
        const QString t = n.attr(u"Text");
        if (!fromData && !t.isEmpty())
            return t;
        const QString type = n.attr(u"BarType");
        if (type.contains(u"EAN8") || type.contains(u"UPC_E"))
            return QStringLiteral("1234567");
        if (type.contains(u"EAN13") || type.contains(u"UPC_A"))
            return QStringLiteral("123456789012");
        if (type.contains(u"EAN128"))
            return QStringLiteral("[01]12345678901231");
        if (type.contains(u"128C") || type.contains(u"_2_5_"))
            return QStringLiteral("12345678901234");
        return QStringLiteral("LW-200-23-0001");
    }
    if (n.tag == u"TfrxBarcode2DView") {
        const QString t = n.has(u"HexData") ? text16FromHex(n.attr(u"HexData")) : n.attr(u"Text");
        if (!fromData && !t.isEmpty())
            return t;
        return QStringLiteral("INV-000123");
    }
    if (n.tag == u"TfrxRichView" || n.tag == u"TfrxPictureView")
        return {};
    // Field references are shown by their field name: [Einzelartikel."SerienNr"] as [SerienNr].
    static const QRegularExpression fieldRef(
        QStringLiteral("\\[\\s*<?\\s*[^\\[\\]<>\".]+\\.\"([^\"]+)\"\\s*>?\\s*\\]"));
    QString text = n.has(u"Text") ? n.attr(u"Text") : n.attr(u"Memo.Text");
    text.replace(fieldRef, QStringLiteral("[\\1]"));
    return text;
}

QColor bandColor(const QString& tag)
{
    if (report::isDataBandTag(tag))
        return QColor(0xd6, 0xe4, 0xf5);
    if (tag.contains(u"Group"))
        return QColor(0xe2, 0xf0, 0xd9);
    if (tag.contains(u"Page") || tag.contains(u"Column"))
        return QColor(0xf3, 0xe6, 0xcf);
    return QColor(0xe9, 0xe1, 0xf2);
}

} // namespace

DesignCanvas::DesignCanvas(DesignDocument* doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_cache(std::make_unique<report::render::RenderCache>())
{
    setObjectName(QStringLiteral("designCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    setAutoFillBackground(false);
    connect(doc, &DesignDocument::changed, this, &DesignCanvas::documentChanged);
    connect(doc, &DesignDocument::templateReplaced, this, [this] {
        m_pageIndex = 0;
        m_selection.clear();
        Q_EMIT selectionChanged();
    });
}

DesignCanvas::~DesignCanvas() = default;

FrNode* DesignCanvas::page() const
{
    const QList<FrNode*> pages = m_doc->pages();
    if (pages.isEmpty())
        return nullptr;
    return pages.value(qBound(0, m_pageIndex, int(pages.size()) - 1));
}

void DesignCanvas::setPageIndex(int index)
{
    m_pageIndex = index;
    m_selection.clear();
    Q_EMIT selectionChanged();
    documentChanged();
}

void DesignCanvas::documentChanged()
{
    m_cache = std::make_unique<report::render::RenderCache>();
    pruneSelection();
    updateGeometry();
    resize(sizeHint());
    update();
}

void DesignCanvas::pruneSelection()
{
    const int before = int(m_selection.size());
    m_selection.removeIf([this](FrNode* n) { return !DesignDocument::isInTree(n, m_doc->root()); });
    if (before != m_selection.size())
        Q_EMIT selectionChanged();
}

double DesignCanvas::pixelsPerMm() const
{
    return m_zoom * logicalDpiX() / 25.4;
}

void DesignCanvas::setZoom(double zoom)
{
    zoom = qBound(0.25, zoom, 8.0);
    if (std::abs(zoom - m_zoom) < 1e-6)
        return;
    m_zoom = zoom;
    updateGeometry();
    resize(sizeHint());
    update();
    Q_EMIT zoomChanged(m_zoom);
}

double DesignCanvas::fitZoom(const QSize& viewport) const
{
    const QRectF c = contentMm();
    const double ppm1 = logicalDpiX() / 25.4;
    const double zx = (viewport.width() - 2 * kBorder - 4) / (c.width() * ppm1);
    const double zy = (viewport.height() - 2 * kBorder - 4) / (c.height() * ppm1);
    return qBound(0.25, qMin(zx, zy), 8.0);
}

QPointF DesignCanvas::toMm(const QPointF& w) const
{
    const double ppm = pixelsPerMm();
    return QPointF((w.x() - kBorder) / ppm, (w.y() - kBorder) / ppm);
}

QPointF DesignCanvas::toWidget(const QPointF& mm) const
{
    const double ppm = pixelsPerMm();
    return QPointF(kBorder + mm.x() * ppm, kBorder + mm.y() * ppm);
}

void DesignCanvas::setGridMm(double mm)
{
    m_gridMm = qMax(0.1, mm);
    update();
}

void DesignCanvas::setShowGrid(bool on)
{
    m_showGrid = on;
    update();
}

void DesignCanvas::setSelection(const QList<FrNode*>& nodes)
{
    m_selection = nodes;
    update();
    Q_EMIT selectionChanged();
}

void DesignCanvas::selectAll()
{
    QList<FrNode*> all;
    FrNode* pg = page();
    for (FrNode* b : DesignDocument::bandsOf(pg))
        all += DesignDocument::objectsOf(b);
    all += DesignDocument::objectsOf(pg);
    setSelection(all);
}

void DesignCanvas::setInsertKind(std::optional<ObjectKind> kind)
{
    m_insertKind = kind;
    setCursor(kind ? Qt::CrossCursor : Qt::ArrowCursor);
}

QRectF DesignCanvas::contentMm() const
{
    FrNode* pg = page();
    if (!pg)
        return QRectF(0, 0, 210, 297);
    const QSizeF paper = DesignDocument::paperSize(pg);
    QRectF r(0, 0, paper.width(), paper.height());
    for (FrNode* b : DesignDocument::bandsOf(pg))
        r = r.united(DesignDocument::rectMm(b).adjusted(0, 0, 0, 2));
    return r;
}

QSize DesignCanvas::sizeHint() const
{
    const QRectF c = contentMm();
    const double ppm = pixelsPerMm();
    return QSize(int(std::ceil(c.right() * ppm + 2 * kBorder)),
                 int(std::ceil(c.bottom() * ppm + 2 * kBorder)));
}

QRectF DesignCanvas::titleRect(const FrNode* band) const
{
    const QRectF r = DesignDocument::rectMm(band);
    const QPointF tl = toWidget(r.topLeft());
    const double w = qMax(60.0, qMin(r.width() * pixelsPerMm(), 320.0));
    return QRectF(tl.x(), tl.y() - kTitleHeight, w, kTitleHeight);
}

void DesignCanvas::paintObject(QPainter& p, FrNode* n, const QRectF& rectMm)
{
    report::PreparedItem item;
    item.object = n;
    item.kind = report::objectKindOf(n->tag);
    item.rect = rectMm;
    item.text = designText(*n);
    report::RenderOptions options;
    options.cache = m_cache.get();
    p.save();
    p.translate(kBorder, kBorder);
    const double ppm = pixelsPerMm();
    p.scale(ppm, ppm);
    report::renderItem(p, item, options);
    p.restore();
    // Objects without a frame get a thin outline so they can be found.
    const bool line = n->tag == u"TfrxLineView";
    if (!line && report::numberOrDefault(*n, u"Frame.Typ") == 0) {
        QPen pen(QColor(150, 150, 150), 1, Qt::DotLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(toWidget(rectMm.topLeft()), toWidget(rectMm.bottomRight())).adjusted(0, 0, -1, -1));
    }
    if (n->tag == u"TfrxPictureView" && !n->has(u"Picture.PropData")) {
        p.setPen(QColor(120, 120, 120));
        QString caption = QStringLiteral("Bild");
        if (!n->attr(u"DataField").isEmpty())
            caption += QStringLiteral(": ") + n->attr(u"DataField");
        else if (!n->attr(u"FileLink").isEmpty())
            caption += QStringLiteral(": ") + n->attr(u"FileLink");
        p.drawText(QRectF(toWidget(rectMm.topLeft()), toWidget(rectMm.bottomRight())), Qt::AlignCenter,
                   caption);
    }
}

void DesignCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x8c, 0x93, 0x9b));
    FrNode* pg = page();
    if (!pg)
        return;
    const double ppm = pixelsPerMm();
    const QSizeF paper = DesignDocument::paperSize(pg);
    const QRectF content = contentMm();
    const QRectF contentW(toWidget(content.topLeft()), toWidget(content.bottomRight()));
    const QRectF paperW(toWidget(QPointF(0, 0)), toWidget(QPointF(paper.width(), paper.height())));
    p.fillRect(contentW.translated(3, 3), QColor(0, 0, 0, 60));
    p.fillRect(contentW, QColor(0xee, 0xee, 0xee));
    p.fillRect(paperW, Qt::white);

    // Printable area and grid.
    const double lm = report::numberOrDefault(*pg, u"LeftMargin"),
                 tm = report::numberOrDefault(*pg, u"TopMargin");
    const double rm = report::numberOrDefault(*pg, u"RightMargin"),
                 bm = report::numberOrDefault(*pg, u"BottomMargin");
    const QRectF printable(QPointF(lm, tm), QPointF(paper.width() - rm, paper.height() - bm));
    if (m_showGrid && m_gridMm * ppm >= 5) {
        QVector<QPointF> dots;
        const int nx = int(content.width() / m_gridMm), ny = int(content.height() / m_gridMm);
        if (double(nx) * ny < 400000) {
            dots.reserve(nx * ny);
            for (double y = tm - std::floor(tm / m_gridMm) * m_gridMm; y <= content.bottom(); y += m_gridMm)
                for (double x = lm - std::floor(lm / m_gridMm) * m_gridMm; x <= content.right();
                     x += m_gridMm)
                    dots.append(toWidget(QPointF(x, y)));
            p.setPen(QPen(QColor(0xc4, 0xc4, 0xc4), 1));
            p.drawPoints(dots.constData(), int(dots.size()));
        }
    }
    {
        QPen pen(QColor(0x6f, 0x9b, 0xd1), 1, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(toWidget(printable.topLeft()), toWidget(printable.bottomRight())));
    }
    // Page columns of label sheets.
    const int columns = pg->integer(u"Columns", 1);
    if (columns > 1) {
        const double cw = pg->number(u"ColumnWidth");
        QPen pen(QColor(0xd0, 0x90, 0x40), 1, Qt::DashDotLine);
        p.setPen(pen);
        for (int c = 1; c <= columns; ++c) {
            const double x = lm + c * cw;
            p.drawLine(toWidget(QPointF(x, tm)), toWidget(QPointF(x, content.bottom())));
        }
    }

    const QList<FrNode*> bands = DesignDocument::bandsOf(pg);
    const QList<QRectF> dragged = draggedRects();
    auto rectFor = [&](FrNode* n) {
        if (m_drag == Drag::Move || m_drag == Drag::Resize) {
            const qsizetype i = m_selection.indexOf(n);
            if (i >= 0 && i < dragged.size())
                return dragged[i];
        }
        return DesignDocument::rectMm(n);
    };
    for (FrNode* b : bands) {
        QRectF r = DesignDocument::rectMm(b);
        if (m_drag == Drag::BandResize && b == m_band)
            r.setHeight(qMax(0.0, m_bandStartHeight + (m_currentMm.y() - m_pressMm.y())));
        const QRectF w(toWidget(r.topLeft()), toWidget(r.bottomRight()));
        QColor fill = bandColor(b->tag);
        fill.setAlpha(60);
        p.fillRect(w, fill);
        const bool selected = m_selection.contains(b);
        p.setPen(QPen(selected ? palette().color(QPalette::Highlight) : bandColor(b->tag).darker(140),
                      selected ? 2 : 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(w);
        QRectF t = titleRect(b);
        t.moveTop(w.top() - kTitleHeight);
        p.fillRect(t, selected ? palette().color(QPalette::Highlight) : bandColor(b->tag));
        p.setPen(selected ? palette().color(QPalette::HighlightedText) : QColor(30, 30, 30));
        QString title = bandCaption(b->tag) + QStringLiteral(": ") + b->name();
        const QString ds = b->has(u"DataSetName") ? b->attr(u"DataSetName") : b->attr(u"DataSet");
        if (!ds.isEmpty())
            title += QStringLiteral(" (") + ds + u')';
        QFont f = font();
        f.setPointSizeF(8);
        p.setFont(f);
        p.drawText(t.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
    }
    p.setFont(font());
    for (FrNode* b : bands)
        for (FrNode* o : DesignDocument::objectsOf(b))
            paintObject(p, o, rectFor(o));
    for (FrNode* o : DesignDocument::objectsOf(pg))
        paintObject(p, o, rectFor(o));

    // Selection handles.
    for (int i = 0; i < m_selection.size(); ++i) {
        FrNode* n = m_selection[i];
        if (!DesignDocument::isObject(n))
            continue;
        const QRectF r = rectFor(n);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(toWidget(r.topLeft()), toWidget(r.bottomRight())));
        p.setBrush(i == 0 ? palette().color(QPalette::Highlight) : QColor(160, 160, 160));
        p.setPen(Qt::white);
        for (const QRectF& h : handleRects(r))
            p.drawRect(h);
    }
    // Guides of an edge snap, rubber band and the object being drawn.
    if (m_drag == Drag::Move || m_drag == Drag::Resize) {
        p.setPen(QPen(QColor(0xd0, 0x20, 0xa0), 1));
        for (double x : m_snapLinesX)
            p.drawLine(toWidget(QPointF(x, content.top())), toWidget(QPointF(x, content.bottom())));
        for (double y : m_snapLinesY)
            p.drawLine(toWidget(QPointF(content.left(), y)), toWidget(QPointF(content.right(), y)));
    }
    if (m_drag == Drag::Rubber || m_drag == Drag::Insert) {
        QPen pen(m_drag == Drag::Insert ? QColor(0x20, 0x60, 0xc0) : QColor(60, 60, 60), 1, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(QColor(0x20, 0x60, 0xc0, 30));
        p.drawRect(QRectF(toWidget(m_pressMm), toWidget(m_currentMm)).normalized());
    }
}

QList<QRectF> DesignCanvas::handleRects(const QRectF& r) const
{
    const QRectF w(toWidget(r.topLeft()), toWidget(r.bottomRight()));
    const double h = kHandle / 2;
    const QList<QPointF> pts = {w.topLeft(),     QPointF(w.center().x(), w.top()),
                                w.topRight(),    QPointF(w.right(), w.center().y()),
                                w.bottomRight(), QPointF(w.center().x(), w.bottom()),
                                w.bottomLeft(),  QPointF(w.left(), w.center().y())};
    QList<QRectF> out;
    for (const QPointF& c : pts)
        out.append(QRectF(c.x() - h, c.y() - h, kHandle, kHandle));
    return out;
}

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

FrNode* DesignCanvas::bandAt(const QPointF& pos) const
{
    for (FrNode* b : DesignDocument::bandsOf(page()))
        if (titleRect(b).contains(pos))
            return b;
    return nullptr;
}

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

double DesignCanvas::snap(double v, double origin) const
{
    if (!m_snap)
        return v;
    return origin + std::round((v - origin) / m_gridMm) * m_gridMm;
}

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
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    const QPointF pos = e->position();
    m_pressMm = toMm(pos);
    m_currentMm = m_pressMm;
    m_snapLinesX.clear();
    m_snapLinesY.clear();
    if (m_insertKind) {
        FrNode* pg = page();
        const QPointF origin = DesignDocument::originOf(containerAt(pg, m_pressMm));
        m_pressMm = QPointF(snap(m_pressMm.x(), origin.x()), snap(m_pressMm.y(), origin.y()));
        m_currentMm = m_pressMm;
        m_drag = Drag::Insert;
        return;
    }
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
        m_drag = Drag::Move;
        m_startRects.clear();
        for (FrNode* n : m_selection)
            m_startRects.append(DesignDocument::rectMm(n));
        return;
    }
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
        if (!m_startRects.isEmpty())
            m_currentMm = m_pressMm + snapMove(m_startRects.first(), mm - m_pressMm);
        break;
    case Drag::Resize:
    case Drag::Insert: {
        FrNode* ref = m_drag == Drag::Resize ? m_selection.first()->parent : containerAt(page(), m_pressMm);
        const QPointF origin = DesignDocument::originOf(ref);
        m_currentMm = QPointF(snap(mm.x(), origin.x()), snap(mm.y(), origin.y()));
        break;
    }
    case Drag::BandResize: {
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
        setZoom(m_zoom * (e->angleDelta().y() > 0 ? 1.25 : 0.8));
        e->accept();
        return;
    }
    e->ignore();
}

void DesignCanvas::dragEnterEvent(QDragEnterEvent* e)
{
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
    const QStringList parts = QString::fromUtf8(payload).split(u'\t');
    if (parts.size() != 2 || !page())
        return;
    const QPointF mm = toMm(e->position());
    FrNode* container = containerAt(page(), mm);
    const QPointF origin = DesignDocument::originOf(container);
    const QPointF at(snap(mm.x(), origin.x()), snap(mm.y(), origin.y()));
    const bool asBarcode = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    FrNode* n = dropField(*m_doc, page(), at, parts[0], parts[1], asBarcode, objectAt(mm));
    e->acceptProposedAction();
    setFocus(Qt::OtherFocusReason);
    if (n)
        setSelection({n});
}

} // namespace tlp::designer
