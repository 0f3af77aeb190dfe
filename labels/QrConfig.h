#pragma once
// The configuration page of the cloud server: the seven shared settings and
// the three TLS choices (loaded when the window is created, saved with
// "Optionen speichern"), the fields each upload method needs and "Testen". The page's
// fields are the live settings of every upload.

#include "labels/CloudUpload.h"
#include "labels/QrPageWidgets.h"

#include <QObject>
#include <functional>

namespace tlp {

class AdoQuery;

class QrConfig : public QObject
{
    Q_OBJECT
  public:
    QrConfig(const QrConfigPageWidgets& widgets, AdoQuery& qry1Ado, CloudUpload& upload,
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

  private:
    void setFields(const CloudSettings& s);

    QrConfigPageWidgets w;
    AdoQuery& m_query;
    CloudUpload& m_upload;
};

} // namespace tlp
