// The print queue changes under a running window: removed, stopped or
// refusing jobs between choosing the printer and printing, and the print
// service not running at all. Each print ends with a message naming the
// printer and what is wrong, nothing reaches paper unnoticed, the window
// stays usable and the remembered choices survive. A private CUPS server
// of this test (port and folder from CTest) prints into PDF files.
#include "../label_kinds/PrintedPdf.h"
#include "FaultWindow.h"
#include "Services.h"

#include "labels/ReportMachinery.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::testing;

namespace {

class PrinterFaults : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const auto env = QProcessEnvironment::systemEnvironment();
        m_dir = env.value(QStringLiteral("TLP_FAULTS_CUPS_DIR"));
        m_port = env.value(QStringLiteral("TLP_FAULTS_CUPS_PORT"));
        if (m_dir.isEmpty() || m_port.isEmpty())
            GTEST_SKIP() << "no CUPS folder and port (run through CTest)";
        startCups();
        ASSERT_TRUE(demo.create(DemoBackend::SQLite)) << demo.error().toStdString();
        demo.writeListingTemplate(QStringLiteral("Etiketten"));
        demo.writeCfg({QStringLiteral("labLetztesEtikett=Liste.fr3"),
                       QStringLiteral("labLetzterDruckerEtiketten=") + cups.queue});
    }

    void TearDown() override
    {
        f.window.reset();
        if (!m_dir.isEmpty())
            runService(QStringLiteral("cups"), {QStringLiteral("stop"), m_dir});
    }

    void startCups()
    {
        const CommandResult started =
            runService(QStringLiteral("cups"), {QStringLiteral("start"), m_dir, m_port});
        ASSERT_TRUE(started.ok) << started.output.toStdString();
        cups = CupsQueue::fromFixture(m_dir);
        ASSERT_TRUE(cups.available());
    }

    void startWindow()
    {
        ASSERT_TRUE(f.start(demo.commandLine({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"})))
            << f.messages.texts().join(" | ").toStdString();
    }

    // Prints the single label; returns how long the click blocked.
    qint64 print()
    {
        f.messages.clear();
        QElapsedTimer t;
        t.start();
        f.window->artikel.btnDruckStartEtikett->click();
        return t.elapsed();
    }

    // The jobs the queue still holds (lpstat -o).
    QString heldJobs() const
    {
        return runCommand(QStringLiteral("lpstat"), {QStringLiteral("-o"), cups.queue}).output.trimmed();
    }

    // PDF files the queue has written, after a moment for a late job.
    int pdfFiles() const
    {
        QThread::msleep(1500);
        return QDir(cups.outDir).entryList({QStringLiteral("*.pdf")}, QDir::Files).size();
    }

    QString lastMessage() const { return f.messages.count() ? f.messages.last().text : QString(); }

    QString cfgText() const
    {
        QFile file(demo.cfgFile());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    QString m_dir, m_port;
    CupsQueue cups;
    DemoInstallation demo;
    FaultWindow f;
};

TEST_F(PrinterFaults, AWorkingQueuePrints)
{
    startWindow();
    ASSERT_EQ(f.window->artikel.lbxDruckerEtiketten->currentItem()->text(), cups.queue);
    PrintedPdf pdf(cups.outDir);
    print();
    EXPECT_EQ(f.messages.count(), 0) << lastMessage().toStdString();
    EXPECT_EQ(pdf.waitForFiles(1).size(), 1);
}

TEST_F(PrinterFaults, QueueRemovedBetweenChoosingAndPrinting)
{
    startWindow();
    ASSERT_EQ(f.window->artikel.lbxDruckerEtiketten->currentItem()->text(), cups.queue);
    ASSERT_TRUE(runCommand(QStringLiteral("lpadmin"), {QStringLiteral("-x"), cups.queue}).ok);
    const int before = pdfFiles();

    EXPECT_LT(print(), 30000);
    ASSERT_EQ(f.messages.count(), 1);
    EXPECT_EQ(f.messages.last().type, MsgDlgType::Error);
    // It was the only queue: nothing is left to print on.
    EXPECT_EQ(lastMessage(), QStringLiteral("Der Drucker \"%1\" ist nicht erreichbar: Es ist kein Drucker "
                                            "eingerichtet oder der Druckdienst läuft nicht.")
                                 .arg(cups.queue));
    EXPECT_EQ(pdfFiles(), before);
    EXPECT_TRUE(f.window->isVisible());

    f.close();
    EXPECT_TRUE(cfgText().contains(QStringLiteral("labLetzterDruckerEtiketten=") + cups.queue))
        << cfgText().toStdString();
}

TEST_F(PrinterFaults, StoppedOrRefusingQueueIsToldAndPrintsAgainOnceStarted)
{
    struct Case
    {
        const char* stop;
        const char* start;
        const char* told;
    };
    const Case cases[] = {
        {"cupsdisable", "cupsenable", "ist angehalten."},
        {"cupsreject", "cupsaccept", "nimmt keine Aufträge an."},
    };
    startWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        ASSERT_TRUE(runCommand(QString::fromLatin1(c.stop), {cups.queue}).ok);
        const int before = pdfFiles();
        PrintedPdf pdf(cups.outDir);
        EXPECT_LT(print(), 30000);
        ASSERT_EQ(f.messages.count(), 1);
        EXPECT_EQ(f.messages.last().type, MsgDlgType::Error);
        EXPECT_TRUE(lastMessage().startsWith(
            QStringLiteral("Der Drucker \"%1\" %2").arg(cups.queue, QString::fromUtf8(c.told))))
            << lastMessage().toStdString();
        EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("Es wurde nichts gedruckt.")))
            << lastMessage().toStdString();
        EXPECT_EQ(heldJobs(), QString());
        EXPECT_EQ(pdfFiles(), before);
        pdf.mark();

        ASSERT_TRUE(runCommand(QString::fromLatin1(c.start), {cups.queue}).ok);
        print();
        EXPECT_EQ(f.messages.count(), 0) << lastMessage().toStdString();
        EXPECT_EQ(pdf.waitForFiles(1).size(), 1);
    }
}

TEST_F(PrinterFaults, PrintServiceNotRunning)
{
    // Stopped after the printer was chosen.
    startWindow();
    ASSERT_TRUE(runService(QStringLiteral("cups"), {QStringLiteral("stop"), m_dir}).ok);
    EXPECT_LT(print(), 30000);
    ASSERT_EQ(f.messages.count(), 1);
    EXPECT_EQ(lastMessage(), QStringLiteral("Der Drucker \"%1\" ist nicht erreichbar: Es ist kein Drucker "
                                            "eingerichtet oder der Druckdienst läuft nicht.")
                                 .arg(cups.queue));
    f.close();
    f.window.reset();

    // Not running when the window starts: no printer to choose, the list
    // says why, a print is refused, and the remembered printer stays.
    startWindow();
    QListWidget* printers = f.window->artikel.lbxDruckerEtiketten;
    EXPECT_EQ(printers->count(), 0);
    auto* hint = printers->viewport()->findChild<QLabel*>(QStringLiteral("tlpNoPrinterHint"));
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->isVisibleTo(printers));
    EXPECT_LT(print(), 30000);
    ASSERT_EQ(f.messages.count(), 1);
    EXPECT_EQ(lastMessage(), ReportMachinery::noPrinterInstalledInstruction());
    f.close();
    EXPECT_TRUE(cfgText().contains(QStringLiteral("labLetzterDruckerEtiketten=") + cups.queue))
        << cfgText().toStdString();
}

} // namespace
