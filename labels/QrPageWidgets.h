/*
 * Pointer bundles for the widgets of the QR-code page and of its cloud configuration page. Every
 * pointer starts null, the page builders fill in the ones they create, and the page logic receives
 * the struct. QrLabels tests most of these pointers for null before using them. Only forward
 * declarations are needed, so including this header pulls in no Qt widget headers.
 */
#pragma once
// The widgets of the QR-code page and of its cloud configuration page, as the
// page builders create them; the page logic receives these structs.

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace tlp {

class CopiesSpinBox;
class RadioGroup;

// QrLabels passes the template list, the printer list and the two remembered-slot labels on as its
// chooser set.
struct QrPageWidgets
{
    QWidget* tsQRCode = nullptr;
    QLabel* labQRCaption = nullptr;
    QToolButton* LMDSpeedButton10 = nullptr;
    QToolButton* btnCloseQR = nullptr;
    QToolButton* btnZumMenuQR = nullptr;
    QPushButton* btnDruckStartQR = nullptr;
    QPushButton* btnPreviewQR = nullptr;
    QPushButton* btnConfigQRCloud = nullptr;
    QPushButton* btnEditReportQr = nullptr;
    QPushButton* btnUpdateFileListQr = nullptr;
    // QrLabels raises its value to at least one copy.
    CopiesSpinBox* editAnzKopienQR = nullptr;
    QLabel* labQrArtNr = nullptr;
    QLabel* labQrTyp = nullptr;
    QLabel* labQrBezeichnung = nullptr;
    QLabel* labQrDokument = nullptr;
    // When this is null, or when item 1 is chosen, the document rows are loaded with the "only
    // this document" flag.
    RadioGroup* rgrpDruckartQR = nullptr;
    // Visible only while the current document already has a cloud link.
    QWidget* panQRNeuHochladen = nullptr;
    // When checked, a document that already has a link is uploaded again before printing.
    QCheckBox* chkQRNeuHochladen = nullptr;
    QListWidget* flbxDruckformularQR = nullptr;
    QListWidget* lbxDruckerQr = nullptr;
};

// Widgets of the cloud configuration page, bundled the same way as the page above.
struct QrConfigPageWidgets
{
    QWidget* tsQRCodeConfig = nullptr;
    QPushButton* btnQRConfigZurueck = nullptr;
    QPushButton* btnQrCloudServerTest = nullptr;
    QPushButton* LMDSpeedButton5 = nullptr;
    QToolButton* btnQRConfigHelp = nullptr;
    QLineEdit* editQrUploadServer = nullptr;
    QLineEdit* editQrUploadPort = nullptr;
    QLabel* labQrUploadPort = nullptr;
    QLineEdit* editQrUploadUser = nullptr;
    QLabel* labQrUploadUser = nullptr;
    QLineEdit* editQrUploadPassword = nullptr;
    QLabel* labQrUploadPassword = nullptr;
    QLineEdit* editQrUploadDirectory = nullptr;
    RadioGroup* rgrpUploadMethod = nullptr;
    QLineEdit* editQrCopyDirectory = nullptr;
    QLabel* labQrCopyDirectory = nullptr;
    QToolButton* btnQrCopyDirectory = nullptr;
    QLabel* labQrCopyDirectoryBeispiel = nullptr;
    RadioGroup* rgrpUseTLS = nullptr;
    RadioGroup* rgrpSSLVeersion = nullptr;
    RadioGroup* grpAuthType = nullptr;
};

} // namespace tlp
