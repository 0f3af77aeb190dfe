// End to end: the QR-code page of the real window prints the demo's QR
// template for a document without a link through a private CUPS PDF queue,
// after uploading the document by implicit FTPS. The printed QR code reads
// back (zbarimg) as the link written into the database, and the file on the
// server is the local document byte for byte.

#include "../labels/DemoInstallation.h"
#include "FtpServers.h"

#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "labels/CloudUpload.h"
#include "platform/RecordingMessageService.h"
#include "ui/RadioGroup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

namespace tlp {
namespace {

// Parses KEY=VALUE lines into a map. Lines without "=", or starting with it, are skipped; values
// are trimmed but keys are not. A later key replaces an earlier one, and a missing file gives an
// empty map.
QMap<QString, QString> readEnvFile(const QString& path)
{
    QMap<QString, QString> env;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                env.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)).trimmed());
        }
    return env;
}

// Reads a whole file and gives an empty array when it cannot be opened.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The CUPS fixture's env file names the queue and its output folder. Without either fixture the
// test skips.
TEST(QrPrintE2e, PrintedQrCodeOpensTheUploadedDocument)
{
    const auto servers = testing::FtpServers::fromEnvironment();
    const auto cups = readEnvFile(qEnvironmentVariable("TLP_CUPS_DIR") + QStringLiteral("/env"));
    const QString queue = cups.value(QStringLiteral("TLP_CUPS_QUEUE"));
    if (!servers.available() || queue.isEmpty())
        GTEST_SKIP() << "no FTP or CUPS test server (run through CTest)";
    const QDir out(cups.value(QStringLiteral("TLP_CUPS_OUT")));
    // PDFs already in the output folder are noted, so only the one this print makes is taken.
    const QStringList before = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    testing::DemoInstallation demo;
    ASSERT_TRUE(demo.create()) << demo.error().toStdString();
    // The cfg selects the demo's QR template and the CUPS queue as printer, so the print goes to
    // the queue.
    demo.writeCfg({QStringLiteral("labLetztesQR=Dokument QR 70x30.fr3"),
                   QStringLiteral("labLetzterDruckerQR=") + queue});
    const QString folder = servers.makeFolder(QStringLiteral("e2e"));

    RecordingMessageService messages;
    MessageServiceGuard guard(messages);
    TFrmMainTalomirLabelPrint window;
    StartUpHooks hooks;
    StartSequence* sequence = InstallStartSequence(window, hooks);
    sequence->cloudUpload->connectionDefaults.caFile = servers.caFile;
    auto* startUp = new StartUp(window, window.ctx, hooks,
                                demo.commandLine({QStringLiteral("/QRETI"), QStringLiteral("/ARTNR=TRAV-3M"),
                                                  QStringLiteral("/LFDNR=2")}));
    ASSERT_TRUE(startUp->FormCreate());
    window.show();

    // FTP over implicit TLS, the page's initial TLS choice.
    window.qrConfig.rgrpUploadMethod->setItemIndex(0);
    window.qrConfig.editQrUploadServer->setText(QStringLiteral("localhost"));
    window.qrConfig.editQrUploadPort->setText(QString::number(servers.implicitTls));
    window.qrConfig.editQrUploadUser->setText(servers.user);
    window.qrConfig.editQrUploadPassword->setText(servers.password);
    window.qrConfig.editQrUploadDirectory->setText(QStringLiteral("/e2e"));
    // The port is the implicit-TLS set-up's, so the TLS choice must still be index 2, the page's
    // start value.
    ASSERT_EQ(window.qrConfig.rgrpUseTLS->itemIndex(), 2);
    window.qr.btnDruckStartQR->click();
    // This is asserted because after any message no PDF would come, and the wait below would only
    // run out.
    ASSERT_EQ(messages.count(), 0) << messages.texts().join(u'|').toStdString();

    const QString local = demo.dir() + QStringLiteral("/Dokumente/Bedienungsanleitung Größe 2.pdf");
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/Bedienungsanleitung_Grosse_2.pdf")), fileBytes(local));

    QString link;
    {
        // The link is read back over a separate connection, and the block ends the handles before
        // removeDatabase.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-check"));
        db.setDatabaseName(demo.database());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT CloudLink FROM MARTBILD WHERE ARTNR='TRAV-3M' AND LFDNR=2"));
        if (q.next())
            link = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("e2e-check"));
    EXPECT_EQ(link, QStringLiteral("localhost/e2e/Bedienungsanleitung_Grosse_2.pdf"));

    // The PDF once the queue has finished writing it.
    QString pdf;
    // Polls every 200 ms for up to 30 s. A new PDF is taken once its size is above zero and equal
    // to the size seen on the poll before, i.e. the queue has stopped writing. lastSize is shared
    // by all new names, which fits the single PDF one print yields.
    QElapsedTimer t;
    t.start();
    qint64 lastSize = -1;
    while (pdf.isEmpty() && t.elapsed() < 30000) {
        for (const QString& name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (!before.contains(name)) {
                const qint64 size = QFileInfo(out.filePath(name)).size();
                if (size > 0 && size == lastSize)
                    pdf = out.filePath(name);
                lastSize = size;
            }
        QThread::msleep(200);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue";

    QProcess ppm;
    // pdftoppm renders each page at 300 dpi into PNG files starting with "page" in the demo
    // folder. zbarimg -q prints each symbol it finds as "QR-Code:" and its data, so the joined,
    // trimmed output matches only when there is exactly one code and it carries the link.
    ppm.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
               demo.dir() + QStringLiteral("/page")});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    QString codes;
    for (const QString& png : QDir(demo.dir()).entryList({QStringLiteral("page*.png")}, QDir::Files)) {
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), demo.dir() + u'/' + png});
        zbar.waitForFinished(60000);
        codes += QString::fromUtf8(zbar.readAllStandardOutput());
    }
    EXPECT_EQ(codes.trimmed(), QStringLiteral("QR-Code:") + link);
}

} // namespace
} // namespace tlp
