#pragma once
// The configuration page of the cloud server: the seven shared settings
// (loaded when the window is created, saved with "Optionen speichern"), the
// fields each upload method needs, the TLS choices and "Testen". The page's
// fields are the live settings of every upload.

#include "labels/CloudUpload.h"

#include <QObject>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tlp {

class AdoQuery;

struct QrConfigWidgets
{
    QPushButton* btnQrCloudServerTest = nullptr;
    QPushButton* LMDSpeedButton5 = nullptr; // "Optionen speichern"
    QLineEdit* editQrUploadServer = nullptr;
    QLineEdit* editQrUploadPort = nullptr;
    QLabel* labQrUploadPort = nullptr;
    QLineEdit* editQrUploadUser = nullptr;
    QLabel* labQrUploadUser = nullptr;
    QLineEdit* editQrUploadPassword = nullptr;
    QLabel* labQrUploadPassword = nullptr;
    QLineEdit* editQrUploadDirectory = nullptr;
    QWidget* rgrpUploadMethod = nullptr; // "itemIndex" property
    QLineEdit* editQrCopyDirectory = nullptr;
    QLabel* labQrCopyDirectory = nullptr;
    QToolButton* btnQrCopyDirectory = nullptr;
    QLabel* labQrCopyDirectoryBeispiel = nullptr;
    QWidget* rgrpUseTLS = nullptr; // "itemIndex" property
    QWidget* rgrpSSLVeersion = nullptr;
    QWidget* grpAuthType = nullptr;
};

class QrConfig : public QObject
{
    Q_OBJECT
  public:
    QrConfig(const QrConfigWidgets& widgets, AdoQuery& qry1Ado, CloudUpload& upload,
             QObject* parent = nullptr);

    // Reads the stored settings into the fields, then shows the fields of
    // the stored method (also after a failed read).
    void LoadUploadQR();
    // Writes the fields as the shared settings.
    void SaveUploadQR();
    // Port, user, password and "Testen" for FTP; the copy folder for the
    // file copy; none of them without a method. Server and folder always.
    void ShowUploadMethodFields();
    // Tests the FTP connection with every option of the page.
    void btnQrCloudServerTestClick();

    // The settings as the fields hold them now.
    CloudSettings settings() const;

    // Asks for a folder (modal); empty when cancelled. Tests replace it.
    std::function<QString(const QString& current)> chooseFolder;

  private Q_SLOTS:
    void ShowUploadMethodFieldsSlot();

  private:
    void setFields(const CloudSettings& s);

    QrConfigWidgets w;
    AdoQuery& m_query;
    CloudUpload& m_upload;
};

} // namespace tlp
