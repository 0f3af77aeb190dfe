// Opening and executing through the SQL layer (guards, messages, silent
// abort), the user check and the parameter store, on SQLite.

#include "support/QtPrinters.h"
#include "SqliteFixture.h"
#include "db/DbErrors.h"
#include "db/ParamStore.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "db/UserCheck.h"

using namespace tlp;
using DbSqlRun = tlp::test::SqliteFixture;

// OpenQuery replaces the ~ before table names with the global table prefix, writes the rewritten
// text back into SQL and opens without showing a message.
TEST_F(DbSqlRun, OpenQueryAppliesThePrefixAndOpens)
{
    // main. is SQLite's name for the primary database, so the prefixed table name still resolves.
    CurrentTablePrefix = "main.";
    query.SQL = QStringList{"SELECT ARTNR FROM ~MART ORDER BY ARTNR"};
    EXPECT_TRUE(OpenQuery(query));
    EXPECT_EQ(query.SQL, QStringList{"SELECT ARTNR FROM main.MART ORDER BY ARTNR"});
    EXPECT_EQ(query.RecordCount(), 3);
    EXPECT_EQ(msgs.count(), 0);
}

// On a database error OpenQuery beeps and shows a warning with the driver's text, the query name
// after Tabelle and the statement as run; then it throws SilentAbort. With errors hidden it
// returns false instead. A statement containing DROP DATA is not run but returns true, and a query
// without a connection returns false with one message.
TEST_F(DbSqlRun, OpenQueryErrors)
{
    // Database error: beep, warning with table and statement, silent abort.
    query.SQL = QStringList{"SELECT NIX FROM ~MART"};
    // The throw comes after the message, as the single recorded warning below shows.
    EXPECT_THROW(OpenQuery(query), SilentAbort);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().type, MsgDlgType::Warning);
    EXPECT_TRUE(msgs.last().text.contains("no such column"));
    // The statement shown has ~MART replaced, so it is the text that was actually sent.
    EXPECT_TRUE(msgs.last().text.contains("\n\nTabelle: qry1Ado\n\nSELECT NIX FROM MART\r\r"));
    EXPECT_EQ(msgs.beeps(), 1);

    // Without showing errors: false, nothing shown.
    msgs.clear();
    query.SQL = QStringList{"SELECT NIX FROM MART"};
    // With the second argument false, nothing is shown and nothing is thrown.
    EXPECT_FALSE(OpenQuery(query, false));
    EXPECT_EQ(msgs.count(), 0);

    // "DROP DATA" is refused and reported as success.
    query.SQL = QStringList{"SELECT 1 FROM MART; DROP DATABASE X"};
    // True although nothing ran: the statement is refused, reported once, and the query stays
    // closed.
    EXPECT_TRUE(OpenQuery(query));
    EXPECT_FALSE(query.Active());
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().text, "Unzulässige Anweisung \"SELECT 1 FROM MART; DROP DATABASE X\" in einer Abfrage!\r\n\r\n"
                                "Bitte diese Meldung an den Support schicken!\r\n\r\nDiese Anweisung wird ignoriert!");

    // No connection.
    msgs.clear();
    // A query with no connection fails before any SQL is sent.
    AdoQuery loose("qryLoose", nullptr);
    loose.SQL = QStringList{"SELECT 1"};
    EXPECT_FALSE(OpenQuery(loose));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().text, "Keine Verbindung zur Server!");
}

// OpenQueryLines drops each line containing DROP DATA, with one message, then applies the prefix
// and opens. A failing open throws SilentAbort, its message ends with a colon and the statement,
// and the query stays closed.
TEST_F(DbSqlRun, OpenQueryLines)
{
    EXPECT_TRUE(OpenQueryLines(query, {"SELECT ARTNR FROM ~MART", "DROP DATA here", "WHERE ARTNR='A2'"}));
    // With the refused middle line removed, the remaining two lines still form a valid statement.
    EXPECT_EQ(query.SQL, (QStringList{"SELECT ARTNR FROM MART", "WHERE ARTNR='A2'"}));
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(msgs.count(), 1);

    msgs.clear();
    EXPECT_THROW(OpenQueryLines(query, {"SELECT * FROM ~FEHLT"}), SilentAbort);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_TRUE(msgs.last().text.endsWith(":SELECT * FROM FEHLT"));
    EXPECT_FALSE(query.Active());
}

// ExecSqlLines refuses UPDATE and DELETE statements without WHERE, in any letter case and after
// leading blanks or line breaks. Each refusal shows one Error message and changes no row.
TEST_F(DbSqlRun, ExecGuardRefusesUpdateAndDeleteWithoutWhere)
{
    const QString refused = " SEHR WICHTIG! Bitte SOFORT TALOMIR benachrichtigen.\r\n\r\nBei ExecSQL-Ausführung ist "
                            "möglicherweise ein Fehler aufgetreten:\r\n\r\nWHERE Klausel fehlt!\r\nSQL-Anweisung wurde "
                            "abgebrochen:\r\n\r\n";
    const QStringList refusedStatements[] = {
        {"DELETE FROM ~MART"},
        {"delete from ~MART"},
        {"   \r\n  update ~MART set BEZ='x'"},
        {"Update ~MART", "set MENGE=0"},
    };
    // Each refused statement starts with an empty message list, so the count of one holds per
    // statement.
    for (const QStringList& lines : refusedStatements) {
        msgs.clear();
        EXPECT_FALSE(ExecSqlLines(query, lines)) << lines.join(' ').toStdString();
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().type, MsgDlgType::Error);
        // The message shows the lines as given, joined by CRLF with ~ still in place, so the
        // refusal happens before the prefix is applied.
        EXPECT_EQ(msgs.last().text, refused + lines.join("\r\n"));
    }
    // No refused update ran, so all three rows still have a BEZ other than x.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MART WHERE BEZ <> 'x'"), 3);

    msgs.clear();
    EXPECT_TRUE(ExecSqlLines(query, {"update ~MART set BEZ='WHERE' "}));  // a WHERE anywhere lets it pass
    // A WHERE on the second line also counts; deleting B1 leaves two rows.
    EXPECT_TRUE(ExecSqlLines(query, {"delete from ~MART", "where ARTNR=" + QuotedSqlString("B1")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM MART"), 2);
    EXPECT_EQ(msgs.count(), 0);

    // A missing table takes the database error path: one message, one beep and SilentAbort, as
    // with OpenQuery.
    EXPECT_THROW(ExecSqlLines(query, {"insert into ~FEHLT values (1)"}), SilentAbort);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_TRUE(msgs.last().text.endsWith("\n\ninsert into FEHLT values (1)"));
    EXPECT_EQ(msgs.beeps(), 1);
}

// On a closed query, or for null or non-numeric values, FieldAsTrimmedString and FieldAsInteger
// return an empty string or 0. An unknown field on an open query throws. Float and BCD fields are
// written with a decimal comma and no thousands separator.
TEST_F(DbSqlRun, FieldReaders)
{
    EXPECT_EQ(FieldAsTrimmedString(query, "BEZ"), "");  // closed
    EXPECT_EQ(FieldAsInteger(query, "MENGE"), 0);
    // Descending order puts B1 first: BEZ is Box, MENGE is 7 and PREIS is null.
    OpenQueryLines(query, {"SELECT * FROM ~MART ORDER BY ARTNR DESC"});
    EXPECT_EQ(FieldAsTrimmedString(query, "bez"), "Box");
    EXPECT_EQ(FieldAsInteger(query, "MENGE"), 7);
    EXPECT_EQ(FieldAsInteger(query, "PREIS"), 0);  // null
    EXPECT_EQ(FieldAsInteger(query, "BEZ"), 0);    // no number
    EXPECT_THROW(FieldAsTrimmedString(query, "NIX"), DatabaseError);
    CloseAndClearQuery(query);

    // Float fields (integer columns on Oracle) read without thousands separators.
    AdoQuery floats("qryFloats", &connection);
    floats.addField("LFDNR", FieldType::ftFloat);
    floats.addField("PREIS", FieldType::ftBCD);
    OpenQueryLines(floats, {"SELECT 1234567 AS LFDNR, 12345.5 AS PREIS"});
    EXPECT_EQ(FieldAsTrimmedString(floats, "LFDNR"), "1234567");
    // 12345.5 becomes 12345,5, with a decimal comma and no thousands dot.
    EXPECT_EQ(FieldAsTrimmedString(floats, "PREIS"), "12345,5");
    EXPECT_EQ(FieldAsInteger(floats, "LFDNR"), 1234567);
    CloseAndClearQuery(floats);
    EXPECT_FALSE(query.Active());
    EXPECT_TRUE(query.SQL.isEmpty());
}

// Each input mixes quotes, statement separators, a comment, a NUL or a backslash. Each one comes
// back as a plain selected value in one row with no apostrophe, and MART keeps all three rows.
TEST_F(DbSqlRun, LiteralsCannotLeaveTheirQuotes)
{
    const QString attacks[] = {"x' OR '1'='1", "a'); DELETE FROM MART; --", QString("a") + QChar(0) + "'b", "\\'"};
    for (const QString& a : attacks) {
        OpenQueryLines(query, {"SELECT " + QuotedSqlString(a) + " AS V, COUNT(*) AS N FROM ~MART"});
        EXPECT_EQ(query.RecordCount(), 1);
        // QuotedSqlString turns apostrophes into U+00B4, so none are left in the selected value.
        EXPECT_FALSE(FieldAsTrimmedString(query, "V").contains('\''));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MART"), 3);
}

// CheckAnmeldung finds the user in TALUSER by the trimmed name and compares the trimmed password.
// It fills in the name fields even when the password does not match. The long name is first and
// last name joined by a blank, and the hint is the short name followed by the long name in
// parentheses.
TEST_F(DbSqlRun, UserCheck)
{
    UserCheckResult r = CheckAnmeldung(query, "mueller", "geheim");
    EXPECT_FALSE(r.passed);  // SQLite compares the name exactly
    EXPECT_EQ(r.strKurzname, "");

    // Blanks around name and password are trimmed before comparing.
    r = CheckAnmeldung(query, "MUELLER ", " geheim ");
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.strKurzname, "MUELLER");
    EXPECT_EQ(r.strVorname, "Hans");
    EXPECT_EQ(r.strNachname, "Müller");
    EXPECT_EQ(r.strLangname, "Hans Müller");
    EXPECT_EQ(r.panUserCaption, "MUELLER");
    EXPECT_EQ(r.panUserHint, "MUELLER (Hans Müller)");
    EXPECT_FALSE(query.Active());
    EXPECT_TRUE(query.SQL.isEmpty());

    r = CheckAnmeldung(query, "MUELLER", "falsch");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.strNachname, "Müller");  // names are taken over

    // An unknown user gives empty names, so the long name is just the joining blank and the hint
    // is " ( )".
    r = CheckAnmeldung(query, "NIEMAND", "");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.strLangname, " ");
    EXPECT_EQ(r.panUserHint, " ( )");

    // Null names, an empty /P= (a single blank) against an empty password.
    r = CheckAnmeldung(query, "LEER", " ");
    // The login passes with null first and last names; the long name is still the joining blank.
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.strLangname, " ");

    // A quote in the name keeps the statement well-formed.
    r = CheckAnmeldung(query, "O'HARA", "x");
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(msgs.count(), 0);

    // A failing query: its message, then false.
    QSqlQuery(connection.database()).exec("DROP TABLE TALUSER");
    // With TALUSER dropped the lookup fails, shows one message and still clears the query's SQL.
    r = CheckAnmeldung(query, "MUELLER", "geheim");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(msgs.count(), 1);
    EXPECT_TRUE(query.SQL.isEmpty());
}

// Parameters live in TALPARAM, keyed by name and variant, and reads find them regardless of case.
// A null value reads as empty text or 0 rather than the default, while a missing row gives the
// default. A write updates an existing row or inserts one.
TEST_F(DbSqlRun, ParameterStore)
{
    EXPECT_TRUE(ParamExists(query, "multilager", "1"));
    EXPECT_FALSE(ParamExists(query, "multilager", "2"));
    EXPECT_EQ(ReadParamText(query, "MultiLager", "1", "default"), "");  // null is empty, not the default
    EXPECT_EQ(ReadParamInt(query, "MultiLager", "1", 5), 0);
    EXPECT_EQ(ReadParamText(query, "uploadqr", "SERVER"), "ftp.example");
    EXPECT_EQ(ReadParamInt(query, "UploadQR", "Server", 5), 21);
    EXPECT_EQ(ReadParamText(query, "UploadQR", "Folder", "dflt"), "dflt");
    EXPECT_EQ(ReadParamInt(query, "UploadQR", "Port", 99), 99);
    EXPECT_FALSE(query.Active());

    // The text is trimmed, and its apostrophe becomes U+00B4 through the literal quoting.
    EXPECT_TRUE(WriteParamText(query, "UploadQR", "Folder", " /docs/it's "));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TALPARAM WHERE PARAMNAME='UploadQR' AND PARAMVARIANTE='Folder'"), 1);
    EXPECT_EQ(ReadParamText(query, "UploadQR", "Folder"), QString("/docs/it") + QChar(0x00B4) + "s");
    // The second write updates the same row rather than adding one.
    EXPECT_TRUE(WriteParamText(query, "UploadQR", "Folder", "/neu"));
    EXPECT_EQ(ReadParamText(query, "UploadQR", "Folder"), "/neu");
    EXPECT_TRUE(WriteParamInt(query, "UploadQR", "Port", 2121));
    EXPECT_TRUE(WriteParamInt(query, "UploadQR", "Port", 990));
    EXPECT_EQ(ReadParamInt(query, "UploadQR", "Port"), 990);
    // Two rows existed before; Folder and Port added one row each despite two writes to each.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TALPARAM"), 4);

    // Spelled in another case: found, then updated case-exactly (SQLite
    // compares exactly, so nothing changes) and still reported as written.
    EXPECT_TRUE(WriteParamText(query, "uploadqr", "server", "anders"));
    EXPECT_EQ(ReadParamText(query, "UploadQR", "Server"), "ftp.example");

    // Names cannot change the statements.
    EXPECT_FALSE(ParamExists(query, "x' OR '1'='1", "1"));
    EXPECT_TRUE(WriteParamText(query, "a'); DELETE FROM TALPARAM; --", "v", "t"));
    // The odd name was stored as a fifth row, and no row was deleted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TALPARAM"), 5);
    EXPECT_EQ(msgs.count(), 0);
}

// With the connection closed, reads return their defaults after a no-connection message and
// ParamExists is false. Writes return false after three messages, the last an Information naming
// the parameter kind and name/variant. The query ends closed with empty SQL.
TEST_F(DbSqlRun, ParameterStoreWithoutConnection)
{
    connection.Close();
    EXPECT_EQ(ReadParamText(query, "UploadQR", "Server", "d"), "d");
    EXPECT_EQ(msgs.last().text, "Keine Verbindung zur Server!");
    EXPECT_EQ(ReadParamInt(query, "UploadQR", "Port", 7), 7);
    EXPECT_FALSE(ParamExists(query, "MultiLager", "1"));

    msgs.clear();
    EXPECT_FALSE(WriteParamText(query, "UploadQR", "Server", "x"));
    ASSERT_EQ(msgs.count(), 3);  // OpenQuery, ExecSqlLines, the store's own
    EXPECT_EQ(msgs.last().type, MsgDlgType::Information);
    EXPECT_TRUE(msgs.last().text.startsWith(
        "Beim Schreiben des Text1-Parameters + \"UploadQR/Server\" ist ein Fehler aufgetreten!\r\n"));

    msgs.clear();
    EXPECT_FALSE(WriteParamInt(query, "UploadQR", "Port", 1));
    EXPECT_TRUE(msgs.last().text.startsWith(
        "Beim Schreiben des Int1-Parameters + \"UploadQR/Port\" ist ein Fehler aufgetreten!\r\n"));
    EXPECT_FALSE(query.Active());
    EXPECT_TRUE(query.SQL.isEmpty());
}
