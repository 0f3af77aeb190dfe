// Every statement the program builds for SQL Server and for Oracle, checked
// with SQL grammars of those servers (tests/node, an independent parser) -
// no such server runs here. The data layer runs its flows on the demo
// database with the database type set to the server's: the query layer's
// statement observer records each text as it would be sent (table prefix in
// place), whether or not the demo database then accepts it.
#include "../labels/DemoInstallation.h"

#include "base/Scramble.h"
#include "db/AdoConnection.h"
#include "db/AdoQuery.h"
#include "db/DatabaseState.h"
#include "db/DbErrors.h"
#include "db/ParamStore.h"
#include "db/SqlRun.h"
#include "db/UserCheck.h"
#include "labels/AdrEtikettData.h"
#include "labels/ArtikelData.h"
#include "labels/ArtikelDocData.h"
#include "labels/AuftrEtiData.h"
#include "labels/CloudUpload.h"
#include "labels/RunContext.h"
#include "labels/TypenschildData.h"
#include "platform/RecordingMessageService.h"
#include "report/Report.h"
#include "ui/ArtikelSearch.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

using namespace tlp;
using namespace tlp::testing;

namespace {

// One statement as it would be sent, tagged with the flow that was running when it went out; the
// tag groups statements for the flow count and heads each block in the output file.
struct Recorded
{
    QString flow;
    QString sql;
};

class DialectStatements : public ::testing::TestWithParam<TDatabaseType>
{
  protected:
    // The connection is opened while the database type is SQLite, matching the provider string;
    // the type switches to the tested server only after the connection is open, so every statement
    // built from here on takes that server's form.
    void SetUp() override
    {
        ASSERT_TRUE(demo.create(DemoBackend::SQLite)) << demo.error().toStdString();
        DbSettings settings;
        settings.strDatabaseName = demo.database();
        CurrentDatabaseType = TDatabaseType::dbtSQLite;
        ASSERT_TRUE(connection.Open(QStringLiteral("Provider=SQLITE;Data Source=") + demo.database() + u';',
                                    settings))
            << connection.lastError().toStdString();
        // The statements as the server would get them; the demo database
        // runs what it can of them.
        CurrentDatabaseType = GetParam();
        NormalizeTablePrefix({});
        // The observer returned here is the one TearDown puts back; the lambda reads the member
        // flow at each call, so a statement carries whatever name run() set last.
        previous = AdoQuery::setStatementObserver([this](const QString& sql) { statements.append({flow, sql}); });
    }

    void TearDown() override
    {
        // The lambda captures this, and this fixture is gone after the test, so the earlier
        // observer must be back in place before the next test sends anything.
        AdoQuery::setStatementObserver(previous);
        // Reset so that tests run after this one do not build statements for the server type left
        // over from here.
        CurrentDatabaseType = TDatabaseType::dbtNone;
    }

    // Runs one flow; an error of the demo database ends only that flow.
    void run(const QString& name, const std::function<void()>& body)
    {
        // Set before the body runs, so every statement the body sends carries this name.
        flow = name;
        // Whatever was recorded before a throw stays in the list; only the rest of this flow is
        // skipped.
        try {
            body();
        } catch (...) {
        }
    }

    QString dialect() const
    {
        // With only the two instantiated types, anything but SQL Server is Oracle; the name
        // selects the grammar in check-sql.js and names the output file.
        return GetParam() == TDatabaseType::dbtMSSQL ? QStringLiteral("transactsql") : QStringLiteral("oracle");
    }

    DemoInstallation demo;
    AdoConnection connection;
    RecordingMessageService messages;
    // Declared after messages, so messages is constructed before the guard and destroyed after it.
    MessageServiceGuard guard{messages};
    AdoQuery::StatementObserver previous;
    // Filled in send order, which is the order the blocks are written to the file.
    QList<Recorded> statements;
    QString flow;
};

TEST_P(DialectStatements, EveryStatementParsesInTheServersGrammar)
{
    const QString nodeDir = QStringLiteral(TLP_NODE_CHECKERS_DIR);
    // Checked before any flow runs, so a missing grammar fails at once rather than after all the
    // flows.
    ASSERT_TRUE(QFile::exists(nodeDir + QStringLiteral("/node_modules/node-sql-parser/package.json")))
        << "the SQL grammars are not installed: run scripts/install-node-checkers";

    // One query is shared by all flows but the item search, which uses its own.
    AdoQuery qry1Ado(QStringLiteral("qry1Ado"), &connection);
    report::Report report;
    RunContext ctx;
    ctx.sArtNr = QStringLiteral("LED-200");
    ctx.iSoftware = 1;
    ctx.sObergruppe = QStringLiteral("OBERGRUPPE");
    ctx.sCastAsInt = QStringLiteral("int");

    run(QStringLiteral("login"), [&] { CheckAnmeldung(qry1Ado, QStringLiteral("DEMO"), QStringLiteral("demo")); });
    run(QStringLiteral("parameters"), [&] {
        ParamExists(qry1Ado, QStringLiteral("MultiLager"), QStringLiteral("1"));
        ReadParamText(qry1Ado, QStringLiteral("Etikett"), QStringLiteral("Hinweis"));
        // The value holds a single quote, so the recorded statement shows how the text is quoted
        // in the server's form.
        WriteParamText(qry1Ado, QStringLiteral("Etikett"), QStringLiteral("Hinweis"), QStringLiteral("O'Neil"));
        WriteParamInt(qry1Ado, QStringLiteral("Etikett"), QStringLiteral("Zahl"), 5);
    });
    run(QStringLiteral("cloud settings"), [&] {
        CloudSettings s;
        s.server = QStringLiteral("cloud.example");
        writeUploadSettings(qry1Ado, s);
        readUploadSettings(qry1Ado, s);
    });
    run(QStringLiteral("article labels"), [&] {
        ArtikelData data(ctx, &connection, qry1Ado, report);
        data.load(ArtikelSelection::page(3));
        data.load(ArtikelSelection::marked({1, 2, 3}));
        data.load(ArtikelSelection::range(QStringLiteral("100"), QStringLiteral("200"), false));
    });
    run(QStringLiteral("documents"), [&] {
        ArtikelDocData docs(&connection, qry1Ado, report);
        docs.LoadArtikelDoc(QStringLiteral("LED-200"), 1, true);
        docs.LoadArtikelBilder(QStringLiteral("LED-200"));
        docs.storeCloudLink(QStringLiteral("LED-200"), 1, QStringLiteral("cloud.example/docs/a.pdf"));
    });
    run(QStringLiteral("type plates"), [&] {
        TypenschildData data(&connection, qry1Ado, report);
        QString artNr;
        data.LoadSeriennummern(1, QStringLiteral("1"), artNr);
        data.LoadTypenschildReport(QStringLiteral("1001"));
        data.LoadTypenTexte(QStringLiteral("LED-200"));
        data.SaveTypenTexte(QStringLiteral("LED-200"), QStringList(TypenschildData::kTextCount, QStringLiteral("Text")));
        data.stampOrderHead(1, QStringLiteral("DEMO"), QDate(2024, 5, 17));
    });
    run(QStringLiteral("order labels"), [&] {
        AuftrEtiData data(&connection, qry1Ado, report);
        data.LoadAuftrag(1, true);
    });
    run(QStringLiteral("address labels"), [&] {
        AdrEtikettData data(&connection, qry1Ado, report);
        data.iSoftware = 1;
        // A pattern with a non-ASCII letter and a trailing wildcard.
        data.LoadAdrEtikett(QStringLiteral("Mül*"));
        data.LoadAdrAnsprEtikett();
    });
    run(QStringLiteral("item search"), [&] {
        AdoQuery search(QStringLiteral("qrySearch"), &connection);
        declareArtikelSearchFields(search);
        caseSensitiveColumns(connection, GetParam());
        // Every kind of sort column, with status, branch and a hostile text.
        const struct
        {
            const char* column;
            const char* text;
        } searches[] = {{"", "1"},         {"ArtNr", "LED*"},   {"Hersteller", "O'N"}, {"Lagerort", "L_1"},
                        {"TYP", "typ 1?"}, {"Raum", "*"},      {"AdrNummer", "100+"}, {"AdrNummer", "99-"},
                        {"LfdNr", "2"},    {"Lieferdatum", "01.02.2020"}, {"EKPREIS", "12,5"}};
        // Each entry pairs a sort column with a search text; the empty column is the search
        // without a sort column.
        for (const auto& s : searches) {
            ArtikelSearch a;
            a.text = QString::fromUtf8(s.text);
            a.orderBy = QString::fromUtf8(s.column);
            a.status = 1;
            a.multiLager = true;
            a.filiale = QStringLiteral("01");
            // Only the TYP search is case-sensitive, so both forms of the statement are recorded.
            a.caseSensitive = a.orderBy == QLatin1String("TYP");
            search.SQL = artikelSearchStatement(a, search.persistentFields(), GetParam(), 101); // as the dialog asks
            // Caught here so that one refused search does not end the loop; run's own catch would
            // drop every search after the first failure.
            try {
                OpenQuery(search, false);
            } catch (...) {
            }
        }
    });

    // Every flow sent something.
    QStringList flows;
    // Distinct flow names in the order they first sent something.
    for (const Recorded& r : statements)
        if (!flows.contains(r.flow))
            flows << r.flow;
    // There are nine run() calls, so each flow must have sent at least one statement; a flow that
    // throws before its first statement drops out and the count falls below nine.
    EXPECT_EQ(flows.size(), 9) << flows.join(u',').toStdString();

    // One statement a block, after a line naming its flow.
    const QString file = QDir(QStringLiteral(TLP_SQL_DIALECT_OUT)).filePath(dialect() + QStringLiteral(".sql"));
    // Creates the output folder when it does not exist yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // Truncate so that blocks from an earlier run do not remain in the file.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // CRLF becomes LF so that a statement spanning several lines is written with the same line
    // ends as the marker lines.
    for (const Recorded& r : statements)
        out.write(QStringLiteral("-- statement: %1\n%2\n").arg(r.flow, QString(r.sql).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))).toUtf8());
    out.close();

    // Runs check-sql.js with the dialect and the file; merged channels let readAll return what it
    // wrote to both streams, and the exit code is handed back through the pointer.
    auto check = [&](const QString& path, int* exitCode) {
        QProcess node;
        node.setProcessChannelMode(QProcess::MergedChannels);
        node.start(QStringLiteral("node"), {nodeDir + QStringLiteral("/check-sql.js"), dialect(), path});
        EXPECT_TRUE(node.waitForFinished(120000)) << "node did not finish";
        *exitCode = node.exitCode();
        return QString::fromUtf8(node.readAll());
    };
    // Starts at -1 so a value that check never set cannot pass as 0.
    int exitCode = -1;
    const QString verdict = check(file, &exitCode);
    EXPECT_EQ(exitCode, 0) << verdict.toStdString();
    // The count must equal the statements recorded: with 40 recorded, the verdict has to read "40
    // statements, 0 refused".
    EXPECT_TRUE(verdict.contains(QStringLiteral("%1 statements, 0 refused").arg(statements.size())))
        << verdict.toStdString();

    // The checker itself refuses what these servers refuse: the first-rows
    // clause older servers lack, a broken statement, the other server's own.
    const QString other = GetParam() == TDatabaseType::dbtMSSQL
                              ? QStringLiteral("SELECT TO_DATE('01.01.1900','DD.MM.YYYY') FROM TALUSER")
                              : QStringLiteral("SELECT A FROM TALUSER AS U");
    // Three blocks in the same marker format as the real file: a first-rows clause, an unclosed
    // parenthesis, and the other server's own syntax.
    const QString bad = QStringLiteral("-- statement: a\nSELECT ARTNR FROM MARTEINZ ORDER BY ARTNR OFFSET 0 ROWS "
                                       "FETCH NEXT 100 ROWS ONLY\n-- statement: b\nSELECT A FROM TALUSER WHERE (\n"
                                       "-- statement: c\n") +
                        other + u'\n';
    // Written beside the real file so both outputs stay together.
    const QString badFile = file + QStringLiteral(".refused");
    QFile badOut(badFile);
    ASSERT_TRUE(badOut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    badOut.write(bad.toUtf8());
    badOut.close();
    const QString refused = check(badFile, &exitCode);
    // Exit code 1 is what the checker gives when it refuses statements.
    EXPECT_EQ(exitCode, 1);
    // Each of the three blocks must be refused on its own.
    EXPECT_TRUE(refused.contains(QStringLiteral("3 statements, 3 refused"))) << refused.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Servers, DialectStatements,
                         ::testing::Values(TDatabaseType::dbtMSSQL, TDatabaseType::dbtOracle),
                         [](const auto& info) {
                             // Names the two instances SqlServer and Oracle in the test names.
                             return info.param == TDatabaseType::dbtMSSQL ? std::string("SqlServer")
                                                                          : std::string("Oracle");
                         });

} // namespace
