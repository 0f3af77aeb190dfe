// The cloud upload against real vsftpd servers on loopback (plain FTP,
// explicit and implicit TLS, a certificate for another name): the connection
// test for the TLS choices, uploads in every mode, the failures that must
// leave the old file alone, and the file copy.

#include "labels/CloudUpload.h"
#include "FtpServers.h"
#include "platform/RecordingMessageService.h"
#include "platform/System.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tlp {
namespace {

using testing::FtpServers;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A document of some size with varied bytes (a text-mode transfer would
// change the line ends).
QByteArray documentBytes(int size, char seed)
{
    QByteArray b;
    b.reserve(size);
    for (int i = 0; i < size; ++i)
        b.append(char((i * 31 + seed) % 256));
    b.replace(10, 4, "\r\n\n\r");
    return b;
}

// Delivers half of its data, then fails like a broken network read.
class BreakingDevice : public QIODevice
{
  public:
    explicit BreakingDevice(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly); }

  protected:
    qint64 readData(char* out, qint64 max) override
    {
        if (m_pos >= m_data.size() / 2)
            return -1;
        const qint64 n = qMin(max, qint64(m_data.size() / 2 - m_pos));
        memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

class CloudUploadTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        servers = FtpServers::fromEnvironment();
        if (!servers.available())
            GTEST_SKIP() << "no FTP servers (run through CTest)";
        upload.connectionDefaults.caFile = servers.caFile;
        upload.connectionDefaults.connectTimeoutMs = 10000;
        upload.connectionDefaults.responseTimeoutMs = 4000;
        upload.connectionDefaults.transferTimeoutMs = 4000;
    }

    CloudSettings ftp(int port, FtpTlsMode mode, const QString& folder) const
    {
        CloudSettings s;
        s.server = QStringLiteral("localhost");
        s.port = QString::number(port);
        s.user = servers.user;
        s.password = servers.password;
        s.folder = folder;
        s.method = CloudSettings::FtpUpload;
        s.tlsMode = mode;
        return s;
    }

    // No message may carry the password.
    void expectPasswordHidden(const QString& password) const
    {
        for (const auto& call : msgs.calls()) {
            EXPECT_FALSE(call.text.contains(password)) << call.text.toStdString();
            EXPECT_FALSE(call.task.content.contains(password));
        }
        for (const QString& line : upload.client().protocol())
            EXPECT_FALSE(line.contains(password)) << line.toStdString();
    }

    FtpServers servers;
    CloudUpload upload;
    RecordingMessageService msgs;
    MessageServiceGuard msgGuard{msgs};
    TestSystemServices system;
    SystemServicesGuard systemGuard{system};
    QTemporaryDir local;
};

TEST_F(CloudUploadTest, ConnectionTestFollowsEveryTlsChoice)
{
    servers.makeFolder(QStringLiteral("docs"));
    using M = FtpTlsMode;
    using V = FtpSslVersion;
    using A = FtpAuthType;
    struct Case
    {
        const char* name;
        int port;
        M mode;
        V version;
        A auth;
        bool trustTestCa;
        const char* expect; // "" success, else a part of the warning
    };
    const Case cases[] = {
        {"plain, no TLS", servers.plain, M::None, V::SSLv23, A::Auto, true, ""},
        {"plain, explicit when offered", servers.plain, M::Explicit, V::SSLv23, A::Auto, true, ""},
        {"plain, TLS required", servers.plain, M::Require, V::SSLv23, A::Auto, true, "Verbindung zum Server"},
        {"plain, implicit", servers.plain, M::Implicit, V::SSLv23, A::Auto, true, "Verbindung zum Server"},
        {"explicit server without TLS", servers.explicitTls, M::None, V::SSLv23, A::Auto, true, "530"},
        {"explicit, auto", servers.explicitTls, M::Explicit, V::SSLv23, A::Auto, true, ""},
        {"explicit, AUTH SSL", servers.explicitTls, M::Explicit, V::SSLv23, A::SSL, true, ""},
        {"required, AUTH TLS", servers.explicitTls, M::Require, V::SSLv23, A::TLS, true, ""},
        {"required, TLS 1.2", servers.explicitTls, M::Require, V::TLSv1_2, A::Auto, true, ""},
        {"required, TLS 1.0", servers.explicitTls, M::Require, V::TLSv1, A::Auto, true, "„sslvTLSv1“"},
        {"required, TLS 1.1", servers.explicitTls, M::Require, V::TLSv1_1, A::Auto, true, "„sslvTLSv1_1“"},
        {"required, SSL 2", servers.explicitTls, M::Require, V::SSLv2, A::Auto, true, "„sslvSSLv2“"},
        {"explicit, SSL 3", servers.explicitTls, M::Explicit, V::SSLv3, A::Auto, true, "„sslvSSLv3“"},
        {"explicit, AUTH TLS-C", servers.explicitTls, M::Explicit, V::SSLv23, A::TLSC, true, "„AuthTLSC“"},
        {"required, AUTH TLS-P", servers.explicitTls, M::Require, V::SSLv23, A::TLSP, true, "„AuthTLSP“"},
        {"implicit, auth type unused", servers.implicitTls, M::Implicit, V::SSLv23, A::TLSC, true, ""},
        {"implicit, TLS 1.2", servers.implicitTls, M::Implicit, V::TLSv1_2, A::Auto, true, ""},
        {"implicit server, explicit client", servers.implicitTls, M::Explicit, V::SSLv23, A::Auto, true,
         "Verbindung zum Server"},
        {"untrusted certificate", servers.explicitTls, M::Require, V::SSLv23, A::Auto, false, "Zertifikat"},
        {"untrusted, implicit", servers.implicitTls, M::Implicit, V::SSLv23, A::Auto, false, "Zertifikat"},
        {"certificate for another name", servers.wrongName, M::Require, V::SSLv23, A::Auto, true,
         "Zertifikat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        msgs.clear();
        upload.connectionDefaults.caFile = c.trustTestCa ? servers.caFile : QString();
        CloudSettings s = ftp(c.port, c.mode, QStringLiteral("docs"));
        s.sslVersion = c.version;
        s.authType = c.auth;
        upload.testConnection(s);
        ASSERT_EQ(msgs.count(), 1);
        const auto& call = msgs.last();
        if (!*c.expect) {
            EXPECT_EQ(call.kind, RecordingMessageService::Kind::TaskDialog) << call.text.toStdString();
            EXPECT_EQ(call.text, QStringLiteral("Verbindung erfolgreich!"));
            EXPECT_TRUE(call.task.content.startsWith(
                QStringLiteral("Die Verbindung zum Cloud-Server konnte hergestellt werden.")));
            // "UseExplicitTLS" on a server without TLS works, in the clear: the
            // user is told so.
            const bool clear = c.port == servers.plain && c.mode != M::None;
            EXPECT_EQ(call.task.content.contains(QStringLiteral("nicht verschlüsselt")), clear)
                << call.task.content.toStdString();
        } else {
            EXPECT_EQ(call.type, MsgDlgType::Warning);
            EXPECT_TRUE(call.text.startsWith(QStringLiteral("Verbindung zum Server fehlgeschlagen!\r\n\r\n")))
                << call.text.toStdString();
            EXPECT_TRUE(call.text.contains(QString::fromUtf8(c.expect))) << call.text.toStdString();
        }
    }
}

TEST_F(CloudUploadTest, ConnectionTestReportsAFolderFailureInTheErrorBox)
{
    for (const QString& folder : {QStringLiteral("fehlt"), QString()}) {
        msgs.clear();
        upload.testConnection(ftp(servers.plain, FtpTlsMode::None, folder));
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().type, MsgDlgType::Error);
        EXPECT_FALSE(msgs.last().text.contains(QStringLiteral("Verbindung erfolgreich")));
    }
}

TEST_F(CloudUploadTest, EveryModeStoresTheFileUnderItsTransliteratedName)
{
    const QString name = QStringLiteral("Bedienungsanleitung Größe 2.pdf");
    const QString doc = local.filePath(name);
    const QByteArray bytes = documentBytes(300000, 7);
    ASSERT_TRUE(writeFile(doc, bytes));

    struct Case
    {
        const char* folder;
        int port;
        FtpTlsMode mode;
    };
    const Case cases[] = {
        {"plain", servers.plain, FtpTlsMode::None},
        {"explicit", servers.explicitTls, FtpTlsMode::Explicit},
        {"required", servers.explicitTls, FtpTlsMode::Require},
        {"implicit", servers.implicitTls, FtpTlsMode::Implicit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = servers.makeFolder(QString::fromLatin1(c.folder));
        // An older version is replaced.
        ASSERT_TRUE(writeFile(folder + QStringLiteral("/Bedienungsanleitung_Grosse_2.pdf"), "alt"));
        msgs.clear();
        EXPECT_TRUE(upload.UploadFile(ftp(c.port, c.mode, u'/' + QString::fromLatin1(c.folder)), doc));
        EXPECT_EQ(msgs.count(), 0);
        EXPECT_EQ(fileBytes(folder + QStringLiteral("/Bedienungsanleitung_Grosse_2.pdf")), bytes);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
                  QStringList{QStringLiteral("Bedienungsanleitung_Grosse_2.pdf")});
        if (c.mode != FtpTlsMode::None)
            EXPECT_TRUE(upload.client().protocol().contains(QStringLiteral("> PROT P")));
    }
    // A folder relative to the login folder works the same way.
    EXPECT_TRUE(upload.UploadFile(ftp(servers.plain, FtpTlsMode::None, QStringLiteral("plain")), doc));
}

TEST_F(CloudUploadTest, FailuresLeaveTheOldFileAndTellWhatTheyShould)
{
    const QString doc = local.filePath(QStringLiteral("Statik F33.pdf"));
    ASSERT_TRUE(writeFile(doc, documentBytes(400000, 3)));
    const QString folder = servers.makeFolder(QStringLiteral("keep"));
    const QByteArray old = "%PDF-1.4 alte Fassung";
    ASSERT_TRUE(writeFile(folder + QStringLiteral("/Statik_F33.pdf"), old));

    struct Case
    {
        const char* name;
        CloudSettings settings;
        bool breakHalfWay;
        bool connectionWarning; // else a beep alone
    };
    CloudSettings wrongPassword = ftp(servers.explicitTls, FtpTlsMode::Require, QStringLiteral("/keep"));
    wrongPassword.password = QStringLiteral("Falsch#Geheim;1");
    CloudSettings stopped = ftp(servers.plain + 10, FtpTlsMode::None, QStringLiteral("/keep"));
    const Case cases[] = {
        {"wrong password", wrongPassword, false, true},
        {"empty folder", ftp(servers.plain, FtpTlsMode::None, QString()), false, false},
        {"missing folder", ftp(servers.plain, FtpTlsMode::None, QStringLiteral("/gibtsnicht")), false, false},
        {"server not running", stopped, false, true},
        {"cut off half-way, plain", ftp(servers.plain, FtpTlsMode::None, QStringLiteral("/keep")), true,
         false},
        {"cut off half-way, TLS", ftp(servers.implicitTls, FtpTlsMode::Implicit, QStringLiteral("/keep")),
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        msgs.clear();
        system.beeps = 0;
        if (c.breakHalfWay)
            upload.openFile = [](const QString& path) -> std::unique_ptr<QIODevice> {
                return std::make_unique<BreakingDevice>(fileBytes(path));
            };
        EXPECT_FALSE(upload.UploadFile(c.settings, doc));
        upload = CloudUpload(); // default file access again
        upload.connectionDefaults.caFile = servers.caFile;
        upload.connectionDefaults.transferTimeoutMs = 4000;
        EXPECT_GE(system.beeps, 1);
        if (c.connectionWarning) {
            ASSERT_EQ(msgs.count(), 1);
            EXPECT_EQ(msgs.last().type, MsgDlgType::Warning);
            EXPECT_TRUE(msgs.last().text.startsWith(
                QStringLiteral("Verbindung zum Cloud-Server fehlgeschlagen!\r\n\r\n")))
                << msgs.last().text.toStdString();
        } else {
            EXPECT_EQ(msgs.count(), 0) << msgs.texts().join(u'|').toStdString();
        }
        expectPasswordHidden(c.settings.password);
        EXPECT_EQ(fileBytes(folder + QStringLiteral("/Statik_F33.pdf")), old);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Statik_F33.pdf")});
    }
}

TEST_F(CloudUploadTest, ServersThatRefuseToRenameOrDeleteStillGetTheNewFile)
{
    const QString doc = local.filePath(QStringLiteral("Statik F33.pdf"));
    struct Case
    {
        const char* folder;
        int port;
        bool stickyOldFile; // the old file is another owner's in a sticky folder: no rename onto it, no delete
    };
    const Case cases[] = {
        {"norename", servers.noRename, false},
        {"nodelete", servers.noDelete, false},
        {"sticky", servers.plain, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = servers.makeFolder(QString::fromLatin1(c.folder));
        const QString target = folder + QStringLiteral("/Statik_F33.pdf");
        ASSERT_TRUE(writeFile(target, "alt"));
        if (c.stickyOldFile) {
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
        } else {
            // An earlier upload of the account.
            const passwd* account = ::getpwnam(servers.user.toLocal8Bit().constData());
            ASSERT_NE(account, nullptr);
            ASSERT_EQ(::chown(QFile::encodeName(target).constData(), account->pw_uid, gid_t(-1)), 0);
        }
        CloudUpload fresh; // nothing remembered of an earlier upload
        fresh.connectionDefaults = upload.connectionDefaults;
        // Twice: a second upload replaces the first one's file as well.
        for (char round : {'1', '2'}) {
            const QByteArray bytes = documentBytes(200000, round);
            ASSERT_TRUE(writeFile(doc, bytes));
            msgs.clear();
            EXPECT_TRUE(fresh.UploadFile(ftp(c.port, FtpTlsMode::None, u'/' + QString::fromLatin1(c.folder)), doc))
                << fresh.client().protocol().join(u'\n').toStdString();
            EXPECT_EQ(msgs.count(), 0) << msgs.texts().join(u'|').toStdString();
            EXPECT_EQ(fileBytes(target), bytes);
            // No temporary file is left in the served folder.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Statik_F33.pdf")});
        }
    }
}

TEST_F(CloudUploadTest, DocumentSubPathAndUnencryptedUploadsAreHandled)
{
    // A document name with a sub-path goes where its link points.
    const QString folder = servers.makeFolder(QStringLiteral("docs"));
    servers.makeFolder(QStringLiteral("docs/Licht"));
    const QString doc = local.filePath(QStringLiteral("Licht/Anleitung 1.pdf"));
    const QByteArray bytes = documentBytes(1000, 5);
    ASSERT_TRUE(writeFile(doc, bytes));
    const QString path = remoteDocumentPath(QStringLiteral("Licht/Anleitung 1.pdf"));
    EXPECT_EQ(documentLink(QStringLiteral("localhost"), QStringLiteral("/docs"), QStringLiteral("Licht/Anleitung 1.pdf")),
              QStringLiteral("localhost/docs/") + path);
    CloudSettings s = ftp(servers.plain, FtpTlsMode::Explicit, QStringLiteral("/docs"));
    EXPECT_TRUE(upload.UploadFile(s, doc, path));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/Licht/Anleitung_1.pdf")), bytes);
    // Explicit TLS that ended in the clear is in the protocol.
    ASSERT_EQ(msgs.protocolLines().size(), 1);
    EXPECT_TRUE(msgs.protocolLines().first().contains(QStringLiteral("ohne Verschlüsselung")));
    s.port = QString::number(servers.explicitTls);
    msgs.clear();
    EXPECT_TRUE(upload.UploadFile(s, doc, path));
    EXPECT_TRUE(msgs.protocolLines().isEmpty()) << msgs.protocolLines().join(u'|').toStdString();

    // A name that would leave the folder is refused before any connection.
    const int logins = servers.logins(QStringLiteral("plain"));
    s.port = QString::number(servers.plain);
    EXPECT_FALSE(upload.UploadFile(s, doc, QStringLiteral("../Anleitung_1.pdf")));
    EXPECT_EQ(servers.logins(QStringLiteral("plain")), logins);

    // An account written into the server field is not repeated in the message.
    s.server = QStringLiteral("konto:") + servers.password + QStringLiteral("@localhost");
    msgs.clear();
    EXPECT_FALSE(upload.UploadFile(s, doc, path));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_TRUE(msgs.last().text.contains(QStringLiteral("Ungültiger Servername")));
    EXPECT_FALSE(msgs.last().text.contains(QStringLiteral("konto"))) << msgs.last().text.toStdString();
    expectPasswordHidden(servers.password);
}

TEST_F(CloudUploadTest, PortFieldOnlyCountsWhenPositive)
{
    EXPECT_EQ(upload.port(), CloudUpload::kPresetPort);
    struct Step
    {
        const char* field;
        int expected;
    };
    const Step steps[] = {{"", 22},       {"0", 22},  {"abc", 22}, {"-21", 22},
                          {"2121", 2121}, {"", 2121}, {"x", 2121}};
    for (const Step& s : steps) {
        CloudSettings settings = ftp(0, FtpTlsMode::None, QString());
        settings.port = QString::fromLatin1(s.field);
        settings.server = QStringLiteral("kein Server"); // refused before any connection
        upload.UploadFile(settings, local.filePath(QStringLiteral("x")));
        upload.testConnection(settings);
        EXPECT_EQ(upload.port(), s.expected) << s.field;
    }
}

TEST_F(CloudUploadTest, FileCopyKeepsTheNameAndCreatesFolders)
{
    const QString name = QStringLiteral("Bedienungsanleitung Größe 2.pdf");
    const QByteArray bytes = documentBytes(5000, 1);
    ASSERT_TRUE(writeFile(local.filePath(QStringLiteral("Quelle/") + name), bytes));
    CloudSettings s;
    s.method = CloudSettings::FileCopy;
    s.server = QStringLiteral("cloud.example");
    s.copyFolder = local.filePath(QStringLiteral("Freigabe Dokumente/Prüf ordner/neu"));
    EXPECT_TRUE(upload.UploadFile(s, local.filePath(QStringLiteral("Quelle/")) + name));
    EXPECT_EQ(fileBytes(s.copyFolder + u'/' + name), bytes);
    EXPECT_EQ(msgs.count(), 0);

    // A second copy replaces the first without asking.
    ASSERT_TRUE(writeFile(local.filePath(QStringLiteral("Quelle/")) + name, "neu"));
    EXPECT_TRUE(upload.UploadFile(s, local.filePath(QStringLiteral("Quelle/")) + name));
    EXPECT_EQ(fileBytes(s.copyFolder + u'/' + name), QByteArray("neu"));
    EXPECT_EQ(msgs.count(), 0);

    // No folder set, or no method chosen: nothing is copied.
    s.copyFolder.clear();
    EXPECT_FALSE(upload.UploadFile(s, local.filePath(QStringLiteral("Quelle/")) + name));
    s.method = CloudSettings::NoMethod;
    EXPECT_FALSE(upload.UploadFile(s, local.filePath(QStringLiteral("Quelle/")) + name));
}

} // namespace
} // namespace tlp
