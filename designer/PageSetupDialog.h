#pragma once
// Page set-up: paper size (with common sizes and label formats), orientation,
// margins and the columns of label sheets.

#include "designer/DesignDocument.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

namespace tlp::designer {

class PageSetupDialog : public QDialog
{
    Q_OBJECT
  public:
    PageSetupDialog(const FrNode& page, QWidget* parent = nullptr);

    // Applies the dialog's values to the page and sizes the bands to the new
    // printable width, as one undo step.
    void apply(DesignDocument& doc, FrNode* page) const;

    QComboBox* paperBox() const { return m_paper; }
    QDoubleSpinBox* widthBox() const { return m_width; }
    QDoubleSpinBox* heightBox() const { return m_height; }
    QDoubleSpinBox* marginBox(int i) const { return m_margins[i]; } // left, top, right, bottom

  private:
    void paperChosen();

    QComboBox* m_paper;
    QDoubleSpinBox* m_width;
    QDoubleSpinBox* m_height;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    QDoubleSpinBox* m_margins[4];
    QSpinBox* m_columns;
    QDoubleSpinBox* m_columnWidth;
    QDoubleSpinBox* m_columnGap;
};

} // namespace tlp::designer
