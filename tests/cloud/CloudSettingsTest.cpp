// Without a server: document links and remote names, the FTP folder path,
// hiding the password, the stored settings and the document query.

#include "../db/SqliteFixture.h"
#include "base/Scramble.h"
#include "db/SqlRun.h"
#include "labels/ArtikelDocData.h"
#include "labels/CloudUpload.h"
#include "report/Report.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace tlp {
namespace {

TEST(CloudLinks, LinkAndRemoteNameFollowOneRule)
{
    struct Case
    {
        const char* server;
        const char* folder;
        const char* dateiName;
        const char* link;
    };
    const Case cases[] = {
        {"cloud.example.de", "/dokumente", "Bedienungsanleitung Größe 2.pdf",
         "cloud.example.de/dokumente/Bedienungsanleitung_Grosse_2.pdf"},
        {"cloud.example.de", "", "ÄÖÜ äöü ß.pdf", "cloud.example.de/AOU_aou_ss.pdf"},
        // A scheme's colon or a backslash cuts the link to what follows.
        {"https://cloud.example.de", "/docs", "a.pdf", "//cloud.example.de/docs/a.pdf"},
        {"cloud.example.de", "\\docs", "a b.pdf", "docs/a_b.pdf"},
        // The upload connects to the server without blanks; so does the link.
        {" cloud.example.de ", "/docs", "a.pdf", "cloud.example.de/docs/a.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documentLink(QString::fromUtf8(c.server), QString::fromUtf8(c.folder),
                               QString::fromUtf8(c.dateiName)),
                  QString::fromUtf8(c.link))
            << c.server << c.folder << c.dateiName;

    const QPair<const char*, const char*> names[] = {
        {"\\\\fileserver\\dokumente\\Licht\\Bedienungsanleitung Größe 2.pdf",
         "Bedienungsanleitung_Grosse_2.pdf"},
        {"c:Prüfprotokoll 2024.pdf", "Prufprotokoll_2024.pdf"},
        {"/srv/demo/Dokumente/Statik F33.pdf", "Statik_F33.pdf"},
    };
    for (const auto& [path, name] : names)
        EXPECT_EQ(remoteFileName(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

TEST(CloudLinks, FolderPathChangesIntoTheFolderOnce)
{
    const QPair<const char*, const char*> cases[] = {
        {"", ""},
        {"docs", "docs"},
        {"/docs", "%2Fdocs"},
        {"/", "%2F"},
        {"/Dokumente/Licht & Ton/", "%2FDokumente/Licht%20%26%20Ton"},
        {"a#b;type=a", "a%23b%3Btype%3Da"},
        {"Prüf", "Pr%C3%BCf"},
    };
    for (const auto& [folder, path] : cases)
        EXPECT_EQ(ftpFolderPath(QString::fromUtf8(folder)), QString::fromUtf8(path)) << folder;
}

TEST(CloudLinks, SecretIsHiddenInEveryForm)
{
    const QString secret = QStringLiteral("p@ss wörd#1");
    const QPair<QString, QString> cases[] = {
        {QStringLiteral("Login denied for p@ss wörd#1."), QStringLiteral("Login denied for ***.")},
        {QStringLiteral("ftp://u:p%40ss%20w%C3%B6rd%231@host/"), QStringLiteral("ftp://u:***@host/")},
        {QStringLiteral("nothing here"), QStringLiteral("nothing here")},
    };
    for (const auto& [text, hidden] : cases)
        EXPECT_EQ(hideSecret(text, secret), hidden);
    EXPECT_EQ(hideSecret(QStringLiteral("abc"), QString()), QStringLiteral("abc"));
}

class CloudStore : public test::SqliteFixture
{
  protected:
    void SetUp() override
    {
        test::SqliteFixture::SetUp();
        QSqlQuery q(connection.database());
        for (const char* s : {
                 "CREATE TABLE MARTBILD (ARTNR VARCHAR(20), LFDNR INTEGER, DATEINAME VARCHAR(100), "
                 "PFADNAME VARCHAR(200), BILDKENNZ SMALLINT, CloudLink VARCHAR(500))",
                 "ALTER TABLE MART ADD COLUMN TYP VARCHAR(40)",
                 "ALTER TABLE MART ADD COLUMN BEZEICHNUNG VARCHAR(255)",
                 "INSERT INTO MART (ARTNR, TYP, BEZEICHNUNG) VALUES ('LED-200', 'LED 200', 'Scheinwerfer')",
                 "INSERT INTO MARTBILD VALUES ('LED-200', 1, 'Anleitung.pdf', 'c:\\docs\\', 0, NULL)",
                 "INSERT INTO MARTBILD VALUES ('LED-200', 2, 'Foto.jpg', 'c:\\bilder\\', 1, NULL)",
                 "INSERT INTO MARTBILD VALUES ('LED-200', 3, 'Prüfung.pdf', 'c:\\docs\\', 0, 'x/y.pdf')",
                 "INSERT INTO MARTBILD VALUES ('TRAV-3M', 1, 'Statik.pdf', 'c:\\docs\\', 0, NULL)",
             })
            ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s;
    }

    QString rawText(const QString& key)
    {
        QSqlQuery q(connection.database());
        q.exec(
            QStringLiteral("SELECT PARAMTEXT1 FROM TALPARAM WHERE PARAMNAME='UploadQR' AND PARAMVARIANTE='") +
            key + u'\'');
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
};

TEST_F(CloudStore, SettingsAreStoredScrambledAndReadBack)
{
    CloudSettings s;
    s.server = QStringLiteral("ftp.example.de");
    s.port = QStringLiteral("kein Port");
    s.user = QStringLiteral("etiketten");
    s.password = QStringLiteral("Geheim-ä#1");
    s.folder = QStringLiteral("/Dokumente");
    s.method = CloudSettings::FileCopy;
    s.copyFolder = QStringLiteral("\\\\nas\\Freigabe Dokumente");
    s.tlsMode = FtpTlsMode::None;
    s.sslVersion = FtpSslVersion::TLSv1_2;
    s.authType = FtpAuthType::TLS;

    // An installation without stored TLS choices keeps the page's initial ones.
    CloudSettings initial;
    readUploadSettings(query, initial);
    EXPECT_EQ(initial.tlsMode, FtpTlsMode::Implicit);
    EXPECT_EQ(initial.sslVersion, FtpSslVersion::SSLv23);
    EXPECT_EQ(initial.authType, FtpAuthType::Auto);

    writeUploadSettings(query, s);
    EXPECT_EQ(msgs.count(), 0);

    for (const char* key : {"Server", "User", "Pw", "Folder", "FileCopy"}) {
        const QString raw = rawText(QString::fromLatin1(key));
        EXPECT_NE(raw, QStringLiteral("<none>")) << key;
        EXPECT_FALSE(raw.contains(QStringLiteral("Geheim")) || raw.contains(QStringLiteral("example")) ||
                     raw.contains(QStringLiteral("Dokumente")))
            << key;
    }
    EXPECT_EQ(count(QStringLiteral("SELECT PARAMINT1 FROM TALPARAM WHERE PARAMVARIANTE='Port'")), 0);

    CloudSettings back;
    readUploadSettings(query, back);
    EXPECT_EQ(back.server, s.server);
    EXPECT_EQ(back.user, s.user);
    EXPECT_EQ(back.password, s.password);
    EXPECT_EQ(back.folder, s.folder);
    EXPECT_EQ(back.port, QStringLiteral("0"));
    EXPECT_EQ(back.method, int(CloudSettings::FileCopy));
    EXPECT_EQ(back.copyFolder, s.copyFolder);
    // The TLS choices are stored as plain item indexes.
    EXPECT_EQ(back.tlsMode, FtpTlsMode::None);
    EXPECT_EQ(back.sslVersion, FtpSslVersion::TLSv1_2);
    EXPECT_EQ(back.authType, FtpAuthType::TLS);
    EXPECT_EQ(count(QStringLiteral("SELECT PARAMINT1 FROM TALPARAM WHERE PARAMVARIANTE='SSLVersion'")), 5);

    // Writing again updates the rows instead of adding more.
    s.port = QStringLiteral("2121");
    s.method = CloudSettings::FtpUpload;
    writeUploadSettings(query, s);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TALPARAM WHERE PARAMNAME='UploadQR'")), 10);
    readUploadSettings(query, back);
    EXPECT_EQ(back.port, QStringLiteral("2121"));
    EXPECT_EQ(back.method, int(CloudSettings::FtpUpload));
}

TEST_F(CloudStore, DocumentQueryLoadsAndStoresTheLink)
{
    report::Report report;
    ArtikelDocData docs(&connection, query, report);
    int changes = 0;
    QObject::connect(&docs, &ArtikelDocData::currentDocumentChanged, [&] { ++changes; });

    struct Case
    {
        int dokNr;
        bool onlyThis;
        QList<int> lfdNrs;
    };
    const Case cases[] = {{3, true, {3}}, {3, false, {1, 2, 3}}, {0, true, {1, 2, 3}}, {9, true, {}}};
    for (const Case& c : cases) {
        changes = 0;
        ASSERT_TRUE(docs.LoadArtikelDoc(QStringLiteral("LED-200"), c.dokNr, c.onlyThis));
        QList<int> got;
        for (docs.qryArtikelDoc.First(); !docs.qryArtikelDoc.Eof(); docs.qryArtikelDoc.Next())
            got.append(FieldAsInteger(docs.qryArtikelDoc, QStringLiteral("LFDNR")));
        EXPECT_EQ(got, c.lfdNrs) << c.dokNr;
        EXPECT_GE(changes, 1);
        EXPECT_TRUE(report.isDataSetEnabled(ArtikelDocData::kArtikeldokumente));
    }
    EXPECT_EQ(docs.qryArtikelDoc.sqlText().count(QStringLiteral("and MARTBILD.LFDNR=9")), 1);

    ASSERT_TRUE(docs.LoadArtikelBilder(QStringLiteral("LED-200")));
    EXPECT_EQ(docs.qryArtikelDoc.RecordCount(), 1);
    EXPECT_EQ(FieldAsTrimmedString(docs.qryArtikelDoc, QStringLiteral("DATEINAME")),
              QStringLiteral("Foto.jpg"));
    EXPECT_EQ(docs.dsetArtikelDoc.fieldNames(),
              (QStringList{"ArtNr", "Typ", "Bezeichnung", "LfdNr", "DateiName", "PfadName", "BildKennz",
                           "CloudLink"}));

    EXPECT_TRUE(
        docs.storeCloudLink(QStringLiteral("LED-200"), 1, QStringLiteral("cloud/docs/Anleitung.pdf")));
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM MARTBILD WHERE CloudLink='cloud/docs/Anleitung.pdf' AND LFDNR=1")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM MARTBILD WHERE CloudLink IS NULL")), 2);
}

} // namespace
} // namespace tlp
