/*
 * Paints one page of the design document: grey surround, shadowed paper, margins, grid dots,
 * label-sheet columns, bands with coloured title strips, objects drawn by the report renderer, and
 * selection handles with drag feedback. Positions are held in millimetres and mapped to widget
 * pixels through toWidget and toMm. That mapping keeps a fixed border around the paper and derives
 * pixelsPerMm from the zoom and the logical DPI. Drag state set by the input handlers is read
 * while painting, so moves and resizes are previewed without touching the document until release.
 * Each document change discards the render cache, drops selected nodes that left the tree and
 * resizes the widget.
 */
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
// Side of a square selection handle, in widget pixels.
constexpr double kHandle = 7;

// Reads the bytes as UTF-16 code units with the low byte first, e.g. bytes 41 00 give 'A'. A
// trailing odd byte is ignored.
QString text16FromHex(const QString& hex)
{
    const QByteArray b = QByteArray::fromHex(hex.toLatin1());
    QString out;
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        out.append(QChar(char16_t(quint8(b[i]) | (quint8(b[i + 1]) << 8))));
    return out;
}

// Chooses the text an object shows while designing rather than the value it prints.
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
        // The bar type is matched by substring and the first matching test wins. Any type not
        // listed falls back to the general sample.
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
        // 2D codes prefer their HexData attribute over Text when both exist.
        const QString t = n.has(u"HexData") ? text16FromHex(n.attr(u"HexData")) : n.attr(u"Text");
        if (!fromData && !t.isEmpty())
            return t;
        return QStringLiteral("INV-000123");
    }
    // Rich text and picture objects get no design text at all.
    if (n.tag == u"TfrxRichView" || n.tag == u"TfrxPictureView")
        return {};
    // Field references are shown by their field name: [Einzelartikel."SerienNr"] as [SerienNr].
    static const QRegularExpression fieldRef(
        QStringLiteral("\\[\\s*<?\\s*[^\\[\\]<>\".]+\\.\"([^\"]+)\"\\s*>?\\s*\\]"));
    // Every field reference is shortened by the regex, e.g. [Einzelartikel."SerienNr"] becomes
    // [SerienNr], and so does the form wrapped in angle brackets.
    QString text = n.has(u"Text") ? n.attr(u"Text") : n.attr(u"Memo.Text");
    text.replace(fieldRef, QStringLiteral("[\\1]"));
    return text;
}

// The tests run in order: data bands, then group bands, then page or column bands; every other
// band gets the last colour.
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

// Mouse tracking lets hover cursors change without a pressed button. When the template is
// replaced, the page index and selection are reset because the old node pointers belonged to the
// previous tree.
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

// Clamps a stale index, so after pages are removed the last remaining page is shown. Returns null
// only when the document has no pages.
FrNode* DesignCanvas::page() const
{
    const QList<FrNode*> pages = m_doc->pages();
    if (pages.isEmpty())
        return nullptr;
    return pages.value(qBound(0, m_pageIndex, int(pages.size()) - 1));
}

// The index is stored unclamped; page() does the clamping.
void DesignCanvas::setPageIndex(int index)
{
    m_pageIndex = index;
    m_selection.clear();
    Q_EMIT selectionChanged();
    documentChanged();
}

void DesignCanvas::documentChanged()
{
    // A fresh cache is made on every change so nothing rendered for the previous state is reused.
    m_cache = std::make_unique<report::render::RenderCache>();
    pruneSelection();
    updateGeometry();
    resize(sizeHint());
    update();
}

// Drops selected nodes that are no longer under the document root, and signals only if the count
// changed.
void DesignCanvas::pruneSelection()
{
    const int before = int(m_selection.size());
    m_selection.removeIf([this](FrNode* n) { return !DesignDocument::isInTree(n, m_doc->root()); });
    if (before != m_selection.size())
        Q_EMIT selectionChanged();
}

double DesignCanvas::pixelsPerMm() const
{
    // At zoom 1 and 96 dpi this gives 96 / 25.4 ≈ 3.78 pixels per millimetre.
    return m_zoom * logicalDpiX() / 25.4;
}

void DesignCanvas::setZoom(double zoom)
{
    // The zoom is clamped to 0.25–8. A change below 1e-6 returns early, so no resize or signal is
    // issued.
    zoom = qBound(0.25, zoom, 8.0);
    if (std::abs(zoom - m_zoom) < 1e-6)
        return;
    m_zoom = zoom;
    updateGeometry();
    resize(sizeHint());
    update();
    Q_EMIT zoomChanged(m_zoom);
}

// Subtracts the border on both sides plus 4 px of slack, then divides by the content size at zoom
// 1. Example: 210 mm at 96 dpi ≈ 793.7 px, and a viewport 900 px wide gives (900−56−4)/793.7 ≈
// 1.06.
double DesignCanvas::fitZoom(const QSize& viewport) const
{
    const QRectF c = contentMm();
    const double ppm1 = logicalDpiX() / 25.4;
    const double zx = (viewport.width() - 2 * kBorder - 4) / (c.width() * ppm1);
    const double zy = (viewport.height() - 2 * kBorder - 4) / (c.height() * ppm1);
    return qBound(0.25, qMin(zx, zy), 8.0);
}

// Inverse of toWidget: millimetre 0,0 lies at kBorder,kBorder in the widget.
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
    // The lower bound of 0.1 mm keeps snap and the grid loop from dividing by zero.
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
    // Collects the objects of every band, then the page-level objects; bands themselves are not
    // selected.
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

// Starts from the paper, or 210×297 mm when there is no page, and grows to cover every band plus 2
// mm below it. The area can therefore reach past the paper.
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
    // Uses right and bottom rather than width and height, so the area is measured from millimetre
    // 0, plus the border on both sides.
    return QSize(int(std::ceil(c.right() * ppm + 2 * kBorder)),
                 int(std::ceil(c.bottom() * ppm + 2 * kBorder)));
}

QRectF DesignCanvas::titleRect(const FrNode* band) const
{
    const QRectF r = DesignDocument::rectMm(band);
    const QPointF tl = toWidget(r.topLeft());
    // The title strip follows the band width but is clamped to 60–320 px, and it sits directly
    // above the band's top edge.
    const double w = qMax(60.0, qMin(r.width() * pixelsPerMm(), 320.0));
    return QRectF(tl.x(), tl.y() - kTitleHeight, w, kTitleHeight);
}

// Builds a prepared item with the design text and lets the renderer draw it in millimetre space.
// The painter is translated by the border and scaled by pixelsPerMm; save and restore return it to
// widget pixels for the outline and caption drawn afterwards.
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
    // A Frame.Typ of 0 gets a dotted cosmetic pen, which stays 1 px wide at any zoom. The rect is
    // pulled in by 1 px so the outline stays inside the object.
    if (!line && report::numberOrDefault(*n, u"Frame.Typ") == 0) {
        QPen pen(QColor(150, 150, 150), 1, Qt::DotLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(toWidget(rectMm.topLeft()), toWidget(rectMm.bottomRight())).adjusted(0, 0, -1, -1));
    }
    // A picture without embedded data shows a caption naming its data field or, failing that, its
    // file link.
    if (n->tag == u"TfrxPictureView" && !n->has(u"Picture.PropData")) {
        p.setPen(QColor(120, 120, 120));
        QString caption = tr("Bild");
        if (!n->attr(u"DataField").isEmpty())
            caption = tr("Bild: %1").arg(n->attr(u"DataField"));
        else if (!n->attr(u"FileLink").isEmpty())
            caption = tr("Bild: %1").arg(n->attr(u"FileLink"));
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
    // A 3 px shadow comes first, then a light grey for content beyond the paper, then the white
    // paper itself.
    p.fillRect(contentW.translated(3, 3), QColor(0, 0, 0, 60));
    p.fillRect(contentW, QColor(0xee, 0xee, 0xee));
    p.fillRect(paperW, Qt::white);

    // Printable area and grid.
    const double lm = report::numberOrDefault(*pg, u"LeftMargin"),
                 tm = report::numberOrDefault(*pg, u"TopMargin");
    const double rm = report::numberOrDefault(*pg, u"RightMargin"),
                 bm = report::numberOrDefault(*pg, u"BottomMargin");
    const QRectF printable(QPointF(lm, tm), QPointF(paper.width() - rm, paper.height() - bm));
    // The grid is drawn only when dots are at least 5 px apart and the estimate stays under 400000
    // points. The start offset aligns the dots to the margins: left margin 10 mm with a 3 mm grid
    // starts at 10−3·3 = 1, giving 1, 4, 7, 10.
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
    // During a move or resize, a selected node is drawn at its dragged rect. m_startRects and
    // draggedRects follow selection order, so the node's index in the selection picks its rect.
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
        // Preview height is the start height plus the vertical drag, never negative; dragTo has
        // already snapped m_currentMm.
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
        // The caption is the band kind and name, followed by the data set in parentheses, with
        // DataSetName preferred over DataSet.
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
    // Band objects are painted before page-level objects, so later ones appear on top. objectAt
    // searches the same order in reverse.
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
    // The rectangle is normalized because the pointer may be dragged in any direction from the
    // press point.
    if (m_drag == Drag::Rubber || m_drag == Drag::Insert) {
        QPen pen(m_drag == Drag::Insert ? QColor(0x20, 0x60, 0xc0) : QColor(60, 60, 60), 1, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(QColor(0x20, 0x60, 0xc0, 30));
        p.drawRect(QRectF(toWidget(m_pressMm), toWidget(m_currentMm)).normalized());
    }
}

// Returns eight handles clockwise from top-left: 0 top-left, 1 top middle, 2 top-right, 3 right
// middle, 4 bottom-right, 5 bottom middle, 6 bottom-left, 7 left middle. draggedRects and the
// cursor choice rely on this numbering.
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

} // namespace tlp::designer
