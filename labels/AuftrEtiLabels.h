#pragma once
// The order-label page: one label per case of each order position, with
// the order head, the cases moved out for the order and the package and
// case counters; print with copies, page selection and, when asked for, the
// print dialog.

#include "labels/AuftrEtiPageWidgets.h"
#include "labels/LabelPageUnit.h"

namespace tlp {

class AuftrEtiData;

class AuftrEtiLabels : public LabelPageUnit
{
    Q_OBJECT
  public:
    // `printerSlot` and `templateSlot` hold the remembered printer and template.
    AuftrEtiLabels(RunContext& ctx, const AuftrEtiPageWidgets& widgets, QLabel* printerSlot,
                   QLabel* templateSlot, ReportMachinery& machinery, AuftrEtiData& data,
                   QObject* parent = nullptr);
    ~AuftrEtiLabels() override;

    // Engine settings key, printers, template folder and list, remembered
    // choices, the order number.
    void pageSetUp();
    // Loads the order; the counters go to the run context and the page.
    void LoadAuftrag();

    // The handlers. False when nothing was printed or shown.
    bool btnDruckStartAuftrEtiClick(bool preview);
    void btnEditReportAuftrEtiClick();

    // Shown when the order could not be read completely: nothing is printed.
    static QString notLoaded();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectWidgets();
    void showHead();

    AuftrEtiPageWidgets w;
    AuftrEtiData& m_data;
};

} // namespace tlp
