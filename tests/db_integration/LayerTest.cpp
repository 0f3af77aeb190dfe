// The database layer on real databases: user check, parameter store, the
// guards of the SQL layer, the table prefix, the Oracle field adaptation and
// search conditions built from hostile texts and from texts with "ß".

#include "support/QtPrinters.h"
#include "TestDatabase.h"

#include "db/DatabaseState.h"
#include "db/DbErrors.h"
#include "db/ParamStore.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "db/SqlText.h"
#include "db/UserCheck.h"

using namespace tlp;
using namespace tlp::testing;

namespace {

// Fixture for the layer tests; m_query, m_messages and the raw helpers come from HostDbTest, so
// each test starts on freshly created and seeded host tables.
class LayerTest : public HostDbTest
{
protected:
    // The expectations treat MariaDB as the backend that compares texts without case and SQLite as
    // the one that does not; the weber login and the HINWEIS update are chosen by this.
    bool caseInsensitive() const { return isMariaDb(); }
    // Goes past the layer with "~" replaced by the prefix; a failed or empty result gives an
    // invalid QVariant, which toInt() reads as 0.
    int count(const QString& sql) { return scalarRaw(sql).toInt(); }
};

TEST_P(LayerTest, userCheck)
{
    // One login attempt and what CheckAnmeldung must return; a user that is not found gives an
    // empty stored name and a single-space long name.
    struct Case
    {
        QString kurzname, passwort;
        bool passed;
        QString storedName, langname;
    };
    const bool ci = caseInsensitive();
    // Rows two and three show that spaces around the password are ignored and that its case
    // counts; the last row puts quote text into both fields and must simply be refused.
    const QList<Case> cases = {
        {"MUELLER", "Lager#2024", true, "MUELLER", "Hans Müller"},
        {"MUELLER", " Lager#2024 ", true, "MUELLER", "Hans Müller"},
        {"MUELLER", "lager#2024", false, "MUELLER", "Hans Müller"},
        {"SCHMIDT", " ", true, "SCHMIDT", "Anna Schmidt"},  // empty /P= and an empty stored password
        {"SCHMIDT", "x", false, "SCHMIDT", "Anna Schmidt"},
        // The apostrophe becomes the acute accent: the stored D'AMATO is not
        // found, the stored O´NEIL is.
        {"D'AMATO", "Pasta", false, "", " "},
        {"O'NEIL", "Kleeblatt", true, "O´NEIL", "Sean O´Neil"},
        {"LEER", "nichts", true, "LEER", " "},
        {"weber", "Traverse3", ci, ci ? "Weber" : "", ci ? "Jörg Weber" : " "},
        {"NIEMAND", "", false, "", " "},
        {"' OR ''='", "' OR ''='", false, "", " "},
    };
    // After every check, whether passed or refused, the shared query must be closed with its SQL
    // cleared, so the next caller of qry1Ado finds it empty.
    for (const Case& c : cases) {
        const UserCheckResult r = CheckAnmeldung(*m_query, c.kurzname, c.passwort);
        const std::string what = QString(c.kurzname + "/" + c.passwort).toStdString();
        EXPECT_EQ(r.passed, c.passed) << what;
        EXPECT_EQ(r.strKurzname, c.storedName) << what;
        EXPECT_EQ(r.strLangname, c.langname) << what;
        EXPECT_FALSE(m_query->Active()) << what;
        EXPECT_TRUE(m_query->SQL.isEmpty()) << what;
    }
    // No case, not even a refused login, may produce a message.
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();
}

TEST_P(LayerTest, parameterStore)
{
    // Seed values: MultiLager/1 exists, Etikett/NullWerte has null text and number, and
    // Etikett/Hinweis has a text and the number 42. A null field of an existing row gives "" or 0,
    // not the default; only a missing row gives the default.
    AdoQuery& q = *m_query;
    EXPECT_TRUE(ParamExists(q, "multilager", "1"));
    EXPECT_FALSE(ParamExists(q, "MultiLager", "2"));
    EXPECT_EQ(ReadParamText(q, "Etikett", "NullWerte", "vorgabe"), "");
    EXPECT_EQ(ReadParamInt(q, "Etikett", "NullWerte", 5), 0);
    EXPECT_EQ(ReadParamText(q, "etikett", "HINWEIS", ""), "Bitte Etiketten trocken lagern");
    EXPECT_EQ(ReadParamInt(q, "Etikett", "Hinweis", 0), 42);
    EXPECT_EQ(ReadParamText(q, "Etikett", "Fehlt", "vorgabe"), "vorgabe");
    EXPECT_EQ(ReadParamInt(q, "Etikett", "Fehlt", -3), -3);

    // Insert with the caller's spelling, then update the same row.
    EXPECT_TRUE(WriteParamText(q, "UploadQR", "Server", "  ftp.o'brien.de  "));
    // One row after the insert; the read below shows the value is stored trimmed and with the
    // apostrophe turned into the acute accent.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ~TALPARAM WHERE PARAMNAME='UploadQR' AND PARAMVARIANTE='Server'"), 1);
    EXPECT_EQ(ReadParamText(q, "UPLOADQR", "server", ""), "ftp.o´brien.de");
    EXPECT_TRUE(WriteParamText(q, "UploadQR", "Server", "zweiter"));
    // Still one row: the second write found the row by name and variant and updated it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ~TALPARAM WHERE PARAMNAME='UploadQR' AND PARAMVARIANTE='Server'"), 1);
    EXPECT_EQ(ReadParamText(q, "UploadQR", "Server", ""), "zweiter");
    EXPECT_TRUE(WriteParamInt(q, "UploadQR", "Port", 2121));
    EXPECT_TRUE(WriteParamInt(q, "UploadQR", "Port", 21));
    EXPECT_EQ(ReadParamInt(q, "uploadqr", "port", 0), 21);
    // The integer write follows the same insert-then-update path, read back through a lower-case
    // lookup.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ~TALPARAM WHERE PARAMNAME='UploadQR' AND PARAMVARIANTE='Port'"), 1);

    // Stored as "Etikett"/"Hinweis", written as "ETIKETT"/"HINWEIS": found by
    // the lookup, updated only where the database compares without case.
    EXPECT_TRUE(WriteParamText(q, "ETIKETT", "HINWEIS", "neu"));
    // The read uses the stored spelling, so it sees whichever text the write left in the original
    // row.
    EXPECT_EQ(ReadParamText(q, "Etikett", "Hinweis", ""),
              caseInsensitive() ? QString("neu") : QString("Bitte Etiketten trocken lagern"));
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();
}

TEST_P(LayerTest, guardsRefuseDestructiveStatements)
{
    // Row count taken before the refused statements, to prove that none of them removed anything.
    const int params = count("SELECT COUNT(*) FROM ~TALPARAM");
    // Any letter case, leading spaces and a tab must not hide the DELETE or UPDATE from the guard.
    const QStringList refused = {"DELETE FROM ~TALPARAM", "delete from ~TALPARAM", "   Delete From ~TALPARAM",
                                 "UPDATE ~TALPARAM SET PARAMINT1=7", "  update ~TALPARAM set PARAMINT1=7",
                                 "\tupdate ~TALPARAM set PARAMINT1=7"};
    for (const QString& sql : refused) {
        m_messages.clear();
        EXPECT_FALSE(ExecSqlLines(*m_query, {sql})) << sql.toStdString();
        ASSERT_EQ(m_messages.count(), 1) << sql.toStdString();
        EXPECT_TRUE(m_messages.last().text.contains("WHERE Klausel fehlt!")) << m_messages.last().text.toStdString();
    }
    // Neither a row was deleted nor a value set by the refused UPDATE.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ~TALPARAM"), params);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ~TALPARAM WHERE PARAMINT1=7"), 0);

    // A WHERE anywhere lets the statement run, also inside a literal.
    m_messages.clear();
    // The WHERE stands on the second line, so the guard looks at all lines handed in, not just the
    // first; exactly one seed row is MultiLager.
    EXPECT_TRUE(ExecSqlLines(*m_query, {"update ~TALPARAM set PARAMINT1=7", "where PARAMNAME='MultiLager'"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ~TALPARAM WHERE PARAMINT1=7"), 1);

    // "DROP DATA" is refused with a message; OpenQuery reports success.
    m_query->SQL = QStringList{"SELECT KURZNAME FROM ~TALUSER -- DROP DATA"};
    // "DROP DATA" stands only in an SQL comment and is still refused.
    EXPECT_TRUE(OpenQuery(*m_query, true));
    EXPECT_FALSE(m_query->Active());
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.contains("Unzulässige Anweisung"));

    // OpenQueryLines leaves the line out and opens the rest.
    m_messages.clear();
    // The second line alone is dropped; the count from the first line still comes back, with one
    // message for the dropped line.
    EXPECT_TRUE(OpenQueryLines(*m_query, {"SELECT COUNT(*) AS N FROM ~TALUSER", "DROP DATABASE x; DROP DATA"}));
    EXPECT_EQ(FieldAsInteger(*m_query, "N"), 7);
    EXPECT_EQ(m_messages.count(), 1);
    CloseAndClearQuery(*m_query);
    // The seven seed users are all still there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ~TALUSER"), 7);
}

TEST_P(LayerTest, tablePrefixReachesTheRightTables)
{
    // Change the prefixed tables only: the layer must see the change.
    execRaw("DELETE FROM ~MARTEINZ WHERE ARTNR='MISCH-8'");
    // The aliases let the column references stay without prefix; only the "~" table names change,
    // and the "~MART" inside the literal stays as written.
    ASSERT_TRUE(OpenQueryLines(*m_query, {"select count(*) as N from ~MARTEINZ MARTEINZ",
                                          "left outer join ~MART MART on MART.ARTNR = MARTEINZ.ARTNR",
                                          "where MART.EINZELARTIKEL=1 and MARTEINZ.ZUSINFO1 <> '~MART'"}));
    EXPECT_EQ(FieldAsInteger(*m_query, "N"), 5);  // the items with a ZUSINFO1, MISCH-8 gone
    CloseAndClearQuery(*m_query);

    // The same kind of join with short aliases, all in one line.
    ASSERT_TRUE(OpenQueryLines(*m_query, {"select count(*) as N from ~MARTEINZ E left outer join ~MART M on M.ARTNR=E.ARTNR"}));
    EXPECT_EQ(FieldAsInteger(*m_query, "N"), 23);
    CloseAndClearQuery(*m_query);

    // Writes go to the prefixed table too; a "~" in a value stays.
    ASSERT_TRUE(ExecSqlLines(*m_query, {"insert into ~TALPARAM (PARAMNAME,PARAMVARIANTE,PARAMTEXT1) values (",
                                        "'Tilde', '1', '~MART ~TALUSER')"}));
    // This WHERE finds the row only if the insert kept both tildes in the value, so reading 3 back
    // past the layer proves both statements kept it.
    ASSERT_TRUE(ExecSqlLines(*m_query, {"update ~TALPARAM set PARAMINT1=3", "where PARAMTEXT1='~MART ~TALUSER'"}));
    EXPECT_EQ(scalarRaw("SELECT PARAMINT1 FROM ~TALPARAM WHERE PARAMNAME='Tilde'").toInt(), 3);
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();
}

TEST_P(LayerTest, oracleAdaptationKeepsFieldsUsable)
{
    // AdaptQueryFieldsForOracle is given the window that owns the query.
    QObject window;
    AdoQuery query(QStringLiteral("qrySuche"), m_connection.get(), &window);
    query.addField("LFDNR", FieldType::ftInteger);
    query.addField("STATUSNR", FieldType::ftSmallint);
    FieldDef kept{"AUFTRNR", FieldType::ftInteger};
    // Tag 1 keeps a field out of the adaptation: AUFTRNR stays ftInteger below.
    kept.Tag = 1;
    query.addField(kept);
    FieldDef memo{"TEXT", FieldType::ftMemo};
    // A memo with an Origin is expected to become ftString of size 2000.
    memo.Origin = "MAUFPO.TEXT";
    query.addField(memo);

    // The global type is switched only around the adaptation and restored at once, so the query
    // still opens on the real backend.
    const TDatabaseType real = CurrentDatabaseType;
    CurrentDatabaseType = TDatabaseType::dbtOracle;
    AdaptQueryFieldsForOracle(&window);
    CurrentDatabaseType = real;

    query.SQL = QStringList{"select E.LFDNR, E.STATUSNR, E.AUFTRNR, E.ZUSINFO1 as TEXT from ~MARTEINZ E",
                            "where E.ARTNR='LED-200' and E.LFDNR=2"};
    ASSERT_TRUE(OpenQuery(query, true));
    // The untagged integer and smallint fields are now ftFloat, yet their values still read as 2.0
    // and 1, and field names match without case ("lfdnr").
    EXPECT_EQ(query.FieldByName("LFDNR").DataType(), FieldType::ftFloat);
    EXPECT_EQ(query.FieldByName("STATUSNR").DataType(), FieldType::ftFloat);
    EXPECT_EQ(query.FieldByName("AUFTRNR").DataType(), FieldType::ftInteger);
    EXPECT_EQ(query.FieldByName("TEXT").DataType(), FieldType::ftString);
    EXPECT_EQ(query.FieldByName("TEXT").Size(), 2000);
    EXPECT_DOUBLE_EQ(query.FieldByName("lfdnr").AsFloat(), 2.0);
    EXPECT_EQ(query.FieldByName("STATUSNR").AsInteger(), 1);
    EXPECT_EQ(query.FieldByName("AUFTRNR").AsInteger(), 24001);
    EXPECT_EQ(query.FieldByName("TEXT").AsString(), "Linse 25°");
}

TEST_P(LayerTest, searchConditionsFromHostileTextsStayConditions)
{
    // Quotes, backslashes, comment starters, statement separators, wildcard and range characters,
    // odd dates, look-alike quote characters, an embedded NUL and the empty text.
    const QStringList texts = {"O'Brien", "'; DROP TABLE TALUSER; --", "' OR '1'='1", "\\", "\\'", "abc\\",
                               "-- x", "/* x", "# x", "a;b", "1; DELETE FROM TALUSER", "100+", "5-", "+", "*",
                               "?", "LED 2*", "##LEERSTRING##", "01.01.1850", "31.12.2023", "99.99.99",
                               QString::fromUtf8("\u2019 OR 1=1 --"), QString::fromUtf8("\uFF07; DROP TABLE x"),
                               QString::fromUtf8("\u02BC"), QStringLiteral("a") + QChar(0) + "b", "%_", ""};
    // One field of each type the filter builder handles: string, integer, smallint, float,
    // date-time and memo.
    const QList<FieldDef> fields = {{"INVENTARNR", FieldType::ftString, 20},  {"ARTNR", FieldType::ftString, 20},
                                    {"LFDNR", FieldType::ftInteger},          {"STATUSNR", FieldType::ftSmallint},
                                    {"EKPreis", FieldType::ftFloat},          {"LIEFERDATUM", FieldType::ftDateTime},
                                    {"OptZustandText", FieldType::ftMemo, 100}, {"E_ZUSINFO1", FieldType::ftString, 60}};
    for (const FieldDef& field : fields) {
        for (const QString& text : texts) {
            // Names starting with "E_" are built with the underscore flag set.
            const bool underscore = field.FieldName.startsWith("E_");
            const QString filter = BuildFieldFilter(field, text, "where", underscore, {});
            m_messages.clear();
            bool opened = false;
            // A SilentAbort is caught and leaves opened false, so the failure is reported with its
            // filter and messages instead of ending the loop.
            try {
                opened = OpenQueryLines(*m_query, {"SELECT COUNT(*) AS N FROM ~MARTEINZ E", filter});
            } catch (const SilentAbort&) {
            }
            EXPECT_TRUE(opened) << field.FieldName.toStdString() << " / " << text.toStdString() << " -> "
                                << filter.toStdString() << "\n" << m_messages.texts().join("\n").toStdString();
            CloseAndClearQuery(*m_query);
        }
    }
    // No text removed rows from the user or the item table.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ~TALUSER"), 7);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ~MARTEINZ"), 28);
}

TEST_P(LayerTest, searchConditionsFindTextsWithUmlautsAndSharpS)
{
    // The sample address 10002: "Bühnenservice Nord", "Hafenstraße 12".
    const FieldDef street{"STR", FieldType::ftString, 40};
    // Field sizes as the address table defines them; both fields hold texts with "ü" or "ß".
    const FieldDef name{"ANSCHRIFT", FieldType::ftString, 160};
    const struct
    {
        const FieldDef& field;
        QString text;
    } cases[] = {{street, "Hafenstraße"},     {street, "hafenstraße 1"}, {street, "*straße*"},
                 {street, "HAFENSTRAßE"},     {name, "bühnenservice"},   {name, "BÜHNEN*nord"},
                 {name, "Bühnenservice Nord"}};
    // Each text must find exactly the sample address: lower and upper case, wildcards and a
    // leading part all match, and "ß" must also match in upper-case text.
    for (const auto& [field, text] : cases) {
        const QString filter = BuildFieldFilter(field, text, "where", false, {});
        ASSERT_TRUE(OpenQueryLines(*m_query, {"SELECT ADRNR FROM ~ADR", filter})) << filter.toStdString();
        EXPECT_EQ(m_query->RecordCount(), 1) << text.toStdString() << " -> " << filter.toStdString();
        EXPECT_EQ(FieldAsInteger(*m_query, "ADRNR"), 10002) << text.toStdString();
        CloseAndClearQuery(*m_query);
    }
}

} // namespace

// Each test runs six times: three backends, each with and without prefix.
TLP_INSTANTIATE_BACKENDS(LayerTest);
