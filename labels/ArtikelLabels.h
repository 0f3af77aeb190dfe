#pragma once
// The article page: labels or forms for the items of an article - one item
// or all items, the items marked in a grid, or a range of inventory numbers
// across all articles.

#include "labels/ArtikelData.h"
#include "labels/ArtikelPageWidgets.h"
#include "labels/LabelPageUnit.h"

class QLineEdit;

namespace tlp {

class ArtikelData;
class AdoQueryModel;

class ArtikelLabels : public LabelPageUnit, public ArtikelPageSource
{
    Q_OBJECT
  public:
    ArtikelLabels(RunContext& ctx, const ArtikelPageWidgets& widgets, ReportMachinery& machinery,
                  ArtikelData& data, QObject* parent = nullptr);
    ~ArtikelLabels() override;

    ArtikelPageState artikelPageState() const override;

    // After the page's first load: a host item that matches nothing is
    // reported (article and running number); true then.
    bool reportMissingItem();
    // Refusal of a print from an empty item list.
    static QString nothingToPrint();

    // Form mode: /ARTFORM without /ARTETI.
    bool formMode() const;

    // Printer list, template folder and list, remembered choices, captions.
    void pageSetUp();

    // The handlers. Errors other than the refusal propagate to the caller;
    // the button connections show them in the error box.
    bool btnDruckStartEtikettClick(bool preview);
    bool btnMehrDruckClick(bool preview);
    bool btnSerDruckClick(bool preview);
    bool DruckArtikelEtiketten(int iZiel, int iKopien);
    void btnEditReportClick();
    void PageControlArtikelEtikettenChange();
    void rgrpMehrfachdruckSortClick();
    void btnMehrMarkAlleClick();
    void btnMehrMarkKeineClick();
    void grdMArtEinzMouseUp();
    void ShowFormularBild();
    void btnSerDruckSucheVonClick();
    void btnSerDruckSucheBisClick();

    void LMDSpeedButton2Click();

    // The item chosen in the item search.
    struct ChosenItem
    {
        QString artNr;
        int lfdNr = 0;
        QString inventarNr;
    };
    // The item search dialog, opened modally: true when it was closed with
    // OK, with the item it stands on. Unset, the search buttons do nothing.
    std::function<bool(ChosenItem& item)> suchMArtEinz;

    // Running numbers of the marked grid rows, in row order.
    QList<int> markedLfdNrs() const;
    // The page's choosers with the form slots or the label slots.
    ChooserSet choosers(bool formSlots) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectWidgets();
    void showCurrentItem();
    bool refuseWithoutTemplate();
    bool refuseEmptyItemList();
    int currentLfdNr() const;
    void standOn(int lfdNr);
    void searchInventarNr(QLineEdit* edit);

    ArtikelPageWidgets w;
    ArtikelData& m_data;
    AdoQueryModel* m_model = nullptr;
    bool m_active = false; // set up: reloads follow the page's controls
    int m_lastStanding = 0; // the item the single print last stood on
};

} // namespace tlp
