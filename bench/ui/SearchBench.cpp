// Item search benchmark: 5,000 articles with 100,000 items in a MariaDB host
// database reached through ODBC. 200 texts of 1 to 6 characters are typed
// into the search dialog key by key; for every key the time from the key
// to the repainted grid is taken, split into reading the rows (statement
// sent, answer read) and showing them (model, selection, painting).
// Reports median and 95th percentile and the statements sent.
//
//   ui_search_bench
//
// The server's settings come from the environment that
// scripts/services/mariadb writes; bench/ui/run.sh does all of it.
#include "db/AdoConnection.h"
#include "db/AdoQuery.h"
#include "db/DatabaseState.h"
#include "db/schema/HostSchema.h"
#include "platform/RecordingMessageService.h"
#include "ui/TDlgSuchMArtEinz.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace tlp;

namespace {

// fill sends rows in multi-row INSERTs of kRowsPerInsert rows, so the 5,000 articles take 5
// statements and the 100,000 items take 100.
constexpr int kArticles = 5000;
constexpr int kItems = 100000;
constexpr int kTexts = 200;
constexpr int kRowsPerInsert = 1000;

// inventarNr picks the group with i % 8, so each of the eight groups gets every eighth item.
const char* const kGroups[] = {"LI", "TO", "VI", "BU", "KA", "RI", "ST", "EL"};

// The number is zero-padded to six digits, e.g. i = 13 gives group 13 % 8 = 5, "RI", and the
// result "RI000013".
QString inventarNr(int i)
{
    // Two letters of the group and a running number, as inventories number them.
    return QString::fromLatin1(kGroups[i % 8]) + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Prints the driver's error and the first 300 characters of the statement, and returns false so
// callers can chain calls with && and stop at the first failure.
bool exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s\n%s\n", qPrintable(q.lastError().text()), qPrintable(sql.left(300)));
    return false;
}

// Creates the host schema in the MariaDB dialect, fills mart and marteinz, then adds the indexes
// and statistics. Returns false at the first statement that fails.
bool fill(QSqlDatabase& db)
{
    QString error;
    if (!HostSchema::create(db, SchemaDialect::MariaDB, QString(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    QStringList values;
    for (int a = 1; a <= kArticles; ++a) {
        // Article a gets ARTNR "A" plus five digits (a = 7 gives "A00007") and type a % 300, and
        // every tenth article has EINZELARTIKEL 0.
        values << QStringLiteral("('A%1', 'Typ %2', 'Artikel %1', %3)")
                      .arg(a, 5, 10, QLatin1Char('0'))
                      .arg(a % 300)
                      .arg(a % 10 == 0 ? 0 : 1);
        // The a == kArticles test flushes the last, partly filled batch, and clear() empties the
        // list so the item loop can reuse it.
        if (values.size() == kRowsPerInsert || a == kArticles) {
            if (!exec(db, QStringLiteral("INSERT INTO mart (ARTNR, TYP, BEZEICHNUNG, EINZELARTIKEL) VALUES ") +
                              values.join(QLatin1Char(','))))
                return false;
            values.clear();
        }
    }
    for (int i = 0; i < kItems; ++i) {
        // Item i belongs to article i % 5000 + 1 with LFDNR i / 5000 + 1, so each article gets 20
        // items numbered 1 to 20, e.g. i = 5001 is article 2, item 2.
        const int a = i % kArticles + 1;
        // STATUSNR is 1 for multiples of 13, otherwise 5 for multiples of 29, otherwise 0, so i =
        // 377 = 13 × 29 gets 1. FILIALE is "01" to "03" and ADRNUMMER runs from 10000 to 11999.
        values << QStringLiteral("('A%1', %2, 'SN%3', '%4', 'HERST%5', 'L-%6', %7, 'ST', '0%8', %9, 1)")
                      .arg(a, 5, 10, QLatin1Char('0'))
                      .arg(i / kArticles + 1)
                      .arg(i, 7, 10, QLatin1Char('0'))
                      .arg(inventarNr(i))
                      .arg(i % 50)
                      .arg(i % 400)
                      .arg(i % 13 == 0 ? 1 : (i % 29 == 0 ? 5 : 0))
                      .arg(i % 3 + 1)
                      .arg(10000 + i % 2000);
        if (values.size() == kRowsPerInsert || i == kItems - 1) {
            if (!exec(db, QStringLiteral("INSERT INTO marteinz (ARTNR, LFDNR, IDENTNR, INVENTARNR, HERSTELLER, "
                                         "LAGERORT, STATUSNR, STATUS, FILIALE, ADRNUMMER, DISPONIERBAR) VALUES ") +
                              values.join(QLatin1Char(','))))
                return false;
            values.clear();
        }
    }
    // The secondary indexes a host database has on its item table.
    return exec(db, QStringLiteral("CREATE INDEX IX_MARTEINZ_INVENTARNR ON marteinz (INVENTARNR)")) &&
           exec(db, QStringLiteral("CREATE INDEX IX_MARTEINZ_HERSTELLER ON marteinz (HERSTELLER)")) &&
           exec(db, QStringLiteral("ANALYZE TABLE marteinz, mart"));
}

// Nearest rank on a sorted copy: index ceil(p × n) − 1, clamped into the list. With n = 200, p =
// 0.95 gives index 189, p = 0.5 gives index 99 and p = 1.0 the maximum. An empty list gives 0.
double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int index = std::clamp(int(std::ceil(p * values.size())) - 1, 0, int(values.size()) - 1);
    return values.at(index);
}

void report(const char* what, const QList<double>& v)
{
    std::printf("  %-34s median %7.2f ms   p95 %7.2f ms   max %7.2f ms   (n=%lld)\n", what, percentile(v, 0.5),
                percentile(v, 0.95), percentile(v, 1.0), static_cast<long long>(v.size()));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Messages are recorded instead of shown, so no dialog box can block the run, and any recorded
    // message fails it at the end.
    RecordingMessageService messages;
    setMessageService(&messages);

    // The connection is registered under "bench", which the AdoConnection below wraps by name
    // without owning it, so its destructor neither closes nor removes it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("bench"));
    db.setDatabaseName(qEnvironmentVariable("TLP_DB_DSN"));
    db.setUserName(qEnvironmentVariable("TLP_DB_USER"));
    db.setPassword(qEnvironmentVariable("TLP_DB_PASSWORD"));
    if (!db.open()) {
        std::fprintf(stderr, "no connection: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    // The shared database type and table prefix have to match this server before the dialog builds
    // any statement.
    CurrentDatabaseType = TDatabaseType::dbtMySQL;
    CurrentTablePrefix.clear();

    QElapsedTimer fillTime;
    fillTime.start();
    if (!fill(db))
        return 1;
    std::printf("host database: %d articles, %d items, filled in %.1f s\n", kArticles, kItems,
                fillTime.elapsed() / 1000.0);

    AdoConnection connection(QStringLiteral("bench"));
    SearchDialogContext ctx;
    ctx.connection = &connection;
    TDlgSuchMArtEinz dlg(ctx);
    dlg.show();
    // Lets the dialog show and handle its pending events before any key is timed.
    QTest::qWait(50);

    // Texts a clerk types: beginnings of existing inventory numbers.
    QRandomGenerator random(4711);
    QStringList texts;
    for (int t = 0; t < kTexts; ++t)
        texts << inventarNr(int(random.bounded(kItems))).left(1 + int(random.bounded(6)));

    QElapsedTimer clock;
    qint64 readDone = 0;
    // opened marks the moment the rows are read, which splits each key's time into reading and
    // showing.
    QObject::connect(&dlg.qrySearch, &AdoQuery::opened, [&] { readDone = clock.nsecsElapsed(); });

    QList<double> total, reading, showing, finalKeys;
    QList<int> rows;
    const quint64 statementsBefore = AdoQuery::statementsSent();
    int keys = 0;
    for (const QString& text : texts) {
        dlg.EditSearch->clear();
        for (int k = 0; k < text.size(); ++k) {
            // Reset for each key, so a key that sends no statement adds to the totals only and not
            // to reading or showing.
            readDone = 0;
            clock.start();
            QTest::keyClick(dlg.EditSearch, text.at(k).toLatin1());
            // Waits until the dialog reports no pending search. The forced repaint that follows
            // puts the painting inside the measured time.
            while (dlg.searchPending())
                QCoreApplication::processEvents();
            dlg.grdMain->viewport()->repaint();
            const qint64 end = clock.nsecsElapsed();
            ++keys;
            total << end / 1e6;
            if (readDone > 0) {
                reading << readDone / 1e6;
                showing << (end - readDone) / 1e6;
            }
            // Only the last key of a text records its own time and the number of rows the query
            // then holds.
            if (k == text.size() - 1) {
                finalKeys << end / 1e6;
                rows << dlg.qrySearch.RecordCount();
            }
        }
        // A lost or changed key would make the times meaningless, so the run stops with 1.
        if (dlg.EditSearch->text() != text) {
            std::fprintf(stderr, "typed '%s' but the edit shows '%s'\n", qPrintable(text),
                         qPrintable(dlg.EditSearch->text()));
            return 1;
        }
    }
    // Counts only the statements sent while typing, not those of the fill or the dialog's start.
    const quint64 statements = AdoQuery::statementsSent() - statementsBefore;

    std::printf("%d texts of 1 to 6 characters, %d keys typed\n", kTexts, keys);
    std::printf("keystroke to repainted grid:\n");
    report("every key", total);
    report("last key of each text", finalKeys);
    std::printf("where the time goes (every key):\n");
    report("statement sent and rows read", reading);
    report("model, selection and painting", showing);
    std::printf("statements sent: %llu (%.2f per key)\n", static_cast<unsigned long long>(statements),
                double(statements) / keys);
    // The row counts are converted to doubles so that percentile can be used on them.
    std::printf("rows listed after the last key: median %.0f, max %.0f\n",
                percentile(QList<double>(rows.begin(), rows.end()), 0.5),
                percentile(QList<double>(rows.begin(), rows.end()), 1.0));

    // The rest of a long list, read when the user scrolls to its end.
    dlg.EditSearch->clear();
    // The rest of the list is timed only after the first part for "L" has been shown, so loadRest
    // is measured alone.
    QTest::keyClick(dlg.EditSearch, 'L');
    while (dlg.searchPending())
        QCoreApplication::processEvents();
    clock.start();
    dlg.loadRest();
    std::printf("reading the rest of the list for \"L\" (%d items): %.0f ms\n", dlg.qrySearch.RecordCount(),
                clock.nsecsElapsed() / 1e6);

    // Any message recorded during the run fails it with 1, even when the times are within their
    // limits.
    if (messages.count() > 0) {
        std::fprintf(stderr, "messages shown: %s\n", qPrintable(messages.texts().join(QLatin1Char('\n'))));
        return 1;
    }
    // Exit code 0 needs a median below 50 ms and a 95th percentile below 150 ms over every key;
    // otherwise it is 3.
    return percentile(total, 0.5) < 50 && percentile(total, 0.95) < 150 ? 0 : 3;
}
