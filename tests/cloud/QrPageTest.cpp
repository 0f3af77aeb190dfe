// The QR-code page and the cloud configuration page in the real window on
// the demo installation: the upload before the first print, the link
// written back, no server contact while the link stands, the failures that
// must print nothing and change nothing, the stored settings and the demo's
// file copy. Printed pages are captured at the report component's seam.

#include "../labels/DemoInstallation.h"
#include "FtpServers.h"

#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "db/SqlRun.h"
#include "labels/ArtikelDocData.h"
#include "labels/CloudUpload.h"
#include "labels/QrConfig.h"
#include "labels/QrLabels.h"
#include "labels/ReportMachinery.h"
#include "platform/RecordingMessageService.h"
#include "platform/System.h"
#include "report/ReportUi.h"
#include "ui/RadioGroup.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tlp {
namespace {

using testing::DemoInstallation;
using testing::FtpServers;

// Stands in for the report dialogs so no window opens during a test. Previews and designer calls
// are only counted, the print dialog is accepted at once with printer and options as passed, and
// no progress object is made. SetUp installs it and TearDown puts the Qt one back.
class SilentReportUi : public report::ReportUi
{
  public:
    // The counter shows whether the preview button reached the report: one click gives 1, while a
    // refused click leaves 0.
    void showPreview(report::Report&) override { ++previews; }
    // Answering true acts as if the user pressed OK, so printing goes on to the print hook that
    // start installs.
    bool printDialog(QPrinter&, report::PrintOptionsData&, int) override { return true; }
    std::unique_ptr<report::PreparationProgress> startProgress(const QString&) override { return nullptr; }
    void designReport(report::Report&) override { ++designs; }
    int previews = 0;
    int designs = 0;
};

// Reads a whole file. A file that cannot be opened gives an empty array, the same as an empty file
// does.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test runs on a new demo installation with recording message and system services. Members
// are built in declaration order, so each guard is built after the service it installs and
// destroyed before it; window comes later still and is destroyed first.
class QrPage : public ::testing::Test
{
  protected:
    // The row template prints one text per document: "D:", its running number, ":" and its link,
    // e.g. "D:1:cloud.talomir-demo.de/dokumente/Statik_F33.pdf". The cfg remembers Liste.fr3 and
    // the printer LabelPDF, which the test system offers as its only and default printer. Without
    // the CTest fixture the servers read here stay unavailable and the FTP tests skip.
    void SetUp() override
    {
        ASSERT_TRUE(demo.create()) << demo.error().toStdString();
        demo.writeRowTemplate(
            QStringLiteral("EtikettenDocQrCode"), QStringLiteral("Liste.fr3"),
            QStringLiteral("Artikeldokumente"),
            QStringLiteral("D:[Artikeldokumente.\"LfdNr\"]:[Artikeldokumente.\"CloudLink\"]"));
        demo.writeCfg(
            {QStringLiteral("labLetztesQR=Liste.fr3"), QStringLiteral("labLetzterDruckerQR=LabelPDF")});
        system.printers = {QStringLiteral("LabelPDF")};
        system.defaultPrinter = QStringLiteral("LabelPDF");
        // From here until TearDown, report previews and dialogs go to the silent UI.
        report::setReportUi(&ui);
        servers = FtpServers::fromEnvironment();
    }

    void TearDown() override
    {
        // The window is destroyed before the Qt report UI is put back, so nothing left in it still
        // uses the silent one.
        window.reset();
        report::setReportUi(&report::qtReportUi());
    }

    // Builds a fresh window for the given switches. Calling it again replaces and destroys the
    // previous window; the settings test relies on this to see what a new start loads.
    void start(const QStringList& switches)
    {
        window = std::make_unique<TFrmMainTalomirLabelPrint>();
        StartUpHooks hooks;
        sequence = InstallStartSequence(*window, hooks);
        // Printing is captured instead of sent to a printer. The trimmed texts of every item on
        // every page are joined with "|" into one entry, and returning true reports success, so
        // printed gains one entry per print.
        sequence->machinery->print = [this](report::Report& r) {
            QStringList texts;
            for (const auto& page : r.prepared().pages)
                for (const auto& item : page.items)
                    texts << item.text.trimmed();
            printed.append(texts.join(u'|'));
            return true;
        };
        // The servers' certificates are checked against the fixture's own CA. The 4000 ms transfer
        // time-out bounds the failure cases, above all the half-sent file.
        sequence->cloudUpload->connectionDefaults.caFile = servers.caFile;
        sequence->cloudUpload->connectionDefaults.transferTimeoutMs = 4000;
        auto* startUp = new StartUp(*window, window->ctx, hooks, demo.commandLine(switches));
        // FormCreate runs the start as main() would, and every test below depends on it
        // succeeding.
        ASSERT_TRUE(startUp->FormCreate());
        window->show();
    }

    // The configuration page set to one of the test servers.
    void useFtp(int port, int tlsMode, const QString& folder)
    {
        // Index 0 of the method group is FTP. The TLS index is passed through as given; 2 is the
        // page's implicit-TLS start value. User and password come from the fixture's env file.
        window->qrConfig.rgrpUploadMethod->setItemIndex(0);
        window->qrConfig.editQrUploadServer->setText(QStringLiteral("localhost"));
        window->qrConfig.editQrUploadPort->setText(QString::number(port));
        window->qrConfig.editQrUploadUser->setText(servers.user);
        window->qrConfig.editQrUploadPassword->setText(servers.password);
        window->qrConfig.editQrUploadDirectory->setText(folder);
        window->qrConfig.rgrpUseTLS->setItemIndex(tlsMode);
    }

    QString cloudLink(const QString& artNr, int lfdNr)
    {
        QString link = QStringLiteral("<none>");
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("qr-check"));
            db.setDatabaseName(demo.database());
            if (db.open()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("SELECT CloudLink FROM MARTBILD WHERE ARTNR='%1' AND LFDNR=%2")
                           .arg(artNr)
                           .arg(lfdNr));
                if (q.next())
                    link = q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("qr-check"));
        return link;
    }

    QString documentPath(const QString& name) const
    {
        return demo.dir() + QStringLiteral("/Dokumente/") + name;
    }

    DemoInstallation demo;
    FtpServers servers;
    // Records every message instead of showing it; messageGuard installs it for the test's
    // lifetime.
    RecordingMessageService messages;
    MessageServiceGuard messageGuard{messages};
    // Holds the printer list and default printer that the program sees.
    TestSystemServices system;
    SystemServicesGuard systemGuard{system};
    SilentReportUi ui;
    std::unique_ptr<TFrmMainTalomirLabelPrint> window;
    StartSequence* sequence = nullptr;
    // Holds one entry per print, filled by the hook set in start.
    QStringList printed;
};

TEST_F(QrPage, StartShowsTheDocumentAndTheStoredConfiguration)
{
    start({QStringLiteral("/QRETI"), QStringLiteral("/ARTNR=LED-200"), QStringLiteral("/LFDNR=3")});
    EXPECT_EQ(window->currentPage(), window->qr.tsQRCode);
    // A start through /QRETI hides the way back to the menu.
    EXPECT_FALSE(window->qr.btnZumMenuQR->isVisibleTo(window.get()));
    EXPECT_EQ(window->qr.labQrArtNr->text(), QStringLiteral("LED-200"));
    EXPECT_TRUE(window->qr.labQrDokument->text().contains(QStringLiteral("Prüfprotokoll 2024.pdf")));
    // This document has a link: the re-upload panel shows.
    EXPECT_TRUE(window->qr.panQRNeuHochladen->isVisibleTo(window.get()));
    EXPECT_FALSE(window->qr.chkQRNeuHochladen->isChecked());
    ASSERT_TRUE(window->qr.flbxDruckformularQR->currentItem());
    // The chosen form is the one the cfg remembered as labLetztesQR.
    EXPECT_EQ(window->qr.flbxDruckformularQR->currentItem()->text(), QStringLiteral("Liste.fr3"));

    // The demo's stored settings, with the file copy's fields (the page is
    // not shown: the fields' own visibility counts).
    EXPECT_EQ(window->qrConfig.editQrUploadServer->text(), QStringLiteral("cloud.talomir-demo.de"));
    EXPECT_EQ(window->qrConfig.editQrUploadDirectory->text(), QStringLiteral("/dokumente"));
    EXPECT_EQ(window->qrConfig.editQrUploadPort->text(), QStringLiteral("0"));
    // Index 1 of the method group is the file copy. That is why the copy folder shows while the
    // FTP user field and the test button stay hidden.
    EXPECT_EQ(window->qrConfig.rgrpUploadMethod->itemIndex(), 1);
    EXPECT_FALSE(window->qrConfig.editQrCopyDirectory->isHidden());
    EXPECT_TRUE(window->qrConfig.editQrUploadUser->isHidden());
    EXPECT_TRUE(window->qrConfig.btnQrCloudServerTest->isHidden());
    // Switching the method switches the fields.
    window->qrConfig.rgrpUploadMethod->setItemIndex(0);
    EXPECT_TRUE(window->qrConfig.editQrCopyDirectory->isHidden());
    EXPECT_FALSE(window->qrConfig.editQrUploadPassword->isHidden());
    EXPECT_EQ(window->qrConfig.editQrUploadPassword->echoMode(), QLineEdit::Password);
    // The TLS choices start at implicit TLS, the highest common version, Auto.
    EXPECT_EQ(window->qrConfig.rgrpUseTLS->itemIndex(), 2);
    EXPECT_EQ(window->qrConfig.rgrpSSLVeersion->itemIndex(), 1);
    EXPECT_EQ(window->qrConfig.grpAuthType->itemIndex(), 0);
    // Starting must raise no message; on failure, the streamed texts show which messages came.
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(u'|').toStdString();
}

TEST_F(QrPage, DemoConfigurationCopiesTheDocumentAndPrintsItsLink)
{
    start({QStringLiteral("/QRETI"), QStringLiteral("/ARTNR=TRAV-3M")});
    // Without a document number every document of the article is listed.
    EXPECT_EQ(sequence->artikelDocData->qryArtikelDoc.RecordCount(), 2);
    // Neither listed document has a link yet, so the re-upload panel stays hidden.
    EXPECT_FALSE(window->qr.panQRNeuHochladen->isVisibleTo(window.get()));

    window->qr.btnDruckStartQR->click();
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(u'|').toStdString();
    // The copy keeps the document's own file name below the demo's Cloud folder and the configured
    // "/dokumente". The link written back joins server, directory and the name with its space
    // turned into "_": "cloud.talomir-demo.de" + "/dokumente" + "/Statik_F33.pdf".
    const QString copy = demo.dir() + QStringLiteral("/Cloud/dokumente/Statik F33.pdf");
    EXPECT_EQ(fileBytes(copy), fileBytes(documentPath(QStringLiteral("Statik F33.pdf"))));
    EXPECT_EQ(cloudLink(QStringLiteral("TRAV-3M"), 1),
              QStringLiteral("cloud.talomir-demo.de/dokumente/Statik_F33.pdf"));
    // The upload reduced the list to this document; the label carries the link.
    EXPECT_EQ(printed, QStringList{QStringLiteral("D:1:cloud.talomir-demo.de/dokumente/Statik_F33.pdf")});
    // After the upload only the uploaded document stays listed. Because it now has a link, the
    // re-upload panel shows.
    EXPECT_EQ(sequence->artikelDocData->qryArtikelDoc.RecordCount(), 1);
    EXPECT_TRUE(window->qr.panQRNeuHochladen->isVisibleTo(window.get()));

    // Saved settings survive the next start; leaving without saving does not store.
    window->qr.btnConfigQRCloud->click();
    EXPECT_EQ(window->currentPage(), window->qrConfig.tsQRCodeConfig);
    window->qrConfig.editQrUploadServer->setText(QStringLiteral("neu.example"));
    // Leaving through this button drops the edit, so the next start still loads the demo's server.
    window->qrConfig.btnQRConfigZurueck->click();
    EXPECT_EQ(window->currentPage(), window->qr.tsQRCode);
    start({QStringLiteral("/QRETI"), QStringLiteral("/ARTNR=TRAV-3M")});
    EXPECT_EQ(window->qrConfig.editQrUploadServer->text(), QStringLiteral("cloud.talomir-demo.de"));
    window->qrConfig.editQrUploadServer->setText(QStringLiteral("neu.example"));
    window->qrConfig.editQrUploadPort->setText(QStringLiteral("kein Port"));
    // This button stores the page. "kein Port" is not a number, and the next start loads it back
    // as "0".
    window->qrConfig.LMDSpeedButton5->click();
    start({QStringLiteral("/QRETI"), QStringLiteral("/ARTNR=TRAV-3M")});
    EXPECT_EQ(window->qrConfig.editQrUploadServer->text(), QStringLiteral("neu.example"));
    EXPECT_EQ(window->qrConfig.editQrUploadPort->text(), QStringLiteral("0"));
}

TEST_F(QrPage, FtpUploadOnceThenPrintsWithoutContactingTheServer)
{
    // available() needs the plain port, the upload root and a password from the env file.
    if (!servers.available())
        GTEST_SKIP() << "no FTP servers (run through CTest)";
    // The folder is made writable for all below the upload root, which the account sees as its
    // root; hence the server path "/qr".
    const QString folder = servers.makeFolder(QStringLiteral("qr"));
    start({QStringLiteral("/QRETI"), QStringLiteral("/ARTNR=TRAV-3M"), QStringLiteral("/LFDNR=2")});
    // TLS choice 3 is used together with the explicit-TLS set-up.
    useFtp(servers.explicitTls, 3, QStringLiteral("/qr"));
    // The login count is taken after the start, so only logins caused from here on count. It is -1
    // while the log cannot be read.
    const int logins = servers.logins(QStringLiteral("explicit"));

    window->qr.btnDruckStartQR->click();
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(u'|').toStdString();
    // On the server, the local name has spaces turned into "_" and "ö" and "ß" spelled "o" and
    // "ss".
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/Bedienungsanleitung_Grosse_2.pdf")),
              fileBytes(documentPath(QStringLiteral("Bedienungsanleitung Größe 2.pdf"))));
    EXPECT_EQ(cloudLink(QStringLiteral("TRAV-3M"), 2),
              QStringLiteral("localhost/qr/Bedienungsanleitung_Grosse_2.pdf"));
    EXPECT_EQ(printed, QStringList{QStringLiteral("D:2:localhost/qr/Bedienungsanleitung_Grosse_2.pdf")});
    // The first print's upload costs exactly one login.
    EXPECT_EQ(servers.logins(QStringLiteral("explicit")), logins + 1);
    EXPECT_TRUE(window->qr.panQRNeuHochladen->isVisibleTo(window.get()));

    // With the link stored, printing and previewing leave the server alone.
    window->qr.btnDruckStartQR->click();
    window->qr.btnPreviewQR->click();
    // The second print and the preview add no login: with a link stored, the label comes from the
    // database alone.
    EXPECT_EQ(printed.size(), 2);
    EXPECT_EQ(ui.previews, 1);
    EXPECT_EQ(servers.logins(QStringLiteral("explicit")), logins + 1);

    // Asked for, the document is uploaded again, and again while the box stays checked.
    window->qr.chkQRNeuHochladen->setChecked(true);
    window->qr.btnDruckStartQR->click();
    window->qr.btnDruckStartQR->click();
    // Each of the two prints with the box checked logs in once, so the count ends 1 + 2 = 3 above
    // the one taken before the first print.
    EXPECT_EQ(servers.logins(QStringLiteral("explicit")), logins + 3);
    EXPECT_TRUE(window->qr.chkQRNeuHochladen->isChecked());
    EXPECT_EQ(printed.size(), 4);
}

TEST_F(QrPage, FailedUploadsPrintNothingAndChangeNothing)
{
    if (!servers.available())
        GTEST_SKIP() << "no FTP servers (run through CTest)";
    const QString folder = servers.makeFolder(QStringLiteral("fail"));
    // A file of the same name already waits on the server, and every case must leave these bytes
    // as they are.
    const QByteArray old = "%PDF-1.4 alte Fassung";
    {
        QFile f(folder + QStringLiteral("/Bedienungsanleitung_Grosse_2.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    start({QStringLiteral("/QRETI"), QStringLiteral("/ARTNR=TRAV-3M"), QStringLiteral("/LFDNR=2")});

    // Each row is one failure: the port, a password typed over the right one, the server folder,
    // whether the file is cut in half, and whether a connection warning comes before the upload
    // error.
    struct Case
    {
        const char* name;
        int port;
        const char* password; // empty: the right one
        const char* folder;
        bool cutOff;
        bool connectionWarning;
    };
    // "server stopped" aims ten ports above the plain one, past the six set-ups' ports base to
    // base+5. "empty folder" sends no directory and expects no connection warning.
    const Case cases[] = {
        {"wrong password", servers.implicitTls, "Falsch-Geheim-7", "/fail", false, true},
        {"empty folder", servers.implicitTls, "", "", false, false},
        {"server stopped", servers.plain + 10, "", "/fail", false, true},
        {"cut off half-way", servers.implicitTls, "", "/fail", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages are cleared per case, so the counts below see only this click's messages.
        messages.clear();
        useFtp(c.port, 2, QString::fromLatin1(c.folder));
        // An empty password keeps the right one that useFtp set.
        if (*c.password)
            window->qrConfig.editQrUploadPassword->setText(QString::fromLatin1(c.password));
        // The file is served from memory. In the cut-off case only the first half is served, e.g.
        // 500 of 1000 bytes, so the transfer ends short and must count as failed. Each pass
        // replaces the hook.
        sequence->cloudUpload->openFile = [&](const QString& path) -> std::unique_ptr<QIODevice> {
            QByteArray data = fileBytes(path);
            if (c.cutOff)
                data.truncate(data.size() / 2); // the rest never comes
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(data);
            buffer->open(QIODevice::ReadOnly);
            return buffer;
        };
        window->qr.btnDruckStartQR->click();

        const QStringList texts = messages.texts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.last(), QStringLiteral("Fehler beim Hochladen!"));
        EXPECT_EQ(
            messages.last().task.content,
            QStringLiteral("Die Datei konnte nicht hochgeladen werden! Bitte in der Konfiguration Angeben "
                           "überprüfen."));
        // The connection-warning cases expect two messages, with the warning first; the others
        // expect only the upload error.
        EXPECT_EQ(texts.size(), c.connectionWarning ? 2 : 1) << texts.join(u'|').toStdString();
        if (c.connectionWarning)
            EXPECT_TRUE(
                texts.first().startsWith(QStringLiteral("Verbindung zum Cloud-Server fehlgeschlagen!")));
        // No message text may contain the password in use, whether wrong or right.
        for (const auto& call : messages.calls())
            EXPECT_FALSE(call.text.contains(QString::fromLatin1(c.password).isEmpty()
                                                ? servers.password
                                                : QString::fromLatin1(c.password)));
        EXPECT_TRUE(printed.isEmpty());
        // The link stays NULL and the folder holds only the old file, so a failed transfer leaves
        // neither a new link nor a second file.
        EXPECT_EQ(cloudLink(QStringLiteral("TRAV-3M"), 2), QStringLiteral("<null>"));
        EXPECT_EQ(fileBytes(folder + QStringLiteral("/Bedienungsanleitung_Grosse_2.pdf")), old);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
    }

    // No server set: refused before anything else, for either method.
    messages.clear();
    // With the server field empty, even the preview is refused with a single message, before any
    // report is shown.
    window->qrConfig.editQrUploadServer->clear();
    window->qr.btnPreviewQR->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Cloud-Server nicht festgelegt!"));
    EXPECT_EQ(ui.previews, 0);
}

// A start through /ARTETI with the same article and number lists one document, the picture, where
// the QR page listed a PDF. The report has the documents dataset enabled.
TEST_F(QrPage, ArticleLabelsSeeThePictureDocuments)
{
    start({QStringLiteral("/ARTETI"), QStringLiteral("/ARTNR=LED-200"), QStringLiteral("/LFDNR=3")});
    const AdoQuery& q = sequence->artikelDocData->qryArtikelDoc;
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(FieldAsTrimmedString(q, QStringLiteral("DATEINAME")),
              QStringLiteral("LED-200 Frontansicht.jpg"));
    EXPECT_TRUE(sequence->machinery->frxReport1.isDataSetEnabled(ArtikelDocData::kArtikeldokumente));
}

} // namespace
} // namespace tlp
