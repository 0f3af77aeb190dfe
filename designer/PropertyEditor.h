#pragma once
// The property editor: the selected element's properties by category, each
// with an editor of its kind (numbers in millimetres, lists, check boxes,
// font, colour, expression). Every change is one undo step.

#include "designer/DesignDocument.h"

#include <QWidget>
#include <functional>

class QTreeWidget;
class QLabel;

namespace tlp::designer {

struct PropDef;

class PropertyEditor : public QWidget
{
    Q_OBJECT
  public:
    explicit PropertyEditor(DesignDocument* doc, QWidget* parent = nullptr);

    // The element shown (null: nothing selected; several: only their count).
    void setNodes(const QList<FrNode*>& nodes);
    void setDataSetNames(const QStringList& names) { m_dataSets = names; }
    // Editors of expressions and memo texts (opened from the "..." buttons).
    std::function<bool(QString* text, bool wholeText)> editExpression;
    std::function<bool(FrNode* barcode)> editBarcode;

    QTreeWidget* tree() const { return m_tree; }

  private:
    void rebuild();
    void scheduleRebuild();
    QWidget* editorFor(const PropDef& def, FrNode* node);
    void commit(FrNode* node, const QString& name, const QString& value);

    DesignDocument* m_doc;
    QTreeWidget* m_tree;
    QLabel* m_title;
    QList<FrNode*> m_nodes;
    QStringList m_dataSets;
    bool m_pending = false;
};

} // namespace tlp::designer
