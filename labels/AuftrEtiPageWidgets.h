/*
 * Gathers the widgets of the order-label page into one plain struct, so the page builder can fill
 * it and the page logic can take it as a single value. Every pointer starts null until the builder
 * sets it. Only forward declarations are needed, since the struct holds pointers and nothing more.
 * The pointers cover the caption and buttons, the order number, template, copies, printer, page
 * and prompt inputs, the package and case counter labels, and the tab control with its tables,
 * protocol memo and order-head labels.
 */
#pragma once
// The widgets of the order-label page, as the page builder creates them; the
// page logic receives this struct.

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace tlp {

// Declared inside the tlp namespace, unlike the Qt classes above, and like them only held by
// pointer here.
class CopiesSpinBox;

struct AuftrEtiPageWidgets
{
    QWidget* tsAuftrEti = nullptr;
    QLabel* labAuftrEtiCaption = nullptr;
    QToolButton* LMDSpeedButton3 = nullptr;
    QToolButton* btnCloseAuftrEti = nullptr;
    QPushButton* btnDruckStartAuftrEti = nullptr;
    QPushButton* btnPreviewStartAuftrEti = nullptr;
    QPushButton* btnUpdateFileListAuftrEti = nullptr;
    QPushButton* btnEditReportAuftrEti = nullptr;
    QLineEdit* editAuftrNrAuftrEti = nullptr;
    QComboBox* cboDruckformularAuftrEti = nullptr;
    QToolButton* btnOrdnerAuftrEti = nullptr; // opens the template folder
    CopiesSpinBox* editAnzKopienAuftrEti = nullptr;
    QComboBox* cboDruckerAuftrEti = nullptr;
    QLineEdit* editSeitenAuftrEti = nullptr;
    QCheckBox* chkPromptBeforeAuftrEti = nullptr;
    QLabel* labAnzahlPackstuecke = nullptr;
    QLabel* labAnzahlKisten = nullptr;
    QCheckBox* chkAusPosMitNichtCaseArtikeln = nullptr;
    QTabWidget* LMDPageControl1 = nullptr;
    QWidget* tsAuftrEtiPositionen = nullptr;
    QWidget* tsAuftrEtiKisten = nullptr;
    QWidget* tsProt = nullptr;
    QWidget* tsAuftrag = nullptr;
    QTableView* grdAuftrPositionen = nullptr;
    QTableView* grdAuftrEtiKisten = nullptr;
    QPlainTextEdit* memoProt = nullptr;
    QLabel* labAuftragAuftrNr = nullptr;
    QLabel* labAuftragKunde = nullptr;
    QLabel* labAuftragVeranstName = nullptr;
    QLabel* labAuftragVeranstOrt = nullptr;
    QTableView* grdAuftragPositionen = nullptr;
};

} // namespace tlp
