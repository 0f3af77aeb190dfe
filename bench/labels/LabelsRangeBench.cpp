// Range print benchmark: 10,000 items of 500 articles, each article with
// accessories, a parts list and a label text, printed through the article
// page's range print ("Seriendruck") to a PDF file, with the host database on
// a MariaDB server reached through ODBC. Reports the time from the print
// command to the last page written and the statements sent meanwhile.
//
//   labels_range_bench OUTPUT.pdf
//
// The server's settings come from the environment that
// scripts/services/mariadb writes (TLP_DB_DSN, TLP_DB_PORT, ODBCINI, ...);
// bench/labels/run.sh does all of it.
#include "DemoInstallation.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "db/AdoQuery.h"
#include "labels/ArtikelData.h"
#include "labels/ReportMachinery.h"
#include "platform/HeapSettings.h"
#include "platform/RecordingMessageService.h"
#include "platform/System.h"
#include "report/Report.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>

using namespace tlp;

namespace {

// 500 articles with 20 items each give the 10,000 items, numbered R00001 to R10000, that the range
// print covers.
constexpr int kArticles = 500;
constexpr int kItemsPerArticle = 20;
// Each INSERT carries up to 500 rows, so the 10,000 items go in 20 statements.
constexpr int kRowsPerInsert = 500;

// Zero-padded to four digits: 1 gives BA0001 and 500 gives BA0500.
QString artNr(int a)
{
    return QStringLiteral("BA%1").arg(a, 4, 10, QLatin1Char('0'));
}

// Statements inserting `count` rows, kRowsPerInsert rows each.
QStringList bulkInsert(const QString& head, int count, const std::function<QString(int)>& row)
{
    QStringList statements;
    QStringList values;
    for (int i = 0; i < count; ++i) {
        values << row(i);
        // A statement is closed when it is full or at the last row. A count of 1,500 gives three
        // statements, and a count of 0 gives none.
        if (values.size() == kRowsPerInsert || i == count - 1) {
            statements << head + values.join(QLatin1Char(','));
            values.clear();
        }
    }
    return statements;
}

QStringList benchData()
{
    QStringList s;
    s += bulkInsert(QStringLiteral("INSERT INTO MART (ARTNR, TYP, BEZEICHNUNG, EINHEIT, HERSTELLER, OBERGRUPPE, GRUPPE, "
                                   "EINZELARTIKEL, LAGERORT, WERKSTATTARTIKEL, INVENTARARTIKEL) VALUES "),
                    kArticles, [](int i) {
                        // %2 appears twice and takes the same number; the storage place cycles
                        // through L-0 to L-39.
                        return QStringLiteral("('%1', 'Typ %2', 'Bühnenscheinwerfer Modell %2', 'Stk', 'Lichtwerk', "
                                              "'Licht', 'Scheinwerfer', 1, 'L-%3', 0, 1)")
                            .arg(artNr(i + 1))
                            .arg(i + 1)
                            .arg(i % 40);
                    });
    s += bulkInsert(QStringLiteral("INSERT INTO MARTFILBESTAND (ARTNR, FILIALE, LAGERORT, BESTANDSOLL, BESTANDAKT, "
                                   "VKPREIS1, MIETPREISTAG) VALUES "),
                    kArticles, [](int i) {
                        return QStringLiteral("('%1', '01', 'R-%2', 20, 18, 749.00, 35.00)").arg(artNr(i + 1)).arg(i % 60);
                    });
    // Items: inventory numbers R00001 ... R10000 in article order.
    s += bulkInsert(QStringLiteral("INSERT INTO MARTEINZ (ARTNR, LFDNR, IDENTNR, INVENTARNR, HERSTELLER, LAGERORT, "
                                   "STATUS, FILIALE, ARTIKEL_BESITZER_FILIALE, EKPreis) VALUES "),
                    kArticles * kItemsPerArticle, [](int i) {
                        // Items run article by article: i = 19 is article 1, item 20, and i = 20
                        // is article 2, item 1.
                        const int a = i / kItemsPerArticle + 1;
                        const int lfd = i % kItemsPerArticle + 1;
                        // For i = 0 this gives serial SN-BA0001-0001 and inventory number R00001;
                        // for the last item it gives R10000.
                        return QStringLiteral("('%1', %2, 'SN-%1-%3', 'R%4', 'Lichtwerk', 'A-%5', 'L', '01', '01', 612.50)")
                            .arg(artNr(a))
                            .arg(lfd)
                            .arg(lfd, 4, 10, QLatin1Char('0'))
                            .arg(i + 1, 5, 10, QLatin1Char('0'))
                            .arg(a % 30);
                    });
    // Three accessories per article (other bench articles), two parts and a
    // label text; every accessory article has a label text of its own.
    s += bulkInsert(QStringLiteral("INSERT INTO MARTZUB (MASTERARTNR, ARTNR, MENGE, SORTIERUNG, KENNZBERECHNEN, "
                                   "KENNZDRUCKEN, KENNZMIETE, KENNZVERKAUF, KENNZ1, KENNZ2, KENNZ3) VALUES "),
                    kArticles * 3, [](int i) {
                        const int a = i / 3;
                        const int k = i % 3;
                        // The first pair of arguments fills %1 and %2, then the quantity k + 1
                        // fills %3 and the sort value (k + 1) * 10 fills %4.
                        return QStringLiteral("('%1', '%2', %3, %4, 0, 1, 1, 0, 0, 0, 0)")
                            .arg(artNr(a + 1), artNr((a + 1 + k * 7) % kArticles + 1))
                            .arg(k + 1)
                            .arg((k + 1) * 10);
                    });
    s += bulkInsert(QStringLiteral("INSERT INTO MARTSTLIS (ID, MASTERARTNR, ARTNR, SORTIERUNG, MENGE, KENNZ1, KENNZ2, "
                                   "KENNZ3, BEMERKUNG) VALUES "),
                    kArticles * 2, [](int i) {
                        const int a = i / 2;
                        // %4 appears twice, so the note reads "Teil 10" or "Teil 20" like the sort
                        // value, and %5 is the quantity 1 or 2. The IDs start at 100000 and stay
                        // unique.
                        return QStringLiteral("(%1, '%2', '%3', %4, %5, 0, 0, 0, 'Teil %4')")
                            .arg(100000 + i)
                            .arg(artNr(a + 1), artNr((a + 13 + i % 2) % kArticles + 1))
                            .arg((i % 2 + 1) * 10)
                            .arg(i % 2 + 1);
                    });
    s += bulkInsert(QStringLiteral("INSERT INTO MARTTEXT (ARTNR, SPRACHE, BEREICH, KURZNAME, DRUOPTANG, DRUOPTAUFTR, "
                                   "DRUOPTLADLIS, DRUOPTLIEFSCH, DRUOPTRECHN, DRUOPTREP, DRUOPT_BESTELL, "
                                   "DRUOPT_FERTIGUNG, DRUOPT_ETIKETT, TEXT) VALUES "),
                    kArticles, [](int i) {
                        // Backslashes doubled: MariaDB reads them as escapes.
                        return QStringLiteral("('%1', 'D', 0, 'HINWEIS', 0, 0, 0, 0, 0, 0, 0, 0, 1, "
                                              "'{\\\\rtf1\\\\ansi\\\\deff0{\\\\fonttbl{\\\\f0 Arial;}}\\\\pard\\\\f0\\\\fs18 "
                                              "Nur mit \\\\b Sicherungsseil\\\\b0  montieren (Modell %2).\\\\par}')")
                            .arg(artNr(i + 1))
                            .arg(i + 1);
                    });
    return s;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does.
    configureHeapForThroughput();
    // The application is created before the argument check.
    Application app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.pdf\n", argv[0]);
        return 2;
    }
    const QString pdf = QString::fromLocal8Bit(argv[1]);
    // For comparison: results read value by value by the Qt driver.
    const bool blocks = qEnvironmentVariable("TLP_BENCH_ODBC_BLOCKS") != QLatin1String("0");
    AdoQuery::setOdbcBlockReads(blocks);
    std::printf("ODBC results read %s\n", blocks ? "in blocks of rows" : "value by value");

    // Collects every message raised during the run; after the click, any recorded call fails the
    // bench.
    RecordingMessageService messages;
    MessageServiceGuard messageGuard{messages};
    TestSystemServices system;
    // The one printer offered matches the printer written into the configuration below.
    system.printers = {QStringLiteral("LabelPDF")};
    system.defaultPrinter = QStringLiteral("LabelPDF");
    SystemServicesGuard systemGuard{system};

    QElapsedTimer clock;
    // The clock starts before set-up, so the reported data time covers creating the installation
    // as well as the inserts.
    clock.start();
    testing::DemoInstallation demo;
    if (!demo.create(testing::DemoBackend::MariaDb) || !demo.exec(benchData())) {
        std::fprintf(stderr, "set-up failed: %s\n", qPrintable(demo.error()));
        return 1;
    }
    std::printf("data: %d articles, %d items, written in %.0f ms\n", kArticles, kArticles * kItemsPerArticle,
                ms(clock.nsecsElapsed()));
    // This configuration sets the label template and the printer that the range print uses.
    demo.writeCfg({QStringLiteral("labLetztesEtikett=Geraete-Etikett mit Zubehoer 100x70.fr3"),
                   QStringLiteral("labLetzterDruckerEtiketten=LabelPDF")});

    TFrmMainTalomirLabelPrint window;
    StartUpHooks hooks;
    StartSequence* sequence = InstallStartSequence(window, hooks);
    qint64 prepared = 0;
    qint64 written = 0;
    quint64 statementsPrepared = 0;
    int pages = 0;
    // The range print loads the items, then starts the report run.
    qint64 loaded = 0;
    // The existing hook is copied into a local first. The lambda captures that copy by reference,
    // and main's frame outlives the click. Capturing the member itself would make the new hook
    // call itself.
    const std::function<void()> beginRun = sequence->machinery->beforeRun;
    sequence->machinery->beforeRun = [&] {
        loaded = clock.nsecsElapsed();
        if (beginRun)
            beginRun();
    };
    // Replaces printing: the time and the statement count are taken once the pages are prepared
    // and before the PDF export, so the export is timed apart.
    sequence->machinery->print = [&](report::Report& r) {
        prepared = clock.nsecsElapsed();
        statementsPrepared = AdoQuery::statementsSent();
        pages = int(r.prepared().pages.size());
        r.exportTo(report::ExportFormat::Pdf, pdf);
        written = clock.nsecsElapsed();
        return true;
    };
    // The first and last inventory numbers span every generated item, so the print covers all
    // 10,000.
    auto* startUp =
        new StartUp(window, window.ctx, hooks,
                    demo.commandLine({QStringLiteral("/ARTETI"), QStringLiteral("/ARTNR=BA0001"),
                                      QStringLiteral("/LFDNR=1"), QStringLiteral("/FIRSTNR=R00001"),
                                      QStringLiteral("/LASTNR=R10000")}));
    if (!startUp->FormCreate()) {
        std::fprintf(stderr, "start failed: %s\n", qPrintable(messages.texts().join(QStringLiteral(" | "))));
        return 1;
    }
    window.show();
    // Without this check the click below could start something other than the range print.
    if (window.artikel.PageControlArtikelEtiketten->currentWidget() != window.artikel.pageSeriendruck) {
        std::fprintf(stderr, "the range sub-page is not shown\n");
        return 1;
    }

    const quint64 statements0 = AdoQuery::statementsSent();
    const qint64 t0 = clock.nsecsElapsed();
    window.artikel.btnSerDruck->click();
    // t1 and statements1 also count whatever the click does after the print hook returns.
    const qint64 t1 = clock.nsecsElapsed();
    const quint64 statements1 = AdoQuery::statementsSent();

    if (!messages.calls().isEmpty()) {
        std::fprintf(stderr, "messages: %s\n", qPrintable(messages.texts().join(QStringLiteral(" | "))));
        return 1;
    }
    // written stays 0 when the print hook never ran.
    if (written == 0) {
        std::fprintf(stderr, "nothing printed\n");
        return 1;
    }
    const double total = ms(written - t0);
    std::printf("pages: %d\n", pages);
    // These three steps add up to the total: click to items loaded, loaded to pages prepared, and
    // prepared to PDF written.
    std::printf("items of the range loaded:       %8.0f ms\n", ms(loaded - t0));
    std::printf("pages prepared:                  %8.0f ms\n", ms(prepared - loaded));
    std::printf("PDF written:                     %8.0f ms\n", ms(written - prepared));
    std::printf("print command to last page:      %8.0f ms  (target < 2000 ms: %s)\n", total,
                total < 2000 ? "ok" : "MISSED");
    std::printf("statements sent for the print:   %8llu  (with the reload of the article's items afterwards: %llu, "
                "%.0f ms)\n",
                static_cast<unsigned long long>(statementsPrepared - statements0),
                static_cast<unsigned long long>(statements1 - statements0), ms(t1 - t0));
    // Exit status 0 means the target was met, 3 that it was missed, 1 a failed run and 2 a usage
    // error.
    return total < 2000 ? 0 : 3;
}
