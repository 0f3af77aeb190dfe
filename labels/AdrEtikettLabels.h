#pragma once
// The address-label page: the address the host named with its contact
// persons, a search panel with search as you type and keyboard navigation
// that can take over another address, and print, preview and designer.

#include "labels/ReportMachinery.h"

#include <QObject>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tlp {

struct RunContext;
class AdoQueryModel;
class AdrEtikettData;
class ArtikelData;

struct AdrEtikettPageWidgets
{
    QSpinBox* LMDSpinEdit1 = nullptr;
    QLabel* labAdrNr = nullptr;
    QLabel* labAdrKurzname = nullptr;
    QLabel* labAdrName = nullptr;
    QLabel* labAdrOrt = nullptr;
    QWidget* panAnsprechpartnerEinzeln = nullptr;
    QLabel* labAnsprPartnerKurzname = nullptr;
    QLabel* labAnsprPartnerAbt = nullptr;
    QWidget* panAnsprechpartnerGrid = nullptr;
    QTableView* wwDBGrid1 = nullptr;
    QListWidget* flbxDruckformularAdrEtikett = nullptr;
    QListWidget* lbxDruckerAdrEtikett = nullptr;
    QWidget* panAdrEtikettSuchenAdr = nullptr;
    QLineEdit* editAdrEtikettAdrSuchen = nullptr;
    QLabel* labAdrEtikettSuchenAnzahl = nullptr;
    QTableView* wwDBGrid2 = nullptr;
    QPushButton* btnAdrEtikettSuchenClose = nullptr;
    QPushButton* btnDruckStartAdrEtikett = nullptr;
    QPushButton* btnVorschauStartAdrEtikett = nullptr;
    QPushButton* btnAdrEtikettSuchen = nullptr;
    QPushButton* btnEditReportAdrEtikett = nullptr;
    QPushButton* btnUpdateFileListAdrEtikett = nullptr;
    QLabel* labLetzterDruckerAdrEtikett = nullptr;
    QLabel* labLetztesAdrEtikett = nullptr;
};

class AdrEtikettLabels : public QObject
{
    Q_OBJECT
  public:
    // `artikel` loads the items located at the address ("Einzelartikel").
    AdrEtikettLabels(RunContext& ctx, const AdrEtikettPageWidgets& widgets, ReportMachinery& machinery,
                     AdrEtikettData& data, ArtikelData* artikel, QObject* parent = nullptr);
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

    ChooserSet choosers() const;

    static const QString kNoAddress;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectWidgets();
    void runGuarded(const std::function<void()>& action);
    void showAddress();
    void showContact();

    RunContext& m_ctx;
    AdrEtikettPageWidgets w;
    ReportMachinery& m_machinery;
    AdrEtikettData& m_data;
    ArtikelData* m_artikel;
};

} // namespace tlp
