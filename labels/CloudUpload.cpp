/*
 * Reads and writes the upload settings shared through the parameter store's UploadQR group,
 * scrambling every text, and builds a document's link and remote names. CloudUpload turns the
 * page's settings into FTP settings on each call, keeping the last valid port. It then either
 * hands an opened local file to the FTP client or copies the file into the shared folder. Failures
 * beep and end in a message dialog or a protocol line. testConnection runs the same settings
 * through the client's connection test and reports the result in a dialog.
 */
#include "labels/CloudUpload.h"

#include "base/FileFunctions.h"
#include "base/MessageDialogs.h"
#include "base/Scramble.h"
#include "db/ParamStore.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tlp {

// The parameter group that every key below is read from and written to.
const QString kUploadQRParam = QStringLiteral("UploadQR");

namespace {

// Every text key of the group is stored scrambled, so reads go through UnscrambleText here, and
// writeUploadSettings uses ScrambleText.
QString readText(AdoQuery& query, const QString& key)
{
    return UnscrambleText(ReadParamText(query, kUploadQRParam, key, QString()));
}

// The file's own name: the text after the last folder separator or drive colon.
QString ownFileName(const QString& path)
{
    // Each lastIndexOf gives -1 when its character is missing, so the largest wins. For example,
    // "C:\docs\a.pdf" cuts at the last backslash to "a.pdf" and "C:a.pdf" cuts at the colon, while
    // a bare "a.pdf" gives -1 and mid(0) keeps it whole.
    const qsizetype cut = std::max({path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'), path.lastIndexOf(u':')});
    return path.mid(cut + 1);
}

// A positive number in the port field, else 0.
int portNumber(const QString& text)
{
    bool ok = false;
    // Blanks around the number are ignored: " 2121 " gives 2121, while "abc", "0" and "-21" all
    // give 0, which callers treat as no port.
    const int port = text.trimmed().toInt(&ok);
    return ok && port > 0 ? port : 0;
}

// A stored choice by its item index; `current` when none is stored or the
// stored one is no item.
template <typename E> E readChoice(AdoQuery& query, const QString& key, E current, int count)
{
    // A failed read must not turn the choice into "NoTLSSupport" (0).
    if (!ParamExists(query, kUploadQRParam, key))
        return current;
    // -1 is the fallback for a failed read, and the range check rejects it; likewise a stored 7
    // with a count of 6 keeps `current`.
    const int i = ReadParamInt(query, kUploadQRParam, key, -1);
    return i >= 0 && i < count ? E(i) : current;
}

} // namespace

void readUploadSettings(AdoQuery& query, CloudSettings& settings)
{
    settings.server = readText(query, QStringLiteral("Server"));
    settings.user = readText(query, QStringLiteral("User"));
    settings.password = readText(query, QStringLiteral("Pw"));
    settings.folder = readText(query, QStringLiteral("Folder"));
    // The port is stored as a number and comes back as its text, so a stored 0 becomes "0", which
    // portNumber later treats as no port.
    settings.port = QString::number(ReadParamInt(query, kUploadQRParam, QStringLiteral("Port"), 0));
    // Only the FTP upload and the file copy are kept; any other stored number becomes NoMethod,
    // which UploadFile refuses.
    const int method = ReadParamInt(query, kUploadQRParam, QStringLiteral("Method"), 0);
    settings.method = method == CloudSettings::FtpUpload || method == CloudSettings::FileCopy
                          ? method
                          : int(CloudSettings::NoMethod);
    settings.copyFolder = readText(query, QStringLiteral("FileCopy"));
    // The counts 4, 6 and 5 equal the sizes of the name tables for the TLS mode, SSL version and
    // auth type in the FTP client, so an index past them keeps the default.
    settings.tlsMode = readChoice(query, QStringLiteral("TLS"), settings.tlsMode, 4);
    settings.sslVersion = readChoice(query, QStringLiteral("SSLVersion"), settings.sslVersion, 6);
    settings.authType = readChoice(query, QStringLiteral("AuthType"), settings.authType, 5);
}

void writeUploadSettings(AdoQuery& query, const CloudSettings& settings)
{
    // The keys and scrambling mirror readUploadSettings, so a written value reads back unchanged
    // apart from the port.
    WriteParamText(query, kUploadQRParam, QStringLiteral("Server"), ScrambleText(settings.server));
    WriteParamText(query, kUploadQRParam, QStringLiteral("User"), ScrambleText(settings.user));
    WriteParamText(query, kUploadQRParam, QStringLiteral("Pw"), ScrambleText(settings.password));
    // Stores the parsed port, so a field such as "abc" is saved as 0.
    WriteParamInt(query, kUploadQRParam, QStringLiteral("Port"), portNumber(settings.port));
    WriteParamText(query, kUploadQRParam, QStringLiteral("Folder"), ScrambleText(settings.folder));
    WriteParamInt(query, kUploadQRParam, QStringLiteral("Method"), settings.method);
    WriteParamText(query, kUploadQRParam, QStringLiteral("FileCopy"), ScrambleText(settings.copyFolder));
    WriteParamInt(query, kUploadQRParam, QStringLiteral("TLS"), int(settings.tlsMode));
    WriteParamInt(query, kUploadQRParam, QStringLiteral("SSLVersion"), int(settings.sslVersion));
    WriteParamInt(query, kUploadQRParam, QStringLiteral("AuthType"), int(settings.authType));
}

QString documentLink(const QString& server, const QString& folder, const QString& dateiName)
{
    // The upload connects to the trimmed server: the link names the same one.
    return FileNameForUpload(server.trimmed() + folder + u'/' + dateiName);
}

QString remoteDocumentPath(const QString& dateiName)
{
    // Passes only the document's name to FileNameForUpload, without the server and folder that
    // documentLink adds, so uploadByFtp can split off any sub-path itself.
    return FileNameForUpload(dateiName);
}

QString remoteFileName(const QString& localFile)
{
    // A local path written with slashes has its folders cut off as well.
    const QString name = FileNameForUpload(localFile);
    // lastIndexOf gives -1 when there is no slash, so mid(0) keeps the whole name; "sub/a.pdf"
    // becomes "a.pdf".
    return name.mid(name.lastIndexOf(u'/') + 1);
}

CloudUpload::CloudUpload()
{
    // An unset variable gives an empty path, which run skips, so the TLS library's own certificate
    // store is used.
    connectionDefaults.caFile = qEnvironmentVariable("TALOMIR_FTP_CA_FILE");
    // The default opener returns the opened QFile, or null when the file cannot be opened for
    // reading, which uploadByFtp reports as unreadable.
    openFile = [](const QString& path) -> std::unique_ptr<QIODevice> {
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly))
            return nullptr;
        return file;
    };
}

FtpSettings CloudUpload::ftpSettings(const CloudSettings& settings)
{
    // Starts from connectionDefaults so the time-outs and the CA file carry over; only the
    // account, port and TLS choices come from the page.
    FtpSettings s = connectionDefaults;
    s.host = settings.server.trimmed();
    s.user = settings.user;
    s.password = settings.password;
    // A port field without a positive number keeps the port of the last call: "2121" and then ""
    // still connects to 2121, and 22 is used before any valid entry.
    if (const int port = portNumber(settings.port))
        m_port = port;
    s.port = m_port;
    s.tls = settings.tlsMode;
    s.version = settings.sslVersion;
    s.auth = settings.authType;
    return s;
}

bool CloudUpload::UploadFile(const CloudSettings& settings, const QString& sFileName)
{
    // Without a remote path the document keeps only its own name and lands directly in the folder
    // setting.
    return UploadFile(settings, sFileName, remoteFileName(sFileName));
}

bool CloudUpload::UploadFile(const CloudSettings& settings, const QString& sFileName, const QString& remotePath)
{
    switch (settings.method) {
    case CloudSettings::FtpUpload:
        return uploadByFtp(settings, sFileName, remotePath);
    case CloudSettings::FileCopy:
        return uploadByCopy(settings, sFileName);
    // NoMethod and any other value upload nothing and show nothing.
    default:
        return false;
    }
}

bool CloudUpload::uploadByFtp(const CloudSettings& settings, const QString& sFileName, const QString& remotePath)
{
    WaitCursor wait;
    const FtpSettings s = ftpSettings(settings);

    // A document that cannot be read is no matter for the server.
    const QString local = resolveCaseInsensitive(nativePath(sFileName));
    // A folder or a missing path fails the isFile check and gets the same warning as a file that
    // cannot be opened.
    std::unique_ptr<QIODevice> source = QFileInfo(local).isFile() ? openFile(local) : nullptr;
    if (!source) {
        systemServices().beep();
        ShowMessageDlg(
            QCoreApplication::translate("tlp::CloudUpload", "Die Datei \"[S]\" konnte nicht gelesen werden."),
            {sFileName}, MsgDlgType::Warning, MsgDlgButton::OK);
        return false;
    }

    // A sub-path of the document's name is a folder below the folder setting.
    // "." and ".." would leave it.
    const qsizetype slash = remotePath.lastIndexOf(u'/');
    QString folder = settings.folder;
    // Splitting also yields empty segments, so a leading, trailing or doubled slash, or an empty
    // remotePath, is refused along with "." and "..".
    const QStringList segments = remotePath.split(u'/');
    if (segments.contains(QStringLiteral("..")) || segments.contains(QStringLiteral(".")) ||
        segments.contains(QString())) {
        systemServices().beep();
        protocolLine(QStringLiteral("Hochladen abgelehnt: ungültiger Dateiname „%1“.").arg(remotePath));
        return false;
    }
    // Folder "docs" with remotePath "sub/a.pdf" becomes "docs/sub" with the name "a.pdf"; with no
    // slash the folder stays and mid(0) keeps the whole name.
    if (slash >= 0)
        folder = (folder.endsWith(u'/') ? folder : folder + u'/') + remotePath.left(slash);
    // The size comes from the file info; the client may read the source a second time if it has to
    // store again after a refused rename.
    const FtpResult r =
        m_client.upload(s, folder, *source, QFileInfo(local).size(), remotePath.mid(slash + 1));
    if (r.ok) {
        // The explicit mode may continue unencrypted, so even a successful upload logs when the
        // server offered no TLS.
        if (!r.encrypted && s.tls != FtpTlsMode::None)
            protocolLine(QStringLiteral("Hochgeladen ohne Verschlüsselung: der Server %1 bietet kein TLS an.")
                             .arg(s.host));
        return true;
    }
    // Connection failures get a dialog instead of a protocol line; folder and transfer failures
    // only log and beep, and the caller reports them.
    if (r.stage != FtpResult::Connect)
        protocolLine(QStringLiteral("Hochladen nach „%1“ fehlgeschlagen: %2").arg(folder, r.errorText));
    systemServices().beep();
    if (r.stage == FtpResult::Connect)
        ShowMessageDlg(QCoreApplication::translate("tlp::CloudUpload",
                                                   "Verbindung zum Cloud-Server fehlgeschlagen![LF][LF][S]"),
                       {r.errorText}, MsgDlgType::Warning, MsgDlgButton::OK);
    return false;
}

bool CloudUpload::uploadByCopy(const CloudSettings& settings, const QString& sFileName)
{
    WaitCursor wait;
    // A blank copy folder is refused before any copy is tried.
    if (settings.copyFolder.trimmed().isEmpty()) {
        ShowMessageDlg(QCoreApplication::translate("tlp::CloudUpload",
                                                   "Kein Server-Verzeichnis für File-Copy festgelegt."),
                       {}, MsgDlgType::Warning, MsgDlgButton::OK);
        return false;
    }
    // The target is always joined with a backslash and the name is cut from its folders, so
    // "C:\out\a.pdf" copied to folder "X" becomes "X\a.pdf".
    return CopyFileShell(sFileName, settings.copyFolder + u'\\' + ownFileName(sFileName), true);
}

void CloudUpload::testConnection(const CloudSettings& settings)
{
    FtpResult r;
    {
        // The wait cursor is scoped to the test alone, so it is gone before any dialog below
        // opens.
        WaitCursor wait;
        r = m_client.testConnection(ftpSettings(settings), settings.folder);
    }
    if (r.ok) {
        QString content =
            QCoreApplication::translate("tlp::CloudUpload", "Die Verbindung zum Cloud-Server konnte hergestellt werden.");
        // "UseExplicitTLS" goes on in the clear when the server offers no TLS.
        if (!r.encrypted && settings.tlsMode != FtpTlsMode::None)
            content += QStringLiteral("\n\n") +
                       QCoreApplication::translate("tlp::CloudUpload",
                                                   "Achtung: Die Verbindung ist nicht verschlüsselt, der Server "
                                                   "bietet kein TLS an. Benutzer, Passwort und Dokumente gehen "
                                                   "im Klartext über das Netz.");
        ShowTaskDlg(QCoreApplication::translate("tlp::CloudUpload", "Verbindung erfolgreich!"), {}, content,
                    QString(), QString(), TaskDlgIcon::Information, TaskDlgButton::OK, idOk);
    } else if (r.stage == FtpResult::Connect) {
        systemServices().beep();
        ShowMessageDlg(QCoreApplication::translate("tlp::CloudUpload",
                                                   "Verbindung zum Server fehlgeschlagen![LF][LF][S]"),
                       {r.errorText}, MsgDlgType::Warning, MsgDlgButton::OK);
    } else {
        // Folder failures and other errors after the login show only the client's error text, in
        // an error box without the failed-connection heading.
        messages().messageBox(r.errorText, MsgDlgType::Error, MsgDlgButton::OK, 0);
    }
}

} // namespace tlp
