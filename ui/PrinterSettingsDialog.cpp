/*
 * Dialog that edits one printer's direct-ZPL switch and its calibration: two offsets in
 * millimetres and a scale in percent. The caller builds it with the printer's name, loads the
 * stored values through setValues, runs it and, after acceptance, reads them back through the four
 * getters. The dialog itself stores nothing.
 */
#include "ui/PrinterSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tlp {

namespace {

// Spin box for one calibration value: one decimal in steps of 0.5, right-aligned, with its unit as
// suffix. The spin box clamps any value outside low..high to the nearer end.
QDoubleSpinBox* numberField(QWidget* parent, const char* name, double low, double high, const QString& suffix)
{
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setRange(low, high);
    field->setDecimals(1);
    field->setSingleStep(0.5);
    field->setSuffix(suffix);
    field->setAlignment(Qt::AlignRight);
    return field;
}

} // namespace

PrinterSettingsDialog::PrinterSettingsDialog(const QString& printer, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgDruckerEinstellungen"));
    setWindowTitle(tr("Druckereinstellungen"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(tr("Drucker: %1").arg(printer), this);
    name->setObjectName(QStringLiteral("labDruckerName"));
    // Plain text, so a printer name containing markup characters is shown as written.
    name->setTextFormat(Qt::PlainText);
    layout->addWidget(name);

    chkRawZpl = new QCheckBox(tr("Etikettendrucker mit ZPL: direkt als ZPL senden"), this);
    chkRawZpl->setObjectName(QStringLiteral("chkRawZpl"));
    chkRawZpl->setToolTip(tr("Texte, Barcodes und Linien gehen als Befehle des Druckers an ihn, "
                             "am Druckertreiber vorbei."));
    layout->addWidget(chkRawZpl);

    auto* calibration = new QLabel(tr("Kalibrierung (nur beim Drucken, nicht in Vorschau und Export):"), this);
    calibration->setWordWrap(true);
    layout->addWidget(calibration);
    auto* form = new QFormLayout;
    const QString mm = QStringLiteral(" mm");
    editOffsetX = numberField(this, "editOffsetX", -50, 50, mm);
    editOffsetY = numberField(this, "editOffsetY", -50, 50, mm);
    editScale = numberField(this, "editScale", 50, 200, QStringLiteral(" %"));
    // The range starts at 50, so without this the field would sit at its minimum; 100 % is the
    // unscaled size. The offsets start at the spin box default of 0.
    editScale->setValue(100);
    form->addRow(tr("Nach rechts verschieben:"), editOffsetX);
    form->addRow(tr("Nach unten verschieben:"), editOffsetY);
    form->addRow(tr("Vergrößern auf:"), editScale);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnAbbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Values outside the field ranges are clamped to the range ends and rounded to one decimal. For
// example, an offset of 80 mm reads back as 50, so the getters can return something other than
// what was set.
void PrinterSettingsDialog::setValues(bool rawZpl, double offsetXMm, double offsetYMm, double scalePercent)
{
    chkRawZpl->setChecked(rawZpl);
    editOffsetX->setValue(offsetXMm);
    editOffsetY->setValue(offsetYMm);
    editScale->setValue(scalePercent);
}

bool PrinterSettingsDialog::rawZpl() const
{
    return chkRawZpl->isChecked();
}

double PrinterSettingsDialog::offsetXMm() const
{
    return editOffsetX->value();
}

double PrinterSettingsDialog::offsetYMm() const
{
    return editOffsetY->value();
}

double PrinterSettingsDialog::scalePercent() const
{
    return editScale->value();
}

} // namespace tlp
