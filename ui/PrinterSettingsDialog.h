#pragma once
// The settings of one printer, offered from the printer lists: whether it
// takes ZPL directly, and its calibration (how far everything printed on it
// moves, and how much larger it is printed, for printers that shrink).

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;

namespace tlp {

class PrinterSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PrinterSettingsDialog(const QString& printer, QWidget* parent = nullptr);

    void setValues(bool rawZpl, double offsetXMm, double offsetYMm, double scalePercent);
    bool rawZpl() const;
    double offsetXMm() const;
    double offsetYMm() const;
    double scalePercent() const;

    QCheckBox* chkRawZpl = nullptr;
    QDoubleSpinBox* editOffsetX = nullptr;
    QDoubleSpinBox* editOffsetY = nullptr;
    QDoubleSpinBox* editScale = nullptr;
};

} // namespace tlp
