#pragma once
// Copies field that may be left empty: with blankZero the value 0 is shown
// as an empty field and an empty field reads as 0 (the report run prints at
// least one copy either way).

#include <QSpinBox>

namespace tlp {

class CopiesSpinBox : public QSpinBox
{
    Q_OBJECT
  public:
    explicit CopiesSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}

    void setBlankZero(bool on);
    bool blankZero() const { return m_blankZero; }

  protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;

  private:
    bool m_blankZero = false;
};

} // namespace tlp
