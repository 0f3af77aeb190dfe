#pragma once
// The widgets of the article page (labels or forms for the items of an
// article: single label, marked items, inventory-number range), as the page
// builder creates them; the page logic receives this struct.

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace tlp {

class RadioGroup;

struct ArtikelPageWidgets
{
    QWidget* tsEtikettArtikel = nullptr;
    QLabel* labEtikettenCaption = nullptr;
    QToolButton* btnExportArtikelHelp = nullptr;
    QToolButton* btnCloseEtikettArtikel = nullptr;
    QSplitter* splitArtikel = nullptr;
    QTabWidget* PageControlArtikelEtiketten = nullptr;
    QWidget* pageArtikelEtikett = nullptr;
    QWidget* pageMehrfachdruck = nullptr;
    QWidget* pageSeriendruck = nullptr;
    QWidget* panArtEtiReportDrucker = nullptr;
    QSplitter* splitArtEtiReportDrucker = nullptr;
    QListWidget* flbxDruckformular = nullptr;
    QListWidget* lbxDruckerEtiketten = nullptr;
    QPushButton* btnUpdateFileList = nullptr;
    // single label
    QPushButton* btnDruckStartEtikett = nullptr;
    QPushButton* btnPreviewEtikett = nullptr;
    QPushButton* LMDSpeedButton2 = nullptr;
    QPushButton* btnEditReport = nullptr;
    QLabel* labArtikelArtNr = nullptr;
    QLabel* labArtikelBezeichnung = nullptr;
    QLabel* labArtikelInventarNr = nullptr;
    QLabel* labArtikelSerienNr = nullptr;
    QLabel* labArtikelTyp = nullptr;
    RadioGroup* rgrpDruckartEtikett = nullptr;
    QSpinBox* editAnzKopien = nullptr;
    QLabel* LMDNImage1 = nullptr;
    // multiple print
    QPushButton* btnMehrDruck = nullptr;
    QPushButton* btnMehrDruckVorschau = nullptr;
    QPushButton* btnMehrMarkAlle = nullptr;
    QPushButton* btnMehrMarkKeine = nullptr;
    QLabel* labMarkiert = nullptr;
    QSpinBox* editAnzKopienMehrfachdruck = nullptr;
    RadioGroup* rgrpMehrfachdruckSort = nullptr;
    QCheckBox* chkMehrfachdruckCollate = nullptr;
    QTableView* grdMArtEinz = nullptr;
    // range print
    QLineEdit* editSerVonNr = nullptr;
    QPushButton* btnSerDruckSucheVon = nullptr;
    QLineEdit* editSerBisNr = nullptr;
    QPushButton* btnSerDruckSucheBis = nullptr;
    QCheckBox* chkUmgekehrt = nullptr;
    QCheckBox* chkSeriendruckPause = nullptr;
    QPushButton* btnSerDruck = nullptr;
    QPushButton* btnSerVorschau = nullptr;
    QPushButton* btnEditReportSerienDruck = nullptr;

    // Set by the window: the remembered printers and templates of the
    // page and the branch panel of the status bar.
    QLabel* labLetzterDruckerEtiketten = nullptr;
    QLabel* labLetztesEtikett = nullptr;
    QLabel* labLetzterDruckerForm = nullptr;
    QLabel* labLetztesForm = nullptr;
    QLabel* panFiliale = nullptr;
};

} // namespace tlp
