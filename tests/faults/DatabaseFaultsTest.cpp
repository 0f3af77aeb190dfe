// The host's MariaDB server goes away under a running window: stopped after
// the start and before the print, or killed in the middle of a range print
// of many items. Each action ends with a message naming the database's
// error, nothing is printed half, the window stays usable and the
// remembered choices are still written at close. The server is this test's
// own (port and folder from CTest), started afresh for every case.
#include "FaultWindow.h"
#include "Services.h"

#include "labels/ArtikelData.h"
#include "labels/ArtikelLabels.h"
#include "labels/ReportMachinery.h"
#include "platform/System.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace tlp;
using namespace tlp::testing;

namespace {

// The longest an action may block after the server went away: the
// connection and command time-outs of the database layer.
constexpr qint64 kTimeOutMs = 60000;

class DatabaseFaults : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const auto env = QProcessEnvironment::systemEnvironment();
        m_dir = env.value(QStringLiteral("TLP_FAULTS_MARIADB_DIR"));
        m_port = env.value(QStringLiteral("TLP_FAULTS_MARIADB_PORT"));
        if (m_dir.isEmpty() || m_port.isEmpty())
            GTEST_SKIP() << "no MariaDB folder and port (run through CTest)";
        const CommandResult started =
            runService(QStringLiteral("mariadb"), {QStringLiteral("start"), m_dir, m_port});
        ASSERT_TRUE(started.ok) << started.output.toStdString();
        ASSERT_TRUE(adoptServiceEnvironment(m_dir));
        ASSERT_TRUE(demo.create(DemoBackend::MariaDb)) << demo.error().toStdString();
        demo.writeListingTemplate(QStringLiteral("Etiketten"));
        demo.writeCfg({QStringLiteral("labLetztesEtikett=Liste.fr3"),
                       QStringLiteral("labLetzterDruckerEtiketten=Buero")});
        system.printers = {QStringLiteral("Buero"), QStringLiteral("LabelPDF")};
        system.defaultPrinter = QStringLiteral("LabelPDF");
    }

    void TearDown() override
    {
        f.window.reset();
        if (!m_dir.isEmpty())
            runService(QStringLiteral("mariadb"), {QStringLiteral("stop"), m_dir});
    }

    void startOnItem(const QStringList& extra = {})
    {
        ASSERT_TRUE(f.start(demo.commandLine(QStringList{"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"} + extra)))
            << f.messages.texts().join(" | ").toStdString();
        ASSERT_EQ(f.messages.count(), 0) << f.messages.texts().join(" | ").toStdString();
        f.capturePrints();
    }

    // Clicks a button and returns how long it blocked.
    static qint64 timedClick(QPushButton* button)
    {
        QElapsedTimer t;
        t.start();
        button->click();
        return t.elapsed();
    }

    // A message names the database's own error, or says that the server
    // is out of reach where the driver gives no text.
    bool toldTheDriversError() const
    {
        for (const auto& call : f.messages.calls()) {
            const QString& t = call.text;
            if (t.contains(QLatin1String("Can't connect")) || t.contains(QLatin1String("Lost connection")) ||
                t.contains(QLatin1String("gone away")) || t.contains(QLatin1String("[ma-")) ||
                t.startsWith(
                    QLatin1String("Die Datenbank hat die Anweisung ohne Fehlertext abgelehnt; die "
                                  "Verbindung zum Datenbank-Server ist wahrscheinlich unterbrochen.")))
                return true;
        }
        return false;
    }

    // No message speaks of an empty selection: the failed load said what happened.
    bool noMisleadingMessage() const
    {
        for (const auto& call : f.messages.calls())
            if (call.text == ArtikelLabels::nothingToPrint() || call.text.startsWith(u':'))
                return false;
        return true;
    }

    QString cfgText() const
    {
        QFile file(demo.cfgFile());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    QString m_dir, m_port;
    DemoInstallation demo;
    TestSystemServices system;
    SystemServicesGuard systemGuard{system};
    FaultWindow f;
};

TEST_F(DatabaseFaults, ServerStoppedBetweenStartAndPrint)
{
    startOnItem({"/FIRSTNR=100", "/LASTNR=200"});
    auto& page = f.window->artikel;
    page.PageControlArtikelEtiketten->setCurrentWidget(page.pageArtikelEtikett);
    page.lbxDruckerEtiketten->setCurrentRow(1); // LabelPDF
    f.messages.clear();
    const CommandResult stopped = runService(QStringLiteral("mariadb"), {QStringLiteral("stop"), m_dir});
    ASSERT_TRUE(stopped.ok) << stopped.output.toStdString();

    struct Case
    {
        const char* what;
        QWidget* subPage;
        QPushButton* button;
    };
    const Case cases[] = {
        {"single print", page.pageArtikelEtikett, page.btnDruckStartEtikett},
        {"single preview", page.pageArtikelEtikett, page.btnPreviewEtikett},
        {"range print", page.pageSeriendruck, page.btnSerDruck},
        {"range preview", page.pageSeriendruck, page.btnSerVorschau},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.PageControlArtikelEtiketten->setCurrentWidget(c.subPage);
        f.messages.clear();
        const qint64 ms = timedClick(c.button);
        EXPECT_LT(ms, kTimeOutMs);
        EXPECT_TRUE(f.printedPages.isEmpty());
        EXPECT_EQ(f.ui.previews, 0);
        ASSERT_GE(f.messages.count(), 1);
        EXPECT_TRUE(toldTheDriversError()) << f.messages.texts().join(" | ").toStdString();
        EXPECT_TRUE(noMisleadingMessage()) << f.messages.texts().join(" | ").toStdString();
        EXPECT_FALSE(f.sequence->artikelData->detailCacheActive());
        EXPECT_TRUE(f.window->isVisible());
    }

    // Nothing ran, so the remembered choices stay as they were.
    f.close();
    EXPECT_TRUE(cfgText().contains(QLatin1String("labLetzterDruckerEtiketten=Buero")))
        << cfgText().toStdString();
    EXPECT_TRUE(cfgText().contains(QLatin1String("labLetztesEtikett=Liste.fr3")));
}

// The server restarts while the window is open: the next print opens the
// connection once more (same user check), says so in the notice panel and
// prints; the protocol has both lines.
TEST_F(DatabaseFaults, ServerRestartedUnderTheWindowThenPrintWorks)
{
    startOnItem();
    auto& page = f.window->artikel;
    page.PageControlArtikelEtiketten->setCurrentWidget(page.pageArtikelEtikett);
    page.lbxDruckerEtiketten->setCurrentRow(1); // LabelPDF
    const CommandResult restarted = runService(QStringLiteral("mariadb"), {QStringLiteral("restart"), m_dir});
    ASSERT_TRUE(restarted.ok) << restarted.output.toStdString();

    f.messages.clear();
    page.btnDruckStartEtikett->click();
    EXPECT_EQ(f.printedPages.size(), 1) << f.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(f.messages.count(), 0) << f.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(f.window->panHinweis->isVisible());
    EXPECT_TRUE(f.window->panHinweisText->text().contains(QLatin1String("wiederhergestellt")))
        << f.window->panHinweisText->text().toStdString();
    EXPECT_TRUE(f.messages.protocolLines().join(u'|').contains(QLatin1String("Datenbank-Verbindung wiederhergestellt")))
        << f.messages.protocolLines().join(" | ").toStdString();

    // Stopped for good: the print says that the new attempt failed too.
    const CommandResult stopped = runService(QStringLiteral("mariadb"), {QStringLiteral("stop"), m_dir});
    ASSERT_TRUE(stopped.ok) << stopped.output.toStdString();
    f.printedPages.clear();
    f.messages.clear();
    page.btnDruckStartEtikett->click();
    EXPECT_TRUE(f.printedPages.isEmpty());
    EXPECT_TRUE(f.messages.texts().join(u'|').contains(QLatin1String("ein neuer Verbindungsversuch ist fehlgeschlagen")))
        << f.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(toldTheDriversError()) << f.messages.texts().join(" | ").toStdString();

    // Back again: the next print works.
    ASSERT_TRUE(runService(QStringLiteral("mariadb"), {QStringLiteral("restart"), m_dir}).ok);
    f.messages.clear();
    page.btnDruckStartEtikett->click();
    EXPECT_EQ(f.printedPages.size(), 1) << f.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(f.messages.count(), 0) << f.messages.texts().join(" | ").toStdString();
}

TEST_F(DatabaseFaults, ServerKilledInTheMiddleOfARangePrint)
{
    // 400 more items in the range, spread over the demo's articles.
    const QStringList articles = {QStringLiteral("LED-200"), QStringLiteral("TRAV-3M")};
    QStringList inserts;
    for (int i = 0; i < 400; ++i) {
        const QString artNr = articles.at(i % articles.size());
        inserts << QStringLiteral("INSERT INTO MARTEINZ (ARTNR, LFDNR, IDENTNR, INVENTARNR) VALUES ('%1', "
                                  "%2, 'F-%2', '15%3')")
                       .arg(artNr)
                       .arg(1000 + i)
                       .arg(i, 4, 10, QLatin1Char('0'));
    }
    ASSERT_TRUE(demo.exec(inserts)) << demo.error().toStdString();
    startOnItem({"/FIRSTNR=100", "/LASTNR=200"});
    auto& page = f.window->artikel;
    ASSERT_EQ(page.PageControlArtikelEtiketten->currentWidget(), page.pageSeriendruck);

    // First a whole run, to know the server works.
    page.btnSerDruck->click();
    ASSERT_EQ(f.printedPages.size(), 1) << f.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(f.printedItems, 400 + 19); // and the demo's items in the range
    f.printedPages.clear();

    // Killed once the items are read, before their details are.
    const auto started = f.sequence->machinery->beforeRun;
    const QString pidFile = m_dir + QStringLiteral("/mysqld.pid");
    bool killed = false;
    f.sequence->machinery->beforeRun = [&] {
        killed = killFromPidFile(pidFile);
        started();
    };
    const qint64 ms = timedClick(page.btnSerDruck);
    ASSERT_TRUE(killed);
    EXPECT_LT(ms, kTimeOutMs);
    EXPECT_TRUE(f.printedPages.isEmpty());
    EXPECT_TRUE(toldTheDriversError()) << f.messages.texts().join(" | ").toStdString();
    EXPECT_FALSE(f.sequence->artikelData->detailCacheActive());
    EXPECT_TRUE(f.window->isVisible());

    f.close();
    EXPECT_TRUE(cfgText().contains(QLatin1String("labLetztesEtikett=Liste.fr3")));
}

} // namespace
