// The connection step and the in-memory query: navigation, hooks, bookmarks,
// fields and declared types, and the grid model.

#include "support/QtPrinters.h"
#include "SqliteFixture.h"
#include "db/AdoQueryModel.h"
#include "db/DbErrors.h"

using namespace tlp;
using DbQuery = tlp::test::SqliteFixture;

// Connecting to a database file that does not exist must fail, must not create the file, and must
// show one warning with one beep that names the file; the password must not appear in any protocol
// line.
TEST_F(DbQuery, ConnectionStepReportsAMissingDatabaseFile)
{
    // Clearing first means the counts below only see what this connection attempt reports.
    msgs.clear();
    DbSettings s = settings;
    s.strDatabaseName = QStringLiteral("nowhere.db");
    s.sSQLPW = QStringLiteral("Top$ecret");
    // A separate connection object, so the fixture's own connection is not touched by the failing
    // attempt.
    AdoConnection other;
    const ConnectResult r = MakeADOConnectionString(other, s);
    EXPECT_FALSE(r.connected);
    EXPECT_FALSE(other.Connected());
    // The integer cast name for SQLite is filled in even though the connection failed.
    EXPECT_EQ(r.sCastAsInt, "INTEGER");
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().type, MsgDlgType::Warning);
    // The warning starts with the fixed lead sentence and two CRLFs; the driver's detail, which
    // includes the file name, follows.
    EXPECT_TRUE(msgs.last().text.startsWith("Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten.\r\n\r\n"));
    EXPECT_TRUE(msgs.last().text.contains("nowhere.db"));
    EXPECT_EQ(msgs.beeps(), 1);
    // The failed open must not create the database file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere.db")));
    // Asserting at least one protocol line keeps the password loop below from passing when there
    // is nothing to check.
    ASSERT_FALSE(msgs.protocolLines().isEmpty());
    for (const QString& line : msgs.protocolLines())
        EXPECT_FALSE(line.contains("Top$ecret"));
}

// For MySQL the connection step tries a data source and then a second variant. With neither
// available it ends on variant 1, reports SIGNED as the integer cast, shows one warning with one
// beep and writes two protocol lines. The password must not appear in any of them.
TEST_F(DbQuery, MySqlTriesTheDriverAfterTheDataSourceAndTellsNoPassword)
{
    // No ODBC data source and no server: both variants fail quickly.
    qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
    // Pointing both ODBC ini variables into the fixture's directory means no data source
    // configured elsewhere can be found.
    qputenv("ODBCINI", dir.filePath("odbc.ini").toLocal8Bit());
    msgs.clear();
    // The database type is a global; setting it selects the MySQL branch of the connection step.
    CurrentDatabaseType = TDatabaseType::dbtMySQL;
    DbSettings s = settings;
    s.strDataBase = QStringLiteral("NO_SUCH_DSN");
    s.sSQLPW = QStringLiteral("Top$ecret");
    int written = -1;
    AdoConnection other;
    // The callback receives the variant to store; written stays -1 unless it is called.
    const ConnectResult r = MakeADOConnectionString(other, s, {[&](int v) { written = v; }});
    EXPECT_FALSE(r.connected);
    EXPECT_EQ(r.sCastAsInt, "SIGNED");
    EXPECT_EQ(r.iMySQLConncetionVariante, 1);
    EXPECT_EQ(written, -1);  // only a working second variant is remembered
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_TRUE(msgs.last().text.startsWith("Beim Verbinden mit dem Datenbank-Server ist ein Fehler aufgetreten."));
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(msgs.protocolLines().size(), 2);
    // Joining protocol lines and shown texts checks both outputs in one loop; streaming the line
    // names the entry that failed.
    for (const QString& line : msgs.protocolLines() + msgs.texts())
        EXPECT_FALSE(line.contains("Top$ecret")) << line.toStdString();
}

// Walks a snapshot: after Open the cursor is on row 1 with Bof set, and MoveBy stops at the ends
// and returns the signed count of rows actually moved. An empty result has RecNo 0 with Bof and
// Eof both true.
TEST_F(DbQuery, SnapshotNavigation)
{
    int afterOpen = 0;
    QList<int> scrolls;
    // AfterOpen counts opens; AfterScroll records RecNo on every cursor move, including the
    // positioning done by Open.
    query.AfterOpen = [&](AdoQuery&) { ++afterOpen; };
    query.AfterScroll = [&](AdoQuery& q) { scrolls << q.RecNo(); };
    // SQL is a list of lines that together form one statement.
    query.SQL = QStringList{"SELECT ARTNR, BEZ FROM MART", "ORDER BY ARTNR"};
    query.Open();
    EXPECT_TRUE(query.Active());
    EXPECT_EQ(afterOpen, 1);
    EXPECT_EQ(query.RecordCount(), 3);
    EXPECT_EQ(query.RecNo(), 1);
    EXPECT_TRUE(query.Bof());
    EXPECT_FALSE(query.Eof());

    QStringList seen;
    // Eof turns true only after Next is called on the last row, so the loop reads all three rows
    // before stopping.
    while (!query.Eof()) {
        // Field names match regardless of case: lowercase artnr finds the ARTNR column.
        seen << query.FieldByName("artnr").AsString();
        query.Next();
    }
    EXPECT_EQ(seen, (QStringList{"A1", "A2", "B1"}));
    EXPECT_EQ(query.RecNo(), 3);  // stays on the last row

    query.Prior();
    EXPECT_EQ(query.RecNo(), 2);
    EXPECT_FALSE(query.Eof());
    // From row 2, MoveBy(-5) can only go back one row to row 1, so it returns -1.
    EXPECT_EQ(query.MoveBy(-5), -1);
    EXPECT_TRUE(query.Bof());
    // From row 1, MoveBy(2) reaches row 3 and returns 2.
    EXPECT_EQ(query.MoveBy(2), 2);
    EXPECT_EQ(query.FieldByName("ARTNR").AsString(), "B1");
    query.First();
    EXPECT_TRUE(query.Bof());
    // Last sets Eof at once; the loop above needed one more Next past the last row.
    query.Last();
    EXPECT_TRUE(query.Eof());
    EXPECT_EQ(query.RecNo(), 3);
    query.setRecNo(2);
    EXPECT_EQ(query.FieldByName("ARTNR").AsString(), "A2");
    EXPECT_EQ(scrolls.first(), 1);  // after open
    EXPECT_EQ(scrolls.last(), 2);

    // WHERE 1=0 yields no rows, producing an open but empty snapshot.
    query.SQL = QStringList{"SELECT ARTNR FROM MART WHERE 1=0"};
    query.Open();
    EXPECT_TRUE(query.Eof());
    EXPECT_TRUE(query.Bof());
    EXPECT_EQ(query.RecNo(), 0);
    // On an empty snapshot a field is still found by name and reads as null instead of throwing.
    EXPECT_TRUE(query.FieldByName("ARTNR").IsNull());
    // Next on an empty snapshot leaves RecNo at 0.
    query.Next();
    EXPECT_EQ(query.RecNo(), 0);
}

// A bookmark refers to a row of one snapshot. It navigates while that snapshot is open and sorts
// by its row member. It becomes invalid once Open builds a new snapshot or Close drops it, and
// going to an invalid bookmark throws DatabaseError.
TEST_F(DbQuery, BookmarksBelongToOneSnapshot)
{
    query.SQL = QStringList{"SELECT ARTNR FROM MART ORDER BY ARTNR"};
    query.Open();
    query.Next();
    const Bookmark second = query.GetBookmark();
    query.Last();
    const Bookmark third = query.GetBookmark();
    query.GotoBookmark(second);
    EXPECT_EQ(query.FieldByName("ARTNR").AsString(), "A2");
    QList<Bookmark> marked{third, second};
    // Sorting by row puts second (row 2) before third (row 3), so the first element takes the
    // cursor back to A2.
    std::sort(marked.begin(), marked.end(), [](const Bookmark& a, const Bookmark& b) { return a.row < b.row; });
    query.GotoBookmark(marked.first());
    EXPECT_EQ(query.FieldByName("ARTNR").AsString(), "A2");

    // No Close is needed before this second Open with the same SQL.
    query.Open();  // a new snapshot
    EXPECT_FALSE(query.BookmarkValid(second));
    EXPECT_THROW(query.GotoBookmark(second), DatabaseError);
    query.Close();
    // A bookmark taken from a closed query is invalid as well.
    EXPECT_FALSE(query.BookmarkValid(query.GetBookmark()));
}

// Fields declared with addField before Open give result columns a type and a label. Dates come
// back as QDate and display as dd.MM.yyyy, and floats display with a comma. Nulls read as an empty
// string or zero.
TEST_F(DbQuery, FieldsWithDeclaredTypes)
{
    // The arguments are name, type, size and display label.
    query.addField("PREIS", FieldType::ftFloat, 0, "Preis");
    query.addField("DATUM", FieldType::ftDate, 0, "Datum");
    query.addField("AKTIV", FieldType::ftBoolean);
    query.addField("MENGE", FieldType::ftInteger);
    query.SQL = QStringList{"SELECT * FROM MART ORDER BY ARTNR"};
    query.Open();
    // SELECT * returns MART's seven columns; the four declarations map onto existing columns
    // rather than adding more.
    ASSERT_EQ(query.FieldCount(), 7);
    EXPECT_EQ(query.FieldByName("datum").DataType(), FieldType::ftDate);
    EXPECT_EQ(query.FieldByName("DATUM").Value().metaType().id(), QMetaType::QDate);
    // The first row by ARTNR is A1, whose DATUM is 31 January 2024.
    EXPECT_EQ(query.FieldByName("DATUM").Value().toDate(), QDate(2024, 1, 31));
    EXPECT_EQ(query.FieldByName("DATUM").AsString(), "31.01.2024");
    // AsString uses a comma as decimal separator, while AsFloat returns the number 12.5.
    EXPECT_EQ(query.FieldByName("PREIS").AsString(), "12,5");
    EXPECT_DOUBLE_EQ(query.FieldByName("PREIS").AsFloat(), 12.5);
    EXPECT_TRUE(query.FieldByName("AKTIV").AsBoolean());
    EXPECT_EQ(query.FieldByName("MENGE").AsInteger(), 3);
    // An undeclared column keeps the type taken from the result, so BEZ reads as ftString.
    EXPECT_EQ(query.FieldByName("BEZ").DataType(), FieldType::ftString);
    // FieldByName throws for an unknown name while fieldIndex returns -1, so use fieldIndex where
    // a field may be absent.
    EXPECT_THROW(query.FieldByName("NIX"), DatabaseError);
    EXPECT_EQ(query.fieldIndex("nix"), -1);

    // The last row, B1, has null DATUM, AKTIV and PREIS; nulls read as an empty string and as 0
    // through the typed getters.
    query.Last();
    EXPECT_TRUE(query.FieldByName("DATUM").IsNull());
    EXPECT_TRUE(query.FieldByName("AKTIV").IsNull());
    EXPECT_EQ(query.FieldByName("DATUM").AsString(), "");
    EXPECT_EQ(query.FieldByName("PREIS").AsInteger(), 0);

    // A declared field the result does not have is an error of the open.
    AdoQuery other("qryOther", &connection);
    other.addField("FEHLT", FieldType::ftString);
    other.SQL = QStringList{"SELECT ARTNR FROM MART"};
    // A try/catch instead of EXPECT_THROW lets the test also inspect the error's message.
    try {
        other.Open();
        FAIL() << "opened";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("FEHLT"));
    }
    // The failed open leaves the query inactive.
    EXPECT_FALSE(other.Active());
}

// The grid model shows only declared, visible fields, in declaration order, whatever the SELECT's
// column order; undeclared BEZ and hidden NOTIZ get no column. Headers carry the label and display
// width. DisplayRole gives formatted text while EditRole gives the raw value, and the row count
// follows the query's Open and Close.
TEST_F(DbQuery, GridModel)
{
    // The fifth argument, 12, is the display width returned under DisplayWidthRole.
    query.addField("ARTNR", FieldType::ftString, 20, "Art.-Nr.", 12);
    query.addField("DATUM", FieldType::ftDate, 0, "Datum");
    // The final false hides NOTIZ from the model although it is declared and selected.
    query.addField("NOTIZ", FieldType::ftMemo, 0, "Notiz", 0, false);
    AdoQueryModel model(&query);
    // Before Open the model has no rows.
    EXPECT_EQ(model.rowCount(), 0);
    query.SQL = QStringList{"SELECT ARTNR, NOTIZ, DATUM, BEZ FROM MART ORDER BY ARTNR"};
    query.Open();
    ASSERT_EQ(model.columnCount(), 2);  // declared and visible, in declared order
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Art.-Nr.");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, AdoQueryModel::DisplayWidthRole).toInt(), 12);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Datum");
    // Row 1 is A2, and column 1 is DATUM because ARTNR and DATUM are the visible declared fields
    // in that order.
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "24.12.2023");
    EXPECT_EQ(model.data(model.index(1, 1), Qt::EditRole).toDate(), QDate(2023, 12, 24));
    // Row 2 (B1) has a null date, shown as an empty string.
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), "");
    // columnOfField matches regardless of case and returns the model column, 1, not DATUM's index
    // 2 in the SELECT.
    EXPECT_EQ(model.columnOfField("datum"), 1);
    query.Close();
    // The model follows the query's state, so Close drops its row count to zero.
    EXPECT_EQ(model.rowCount(), 0);
}

// Inserts 2000 rows and checks that the snapshot reports them all and that MoveBy can jump to the
// last row. value(row, column) takes a zero-based row: row 1000 holds A = 1000.
TEST_F(DbQuery, ManyRowsAreHeldOnce)
{
    QSqlQuery q(connection.database());
    ASSERT_TRUE(q.exec("CREATE TABLE WIDE (A INTEGER, B VARCHAR(10))"));
    // One transaction around the 2000 inserts avoids a separate commit per row on SQLite.
    connection.database().transaction();
    for (int i = 0; i < 2000; ++i)
        q.exec(QStringLiteral("INSERT INTO WIDE VALUES (%1, 'x%1')").arg(i));
    connection.database().commit();
    query.SQL = QStringList{"SELECT A, B FROM WIDE ORDER BY A"};
    query.Open();
    EXPECT_EQ(query.RecordCount(), 2000);
    // From row 1, moving 1999 rows reaches row 2000, whose B is x1999.
    query.MoveBy(1999);
    EXPECT_EQ(query.FieldByName("B").AsString(), "x1999");
    EXPECT_EQ(query.value(1000, 0).toInt(), 1000);
}
