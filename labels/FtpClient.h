#pragma once
// FTP and FTPS through libcurl. Every operation opens its own connection
// (IPv4, no proxy), logs in, changes once into the folder and ends with QUIT.
// Data connections are active (the server connects back). When TLS is in
// use the server's certificate must chain to a trusted root and carry the
// host name; a failed check fails the connection.
//
// The password goes to libcurl only: it is masked in the recorded command
// protocol and removed from every error text.

#include <QString>
#include <QStringList>

class QIODevice;

namespace tlp {

// The items of the three TLS choice groups, in their order.
enum class FtpTlsMode { None = 0, Explicit = 1, Implicit = 2, Require = 3 };
enum class FtpSslVersion { SSLv2 = 0, SSLv23 = 1, SSLv3 = 2, TLSv1 = 3, TLSv1_1 = 4, TLSv1_2 = 5 };
enum class FtpAuthType { Auto = 0, SSL = 1, TLS = 2, TLSC = 3, TLSP = 4 };

// The item texts of the choice groups ("sslvSSLv23", "AuthTLSC", ...).
QString ftpTlsModeName(FtpTlsMode mode);
QString ftpSslVersionName(FtpSslVersion version);
QString ftpAuthTypeName(FtpAuthType auth);

struct FtpSettings
{
    QString host;
    int port = 21;
    QString user;
    QString password;
    FtpTlsMode tls = FtpTlsMode::None;
    FtpSslVersion version = FtpSslVersion::SSLv23;
    FtpAuthType auth = FtpAuthType::Auto;
    QString caFile;                // trusted certificates (PEM); empty: the system's
    int connectTimeoutMs = 15000;  // connecting and logging in (a failed login is delayed)
    int transferTimeoutMs = 10000; // a data connection without progress for this long fails
    int responseTimeoutMs = 60000; // longest wait for a reply of the server
};

struct FtpResult
{
    enum Stage { Connect, Folder, Transfer };
    bool ok = false;
    Stage stage = Connect; // where a failure happened
    QString errorText;     // for the user; never holds the password
    // After a success: whether the control connection ran over TLS (with
    // "UseExplicitTLS" a server that offers no TLS is used in the clear).
    bool encrypted = false;
    // The last command sent and the last reply (for the client's own retries).
    QString lastCommand, lastReply;
};

class FtpClient
{
  public:
    FtpClient();

    // Connects, logs in and changes into `folder`. An empty folder fails at
    // the folder stage once the login succeeded.
    FtpResult testConnection(const FtpSettings& settings, const QString& folder);

    // Stores `source` (from its position to its end, `size` bytes) in
    // `folder` as `remoteName`, in binary. The data goes to a temporary name
    // in that folder first and is renamed over `remoteName` only when
    // complete, so a failed transfer leaves an existing file as it was.
    // A server that refuses to rename onto an existing name gets the old
    // file deleted and the rename once more; where renaming is not allowed
    // at all (remembered for the server and account), the file is stored
    // under its name directly. A temporary file left over is removed where
    // the server allows.
    FtpResult upload(const FtpSettings& settings, const QString& folder, QIODevice& source, qint64 size,
                     const QString& remoteName);

    // The commands of the last operation as sent, the password masked, with
    // the server's replies ("> USER ...", "< 331 ...").
    QStringList protocol() const { return m_protocol; }

  private:
    FtpResult run(const FtpSettings& settings, const QString& folderPath, const QString& fileName,
                  QIODevice* source, qint64 size, const QStringList& quote, const QStringList& postQuote);

    FtpResult storeDirectly(const FtpSettings& settings, const QString& folder, QIODevice& source, qint64 size,
                            const QString& remoteName);
    void removeFile(const FtpSettings& settings, const QString& folder, const QString& name);

    QStringList m_protocol;
    QStringList m_noRename; // server:port:user where renaming is refused
};

// `text` with every occurrence of `secret` (also URL-escaped) replaced by
// "***". An empty secret leaves the text as it is.
QString hideSecret(const QString& text, const QString& secret);

// The URL path of a folder for one change of directory: segments escaped,
// a leading "/" kept as an absolute folder. Empty for an empty folder.
QString ftpFolderPath(const QString& folder);

} // namespace tlp
