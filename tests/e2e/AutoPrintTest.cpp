// The host's command line with /AUTOPRINT /UNATTENDED on the demo
// installation: the remembered template comes out of the remembered CUPS
// queue as a PDF whose bar codes read back as the item's serial and
// inventory numbers, and the remembered choices are written.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Parses KEY=VALUE lines into a map: a file that cannot be opened gives an empty map, lines
// without '=' or starting with it are skipped, and a repeated key keeps its last value. Only the
// value is trimmed, so "TLP_CUPS_QUEUE=pdf\r" gives key "TLP_CUPS_QUEUE" and value "pdf".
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

// Each test gets a fresh temporary demo installation; SetUp must finish before the other helpers
// are used, because they read env, outDir and before.
class AutoPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString cupsDir = qEnvironmentVariable("TLP_CUPS_DIR");
        env = readEnvFile(cupsDir + QStringLiteral("/env"));
        // An env file that is missing or has no queue name also lands here, so the test is skipped
        // rather than failed.
        if (env.value(QStringLiteral("TLP_CUPS_QUEUE")).isEmpty())
            GTEST_SKIP() << "no CUPS test server (run through ctest)";
        QProcess make;
        make.start(QStringLiteral(TLP_SOURCE_DIR "/scripts/make-demo"), {dir.path()});
        ASSERT_TRUE(make.waitForFinished(60000));
        ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
        outDir = QDir(env.value(QStringLiteral("TLP_CUPS_OUT")));
        // These names are the PDFs already in the output folder, so the wait helpers report only
        // files that appeared after this test started.
        before = outDir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }

    // Replaces the whole DEMO.CFG with one section and two keys, using CRLF line ends, so the
    // program finds no other remembered choices from earlier runs.
    void writeCfg(const QString& templateName)
    {
        QFile f(dir.filePath(QStringLiteral("User/DEMO.CFG")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[FrmMainTalomirLabelPrint]\r\nlabLetztesEtikett=" + templateName.toUtf8() +
                "\r\nlabLetzterDruckerEtiketten=" + env.value(QStringLiteral("TLP_CUPS_QUEUE")).toUtf8() + "\r\n");
    }

    // Returns the program's exit code, -1 if it was still running after 60 s and had to be killed,
    // or -2 if it crashed. stderrText is set only when the program finished in time.
    int run(const QStringList& extra)
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("CUPS_SERVER"), env.value(QStringLiteral("CUPS_SERVER")));
        // The offscreen platform lets the GUI program run without a display. CUPS_SERVER sends its
        // print job to the test server.
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(TLP_PROGRAM),
                QStringList{QStringLiteral("/K=") + dir.filePath(QStringLiteral("demo")), QStringLiteral("/U=DEMO"),
                            QStringLiteral("/P=demo"), QStringLiteral("/VANTOR"), QStringLiteral("/ARTETI"),
                            QStringLiteral("/ARTNR=LED-200"), QStringLiteral("/LFDNR=3"),
                            QStringLiteral("/AUTOPRINT"), QStringLiteral("/UNATTENDED")} +
                    extra);
        if (!p.waitForFinished(60000)) {
            p.kill();
            return -1;
        }
        stderrText = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }

    // The new PDF once cups-pdf has finished writing it.
    QString waitForPdf()
    {
        QElapsedTimer t;
        t.start();
        qint64 lastSize = -1;
        // A new file counts as finished only when its size is above zero and the same on two polls
        // 200 ms apart. For example, sizes 0, 4096, 8192 and 8192 return on the fourth poll. After
        // 30 s the result is an empty string.
        while (t.elapsed() < 30000) {
            const QStringList now = outDir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
            for (const QString& name : now)
                if (!before.contains(name)) {
                    const qint64 size = QFileInfo(outDir.filePath(name)).size();
                    if (size > 0 && size == lastSize)
                        return outDir.filePath(name);
                    lastSize = size;
                }
            QThread::msleep(200);
        }
        return {};
    }

    QString waitForPdfQuick()
    {
        // Waits a fixed 1.5 s and makes no size check. It returns only the file name, which is
        // enough for tests that expect no PDF at all.
        QThread::msleep(1500);
        for (const QString& name : outDir.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (!before.contains(name))
                return name;
        return {};
    }

    // Renders every page at 300 dpi as page*.png in the temporary folder, then joins zbarimg's
    // "TYPE:data" lines for all pages. A tool that fails yields an empty or partial string.
    QString decode(const QString& pdf)
    {
        QProcess ppm;
        ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                               pdf, dir.filePath(QStringLiteral("page"))});
        ppm.waitForFinished(60000);
        QString out;
        for (const QString& png : QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files)) {
            QProcess zbar;
            zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), dir.filePath(png)});
            zbar.waitForFinished(60000);
            out += QString::fromUtf8(zbar.readAllStandardOutput());
        }
        return out;
    }

    // "W x H pts" of the first page, from pdfinfo.
    QSizeF pageSizePt(const QString& pdf)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(60000);
        const QRegularExpression re(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
        const auto m = re.match(QString::fromUtf8(info.readAllStandardOutput()));
        // When nothing matches, the result is an invalid QSizeF (-1 x -1), so the size checks
        // fail.
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }

    QString cfgText()
    {
        QFile f(dir.filePath(QStringLiteral("User/DEMO.CFG")));
        // If the file cannot be opened, this returns an empty text.
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

    QTemporaryDir dir;
    QMap<QString, QString> env;
    QDir outDir;
    QStringList before;
    QString stderrText;
};

} // namespace

TEST_F(AutoPrint, PrintsTheRememberedTemplateOnTheRememberedQueueAndEnds)
{
    writeCfg(QStringLiteral("Artikel-Etikett 62x29.fr3"));
    ASSERT_EQ(run({}), 0) << stderrText.toStdString();
    const QString pdf = waitForPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue";
    const QString codes = decode(pdf);
    EXPECT_TRUE(codes.contains(QStringLiteral("CODE-128:LW-200-23-0003"))) << codes.toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("QR-Code:105"))) << codes.toStdString();
    // The 62 x 29 mm label arrives as it was designed, not turned on its side.
    const QSizeF size = pageSizePt(pdf);
    // 62 mm is about 175.7 pt and 29 mm about 82.2 pt. With a tolerance of 2.5 pt, a page turned
    // on its side fails both checks.
    EXPECT_NEAR(size.width(), 62 / 25.4 * 72, 2.5);
    EXPECT_NEAR(size.height(), 29 / 25.4 * 72, 2.5);

    const QString cfg = cfgText();
    EXPECT_TRUE(cfg.contains(QStringLiteral("labLetzterDruckerEtiketten=") + env.value(QStringLiteral("TLP_CUPS_QUEUE"))));
    EXPECT_TRUE(cfg.contains(QStringLiteral("labLetztesEtikett=Artikel-Etikett 62x29.fr3")));
    // writeCfg wrote none of these keys, so finding them shows that the program itself wrote its
    // remembered choices back.
    for (const char* key : {"chkAusPosMitNichtCaseArtikeln", "panArtEtiReportDrucker.Width", "rgrpMehrfachdruckSort",
                            "chkMehrfachdruckCollate", "chkSeriendruckPause", "chkPromptBeforeAuftrEti"})
        EXPECT_TRUE(cfg.contains(QString::fromLatin1(key) + u'=')) << key << "\n" << cfg.toStdString();
}

TEST_F(AutoPrint, WithoutTemplateTheRefusalIsReportedAndTheProgramEnds)
{
    writeCfg(QStringLiteral("Gibt es nicht.fr3"));
    const int code = run({});
    EXPECT_EQ(code, 5) << stderrText.toStdString();
    EXPECT_TRUE(stderrText.contains(QStringLiteral("Kein Formular ausgewählt!"))) << stderrText.toStdString();
    // The check is for no new PDF within the short wait after the refused run.
    EXPECT_TRUE(waitForPdfQuick().isEmpty());
}
