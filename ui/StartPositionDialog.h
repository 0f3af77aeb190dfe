#pragma once
// Where to start on a partly used sheet of labels: the label by number or by
// row and column, on a small picture of the sheet whose cells can be
// clicked; the positions before it stay empty.

#include "report/prepare/LabelSheet.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace tlp {

class SheetPicture;

class StartPositionDialog : public QDialog
{
    Q_OBJECT
public:
    StartPositionDialog(const report::LabelSheet& sheet, int position, QWidget* parent = nullptr);

    // One-based, in the sheet's order.
    int position() const { return m_position; }
    void setPosition(int position);
    bool remember() const;

    QSpinBox* editEtikettNr = nullptr;
    QSpinBox* editZeile = nullptr;
    QSpinBox* editSpalte = nullptr;
    QCheckBox* chkMerken = nullptr;
    SheetPicture* picture = nullptr;

private:
    report::LabelSheet m_sheet;
    int m_position = 1;
    bool m_updating = false;
};

} // namespace tlp
