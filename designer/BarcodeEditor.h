#pragma once
// Editor of a bar code: type, content (data field, expression or fixed
// text) and options, with a live picture drawn by the engine's renderer.

#include "designer/DataTree.h"
#include "designer/DesignDocument.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tlp::designer {

class BarcodeEditor : public QDialog
{
    Q_OBJECT
  public:
    BarcodeEditor(const FrNode& barcode, const QList<DataSetInfo>& dataSets, const QStringList& variables,
                  QWidget* parent = nullptr);
    // The attribute changes the dialog's state means for the object.
    QList<AttrChange> changes() const;

    QComboBox* typeBox() const { return m_type; }
    QComboBox* dataSetBox() const { return m_dataSet; }
    QComboBox* fieldBox() const { return m_field; }
    QLineEdit* expressionEdit() const { return m_expression; }

  private:
    void fillFields();
    void updatePreview();
    QString expressionText() const;

    std::unique_ptr<FrNode> m_node; // a working copy for the preview
    bool m_matrix;
    QList<DataSetInfo> m_dataSets;
    QStringList m_variables;
    QComboBox* m_type;
    QRadioButton* m_fromField;
    QRadioButton* m_fromExpression;
    QRadioButton* m_fixed;
    QComboBox* m_dataSet;
    QComboBox* m_field;
    QLineEdit* m_expression;
    QLineEdit* m_sample;
    QCheckBox* m_showText;
    QCheckBox* m_checkSum;
    QComboBox* m_rotation;
    QComboBox* m_errorLevel;
    QLabel* m_preview;
};

} // namespace tlp::designer
