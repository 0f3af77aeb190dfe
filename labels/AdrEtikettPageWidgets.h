/*
 * Holds plain pointers to the widgets of the address-label page, all null by default; the struct
 * neither creates nor deletes them. AdrEtikettLabels copies it, so the widgets must outlive the
 * page, and the page code tests the pointers it uses directly for null.
 */
#pragma once
// The widgets of the address-label page, as the page builder creates them;
// the page logic receives this struct.

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;
class QWidget;

namespace tlp {

struct AdrEtikettPageWidgets
{
    QWidget* tsAdrEtikett = nullptr;
    QLabel* labAdrEtikettCaption = nullptr;
    QToolButton* LMDSpeedButton14 = nullptr;
    QToolButton* btnCloseAdrEtikett = nullptr;
    QPushButton* btnDruckStartAdrEtikett = nullptr;
    QPushButton* btnVorschauStartAdrEtikett = nullptr;
    QPushButton* btnAdrEtikettSuchen = nullptr;
    QPushButton* btnEditReportAdrEtikett = nullptr;
    QPushButton* btnUpdateFileListAdrEtikett = nullptr;
    QWidget* panAdrEtikettAnzeigeAdr = nullptr;
    // Gives the number of copies per print run.
    QSpinBox* LMDSpinEdit1 = nullptr;
    QLabel* labAdrNr = nullptr;
    QLabel* labAdrKurzname = nullptr;
    QLabel* labAdrName = nullptr;
    QLabel* labAdrOrt = nullptr;
    QWidget* panAnsprechpartnerEinzeln = nullptr;
    QLabel* labAnsprPartnerKurzname = nullptr;
    QLabel* labAnsprPartnerAbt = nullptr;
    QWidget* panAnsprechpartnerGrid = nullptr;
    // Shows the contact rows.
    QTableView* wwDBGrid1 = nullptr;
    QWidget* panAdrEtikettReports = nullptr;
    QListWidget* flbxDruckformularAdrEtikett = nullptr;
    QListWidget* lbxDruckerAdrEtikett = nullptr;
    QWidget* panAdrEtikettSuchenAdr = nullptr;
    QLineEdit* editAdrEtikettAdrSuchen = nullptr;
    QLabel* labAdrEtikettSuchenAnzahl = nullptr;
    // Shows the search rows and is kept in step with the address query's current row.
    QTableView* wwDBGrid2 = nullptr;
    QPushButton* btnAdrEtikettSuchenClose = nullptr;
};

} // namespace tlp
