#pragma once
// Editing operations on a selection of objects: move and resize by a
// distance, align and distribute, copy, paste and duplicate, and dropping a
// data field. Each runs as one undo step.

#include "designer/DesignDocument.h"
#include "designer/ObjectFactory.h"

#include <QList>

namespace tlp::designer {

enum class AlignMode {
    Left,
    Right,
    Top,
    Bottom,
    CenterH,
    CenterV,
    SameWidth,
    SameHeight,
    DistributeH,
    DistributeV
};

// Moves (or with resize, widens and heightens) the objects by dx, dy mm.
void nudge(DesignDocument& doc, const QList<FrNode*>& nodes, double dxMm, double dyMm, bool resize);
// Gives each node its new rectangle (millimetres on the paper); a node whose
// new centre lies in another band of the same page moves into that band.
void placeNodes(DesignDocument& doc, const QList<FrNode*>& nodes, const QList<QRectF>& paperRects,
                const QString& text, bool allowReparent);
// Aligns to the first node of the list.
void align(DesignDocument& doc, const QList<FrNode*>& nodes, AlignMode mode);

// The band (or the page itself) that holds a point of the page.
FrNode* containerAt(const FrNode* page, const QPointF& paperMm);

// The designer's clipboard: deep copies with their place on the paper.
void copyToClipboard(const QList<FrNode*>& nodes);
bool clipboardHasObjects();
// Pastes into the band under the first copied object's place (else the
// first band or the page); offset shifts every object. Returns the new nodes.
QList<FrNode*> pasteFromClipboard(DesignDocument& doc, FrNode* page, const QPointF& offsetMm);
QList<FrNode*> duplicate(DesignDocument& doc, const QList<FrNode*>& nodes);
void removeNodes(DesignDocument& doc, const QList<FrNode*>& nodes);

// A field or variable dropped at a point of the page. An empty dataSet means
// a variable. Onto a bar code the field becomes its content; elsewhere a
// text object (a bar code with asBarcode) bound to the field. Returns the
// created or changed node.
FrNode* dropField(DesignDocument& doc, FrNode* page, const QPointF& paperMm, const QString& dataSet,
                  const QString& field, bool asBarcode, FrNode* target);

// Inserts a new object of a kind into the container at a rectangle (paper mm).
FrNode* insertObject(DesignDocument& doc, FrNode* container, ObjectKind kind, const QRectF& paperRect);

} // namespace tlp::designer
