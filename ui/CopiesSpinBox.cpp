/*
 * In blank-zero mode, shows the value 0 as an empty field, reads an empty or whitespace-only field
 * back as 0 and accepts such input while typing; all other text goes through QSpinBox unchanged.
 */
#include "ui/CopiesSpinBox.h"

#include <QLineEdit>

namespace tlp {

void CopiesSpinBox::setBlankZero(bool on)
{
    m_blankZero = on;
    // Redraws the current value at once, so switching the mode shows or hides a 0 already in the
    // field.
    lineEdit()->setText(textFromValue(value()));
}

QString CopiesSpinBox::textFromValue(int value) const
{
    if (m_blankZero && value == 0)
        return QString();
    return QSpinBox::textFromValue(value);
}

int CopiesSpinBox::valueFromText(const QString& text) const
{
    if (m_blankZero && text.trimmed().isEmpty())
        return 0;
    return QSpinBox::valueFromText(text);
}

QValidator::State CopiesSpinBox::validate(QString& input, int& pos) const
{
    if (m_blankZero && input.trimmed().isEmpty())
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

} // namespace tlp
