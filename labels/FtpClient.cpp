/*
 * Runs FTP and FTPS sessions through libcurl's easy interface. FtpClient's public calls first
 * check names, then hand each complete session to run. run builds the URL from host, port, escaped
 * folder and file, sets the options for the TLS mode, version and AUTH type, the time-outs and the
 * quote commands, and performs the session. The debug callback keeps a protocol of the
 * conversation in m_protocol with the password masked, and it remembers the last command and
 * reply, from which a failure's stage is judged. Uploads go to a temporary ".part" name that is
 * renamed afterwards; accounts whose server refuses renaming are remembered in m_noRename and then
 * store directly. Each public call clears the protocol first.
 */
#include "labels/FtpClient.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <curl/curl.h>
#include <mutex>

namespace tlp {

namespace {

void initCurlOnce()
{
    // libcurl's global setup runs once per process, however many clients are constructed.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString escaped(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Percent-encodes the UTF-8 bytes, so "a b" becomes "a%20b" and "ü" becomes "%C3%BC"; a null
    // result gives an empty text, and curl_free accepts null.
    char* out = curl_easy_escape(nullptr, utf8.constData(), int(utf8.size()));
    const QString result = out ? QString::fromLatin1(out) : QString();
    curl_free(out);
    return result;
}

bool hasControlCharacters(const QString& text)
{
    // Line breaks, tabs and every other character below 0x20, as well as DEL, would break the
    // command line the name goes into, so any one of them rejects the name.
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// A host name or address as typed: letters, digits, dots and dashes (a
// scheme, port, path or account in it would change what the URL means).
bool plainHostName(const QString& host)
{
    if (host.isEmpty())
        return false;
    for (const QChar c : host)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_'))
            return false;
    return true;
}

// A server field for a message: an account written into it ("user:pw@")
// is not shown.
QString hostForMessage(const QString& host, const QString& password)
{
    const qsizetype at = host.lastIndexOf(u'@');
    // "u:secret@host" shows as "…@host"; hideSecret then masks the password wherever else it
    // appears.
    const QString shown = at < 0 ? host : QStringLiteral("…@") + host.mid(at + 1);
    return hideSecret(shown, password);
}

// Where a failure after the last command sent happened.
FtpResult::Stage stageAfter(const QString& lastCommand)
{
    // Only the first word counts, uppercased, so "cwd docs" gives Folder.
    const QString verb = lastCommand.section(u' ', 0, 0).toUpper();
    if (verb == u"CWD")
        return FtpResult::Folder;
    static const QStringList connectVerbs = {
        QStringLiteral("USER"), QStringLiteral("PASS"), QStringLiteral("ACCT"), QStringLiteral("AUTH"),
        QStringLiteral("PBSZ"), QStringLiteral("PROT"), QStringLiteral("PWD"),  QStringLiteral("OPTS"),
        QStringLiteral("CCC"),  QStringLiteral("SYST"), QStringLiteral("FEAT")};
    // An empty last command means the failure came before anything was sent, such as a refused
    // connection or a failed handshake in the implicit mode.
    if (verb.isEmpty() || connectVerbs.contains(verb))
        return FtpResult::Connect;
    // Everything else, such as STOR, RNFR, RNTO, DELE or the data-connection commands, counts as
    // the transfer.
    return FtpResult::Transfer;
}

struct Conversation
{
    // Points at the client's m_protocol, to which every command and reply line is appended.
    QStringList* protocol = nullptr;
    QString lastCommand;
    QString lastReply;
    bool tlsStarted = false; // an AUTH command was accepted (234)
};

int debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* conv = static_cast<Conversation*>(user);
    // Only command and reply lines count; data and libcurl's own text lines are dropped.
    if (type != CURLINFO_HEADER_OUT && type != CURLINFO_HEADER_IN)
        return 0;
    // One call may carry several lines, so the data is split on every run of CR and LF, and blank
    // parts are skipped.
    const QStringList lines = QString::fromUtf8(data, qsizetype(size))
                                  .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (QString line : lines) {
        if (type == CURLINFO_HEADER_OUT) {
            // The password is masked before it becomes lastCommand or a protocol line, so neither
            // the result nor the log shows it.
            if (line.startsWith(QStringLiteral("PASS"), Qt::CaseInsensitive))
                line = QStringLiteral("PASS ***");
            conv->lastCommand = line;
            conv->protocol->append(QStringLiteral("> ") + line);
        } else {
            conv->lastReply = line;
            // A 234 reply to an AUTH command means the server has started TLS, which marks an
            // explicit session as encrypted.
            if (line.startsWith(QLatin1String("234")) &&
                conv->lastCommand.startsWith(QLatin1String("AUTH"), Qt::CaseInsensitive))
                conv->tlsStarted = true;
            conv->protocol->append(QStringLiteral("< ") + line);
        }
    }
    return 0;
}

size_t readCallback(char* buffer, size_t size, size_t count, void* user)
{
    auto* source = static_cast<QIODevice*>(user);
    // Returns 0 at the end of the source, which ends the upload; a read error aborts the transfer.
    const qint64 got = source->read(buffer, qint64(size * count));
    if (got < 0)
        return CURL_READFUNC_ABORT;
    return size_t(got);
}

size_t discardCallback(char*, size_t size, size_t count, void*)
{
    // Reports every byte as handled so libcurl carries on, while any received data is thrown away.
    return size * count;
}

long curlSslVersion(FtpSslVersion version)
{
    switch (version) {
    case FtpSslVersion::TLSv1:
        // Pins the minimum and the maximum to the same version, so the chosen version is the only
        // one offered.
        return CURL_SSLVERSION_TLSv1_0 | CURL_SSLVERSION_MAX_TLSv1_0;
    case FtpSslVersion::TLSv1_1:
        return CURL_SSLVERSION_TLSv1_1 | CURL_SSLVERSION_MAX_TLSv1_1;
    case FtpSslVersion::TLSv1_2:
        return CURL_SSLVERSION_TLSv1_2 | CURL_SSLVERSION_MAX_TLSv1_2;
    // SSLv23 and every other value leave the choice to the library; SSLv2 and SSLv3 with TLS on
    // are refused in run before this is reached.
    default:
        return CURL_SSLVERSION_DEFAULT;
    }
}

QString versionLabel(FtpSslVersion version)
{
    switch (version) {
    case FtpSslVersion::SSLv2:
        return QStringLiteral("SSL 2.0");
    case FtpSslVersion::SSLv3:
        return QStringLiteral("SSL 3.0");
    case FtpSslVersion::TLSv1:
        return QStringLiteral("TLS 1.0");
    case FtpSslVersion::TLSv1_1:
        return QStringLiteral("TLS 1.1");
    case FtpSslVersion::TLSv1_2:
        return QStringLiteral("TLS 1.2");
    default:
        return QStringLiteral("TLS");
    }
}

FtpResult failure(FtpResult::Stage stage, const QString& text)
{
    FtpResult r;
    r.stage = stage;
    r.errorText = text;
    return r;
}

// Frees the handle and the lists; the handle's cleanup sends QUIT.
struct CurlHandle
{
    // May be null when libcurl cannot create a handle; run checks it before use.
    CURL* curl = curl_easy_init();
    QList<curl_slist*> lists;
    ~CurlHandle()
    {
        if (curl)
            curl_easy_cleanup(curl);
        for (curl_slist* l : lists)
            curl_slist_free_all(l);
    }
    // Builds a libcurl string list from UTF-8 items and keeps it until the handle is gone, since
    // libcurl uses the list during the perform without copying it.
    curl_slist* list(const QStringList& items)
    {
        curl_slist* l = nullptr;
        for (const QString& item : items)
            l = curl_slist_append(l, item.toUtf8().constData());
        lists.append(l);
        return l;
    }
};

} // namespace

QString ftpTlsModeName(FtpTlsMode mode)
{
    static const char* names[] = {"NoTLSSupport", "UseExplicitTLS (STARTLS)", "UseImplicitTLS",
                                  "UseRequireTLS"};
    // Each table is indexed by the enum's integer value, so its order must follow the enum's.
    return QString::fromLatin1(names[int(mode)]);
}

QString ftpSslVersionName(FtpSslVersion version)
{
    static const char* names[] = {"sslvSSLv2", "sslvSSLv23",  "sslvSSLv3",
                                  "sslvTLSv1", "sslvTLSv1_1", "sslvTLSv1_2"};
    return QString::fromLatin1(names[int(version)]);
}

QString ftpAuthTypeName(FtpAuthType auth)
{
    static const char* names[] = {"Auto", "AuthSSL", "AuthTLS", "AuthTLSC", "AuthTLSP"};
    return QString::fromLatin1(names[int(auth)]);
}

QString hideSecret(const QString& text, const QString& secret)
{
    // An empty secret would match everywhere, so the text is returned as it is.
    if (secret.isEmpty())
        return text;
    QString result = text;
    result.replace(secret, QStringLiteral("***"));
    // libcurl messages may carry the password percent-encoded as in a URL, so that form is masked
    // too, for example "p w" as "p%20w", matched in any case.
    const QString urlForm = escaped(secret);
    if (urlForm != secret)
        result.replace(urlForm, QStringLiteral("***"), Qt::CaseInsensitive);
    return result;
}

QString ftpFolderPath(const QString& folder)
{
    // An empty folder adds no folder part to the URL, so the session stays in the login directory.
    if (folder.isEmpty())
        return {};
    QStringList segments;
    // Each segment is escaped on its own so '/' still separates folders, and empty segments are
    // dropped: "docs//qr/" gives "docs/qr".
    for (const QString& s : folder.split(u'/', Qt::SkipEmptyParts))
        segments.append(escaped(s));
    const QString relative = segments.join(u'/');
    if (!folder.startsWith(u'/'))
        return relative;
    // libcurl takes a path that starts with %2F as absolute, so "/docs" gives "%2Fdocs" and "/"
    // alone gives "%2F"; without the leading slash the path is relative to the login directory.
    return relative.isEmpty() ? QStringLiteral("%2F") : QStringLiteral("%2F") + relative;
}

FtpClient::FtpClient()
{
    initCurlOnce();
}

FtpResult FtpClient::testConnection(const FtpSettings& settings, const QString& folder)
{
    // Each call starts a fresh protocol, so the log shows this test alone.
    m_protocol.clear();
    if (hasControlCharacters(folder))
        return failure(
            FtpResult::Folder,
            QCoreApplication::translate("tlp::FtpClient", "Das Ziel-Verzeichnis enthält Steuerzeichen."));
    // With no file name and no source, run only logs in and changes into the folder, then quits.
    FtpResult r = run(settings, ftpFolderPath(folder), {}, nullptr, 0, {}, {});
    // The connection is tried even without a folder, so login failures are reported first; only a
    // working login then fails for the empty folder.
    if (r.ok && folder.isEmpty())
        return failure(FtpResult::Folder,
                       QCoreApplication::translate("tlp::FtpClient", "Kein Ziel-Verzeichnis festgelegt."));
    return r;
}

FtpResult FtpClient::upload(const FtpSettings& settings, const QString& folder, QIODevice& source,
                            qint64 size, const QString& remoteName)
{
    m_protocol.clear();
    if (hasControlCharacters(folder))
        return failure(
            FtpResult::Folder,
            QCoreApplication::translate("tlp::FtpClient", "Das Ziel-Verzeichnis enthält Steuerzeichen."));
    // The name must be a single path part; sub-folders belong in `folder`, which uploadByFtp has
    // already split off.
    if (remoteName.isEmpty() || remoteName.contains(u'/') || hasControlCharacters(remoteName))
        return failure(
            FtpResult::Transfer,
            QCoreApplication::translate("tlp::FtpClient", "Ungültiger Dateiname „%1“.").arg(remoteName));
    // Same order as the test: connection errors first, and the missing folder only after a working
    // login.
    if (folder.isEmpty()) {
        FtpResult r = run(settings, {}, {}, nullptr, 0, {}, {});
        if (r.ok)
            r = failure(FtpResult::Folder,
                        QCoreApplication::translate("tlp::FtpClient", "Kein Ziel-Verzeichnis festgelegt."));
        return r;
    }

    // Identifies the server account by host, port and user, as in "h:21:u"; a refused rename is
    // remembered per account for the client's lifetime.
    const QString account = settings.host + u':' + QString::number(settings.port) + u':' + settings.user;
    if (m_noRename.contains(account))
        return storeDirectly(settings, folder, source, size, remoteName);

    // Remembers where reading started, so a later direct store can rewind the source.
    const qint64 start = source.pos();
    // "a.pdf" becomes, for example, "a.pdf.00001a2b.part": eight hex digits of a random number, so
    // the final name appears only once the stored file is complete.
    const QString temp = remoteName + u'.' +
                         QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0') +
                         QStringLiteral(".part");
    const QString rnfr = QStringLiteral("RNFR ") + temp;
    const QString rnto = QStringLiteral("RNTO ") + remoteName;
    // A leading '*' tells libcurl to ignore a failing command, so a server without the UTF8 option
    // still goes on; the rename runs after the transfer as post-quote commands.
    FtpResult r = run(settings, ftpFolderPath(folder), temp, &source, size, {QStringLiteral("*OPTS UTF8 ON")},
                      {rnfr, rnto});
    // Success, or a failure while connecting or changing folder, is final; only transfer failures
    // get the recovery below.
    if (r.ok || r.stage != FtpResult::Transfer)
        return r;
    QStringList protocol = m_protocol;
    // The last command shows whether the store itself or one of the rename steps was refused.
    const bool renameFailed = r.lastCommand == rnfr || r.lastCommand == rnto;
    if (renameFailed && r.lastCommand == rnto) {
        // Some servers refuse to rename onto an existing name: delete it
        // (where allowed) and rename once more.
        m_protocol.clear();
        // A new session without a body: the starred DELE lets a missing target pass, and RNFR and
        // RNTO then move the temporary file that is already stored.
        const FtpResult again = run(settings, ftpFolderPath(folder), {}, nullptr, 0,
                                    {QStringLiteral("*OPTS UTF8 ON"), QStringLiteral("*DELE ") + remoteName, rnfr,
                                     rnto},
                                    {});
        // The second session's lines follow the first's, so the protocol shows both attempts in
        // order.
        protocol += m_protocol;
        m_protocol = protocol;
        if (again.ok) {
            r = again;
            // A session without a body reports Folder on success; the result is marked Transfer
            // because it completed the upload.
            r.stage = FtpResult::Transfer;
            return r;
        }
    }
    // Reached after a failed store, after a refused RNFR, or after both rename attempts failed;
    // the temporary name is deleted in each case.
    removeFile(settings, folder, temp);
    // Only a refused rename, with the source rewound to its start, falls back to a direct store; a
    // failed STOR is returned as it is.
    if (renameFailed && source.seek(start)) {
        // Renaming is not allowed at all: store under the name itself.
        m_noRename.append(account);
        protocol = m_protocol;
        r = storeDirectly(settings, folder, source, size, remoteName);
        m_protocol = protocol + m_protocol;
    }
    return r;
}

FtpResult FtpClient::storeDirectly(const FtpSettings& settings, const QString& folder, QIODevice& source,
                                   qint64 size, const QString& remoteName)
{
    // The single store's result is returned unchanged, with stage Transfer when it succeeds.
    const QStringList before = m_protocol;
    m_protocol.clear();
    FtpResult r =
        run(settings, ftpFolderPath(folder), remoteName, &source, size, {QStringLiteral("*OPTS UTF8 ON")}, {});
    m_protocol = before + m_protocol;
    return r;
}

void FtpClient::removeFile(const FtpSettings& settings, const QString& folder, const QString& name)
{
    // On a new connection; a refusal changes nothing.
    QString dir = folder;
    // Trailing slashes are cut but a lone "/" is kept, so "docs/" with "x" gives "docs/x" and "/"
    // gives "/x".
    while (dir.size() > 1 && dir.endsWith(u'/'))
        dir.chop(1);
    const QString path = dir == u"/" ? QString(dir + name) : QString(dir + u'/' + name);
    const QStringList before = m_protocol;
    m_protocol.clear();
    // The folder goes into the DELE command itself, unescaped, because quote commands reach the
    // server as written and no CWD is made.
    run(settings, {}, {}, nullptr, 0, {QStringLiteral("*OPTS UTF8 ON"), QStringLiteral("*DELE ") + path}, {});
    m_protocol = before + m_protocol;
}

FtpResult FtpClient::run(const FtpSettings& s, const QString& folderPath, const QString& fileName,
                         QIODevice* source, qint64 size, const QStringList& quote,
                         const QStringList& postQuote)
{
    // Every check up to the handle fails before any connection, with stage Connect, so the caller
    // shows it as a connection failure.
    if (!plainHostName(s.host))
        return failure(FtpResult::Connect,
                       QCoreApplication::translate("tlp::FtpClient",
                                                   "Ungültiger Servername „%1“: erwartet wird ein "
                                                   "Rechnername oder eine IP-Adresse ohne "
                                                   "Protokoll, Port und Pfad.")
                           .arg(hostForMessage(s.host, s.password)));
    const bool tls = s.tls != FtpTlsMode::None;
    // SSL 2.0 and 3.0 are refused up front with a message naming the page's choice, such as
    // "sslvSSLv3" (SSL 3.0).
    if (tls && (s.version == FtpSslVersion::SSLv2 || s.version == FtpSslVersion::SSLv3))
        return failure(FtpResult::Connect,
                       QCoreApplication::translate(
                           "tlp::FtpClient", "Die Protokollversion „%1“ (%2) ist unsicher und wird von der "
                                             "TLS-Bibliothek nicht angeboten. Bitte „sslvSSLv23“ "
                                             "oder eine TLS-Version wählen.")
                           .arg(ftpSslVersionName(s.version), versionLabel(s.version)));
    const bool explicitAuth = s.tls == FtpTlsMode::Explicit || s.tls == FtpTlsMode::Require;
    // Only the explicit and required modes send AUTH, and libcurl offers no TLS-C or TLS-P, so
    // those two are refused there; the implicit mode starts TLS without AUTH.
    if (explicitAuth && (s.auth == FtpAuthType::TLSC || s.auth == FtpAuthType::TLSP))
        return failure(FtpResult::Connect,
                       QCoreApplication::translate("tlp::FtpClient",
                                                   "Der Auth.-Type „%1“ (AUTH %2) wird vom FTP-Client nicht "
                                                   "unterstützt. Bitte „Auto“, „AuthSSL“ oder „AuthTLS“ "
                                                   "wählen.")
                           .arg(ftpAuthTypeName(s.auth), s.auth == FtpAuthType::TLSC
                                                             ? QStringLiteral("TLS-C")
                                                             : QStringLiteral("TLS-P")));

    // Declared before the handle: its cleanup (QUIT) still reports to them.
    Conversation conv;
    conv.protocol = &m_protocol;
    // libcurl writes its detailed error message here; like conv, the buffer is declared before the
    // handle so it outlives the handle.
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    CurlHandle h;
    if (!h.curl)
        return failure(
            FtpResult::Connect,
            QCoreApplication::translate("tlp::FtpClient", "Der FTP-Client konnte nicht angelegt werden."));
    CURL* c = h.curl;

    QString url = (s.tls == FtpTlsMode::Implicit ? QStringLiteral("ftps://") : QStringLiteral("ftp://")) +
                  s.host + u':' + QString::number(s.port) + u'/';
    if (!folderPath.isEmpty())
        url += folderPath + u'/';
    url += escaped(fileName);

    const QByteArray urlBytes = url.toUtf8();
    const QByteArray user = s.user.toUtf8();
    const QByteArray password = s.password.toUtf8();
    const QByteArray caFile = s.caFile.toLocal8Bit();
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    // Only FTP and FTPS are allowed, and the empty proxy switches off every proxy, including those
    // from environment variables.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Host names resolve to IPv4 addresses only.
    curl_easy_setopt(c, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L); // feeds the debug callback only
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &conv);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discardCallback);
    curl_easy_setopt(c, CURLOPT_FTPPORT, "-"); // active data connections
    // One CWD to the whole folder path, and no folder is created, so a missing folder fails at the
    // CWD and is reported as a folder failure.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
    // Binary transfer, so documents arrive byte for byte.
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(s.connectTimeoutMs));
    // Milliseconds are rounded up to whole seconds, at least 1: 1500 gives 2 and 0 gives 1.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(qMax(1, (s.responseTimeoutMs + 999) / 1000)));
    curl_easy_setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, long(s.transferTimeoutMs));
    // A transfer slower than 1 byte per second for longer than the transfer time-out, rounded up
    // the same way, is aborted.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(qMax(1, (s.transferTimeoutMs + 999) / 1000)));

    switch (s.tls) {
    case FtpTlsMode::None:
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_NONE));
        break;
    case FtpTlsMode::Explicit:
        // The explicit mode tries AUTH and goes on in the clear when the server declines, which is
        // why `encrypted` is checked afterwards; Implicit and Require insist on TLS.
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
        break;
    case FtpTlsMode::Implicit:
    case FtpTlsMode::Require:
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        break;
    }
    if (tls) {
        // With any TLS mode, the server certificate and its host name are checked against the CA
        // file or the library's default store.
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caFile.isEmpty())
            curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
        // A library that cannot pin the chosen version rejects the option, and this is reported
        // before any connection.
        const CURLcode set = curl_easy_setopt(c, CURLOPT_SSLVERSION, curlSslVersion(s.version));
        if (set != CURLE_OK)
            return failure(FtpResult::Connect,
                           QCoreApplication::translate("tlp::FtpClient",
                                                       "Die Protokollversion „%1“ (%2) wird von der "
                                                       "TLS-Bibliothek nicht angeboten.")
                               .arg(ftpSslVersionName(s.version), versionLabel(s.version)));
        // Auto, and the TLS-C and TLS-P choices in the implicit mode, leave the AUTH order to
        // libcurl.
        long auth = CURLFTPAUTH_DEFAULT;
        if (s.auth == FtpAuthType::SSL)
            auth = CURLFTPAUTH_SSL;
        else if (s.auth == FtpAuthType::TLS)
            auth = CURLFTPAUTH_TLS;
        curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, auth);
    }

    if (!quote.isEmpty())
        curl_easy_setopt(c, CURLOPT_QUOTE, h.list(quote));
    // With a source, the file is stored under the URL's name, overwriting, and the rename commands
    // follow; without one, NOBODY limits the session to login, CWD and the quote commands.
    if (source) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_APPEND, 0L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, readCallback);
        curl_easy_setopt(c, CURLOPT_READDATA, source);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
        if (!postQuote.isEmpty())
            curl_easy_setopt(c, CURLOPT_POSTQUOTE, h.list(postQuote));
    } else {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    }

    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) {
        FtpResult ok;
        ok.ok = true;
        // A session without a body reports Folder, since reaching the folder was all it did.
        ok.stage = source ? FtpResult::Transfer : FtpResult::Folder;
        // Implicit TLS is encrypted from the start; otherwise only an accepted AUTH counts.
        ok.encrypted = s.tls == FtpTlsMode::Implicit || conv.tlsStarted;
        ok.lastCommand = conv.lastCommand;
        ok.lastReply = conv.lastReply;
        return ok;
    }

    // libcurl's detailed message is preferred, with the generic text for the code as the fallback.
    QString text = QString::fromUtf8(errorBuffer).trimmed();
    if (text.isEmpty())
        text = QString::fromUtf8(curl_easy_strerror(rc));
    switch (rc) {
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_USE_SSL_FAILED:
        // For server refusals the server's last reply is appended unless the text already holds
        // it, giving, for example, "... (Server: 550 Permission denied)".
        if (!conv.lastReply.isEmpty() && !text.contains(conv.lastReply))
            text = QCoreApplication::translate("tlp::FtpClient", "%1 (Server: %2)").arg(text, conv.lastReply);
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        text = QCoreApplication::translate("tlp::FtpClient",
                                           "Das Zertifikat des Servers wurde nicht anerkannt: %1")
                   .arg(text);
        break;
    case CURLE_SSL_CONNECT_ERROR:
        // With SSLv23 the library negotiates freely, so only a pinned version is named as the
        // likely cause.
        if (s.version != FtpSslVersion::SSLv23)
            text = QCoreApplication::translate("tlp::FtpClient",
                                               "Die Protokollversion „%1“ (%2) wurde von der TLS-Bibliothek "
                                               "oder vom Server abgelehnt: %3")
                       .arg(ftpSslVersionName(s.version), versionLabel(s.version), text);
        break;
    default:
        break;
    }

    // The password is masked in the final text too, since libcurl's messages can echo it.
    FtpResult r = failure(stageAfter(conv.lastCommand), hideSecret(text, s.password));
    r.lastCommand = conv.lastCommand;
    r.lastReply = conv.lastReply;
    // Errors of the rename belong to the transfer, whatever came before.
    if (rc == CURLE_QUOTE_ERROR && source)
        r.stage = FtpResult::Transfer;
    return r;
}

} // namespace tlp
