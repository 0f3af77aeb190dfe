// The queries of the type-plate, order-label and address pages on real
// databases (SQLite and MariaDB, with and without a table prefix), on the
// shared sample data: statements, rounding of the cases, stored texts and
// their transaction, the order stamp, searches with hostile texts, and what
// a failed query leaves behind.

#include "support/QtPrinters.h"
#include "../db_integration/TestDatabase.h"

#include "db/DatabaseState.h"
#include "db/SqlRun.h"
#include "labels/AdrEtikettData.h"
#include "labels/AuftrEtiData.h"
#include "labels/TypenschildData.h"
#include "platform/System.h"
#include "report/Report.h"

#include <QDate>
#include <QFile>

using namespace tlp;
using namespace tlp::testing;

namespace {

// Base for the three label-kind suites. It adds test system services, whose clipboard some tests
// read, installed through a guard for the length of each test.
class KindsDataTest : public HostDbTest
{
  protected:
    void SetUp() override
    {
        HostDbTest::SetUp();
        // The base set-up can skip the test or fail fatally; then no guard is installed, and the
        // test body does not run.
        if (IsSkipped() || HasFatalFailure())
            return;
        guard = std::make_unique<SystemServicesGuard>(system);
    }
    void TearDown() override
    {
        // The guard is released before the base tear-down, the reverse of the set-up order.
        guard.reset();
        HostDbTest::TearDown();
    }

    // Reads one field of every row by record index, without moving the query's cursor. Values are
    // trimmed, so they compare with plain strings.
    QStringList column(AdoQuery& q, const QString& field)
    {
        QStringList out;
        const int i = q.fieldIndex(field);
        for (int r = 0; r < q.RecordCount(); ++r)
            out << q.value(r, i).toString().trimmed();
        return out;
    }

    // A statement that fails on every backend from now on: the table is gone.
    void breakTable(const QString& table) { execRaw(QStringLiteral("DROP TABLE ~") + table); }

    // Prepares a template over the report's switched-on data sets and
    // returns the memo texts in print order.
    QStringList render(report::Report& r, const QString& body, const QString& datasets)
    {
        // Each call overwrites the same t.fr3 in the test folder. The page is 100×60 with no
        // margins, and the data set list and band body are spliced in as given.
        const QString file = m_dir.filePath(QStringLiteral("t.fr3"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport Version=\"6.9.3\">"
                               "<Datasets>%1</Datasets><TfrxReportPage Name=\"Page1\" PaperWidth=\"100\" "
                               "PaperHeight=\"60\" LeftMargin=\"0\" RightMargin=\"0\" TopMargin=\"0\" "
                               "BottomMargin=\"0\">%2</TfrxReportPage></TfrxReport>")
                    .arg(datasets, body)
                    .toUtf8());
        f.close();
        r.LoadFromFile(file, true);
        EXPECT_TRUE(r.PrepareReport(true));
        QStringList texts;
        // The memo texts of all prepared pages in print order, trimmed, so one label per case
        // shows as one text per case.
        for (const auto& page : r.prepared().pages)
            for (const auto& item : page.items)
                texts << item.text.trimmed();
        return texts;
    }

    TestSystemServices system;
    std::unique_ptr<SystemServicesGuard> guard;
    // Shared with the data classes under test, which switch its data sets on. Tests check that
    // through isDataSetEnabled.
    report::Report report;
};

// ---------------------------------------------------------------- type plates

class TypePlates : public KindsDataTest
{
};

TEST_P(TypePlates, serialNumbersOfAnOrderOrAnArticle)
{
    // artNrIn is handed in and artNrOut is what LoadSeriennummern leaves in it. Serials and
    // inventory numbers are the rows in query order.
    struct Case
    {
        int order;
        QString artNrIn;
        QString artNrOut;
        QStringList serials;
        QStringList inventory;
    };
    const QList<Case> cases = {
        {4711, "", "DIMMER-6", {"DP6-2024-001", "DP6-2024-002", "DP6-2024-003"}, {"300", "301", "302"}},
        // /ARTNR is replaced from the order's items
        {4711,
         "LED-200",
         "DIMMER-6",
         {"DP6-2024-001", "DP6-2024-002", "DP6-2024-003"},
         {"300", "301", "302"}},
        // an order without items: no rows, no article, and its texts are those of ""
        {4712, "DIMMER-6", "", {}, {}},
        {99999, "", "", {}, {}},
        // without an order: the article's items by serial number
        {0,
         "MISCH-8",
         "MISCH-8",
         {"KB-MX82-7781", "KB-MX82-7782", "KB-MX82-7783", "KB-MX82-7784", "KB-MX82-7785"},
         {"M-001", "M-002", "M-003", "M-004", "M-005"}},
    };
    // Host kind 1 with the group column named OBERGRUPPE. The kados test below uses kind 2 and a
    // different column.
    TypenschildData data(m_connection.get(), *m_query, report);
    data.iSoftware = 1;
    data.sObergruppe = "OBERGRUPPE";
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.order) + "/" + c.artNrIn.toStdString();
        QString artNr = c.artNrIn;
        // The order goes in twice, as number and as text. With an order the article comes from its
        // items (LED-200 becomes DIMMER-6), an order without items clears it, and order 0 lists
        // the given article's items.
        ASSERT_TRUE(data.LoadSeriennummern(c.order, QString::number(c.order), artNr)) << what;
        EXPECT_EQ(artNr, c.artNrOut) << what;
        EXPECT_EQ(column(data.qryTypenschilder, "SerienNr"), c.serials) << what;
        EXPECT_EQ(column(data.qryTypenschilder, "InventarNr"), c.inventory) << what;
        if (!c.serials.isEmpty()) {
            // The group is checked only when rows came back: the order's items are "Licht",
            // MISCH-8's are "Ton".
            EXPECT_EQ(FieldAsTrimmedString(data.qryTypenschilder, "Obergruppe"),
                      c.order ? QString("Licht") : QString("Ton"))
                << what;
        }
    }
    // No case shows a message, including the unknown order 99999 and the order without items.
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();
}

TEST_P(TypePlates, reportRowsOfOneInventoryNumber)
{
    // A second item under an inventory number gives two plates in one run.
    execRaw("INSERT INTO ~FERETEIL (AUFTRNR, ARTNR, LFDNR, IDENTNR, INVENTARNR) VALUES (4711, 'DIMMER-6', 4, "
            "'DP6-2024-004', '301')");
    TypenschildData data(m_connection.get(), *m_query, report);
    data.iSoftware = 1;
    data.sObergruppe = "OBERGRUPPE";
    QString artNr;
    ASSERT_TRUE(data.LoadSeriennummern(4711, "4711", artNr));
    EXPECT_EQ(data.qryTypenschilder.RecordCount(), 4);
    ASSERT_TRUE(data.LoadTypenschildReport("301"));
    EXPECT_EQ(column(data.qryTypenschilderReport, "SerienNr"), QStringList({"DP6-2024-002", "DP6-2024-004"}));
    // An apostrophe in the inventory number gives no rows and no error.
    ASSERT_TRUE(data.LoadTypenschildReport("O'Brien"));
    EXPECT_EQ(data.qryTypenschilderReport.RecordCount(), 0);
    EXPECT_TRUE(report.isDataSetEnabled(TypenschildData::kTypenschild));
    EXPECT_TRUE(report.isDataSetEnabled(TypenschildData::kFertigungsTypenFelder));
    // Templates see the plate's fields and the ten texts, not ID and ARTNR.
    EXPECT_TRUE(data.dsetTypenschilderReport.hasField("ArtikelHersteller"));
    EXPECT_TRUE(data.dsetFerTypen.hasField("FELD10"));
    EXPECT_FALSE(data.dsetFerTypen.hasField("ID"));
    EXPECT_FALSE(data.dsetFerTypen.hasField("ARTNR"));
}

TEST_P(TypePlates, textsAreReadAndReplacedTrimmed)
{
    TypenschildData data(m_connection.get(), *m_query, report);
    data.iSoftware = 1;
    data.sObergruppe = "OBERGRUPPE";
    // Always ten texts. For an article without a stored row all ten are empty rather than an
    // error.
    QStringList texts = data.LoadTypenTexte("DIMMER-6");
    ASSERT_EQ(texts.size(), 10);
    EXPECT_EQ(texts.first(), "Dimmerpack DP 6x2,3");
    EXPECT_EQ(texts.last(), "CE");
    EXPECT_EQ(data.LoadTypenTexte("LED-200"), QStringList(10, QString()));

    const QStringList edited = {"  Dimmer Süd  ", "O'Neil", "", "50 % Last", "a\\b", "", "", "", "", "Zehn"};
    ASSERT_TRUE(data.SaveTypenTexte("DIMMER-6", edited));
    texts = data.LoadTypenTexte("DIMMER-6");
    // The save trims each text and stores the apostrophe as an acute accent ("O'Neil" becomes
    // "O´Neil"). Backslash, percent and empty texts come back as typed.
    EXPECT_EQ(texts, QStringList({"Dimmer Süd", "O´Neil", "", "50 % Last", "a\\b", "", "", "", "", "Zehn"}));
    // A second save keeps one row per article, and a first save for an article creates it.
    EXPECT_EQ(scalarRaw("SELECT COUNT(*) FROM ~FERTYPEN WHERE ARTNR='DIMMER-6'").toInt(), 1);
    // A first save creates the row.
    ASSERT_TRUE(data.SaveTypenTexte("LED-200", QStringList(10, "x")));
    EXPECT_EQ(data.LoadTypenTexte("LED-200"), QStringList(10, "x"));
    // The shared query is closed after loading and saving.
    EXPECT_FALSE(m_query->Active());
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();
}

// Host kind 2 neither reads nor writes texts. Load gives ten empty strings, save reports success,
// no statement is counted, and the stored row is unchanged.
TEST_P(TypePlates, kadosNeitherReadsNorWritesTexts)
{
    TypenschildData data(m_connection.get(), *m_query, report);
    data.iSoftware = 2;
    data.sObergruppe = "BEREICH";
    const quint64 before = AdoQuery::statementsSent();
    EXPECT_EQ(data.LoadTypenTexte("DIMMER-6"), QStringList(10, QString()));
    EXPECT_TRUE(data.SaveTypenTexte("DIMMER-6", QStringList(10, "neu")));
    EXPECT_EQ(AdoQuery::statementsSent(), before);
    EXPECT_EQ(scalarRaw("SELECT FELD1 FROM ~FERTYPEN WHERE ARTNR='DIMMER-6'").toString(),
              "Dimmerpack DP 6x2,3");
}

TEST_P(TypePlates, aFailedInsertKeepsTheStoredTexts)
{
    // Makes every insert into the texts table fail, with SIGNAL on MariaDB and RAISE(ABORT) on
    // SQLite, both carrying the same message.
    if (isMariaDb())
        execRaw("CREATE TRIGGER ~fertypen_nein BEFORE INSERT ON ~FERTYPEN FOR EACH ROW "
                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Einfuegen gesperrt'");
    else
        execRaw("CREATE TRIGGER ~fertypen_nein BEFORE INSERT ON FERTYPEN BEGIN SELECT RAISE(ABORT, "
                "'Einfuegen gesperrt'); END");
    TypenschildData data(m_connection.get(), *m_query, report);
    data.iSoftware = 1;
    data.sObergruppe = "OBERGRUPPE";
    // The save fails and the database error reaches the clerk.
    EXPECT_FALSE(data.SaveTypenTexte("DIMMER-6", QStringList(10, "verloren?")));
    ASSERT_GE(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.texts().join("\n").contains("Einfuegen gesperrt"))
        << m_messages.texts().join("\n").toStdString();
    // The stored row still exists with its old first text, so whatever the save did before the
    // failed insert was undone.
    EXPECT_EQ(scalarRaw("SELECT COUNT(*) FROM ~FERTYPEN WHERE ARTNR='DIMMER-6'").toInt(), 1);
    EXPECT_EQ(data.LoadTypenTexte("DIMMER-6").first(), "Dimmerpack DP 6x2,3");
    // The connection is usable afterwards, outside any transaction.
    execRaw("DROP TRIGGER ~fertypen_nein");
    // With the trigger gone the next save succeeds, showing the failure left no transaction open
    // on the connection.
    EXPECT_TRUE(data.SaveTypenTexte("DIMMER-6", QStringList(10, "neu")));
    EXPECT_EQ(data.LoadTypenTexte("DIMMER-6").first(), "neu");
}

TEST_P(TypePlates, orderHeadCarriesUserAndDay)
{
    TypenschildData data(m_connection.get(), *m_query, report);
    data.iSoftware = 1;
    data.sObergruppe = "OBERGRUPPE";
    const QDate today = QDate::currentDate();
    // The user name is stored with the apostrophe as an accent. The date is compared on its first
    // ten characters, the ISO day, whatever time part the backend adds.
    ASSERT_TRUE(data.stampOrderHead(4711, "O'NEIL", today));
    EXPECT_EQ(scalarRaw("SELECT TYPENSCHILD_DRUCK_VON FROM ~FERAGKOP WHERE AUFTRNR=4711").toString(),
              "O´NEIL");
    EXPECT_EQ(
        scalarRaw("SELECT TYPENSCHILD_DRUCK_DATUM FROM ~FERAGKOP WHERE AUFTRNR=4711").toString().left(10),
        today.toString(Qt::ISODate));
    // Only the given order's head is stamped; order 4712 stays null.
    EXPECT_TRUE(scalarRaw("SELECT TYPENSCHILD_DRUCK_VON FROM ~FERAGKOP WHERE AUFTRNR=4712").isNull());
}

TEST_P(TypePlates, failedQueriesAreShownAndLeaveNothingOpen)
{
    TypenschildData data(m_connection.get(), *m_query, report);
    data.iSoftware = 1;
    data.sObergruppe = "OBERGRUPPE";
    QString artNr;
    // A first load succeeds, so the failed reload below must close a query that was open.
    ASSERT_TRUE(data.LoadSeriennummern(4711, "4711", artNr));
    breakTable("FERETEIL");
    artNr = "DIMMER-6";
    // Dropping FERETEIL makes the reload fail. The query is closed, the article number passed in
    // is cleared, and the serial-number message is shown.
    EXPECT_FALSE(data.LoadSeriennummern(4711, "4711", artNr));
    EXPECT_FALSE(data.qryTypenschilder.Active());
    EXPECT_TRUE(artNr.isEmpty());
    EXPECT_TRUE(m_messages.last().text.startsWith("Fehler bei der Abfrage der Serien-Nummern: "))
        << m_messages.last().text.toStdString();
    // The report query fails too. Its message names the inventory number, and the failing
    // condition with the quoted number is on the clipboard.
    EXPECT_FALSE(data.LoadTypenschildReport("300"));
    EXPECT_FALSE(data.qryTypenschilderReport.Active());
    EXPECT_TRUE(m_messages.last().text.startsWith("Fehler bei der Abfrage der Inventar-Nummer: "));
    EXPECT_TRUE(system.clipboard.contains("FERETEIL.INVENTARNR='300'")) << system.clipboard.toStdString();
}

// ---------------------------------------------------------------- order labels

TEST(OrderLabelCases, quotientRoundedUp)
{
    // Quotients are rounded up and anything not above zero gives 0. 0.3/0.1 is 2.9999999999999996
    // and 0.7/0.1 is 6.999999999999999 in doubles, yet they give 3 and 7. 1.0000001 still gives 2.
    const QList<QPair<double, int>> cases = {
        {2.5, 3}, {1.5, 2},  {0.75, 1},      {2.0, 2},       {3.5, 4},
        {0.0, 0}, {-1.0, 0}, {0.3 / 0.1, 3}, {0.7 / 0.1, 7}, {1.0000001, 2},
    };
    for (const auto& [quotient, labels] : cases)
        EXPECT_EQ(casesFor(quotient), labels) << quotient;
}

class OrderLabels : public KindsDataTest
{
  protected:
    // Order 24010: 10 in cases of 4 (3 labels), 3 in cases of 4 (1), a
    // non-case article (2, packages only), an article kind above 2 and an
    // article without packaging unit (never counted).
    void addRoundingOrder()
    {
        // KISTE-4 has packaging unit 4 and must go in a case. LOSE has unit 1 and need not. DIENST
        // is article kind 3.
        execRaw("INSERT INTO ~MART (ARTNR, BEZEICHNUNG, ARTIKELART, VERP_EINHEIT, Muss_In_Packstueck, "
                "LADEEINHEIT) "
                "VALUES ('KISTE-4', 'Vierer', 1, 4, 1, 1), ('LOSE', 'Lose Ware', 1, 1, 0, 0), "
                "('DIENST', 'Dienstleistung', 3, 1, 1, 1)");
        // Order 24010: position 1/0 with 10 of KISTE-4 (10/4 = 2.5, 3 labels), 1/1 with 3 (0.75, 1
        // label), 2 of LOSE, 5 of DIENST and 7 of KAB-DMX5.
        execRaw("INSERT INTO ~MAUFPO (AuftrNr, PosNr, UntPosNr, ArtNr, AuftrMenge) VALUES "
                "(24010, 1, 0, 'KISTE-4', 10), (24010, 1, 1, 'KISTE-4', 3), (24010, 2, 0, 'LOSE', 2), "
                "(24010, 3, 0, 'DIENST', 5), (24010, 4, 0, 'KAB-DMX5', 7)");
    }
};

TEST_P(OrderLabels, positionsCountersAndCasesPerPosition)
{
    addRoundingOrder();
    struct Case
    {
        int order;
        bool alsoNonCase;
        QStringList positions; // ArtNr:AnzahlKisten as labels count them
        int packages, cases;
        QString head;
    };
    // For 24010 cases are 3 + 1 = 4 and packages are 4 plus LOSE's 2 = 6. alsoNonCase only adds
    // LOSE to the positions list.
    const QList<Case> cases = {
        {24001, false, {"LED-200:2", "TRAV-3M:3", "TRAV-3M:2"}, 7, 7, "STADTHALLE"},
        {24010, false, {"KISTE-4:3", "KISTE-4:1"}, 6, 4, ""}, // no head row
        {24010, true, {"KISTE-4:3", "KISTE-4:1", "LOSE:2"}, 6, 4, ""},
        {24002, false, {"MISCH-8:1"}, 1, 1, "BUEHNE-NORD"},
        {55555, false, {}, 0, 0, ""}, // nothing at all
    };
    AuftrEtiData data(m_connection.get(), *m_query, report);
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.order) + (c.alsoNonCase ? "+" : "");
        ASSERT_TRUE(data.LoadAuftrag(c.order, c.alsoNonCase)) << what;
        EXPECT_TRUE(data.loaded());
        QStringList positions;
        AdoQuery& q = data.qryAuftrPositionen;
        // For each position row the in-memory case table must hold exactly 1..AnzahlKisten,
        // rebuilt as the cursor moves.
        for (q.First(); !q.Eof(); q.Next()) {
            const int n = data.dsetAuftrPositionen.value("AnzahlKisten").toInt();
            positions << FieldAsTrimmedString(q, "ArtNr") + ":" + QString::number(n);
            // The in-memory table follows the positions query.
            QStringList numbers;
            for (const auto& row : data.dsetAuftrPositionenKisten.table().rows)
                numbers << row.value(0).toString();
            QStringList expected;
            for (int i = 1; i <= n; ++i)
                expected << QString::number(i);
            EXPECT_EQ(numbers, expected) << what;
        }
        EXPECT_EQ(positions, c.positions) << what;
        EXPECT_EQ(data.iAnzahlPackstuecke(), c.packages) << what;
        EXPECT_EQ(data.iAnzahlKisten(), c.cases) << what;
        EXPECT_EQ(FieldAsTrimmedString(data.qryAuftrag, "AdrKurzname"), c.head) << what;
        // An order without a head row, 24010 or 55555, leaves the head query empty with an empty
        // short name.
        EXPECT_EQ(data.qryAuftrag.IsEmpty(), c.head.isEmpty()) << what;
    }
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();
}

TEST_P(OrderLabels, casesMovedOutWithoutLaterReturn)
{
    AuftrEtiData data(m_connection.get(), *m_query, report);
    ASSERT_TRUE(data.LoadAuftrag(24001, false));
    // 603 came back with a later transport order of kind 5; status 1 does not count.
    EXPECT_EQ(column(data.qryAuftrEtiKisten, "KisteNr"), QStringList({"501", "502", "601", "602"}));
    EXPECT_EQ(FieldAsTrimmedString(data.qryAuftrEtiKisten, "Bezeichnung"), "LED-Scheinwerfer 200W");
    // One load switches on all four order data sets.
    for (const QString& name : {AuftrEtiData::kKisten, AuftrEtiData::kAuftrag, AuftrEtiData::kPositionen,
                                AuftrEtiData::kPositionenKisten})
        EXPECT_TRUE(report.isDataSetEnabled(name)) << name.toStdString();
}

TEST_P(OrderLabels, theEngineGetsOneLabelPerCase)
{
    addRoundingOrder();
    AuftrEtiData data(m_connection.get(), *m_query, report);
    ASSERT_TRUE(data.LoadAuftrag(24010, false));
    // A zero-height master band over the positions with a detail band over the case table. The
    // engine prints one memo per case row, e.g. "1/0 Kiste 2 von 3".
    const QStringList texts = render(
        report,
        "<TfrxMasterData Name=\"M\" Height=\"0\" Top=\"0\" Width=\"300\" DataSetName=\"Positionen\">"
        "</TfrxMasterData><TfrxDetailData Name=\"D\" Height=\"20\" Top=\"10\" Width=\"300\" "
        "DataSetName=\"PositionenKisten\"><TfrxMemoView Name=\"m\" Left=\"0\" Top=\"0\" Width=\"300\" "
        "Height=\"20\" Text=\"[Positionen.&quot;PosNr&quot;]/[Positionen.&quot;UntPosNr&quot;] Kiste "
        "[PositionenKisten.&quot;LfdNr&quot;] von [Positionen.&quot;AnzahlKisten&quot;]\"/></TfrxDetailData>",
        "<item DataSetName=\"Positionen\"/><item DataSetName=\"PositionenKisten\"/>");
    EXPECT_EQ(texts, QStringList({"1/0 Kiste 1 von 3", "1/0 Kiste 2 von 3", "1/0 Kiste 3 von 3",
                                  "1/1 Kiste 1 von 1"}));
}

TEST_P(OrderLabels, aFailedLoadCountsAsNotLoaded)
{
    AuftrEtiData data(m_connection.get(), *m_query, report);
    ASSERT_TRUE(data.LoadAuftrag(24001, false));
    // Dropping MAUFPO makes the reload fail, and the order counts as not loaded.
    breakTable("MAUFPO");
    EXPECT_FALSE(data.LoadAuftrag(24001, false));
    EXPECT_FALSE(data.loaded());
    EXPECT_TRUE(m_messages.last().text.startsWith("Fehler bei der Abfrage der Serien-Nummern: "))
        << m_messages.last().text.toStdString();
    // What was read before the failure stays; the rest is closed and empty.
    EXPECT_TRUE(data.qryAuftrEtiKisten.Active());
    EXPECT_TRUE(data.qryAuftrag.Active());
    EXPECT_FALSE(data.qryAuftrPositionen.Active());
    EXPECT_EQ(data.dsetAuftrPositionenKisten.recordCount(), 0);
    EXPECT_EQ(data.iAnzahlPackstuecke(), 7);
    EXPECT_FALSE(m_query->Active());
}

// ---------------------------------------------------------------- addresses

class AddressLabels : public KindsDataTest
{
};

TEST_P(AddressLabels, addressContactsAndItems)
{
    const QString kItems = "where MARTEINZ.ADRNUMMER=%1 order by MARTEINZ.ARTNR, MARTEINZ.INVENTARNR";
    const QString kHalle = "Stadthalle Musterstadt GmbH";
    // partner picks one contact or, when empty, all contacts. items is the condition the item
    // loader receives. The last three fields are the address's host-only columns.
    struct Case
    {
        int iSoftware;
        int adrNr;
        QString partner;
        QStringList contacts; // sorted
        bool single;
        QString skype; // of the first contact
        QString items; // condition handed to the item load
        QString name = {};
        int auftragsart = 0;
        QString adrSkype = {};
    };
    // Kind 2 still gets the company name but constants 0 and "" for the order kind and Skype name.
    // Address 0 loads nothing and passes no items. NIEMAND matches no contact yet still asks for
    // the single panel.
    const QList<Case> cases = {
        {1,
         10001,
         "MEIER",
         {"MEIER"},
         true,
         "katrin.meier.sh",
         kItems.arg(10001),
         kHalle,
         1,
         "stadthalle.technik"},
        {1,
         10001,
         "",
         {"HAUSMEISTER", "KRAUSE", "MEIER"},
         false,
         "",
         kItems.arg(10001),
         kHalle,
         1,
         "stadthalle.technik"},
        // other hosts: constants for the Vantor-only columns
        {2, 10001, "MEIER", {"MEIER"}, true, "", kItems.arg(10001), kHalle, 0, ""},
        {1, 0, "", {}, false, "", ""}, // no /ADRNR: nothing, and no items
        {1, 10002, "NIEMAND", {}, true, "", kItems.arg(10002), "Bühnenservice Nord", 2, ""},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.iSoftware) + "/" + std::to_string(c.adrNr) + "/" + c.partner.toStdString();
        AdrEtikettData data(m_connection.get(), *m_query, report);
        data.iSoftware = c.iSoftware;
        data.iAdrNr = c.adrNr;
        data.sPartnerName = c.partner;
        QString items;
        // The loader and panel callbacks only record what they receive. panels starts at -1, so a
        // case whose callback never runs fails the comparison.
        data.loadArtikel = [&](const QString& condition) { items = condition; };
        int panels = -1;
        data.contactPanels = [&](bool single) { panels = single; };
        ASSERT_TRUE(data.LoadAdrEtikett(QString())) << what;
        EXPECT_EQ(data.qryAdrEtikett.RecordCount(), c.adrNr ? 1 : 0) << what;
        QStringList contacts = column(data.qryAdrAnsprEtikett, "AnsprPartnerKurzname");
        contacts.sort();
        EXPECT_EQ(contacts, c.contacts) << what;
        EXPECT_EQ(panels, int(c.single)) << what;
        EXPECT_EQ(items, c.items) << what;
        if (!c.contacts.isEmpty())
            EXPECT_EQ(data.dsetAdrAnsprEtikett.value("AnsprPartnerKennzSkypeName").toString().trimmed(),
                      c.skype)
                << what;
        if (c.adrNr) {
            // The host-only columns are there for every host, as constants elsewhere.
            EXPECT_EQ(data.dsetAdrEtikett.value("NameFirma").toString(), c.name) << what;
            EXPECT_EQ(data.dsetAdrEtikett.value("AuftragsArt").toInt(), c.auftragsart) << what;
            EXPECT_EQ(data.dsetAdrEtikett.value("SkypeName").toString().trimmed(), c.adrSkype) << what;
        }
        EXPECT_TRUE(report.isDataSetEnabled(AdrEtikettData::kAdresse));
        EXPECT_TRUE(report.isDataSetEnabled(AdrEtikettData::kAnsprechpartner));
    }
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();
}

TEST_P(AddressLabels, searchTexts)
{
    // Two more addresses with a percent sign and double quotes, and with umlauts and an ampersand,
    // for the searches below.
    execRaw("INSERT INTO ~ADR (ADRNR, KURZNAME, ANSCHRIFT, ORT, KUNDENNR) VALUES "
            "(10004, 'PROZENT', '100% Technik \"Nord\"', 'Lübeck', 10004), "
            "(10005, 'MÜLLER', 'Müller & Söhne', 'München', 10005)");
    struct Case
    {
        QString text;
        QStringList kurznamen; // ordered by KURZNAME
    };
    // A blank splits words, which must appear in that order. Star and percent are wildcards, and
    // the apostrophe is searched as the accent it is stored as. The SQL text finds nothing.
    const QList<Case> cases = {
        {"stadthalle", {"STADTHALLE"}},
        {"Stadt GmbH", {"STADTHALLE"}}, // a blank: the second word anywhere later
        {"GmbH Stadt", {}},
        {"B*nord", {"BUEHNE-NORD"}}, // a star is the wildcard
        {"Müller", {"MÜLLER"}},
        {"O'Keeffe", {"O´KEEFFE"}}, // the apostrophe is stored as the accent
        {"% Technik", {"PROZENT"}}, // a percent sign is a wildcard as well
        {"\"Nord\"", {"PROZENT"}},
        {"1000", {"BUEHNE-NORD", "MÜLLER", "O´KEEFFE", "PROZENT", "STADTHALLE"}},
        {"'; DELETE FROM ADR; --", {}},
    };
    AdrEtikettData data(m_connection.get(), *m_query, report);
    data.iSoftware = 1;
    data.iAdrNr = 10001;
    int rowCount = -1;
    // The search reports its hit count through the signal, checked against each case's expected
    // count.
    QObject::connect(&data, &AdrEtikettData::rowCountChanged, [&](int rows) { rowCount = rows; });
    for (const Case& c : cases) {
        ASSERT_TRUE(data.LoadAdrEtikett(c.text)) << c.text.toStdString();
        QStringList found = column(data.qryAdrEtikett, "KURZNAME");
        QStringList expected = c.kurznamen;
        found.sort();
        expected.sort();
        EXPECT_EQ(found, expected) << c.text.toStdString();
        EXPECT_EQ(rowCount, expected.size()) << c.text.toStdString();
    }
    // After all searches the address table still holds its five rows.
    EXPECT_EQ(scalarRaw("SELECT COUNT(*) FROM ~ADR").toInt(), 5);
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();

    // Taking over: the current search row, or nothing from an empty search.
    ASSERT_TRUE(data.LoadAdrEtikett("Bühnen"));
    // Taking over the current search row sets the address number and loads its contacts. After a
    // search without hits, taking over gives address 0 and an empty address query.
    ASSERT_TRUE(data.takeOver());
    EXPECT_EQ(data.iAdrNr, 10002);
    EXPECT_EQ(FieldAsTrimmedString(data.qryAdrEtikett, "KURZNAME"), "BUEHNE-NORD");
    EXPECT_EQ(column(data.qryAdrAnsprEtikett, "AnsprPartnerKurzname"), QStringList({"JANSEN"}));
    ASSERT_TRUE(data.LoadAdrEtikett("gibt es nicht"));
    ASSERT_TRUE(data.takeOver());
    EXPECT_EQ(data.iAdrNr, 0);
    EXPECT_TRUE(data.qryAdrEtikett.IsEmpty());
}

TEST_P(AddressLabels, failedLoadsAreShown)
{
    AdrEtikettData data(m_connection.get(), *m_query, report);
    data.iSoftware = 1;
    data.iAdrNr = 10001;
    // With the contacts table dropped, the address still loads. The contact query is closed, the
    // message uses the address prefix, and nothing goes to the clipboard.
    breakTable("ADRANSPR");
    // The address loads; its contacts fail with the address message.
    EXPECT_TRUE(data.LoadAdrEtikett(QString()));
    EXPECT_FALSE(data.qryAdrAnsprEtikett.Active());
    EXPECT_TRUE(m_messages.last().text.startsWith("Fehler bei der Abfrage der Adresse: "));
    EXPECT_TRUE(system.clipboard.isEmpty());
    // With the address table dropped, the load fails. The failing condition with the address
    // number is on the clipboard, and the data set stays switched on.
    breakTable("ADR");
    EXPECT_FALSE(data.LoadAdrEtikett(QString()));
    EXPECT_FALSE(data.qryAdrEtikett.Active());
    EXPECT_TRUE(m_messages.last().text.startsWith("Fehler bei der Abfrage der Adresse: "));
    EXPECT_TRUE(system.clipboard.contains("ADR.ADRNR=10001")) << system.clipboard.toStdString();
    EXPECT_TRUE(report.isDataSetEnabled(AdrEtikettData::kAdresse));
}

} // namespace

// Each suite is instantiated once per backend the macro lists.
TLP_INSTANTIATE_BACKENDS(TypePlates);
TLP_INSTANTIATE_BACKENDS(OrderLabels);
TLP_INSTANTIATE_BACKENDS(AddressLabels);
