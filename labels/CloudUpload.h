#pragma once
// Moving an article document to the cloud server - by FTP (optionally with
// TLS) or by copying it into a shared folder - with the connection test, the
// settings every workstation shares (parameter table, group "UploadQR") and
// the link a QR-code label prints.

#include "labels/FtpClient.h"

#include <QString>
#include <functional>
#include <memory>

class QIODevice;

namespace tlp {

class AdoQuery;

// The upload settings as the configuration page shows them. The page's
// fields are the live settings: every upload reads them anew.
struct CloudSettings
{
    enum Method { NoMethod = -1, FtpUpload = 0, FileCopy = 1 };

    QString server; // FTP host; also the start of every link
    QString port;   // as typed; only a positive number counts
    QString user;
    QString password;
    QString folder; // folder on the FTP server; also the middle of every link
    int method = FtpUpload;
    QString copyFolder; // target folder of the file copy
    // The TLS choices of the page, stored as item indexes (keys "TLS",
    // "SSLVersion", "AuthType"): a site with a plain FTP server must not
    // fail every first upload of a run. Without stored choices these stay.
    FtpTlsMode tlsMode = FtpTlsMode::Implicit;
    FtpSslVersion sslVersion = FtpSslVersion::SSLv23;
    FtpAuthType authType = FtpAuthType::Auto;
};

extern const QString kUploadQRParam; // "UploadQR"

// Reads the seven stored settings (texts unscrambled) in their stored order,
// then the three TLS choices. A failed read leaves a text empty and a number
// 0; the parameter store has reported it. A TLS choice that is not stored
// (or no valid item) is left as it is.
void readUploadSettings(AdoQuery& query, CloudSettings& settings);
// Writes the seven settings (the port as a number, 0 when it is none), then
// the three TLS choices.
void writeUploadSettings(AdoQuery& query, const CloudSettings& settings);

// The document's link: server (without surrounding blanks) + folder + "/" +
// file name, cut to the text after the last backslash or colon, blanks as
// "_" and umlauts plain. No scheme is added.
QString documentLink(const QString& server, const QString& folder, const QString& dateiName);

// The path below the folder setting where a document goes on the FTP
// server, by the rule of its link: the document's name cut to the text after
// the last backslash or colon (a sub-path written with "/" stays), blanks as
// "_" and umlauts plain.
QString remoteDocumentPath(const QString& dateiName);

// The name a document gets on the FTP server when only its local path is
// known: its own name, without any folder.
QString remoteFileName(const QString& localFile);

class CloudUpload
{
  public:
    CloudUpload();

    // Puts the file (full path, Windows form allowed) on the server by the
    // chosen method; true when it arrived. A failed connection is reported
    // here; a failed folder change or transfer only beeps (the caller
    // reports the failed upload).
    bool UploadFile(const CloudSettings& settings, const QString& sFileName);
    // The same, stored under `remotePath` below the folder setting (see
    // remoteDocumentPath; the file copy ignores it).
    bool UploadFile(const CloudSettings& settings, const QString& sFileName, const QString& remotePath);

    // Logs in and changes into the folder with every option of the page,
    // then tells the user how it went.
    void testConnection(const CloudSettings& settings);

    // The FTP port in force: a positive number in the port field sets it;
    // anything else keeps the one set last (22 before the first).
    int port() const { return m_port; }
    static constexpr int kPresetPort = 22;

    // Time-outs and trusted certificates of every connection. The CA file
    // defaults to the environment's TALOMIR_FTP_CA_FILE (else the system's).
    FtpSettings connectionDefaults;

    // Opens the local file for reading; tests replace it.
    std::function<std::unique_ptr<QIODevice>(const QString& path)> openFile;

    FtpClient& client() { return m_client; }
    const FtpClient& client() const { return m_client; }

  private:
    FtpSettings ftpSettings(const CloudSettings& settings);
    bool uploadByFtp(const CloudSettings& settings, const QString& sFileName, const QString& remotePath);
    bool uploadByCopy(const CloudSettings& settings, const QString& sFileName);

    FtpClient m_client;
    int m_port = kPresetPort;
};

} // namespace tlp
