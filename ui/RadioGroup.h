#pragma once
// A titled group of radio buttons addressed by item index, the way the
// host's forms use choice groups (itemIndex -1 means nothing chosen).

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace tlp {

class RadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
  public:
    RadioGroup(const QString& title, const QStringList& items, Qt::Orientation orientation = Qt::Vertical,
               QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index); // -1 clears the choice
    int count() const { return int(m_buttons.size()); }
    QString itemText(int index) const;
    QRadioButton* button(int index) const;

  Q_SIGNALS:
    // Emitted when the user (or setItemIndex) changes the chosen item.
    void itemIndexChanged(int index);

  private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
};

} // namespace tlp
