#pragma once
// The type-plate page: one plate per marked serial number of a production
// order (or of an article), with the ten texts of the article stored before
// every print and preview and at close; after printing for an order, the
// order head records who printed and when.

#include "labels/LabelPageUnit.h"
#include "labels/TypenschilderPageWidgets.h"

#include <QDate>
#include <functional>

namespace tlp {

class AdoQueryModel;
class TypenschildData;

class TypenschildLabels : public LabelPageUnit
{
    Q_OBJECT
  public:
    // `printerSlot` and `templateSlot` hold the remembered printer and template.
    TypenschildLabels(RunContext& ctx, const TypenschilderPageWidgets& widgets, QLabel* printerSlot,
                      QLabel* templateSlot, ReportMachinery& machinery, TypenschildData& data,
                      QObject* parent = nullptr);
    ~TypenschildLabels() override;

    // Engine settings key, printers, template folder and list, remembered
    // choices; the order and article numbers; /READONLY.
    void pageSetUp();

    void LoadSeriennummern();
    void LoadTypenTexte();
    // Stores the ten texts unless they are read-only; false when the save failed.
    bool SaveTypenTexte();
    // The ten fields are editable (no /READONLY); LMDEdit1 stands for all.
    bool textsEditable() const;

    // The handlers. False when nothing was printed or shown.
    bool btnDruckStartTypenschilderClick(bool preview);
    void btnMarkAllClick();
    void btnMarkNoneClick();
    void btnEditReportTypenschilderClick();

    // Grid rows marked with Ctrl+click or Shift+click, in row order.
    QList<int> markedRows() const;
    void toggleMark(int row);

    // Today, for the print stamp; tests replace it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectWidgets();
    QString currentInventarNr() const;
    QStringList texts() const;

    TypenschilderPageWidgets w;
    TypenschildData& m_data;
    AdoQueryModel* m_model = nullptr;
};

} // namespace tlp
