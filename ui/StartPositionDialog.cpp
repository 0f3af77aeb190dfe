/*
 * Dialog for choosing the first label position on a sheet. The number field, the row and column
 * fields and clicks on the sheet picture all go through setPosition. setPosition clamps the
 * position and writes it back into every field and the picture, so the three inputs agree.
 * position() holds the result, and remember() gives the state of the remember box.
 */
#include "ui/StartPositionDialog.h"

#include "ui/SheetPicture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tlp {

StartPositionDialog::StartPositionDialog(const report::LabelSheet& sheet, int position, QWidget* parent)
    : QDialog(parent), m_sheet(sheet)
{
    setObjectName(QStringLiteral("DlgStartposition"));
    setWindowTitle(tr("Startposition auf dem Etikettenbogen"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Der Druck beginnt auf dem ersten Bogen bei diesem Etikett; "
                               "die Etiketten davor bleiben frei."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* row = new QHBoxLayout;
    picture = new SheetPicture(sheet, this);
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* fields = new QGridLayout;
    // Each field accepts 1 up to the sheet's number of positions, rows or columns.
    auto spin = [&](const char* name, int max) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QLatin1String(name));
        s->setRange(1, max);
        s->setAlignment(Qt::AlignRight);
        return s;
    };
    editEtikettNr = spin("editEtikettNr", sheet.positions());
    editZeile = spin("editZeile", sheet.rows);
    editSpalte = spin("editSpalte", sheet.columns);
    fields->addWidget(new QLabel(tr("Etikett Nr.:"), this), 0, 0);
    fields->addWidget(editEtikettNr, 0, 1);
    fields->addWidget(new QLabel(tr("Zeile:"), this), 1, 0);
    fields->addWidget(editZeile, 1, 1);
    fields->addWidget(new QLabel(tr("Spalte:"), this), 2, 0);
    fields->addWidget(editSpalte, 2, 1);
    // The empty last row takes the spare height, keeping the fields at the top beside the picture.
    fields->setRowStretch(3, 1);
    row->addLayout(fields);
    layout->addLayout(row);

    chkMerken = new QCheckBox(tr("Für den nächsten Druck merken"), this);
    chkMerken->setObjectName(QStringLiteral("chkMerken"));
    layout->addWidget(chkMerken);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Drucken"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnAbbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(editEtikettNr, &QSpinBox::valueChanged, this, [this](int v) { setPosition(v); });
    // A new row is combined with the current column to find the position, and a new column with
    // the current row.
    connect(editZeile, &QSpinBox::valueChanged, this,
            [this](int r) { setPosition(m_sheet.positionAt(r, editSpalte->value())); });
    connect(editSpalte, &QSpinBox::valueChanged, this,
            [this](int c) { setPosition(m_sheet.positionAt(editZeile->value(), c)); });
    connect(picture, &SheetPicture::positionClicked, this, &StartPositionDialog::setPosition);
    // Fills the number, row, column and picture from the given position. The value signals this
    // triggers re-enter setPosition and return at once.
    setPosition(position);
    // The box starts checked when the sheet is not started at its first label.
    chkMerken->setChecked(position > 1);
    editEtikettNr->setFocus();
    // Selected, so typing replaces the number.
    editEtikettNr->selectAll();
}

void StartPositionDialog::setPosition(int position)
{
    // Writing the three fields below fires their valueChanged handlers, which call back here.
    // Without this guard, setting the row while the column still holds its old value would compute
    // another position and overwrite the one being set.
    if (m_updating)
        return;
    m_updating = true;
    // On a sheet of 24 positions, for example, 0 becomes 1 and 30 becomes 24.
    m_position = qBound(1, position, m_sheet.positions());
    editEtikettNr->setValue(m_position);
    editZeile->setValue(m_sheet.rowOf(m_position));
    editSpalte->setValue(m_sheet.columnOf(m_position));
    picture->setPosition(m_position);
    m_updating = false;
}

bool StartPositionDialog::remember() const
{
    return chkMerken->isChecked();
}

} // namespace tlp
