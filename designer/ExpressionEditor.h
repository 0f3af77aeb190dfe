#pragma once
// Editor of an expression or of a text with "[...]" expressions: the text,
// and beside it the fields of the available data sets, the variables and
// the functions the engine evaluates, inserted by double click.

#include "designer/DataTree.h"

#include <QDialog>

class QPlainTextEdit;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace tlp::designer {

class ExpressionEditor : public QDialog
{
    Q_OBJECT
  public:
    // wholeText: a text in which expressions stand in brackets; else a bare expression.
    ExpressionEditor(const QString& text, bool wholeText, const QList<DataSetInfo>& dataSets,
                     const QStringList& variables, QWidget* parent = nullptr);
    QString text() const;
    // Checks the text; empty when it compiles, else the problem.
    QString check() const;
    QPlainTextEdit* editor() const { return m_edit; }
    QTreeWidget* entries() const { return m_tree; }

    static QStringList functions();

  private:
    void insertEntry(QTreeWidgetItem* item);

    bool m_wholeText;
    QPlainTextEdit* m_edit;
    QTreeWidget* m_tree;
    QLabel* m_status;
    QList<DataSetInfo> m_dataSets;
};

} // namespace tlp::designer
