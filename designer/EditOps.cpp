/*
 * Implements the selection edits on top of DesignDocument. Each operation works out new rectangles
 * in paper millimetres. It converts them into the container's own coordinates through originOf and
 * geometryChanges, and applies them between beginMacro and endMacro, so that several changes form
 * one undo step. Copy, paste and duplicate share one static clipboard of cloned nodes and their
 * paper rectangles. Paste and dropField choose the target band with containerAt. New objects come
 * from the object factory and are clamped into their band or into the printable area of the page.
 */
#include "designer/EditOps.h"

#include "report/model/Defaults.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace tlp::designer {

namespace {

// One clipboard item: an owned deep copy of an object and the rectangle it had on the paper when
// it was copied. A paste then places it relative to the paper, not to the band it came from.
struct ClipEntry
{
    std::unique_ptr<FrNode> node;
    QRectF paperRect;
};

// The clipboard is a function-local static, created on first use and shared by every caller in the
// process. copyToClipboard clears it before filling it again.
std::vector<ClipEntry>& clip()
{
    static std::vector<ClipEntry> entries;
    return entries;
}

// A pasted object gets the next free name of its kind.
void rename(DesignDocument& doc, FrNode& n)
{
    // A node without a Name attribute keeps its cloned attributes unchanged.
    if (!n.has(u"Name"))
        return;
    QString base = n.attr(u"Name");
    // Trailing digits are stripped so that the base is the plain kind. Memo12 becomes Memo, and
    // uniqueName is asked for a free name built on Memo.
    while (!base.isEmpty() && base.back().isDigit())
        base.chop(1);
    // A name made only of digits leaves nothing behind. The tag without its first four characters
    // is used instead, so TfrxMemoView gives MemoView.
    if (base.isEmpty())
        base = n.tag.mid(4);
    n.setAttr(QStringLiteral("Name"), doc.uniqueName(base));
}

// Subtracts the container's origin to turn a paper rectangle into container-local coordinates,
// then lets the document express it as attribute changes.
QList<AttrChange> placeChanges(const DesignDocument& doc, const FrNode* node, const FrNode* container,
                               const QRectF& paperRect)
{
    const QPointF o = DesignDocument::originOf(container);
    return doc.geometryChanges(node, paperRect.translated(-o));
}

// Keeps a new object inside its band (or the printable area of the page)
// where it fits, so that nothing is dropped off the label.
QRectF clampInto(const FrNode* container, QRectF local)
{
    // The room is the printable area for a page (paper size minus the four margins, with missing
    // margins taking their defaults) and the band's own size otherwise.
    QSizeF room;
    if (container->tag == u"TfrxReportPage") {
        const QSizeF paper = DesignDocument::paperSize(container);
        room = QSizeF(paper.width() - report::numberOrDefault(*container, u"LeftMargin") -
                          report::numberOrDefault(*container, u"RightMargin"),
                      paper.height() - report::numberOrDefault(*container, u"TopMargin") -
                          report::numberOrDefault(*container, u"BottomMargin"));
    } else {
        room = DesignDocument::rectMm(container).size();
    }
    // Right and bottom overflow are handled first by sliding the object back. An object larger
    // than the room is pinned at 0 and still sticks out on the far side. Example: room 50 wide,
    // local left 45, width 10 → moved to left 40.
    if (local.right() > room.width())
        local.moveLeft(qMax(0.0, room.width() - local.width()));
    if (local.bottom() > room.height())
        local.moveTop(qMax(0.0, room.height() - local.height()));
    // This pass catches objects that start left of or above the container. The first pass never
    // produces a negative position, because of qMax with 0.
    if (local.left() < 0)
        local.moveLeft(0);
    if (local.top() < 0)
        local.moveTop(0);
    return local;
}

} // namespace

FrNode* containerAt(const FrNode* page, const QPointF& p)
{
    // Bands are searched from last to first, so where band rectangles overlap the later band wins.
    // The small epsilon admits a point lying exactly on a band's bottom edge. A point inside no
    // band, such as one in the gap between bands, yields the page itself.
    const QList<FrNode*> bands = DesignDocument::bandsOf(page);
    for (auto it = bands.rbegin(); it != bands.rend(); ++it) {
        const QRectF r = DesignDocument::rectMm(*it);
        if (p.y() >= r.top() && p.y() < r.bottom() + 1e-9)
            return *it;
    }
    return const_cast<FrNode*>(page);
}

void placeNodes(DesignDocument& doc, const QList<FrNode*>& nodes, const QList<QRectF>& paperRects,
                const QString& text, bool allowReparent)
{
    doc.beginMacro(text);
    for (int i = 0; i < nodes.size(); ++i) {
        FrNode* n = nodes[i];
        // By default each node stays in its current parent.
        FrNode* container = n->parent;
        // Only objects sitting directly in a band or a page can be reparented. The target is found
        // by the centre of the new rectangle. A centre outside every band keeps the current
        // container rather than moving the object onto the page.
        if (allowReparent && DesignDocument::isObject(n) && container &&
            (DesignDocument::isBand(container) || container->tag == u"TfrxReportPage")) {
            FrNode* page = DesignDocument::pageOf(n);
            FrNode* target = containerAt(page, paperRects[i].center());
            if (target != page)
                container = target;
        }
        // Called for every node, even without reparenting, because move also carries the geometry
        // changes relative to the chosen container.
        doc.move(n, container, placeChanges(doc, n, container, paperRects[i]), text);
    }
    doc.endMacro();
}

void nudge(DesignDocument& doc, const QList<FrNode*>& nodes, double dx, double dy, bool resize)
{
    // A shrink is clamped at zero, so nudge never produces a negative width or height. Reparenting
    // is turned off, so a nudge never carries an object into another band.
    QList<QRectF> rects;
    for (FrNode* n : nodes) {
        QRectF r = DesignDocument::rectMm(n);
        if (resize) {
            r.setWidth(qMax(0.0, r.width() + dx));
            r.setHeight(qMax(0.0, r.height() + dy));
        } else {
            r.translate(dx, dy);
        }
        rects.append(r);
    }
    placeNodes(doc, nodes, rects,
               resize ? QCoreApplication::translate("tlp::designer::EditOps", "Größe ändern")
                      : QCoreApplication::translate("tlp::designer::EditOps", "Verschieben"),
               false);
}

void align(DesignDocument& doc, const QList<FrNode*>& nodes, AlignMode mode)
{
    // With fewer than two nodes there is nothing to align against.
    if (nodes.size() < 2)
        return;
    QList<QRectF> rects;
    for (FrNode* n : nodes)
        rects.append(DesignDocument::rectMm(n));
    // The first node is the reference and is never moved. Which node that is depends on the order
    // of the list the caller passes.
    const QRectF ref = rects.first();
    if (mode == AlignMode::DistributeH || mode == AlignMode::DistributeV) {
        // Distribution needs three objects: with two, the outer ones define the span and nothing
        // lies between them.
        if (nodes.size() < 3)
            return;
        const bool h = mode == AlignMode::DistributeH;
        // The indices are sorted by left (or top) edge, so the rectangles keep their list
        // positions while being laid out in spatial order.
        QList<int> order;
        for (int i = 0; i < rects.size(); ++i)
            order.append(i);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return h ? rects[a].left() < rects[b].left() : rects[a].top() < rects[b].top();
        });
        double total = 0;
        for (const QRectF& r : rects)
            total += h ? r.width() : r.height();
        const QRectF& first = rects[order.first()];
        const QRectF& last = rects[order.last()];
        const double span = h ? last.right() - first.left() : last.bottom() - first.top();
        // The free space in the span is shared equally between neighbours, and it is negative when
        // the objects overlap. Example: lefts 0, 30 and 80, each 10 wide: span 90, total 30, gap
        // 30. The middle object moves to 40 and the outer ones stay.
        const double gap = (span - total) / (rects.size() - 1);
        double pos = h ? first.left() : first.top();
        for (int i : order) {
            if (h)
                rects[i].moveLeft(pos);
            else
                rects[i].moveTop(pos);
            pos += (h ? rects[i].width() : rects[i].height()) + gap;
        }
    } else {
        // Every node except the reference takes one edge, centre or size from it. Centring keeps
        // the other axis, and SameWidth or SameHeight keep the top-left corner.
        for (int i = 1; i < rects.size(); ++i) {
            QRectF& r = rects[i];
            switch (mode) {
            case AlignMode::Left:
                r.moveLeft(ref.left());
                break;
            case AlignMode::Right:
                r.moveRight(ref.right());
                break;
            case AlignMode::Top:
                r.moveTop(ref.top());
                break;
            case AlignMode::Bottom:
                r.moveBottom(ref.bottom());
                break;
            case AlignMode::CenterH:
                r.moveCenter(QPointF(ref.center().x(), r.center().y()));
                break;
            case AlignMode::CenterV:
                r.moveCenter(QPointF(r.center().x(), ref.center().y()));
                break;
            case AlignMode::SameWidth:
                r.setWidth(ref.width());
                break;
            case AlignMode::SameHeight:
                r.setHeight(ref.height());
                break;
            // The distribute modes never reach this switch; they are handled above.
            default:
                break;
            }
        }
    }
    placeNodes(doc, nodes, rects, QCoreApplication::translate("tlp::designer::EditOps", "Ausrichten"), false);
}

void copyToClipboard(const QList<FrNode*>& nodes)
{
    // Copying replaces the previous contents. Nodes that are not objects, such as bands and pages,
    // are skipped, so the clipboard can end up empty.
    clip().clear();
    for (FrNode* n : nodes)
        if (DesignDocument::isObject(n))
            clip().push_back({n->clone(), DesignDocument::rectMm(n)});
}

bool clipboardHasObjects()
{
    return !clip().empty();
}

QList<FrNode*> pasteFromClipboard(DesignDocument& doc, FrNode* page, const QPointF& offset)
{
    QList<FrNode*> out;
    // When the clipboard is empty or no page is given, nothing happens and no undo step is opened.
    if (clip().empty() || !page)
        return out;
    doc.beginMacro(QCoreApplication::translate("tlp::designer::EditOps", "Einfügen"));
    for (const ClipEntry& e : clip()) {
        // Each entry is placed by its own centre, so the copied objects may land in different
        // bands of the target page.
        const QRectF r = e.paperRect.translated(offset);
        FrNode* container = containerAt(page, r.center());
        // The clipboard keeps its stored node and a fresh clone is inserted each time, so repeated
        // pastes produce independent objects.
        auto copy = e.node->clone();
        rename(doc, *copy);
        const QPointF o = DesignDocument::originOf(container);
        const QRectF local = r.translated(-o);
        // The geometry is written directly onto the detached copy before the insert, so the
        // insertion alone brings in the new position.
        for (const AttrChange& c : doc.geometryChanges(copy.get(), local))
            copy->setAttr(c.name, *c.value);
        out.append(doc.insert(container, std::move(copy), -1,
                              QCoreApplication::translate("tlp::designer::EditOps", "Einfügen")));
    }
    doc.endMacro();
    return out;
}

QList<FrNode*> duplicate(DesignDocument& doc, const QList<FrNode*>& nodes)
{
    if (nodes.isEmpty())
        return {};
    // Duplicating goes through the shared clipboard and so overwrites whatever was copied before.
    // The copies land on the page of the first node, shifted 2 mm right and 2 mm down.
    FrNode* page = DesignDocument::pageOf(nodes.first());
    copyToClipboard(nodes);
    return pasteFromClipboard(doc, page, QPointF(2, 2));
}

void removeNodes(DesignDocument& doc, const QList<FrNode*>& nodes)
{
    if (nodes.isEmpty())
        return;
    // All removals form a single undo step, however many nodes are given.
    doc.beginMacro(QCoreApplication::translate("tlp::designer::EditOps", "Löschen"));
    for (FrNode* n : nodes)
        doc.remove(n, QCoreApplication::translate("tlp::designer::EditOps", "Löschen"));
    doc.endMacro();
}

FrNode* insertObject(DesignDocument& doc, FrNode* container, ObjectKind kind, const QRectF& paperRect)
{
    const QPointF o = DesignDocument::originOf(container);
    QRectF local = paperRect.translated(-o);
    // A click without dragging (under half a millimetre both ways) gets the kind's default size. A
    // rectangle that is thin in one direction only is passed on, and createObject fills in the
    // missing side for every kind except lines.
    if (local.width() < 0.5 && local.height() < 0.5)
        local.setSize(infoOf(kind).defaultSizeMm);
    // The rectangle is clamped before the object is built, so the object starts inside its band or
    // the printable area.
    auto n = createObject(doc, kind, clampInto(container, local));
    return doc.insert(
        container, std::move(n), -1,
        QCoreApplication::translate("tlp::designer::EditOps", "%1 einfügen").arg(objectCaption(kind)));
}

FrNode* dropField(DesignDocument& doc, FrNode* page, const QPointF& p, const QString& dataSet,
                  const QString& field, bool asBarcode, FrNode* target)
{
    // A data-set field becomes a reference of the form Set."Field"; a variable name is used bare.
    const QString ref = dataSet.isEmpty() ? field : QStringLiteral("%1.\"%2\"").arg(dataSet, field);
    doc.beginMacro(QCoreApplication::translate("tlp::designer::EditOps", "Feld einfügen"));
    // The data set is listed in the document within the same undo step as the objects that use it.
    if (!dataSet.isEmpty())
        doc.ensureDataSetListed(dataSet);
    FrNode* result = nullptr;
    // When the drop lands on an existing bar code, the field replaces its Expression in angle
    // brackets. No object is created, and the drop point is ignored.
    if (target && (target->tag == u"TfrxBarCodeView" || target->tag == u"TfrxBarcode2DView")) {
        doc.change(target, {{QStringLiteral("Expression"), u'<' + ref + u'>'}},
                   QCoreApplication::translate("tlp::designer::EditOps", "Feld zuweisen"));
        result = target;
    } else {
        FrNode* container = containerAt(page, p);
        // A data band that has no data set yet is bound to the dropped field's data set. A band
        // that already names one keeps it.
        if (DesignDocument::isBand(container) && report::isDataBandTag(container->tag) &&
            !dataSet.isEmpty() && container->attr(u"DataSetName").isEmpty() &&
            container->attr(u"DataSet").isEmpty()) {
            doc.change(container,
                       {{QStringLiteral("DataSet"), dataSet}, {QStringLiteral("DataSetName"), dataSet}},
                       QCoreApplication::translate("tlp::designer::EditOps", "Datenquelle zuweisen"));
        }
        // The size is used here only to clamp the drop position: 40 mm wide, and 10 mm high for a
        // bar code or 5 mm for a text.
        const QSizeF size(asBarcode ? 40 : 40, asBarcode ? 10 : 5);
        const QPointF local =
            clampInto(container, QRectF(p - DesignDocument::originOf(container), size)).topLeft();
        std::unique_ptr<FrNode> n;
        // For a variable, the object is built here: a bar code with <name> as its expression or a
        // text with [name]. For a field, createFieldObject also records the data set and the field
        // name.
        if (dataSet.isEmpty()) {
            n = createObject(doc, asBarcode ? ObjectKind::Barcode : ObjectKind::Memo,
                             QRectF(local, QSizeF(40, asBarcode ? 10 : 5)));
            if (asBarcode)
                n->setAttr(QStringLiteral("Expression"), u'<' + field + u'>');
            else
                n->setAttr(QStringLiteral("Text"), u'[' + field + u']');
        } else {
            n = createFieldObject(doc, dataSet, field, asBarcode, local);
        }
        result = doc.insert(container, std::move(n), -1,
                            QCoreApplication::translate("tlp::designer::EditOps", "Feld einfügen"));
    }
    doc.endMacro();
    return result;
}

} // namespace tlp::designer
