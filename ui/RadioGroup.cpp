/*
 * Titled group box whose radio buttons are numbered by their position in the item list. That
 * number is also the button's id in an exclusive button group, and choosing a button reports it
 * through itemIndexChanged.
 */
#include "ui/RadioGroup.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace tlp {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, Qt::Orientation orientation,
                       QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    auto* layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setSpacing(orientation == Qt::Vertical ? 4 : 16);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        // The id equals the index, so checkedId() gives the item index, or -1 when no button is
        // checked.
        m_group->addButton(button, i);
        m_buttons.append(button);
        layout->addWidget(button);
    }
    if (orientation == Qt::Horizontal)
        layout->addStretch(1);
    // A change of choice toggles two buttons; forwarding only the newly checked one emits the
    // signal once.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Q_EMIT itemIndexChanged(id);
    });
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < m_buttons.size()) {
        m_buttons.at(index)->setChecked(true);
        return;
    }
    // Clearing needs the exclusive group switched off for a moment.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
        // The unchecked button's toggle is not forwarded above, so clearing reports -1 here.
        // Nothing is emitted when no button was checked.
        Q_EMIT itemIndexChanged(-1);
    }
}

QString RadioGroup::itemText(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index)->text() : QString();
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

} // namespace tlp
