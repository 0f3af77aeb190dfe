#pragma once
// The address-label page: the address the host named with its contact
// persons, a search panel with search as you type and keyboard navigation
// that can take over another address, and print, preview and designer.

#include "labels/AdrEtikettPageWidgets.h"
#include "labels/LabelPageUnit.h"

namespace tlp {

class AdrEtikettData;
class ArtikelData;

class AdrEtikettLabels : public LabelPageUnit
{
    Q_OBJECT
  public:
    // `printerSlot` and `templateSlot` hold the remembered printer and
    // template; `artikel` loads the items located at the address ("Einzelartikel").
    AdrEtikettLabels(RunContext& ctx, const AdrEtikettPageWidgets& widgets, QLabel* printerSlot,
                     QLabel* templateSlot, ReportMachinery& machinery, AdrEtikettData& data,
                     ArtikelData* artikel, QObject* parent = nullptr);
    ~AdrEtikettLabels() override;

    // Engine settings key, printers, template folder and list, remembered choices.
    void pageSetUp();
    // Loads the address by iAdrNr (empty text) or the rows of a search.
    void LoadAdrEtikett(const QString& sSuchtext);

    // The handlers. False when nothing was printed or shown.
    bool btnDruckStartAdrEtikettClick(bool preview);
    void btnEditReportAdrEtikettClick();
    void btnAdrEtikettSuchenClick();
    void btnAdrEtikettSuchenCloseClick();

    static QString noAddress();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectWidgets();
    void showAddress();
    void showContact();
    // Search as you type: every change of the search text searches (typed,
    // pasted, cut, undone, cleared by the mouse), except blanks added at its
    // end, which wait for the next word.
    void searchTextChanged(const QString& text);

    AdrEtikettPageWidgets w;
    AdrEtikettData& m_data;
    ArtikelData* m_artikel;
    QString m_searched; // the text of the last search
};

} // namespace tlp
