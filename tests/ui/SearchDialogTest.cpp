// The item search dialog on the host tables in SQLite and MariaDB: what a
// text on each kind of sort column finds, status and branch rules, hostile
// texts, the first rows and the rest, OK and cancel, and the list window
// from the dialog.

#include "support/QtPrinters.h"
#include "TestDatabase.h"

#include "db/AdoQueryModel.h"
#include "db/DatabaseState.h"
#include "db/SqlRun.h"
#include "ui/DialogSeam.h"
#include "ui/TDlgGridHarcopy.h"
#include "ui/TDlgSuchMArtEinz.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

using namespace tlp;
using namespace tlp::testing;

namespace {

// Items whose inventory numbers, makers and places hold the characters a
// search must treat as plain text.
const char* const kArticles[] = {
    "('ART-1', 'Typ 1', 'Scheinwerfer', 1)",
    "('ART_2', 'Typ 2', 'Mischpult', 1)",
    "('KABEL', 'Kabel', 'Schuko 5m', 0)",
};
// Nine items spread over the three articles. Their inventory numbers, makers and places carry
// underscore, percent, backslash, quote and markup, so each case can show whether such a character
// is matched as itself or as a wildcard. ADRNUMMER is NULL for AB1, which keeps that item out of
// every address range case.
const char* const kItems[] = {
    // ARTNR, LFDNR, INVENTARNR, HERSTELLER, LAGERORT, STATUSNR, STATUS, FILIALE, ADRNUMMER
    "('ART-1', 1, '100', 'LICHTWERK', 'L1', 0, 'LAG', '01', 50)",
    "('ART-1', 2, '1001', 'LICHTWERK', 'L1', 1, 'AUS', '01', 100)",
    "('ART-1', 3, '1002', 'LICHTWERK', 'L2', 5, 'REP', '02', 150)",
    "('ART_2', 1, 'A_1', 'TON&CO', 'L2', 6, 'LAG', '02', 200)",
    "('ART_2', 2, 'AB1', 'TON&CO', 'X', 0, 'LAG', '01', NULL)",
    "('KABEL', 1, 'K-1', 'O''NEIL', 'K', 0, 'LAG', '02', 99)",
    "('KABEL', 2, 'K\\1', 'BACK\\SLASH', 'K', 2, 'XX', '01', 300)",
    "('ART-1', 4, '<B>&\"X', 'LICHTWERK', 'L1', 0, 'LAG', '01', 10)",
    "('ART-1', 5, '50%', 'LICHTWERK', 'L1', 0, 'LAG', '01', 20)",
};
// Every inventory number in kItems, in row order. A search on "%" with no status and no branch
// rule must list all of them.
const QStringList kAll = {"100", "1001", "1002", "A_1", "AB1", "K-1", "K\\1", "<B>&\"X", "50%"};

// One search the dialog runs. Every case runs against the same rows, which fillItems inserts once.
struct Case
{
    const char* name;
    QString column;   // field name of the sort column (title clicked); empty: the default
    QString text;
    // Index of the status option: 0 all, 1 in stock (STATUSNR 0 or 6), 2 issued (STATUSNR 1), 3 in
    // repair (STATUSNR 5). The statement test and the English captions bear this out.
    int status = 0;
    QString filiale;  // non-empty: several warehouses, this branch
    // Inventory numbers the search must list, compared without regard to order.
    QStringList expected;
};

// Prefix matches come from a trailing % added to the text, so "1" finds 100, 1001 and 1002 but not
// K\1 or A_1.
QList<Case> cases()
{
    // The NUL between "10" and "01" is dropped, so the search reads "1001" and finds only that
    // item.
    const QString nul = QStringLiteral("10") + QChar(0) + QStringLiteral("01");
    // Worked example, "address from 100": the + suffix turns the text into ADRNUMMER >= 100. That
    // holds for 100, 150, 200 and 300, which are the items 1001, 1002, A_1 and K\1, while the NULL
    // of AB1 falls out. The branch rule also admits articles with EINZELARTIKEL 0. So the KABEL
    // items K-1 and K\1 come in for any branch, even a hostile branch that matches no FILIALE.
    return {
        {"default column, one digit", {}, "1", 0, {}, {"100", "1001", "1002"}},
        {"default column, whole number", {}, "1001", 0, {}, {"1001"}},
        {"lower case typed", {}, "ab", 0, {}, {"AB1"}},
        {"underscore is no wildcard", {}, "A_", 0, {}, {"A_1"}},
        {"percent is the wildcard", {}, "A%1", 0, {}, {"A_1", "AB1"}},
        {"star is a wildcard", {}, "A*1", 0, {}, {"A_1", "AB1"}},
        {"percent alone lists all", {}, "%", 0, {}, kAll},
        {"backslash is plain", {}, "K\\", 0, {}, {"K\\1"}},
        {"markup characters are plain", {}, "<B>&\"", 0, {}, {"<B>&\"X"}},
        {"NUL is dropped", {}, nul, 0, {}, {"1001"}},
        {"injection attempt", {}, "' OR '1'='1", 0, {}, {}},
        {"closing attempt", {}, "\\'); DELETE FROM MARTEINZ; --", 0, {}, {}},
        {"underscore alone", {}, "_", 0, {}, {}},
        {"very long text", {}, QString(5000, QLatin1Char('A')), 0, {}, {}},
        {"article number prefix", "ArtNr", "ART-", 0, {}, {"100", "1001", "1002", "<B>&\"X", "50%"}},
        {"article number underscore", "ArtNr", "ART_", 0, {}, {"A_1", "AB1"}},
        {"article number star", "ArtNr", "A*2", 0, {}, {"A_1", "AB1"}},
        {"article number apostrophe dropped", "ArtNr", "KA'BEL", 0, {}, {"K-1", "K\\1"}},
        {"article number hostile", "ArtNr", "X') OR 1=1 --", 0, {}, {}},
        {"maker with ampersand", "Hersteller", "TON&", 0, {}, {"A_1", "AB1"}},
        {"maker with apostrophe dropped", "Hersteller", "O'N", 0, {}, {}},
        {"maker with backslash", "Hersteller", "BACK\\S", 0, {}, {"K\\1"}},
        {"place", "Lagerort", "L2", 0, {}, {"1002", "A_1"}},
        {"article type, blank is a wildcard", "TYP", "TYP 1", 0, {}, {"100", "1001", "1002", "<B>&\"X", "50%"}},
        {"in stock", {}, "%", 1, {}, {"100", "A_1", "AB1", "K-1", "<B>&\"X", "50%"}},
        {"issued", {}, "%", 2, {}, {"1001"}},
        {"in repair", {}, "1", 3, {}, {"1002"}},
        {"address from 100", "AdrNummer", "100+", 0, {}, {"1001", "1002", "A_1", "K\\1"}},
        {"address up to 99", "AdrNummer", "99-", 0, {}, {"100", "K-1", "<B>&\"X", "50%"}},
        {"address prefix", "AdrNummer", "1", 0, {}, {"1001", "1002", "<B>&\"X"}},
        {"letters in a number column", "AdrNummer", "ABC", 0, {}, {}},
        {"hostile text in a number column", "AdrNummer", "1' OR '1'='1", 0, {}, {}},
        {"running number", "LfdNr", "2", 0, {}, {"1001", "AB1", "K\\1"}},
        {"branch rule", {}, "%", 0, "01", {"100", "1001", "AB1", "K-1", "K\\1", "<B>&\"X", "50%"}},
        {"branch rule with status", {}, "%", 2, "02", {}},
        {"hostile branch", {}, "%", 0, "0' OR '1'='1", {"K-1", "K\\1"}},
    };
}

// Fixture on the host database of each backend. Its helpers fill the item tables, build the dialog
// and read the dialog's list back.
class SearchFixture : public HostDbTest
{
protected:
    // Empties both tables and inserts kArticles and kItems, so each test starts from the same nine
    // items whatever an earlier test left.
    void fillItems()
    {
        execRaw(QStringLiteral("DELETE FROM ~MARTEINZ"));
        execRaw(QStringLiteral("DELETE FROM ~MART"));
        for (const char* a : kArticles)
            execRaw(QStringLiteral("INSERT INTO ~MART (ARTNR, TYP, BEZEICHNUNG, EINZELARTIKEL) VALUES ") +
                    QString::fromUtf8(a));
        for (const char* i : kItems) {
            QString row = QString::fromUtf8(i);
            // The literals are written for SQLite; MariaDB reads a backslash as an escape.
            if (isMariaDb())
                row.replace(QLatin1String("\\"), QLatin1String("\\\\"));
            execRaw(QStringLiteral("INSERT INTO ~MARTEINZ (ARTNR, LFDNR, INVENTARNR, HERSTELLER, LAGERORT, STATUSNR, "
                                   "STATUS, FILIALE, ADRNUMMER) VALUES ") +
                    row);
        }
    }

    // Builds the dialog on the fixture's connection. A non-empty branch turns on the
    // several-warehouses mode, and the branch cases show that this mode adds the branch rule to
    // the search.
    std::unique_ptr<TDlgSuchMArtEinz> makeDialog(const QString& filiale = {})
    {
        SearchDialogContext ctx;
        ctx.connection = m_connection.get();
        ctx.bMultiLager = !filiale.isEmpty();
        ctx.filiale = filiale;
        return std::make_unique<TDlgSuchMArtEinz>(ctx);
    }

    // Inventory numbers of the list, sorted (the databases order
    // punctuation differently).
    static QStringList listed(TDlgSuchMArtEinz& dlg)
    {
        QStringList out;
        // A search that never ran leaves the query closed, and then the list counts as empty.
        if (!dlg.qrySearch.Active())
            return out;
        const int field = dlg.qrySearch.fieldIndex(QStringLiteral("InventarNr"));
        // Reads InventarNr only from the records fetched so far. The first-rows test shows that
        // RecordCount stops at the rows read at once.
        for (int r = 0; r < dlg.qrySearch.RecordCount(); ++r)
            out << dlg.qrySearch.value(r, field).toString();
        out.sort();
        return out;
    }

    static void sortBy(TDlgSuchMArtEinz& dlg, const QString& field)
    {
        // ASSERT_GE in this void helper ends only the helper. An unknown field fails the test, but
        // the calling loop goes on to its next case.
        const int column = dlg.datSearch->columnOfField(field);
        ASSERT_GE(column, 0) << field.toStdString();
        dlg.sortByColumn(column);
    }

    // Counted after all searches to show that no hostile text changed the table.
    qlonglong itemCount() { return scalarRaw(QStringLiteral("SELECT COUNT(*) FROM ~MARTEINZ")).toLongLong(); }
};

// Empty subclass that gives the parameterised tests their own name for the backend instantiation.
class SearchTableTest : public SearchFixture
{
};

} // namespace

TEST_P(SearchTableTest, EveryCaseFindsWhatItShould)
{
    fillItems();
    // Each case gets a fresh dialog and a cleared message list, so one case's sort column, status
    // or messages cannot carry into the next.
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        auto dlg = makeDialog(c.filiale);
        if (!c.column.isEmpty()) {
            // Sorting by a column searches again with the text in the box. So "%" stands there
            // first, and the case's own text follows once the column is set.
            dlg->EditSearch->setText(QStringLiteral("%"));
            sortBy(*dlg, c.column);
        }
        dlg->setStatusIndex(c.status);
        dlg->EditSearch->setText(c.text);
        // Runs the search directly, not through the typing delay that a later test waits on.
        dlg->Search();
        const QStringList found = listed(*dlg);
        // On failure the message prints the statement the dialog ran, which shows how the text
        // became a condition.
        EXPECT_EQ(QSet<QString>(found.begin(), found.end()), QSet<QString>(c.expected.begin(), c.expected.end()))
            << dlg->lastStatement().join(QLatin1Char('\n')).toStdString();
        // Any message raised during the search lands in m_messages, and none is allowed, not even
        // for hostile texts.
        EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dlg->qrySearch.Active()) << dlg->lastStatement().join(QLatin1Char('\n')).toStdString();
    }
    // After the injection and closing attempts, the table still holds every kItems row.
    EXPECT_EQ(itemCount(), qlonglong(std::size(kItems)));
}

TEST_P(SearchTableTest, EveryColumnTitleSortsAndSearches)
{
    fillItems();
    auto dlg = makeDialog(QStringLiteral("01"));
    // Branch 01 plus status 1 make every search carry both rules, so each column's condition is
    // tried together with them.
    dlg->setStatusIndex(1);
    dlg->EditSearch->setText(QStringLiteral("1"));
    // Clicks each column title in turn. The sort caption must become that column's field name (the
    // header's raw value), and the query must stay open without a message.
    for (int column = 0; column < dlg->datSearch->columnCount(); ++column) {
        m_messages.clear();
        dlg->sortByColumn(column);
        const QString field = dlg->datSearch->headerData(column, Qt::Horizontal, AdoQueryModel::RawValueRole).toString();
        EXPECT_EQ(dlg->sOrderByCaption, field);
        EXPECT_EQ(m_messages.count(), 0) << field.toStdString() << ": "
                                         << m_messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dlg->qrySearch.Active()) << field.toStdString();
    }
    // The label shows the title of the column sorted last, which is the grid's last column here.
    EXPECT_EQ(dlg->labOrderBy->text(), QStringLiteral("Einz.art."));
}

TEST_P(SearchTableTest, OpensEmptyAndKeepsTheListBelowTheMinimum)
{
    fillItems();
    auto dlg = makeDialog();
    // A new dialog sorts by INVENTARNR and has run no search, so the list is empty and the sort
    // label blank.
    EXPECT_EQ(dlg->sOrderByCaption, QStringLiteral("INVENTARNR"));
    EXPECT_EQ(dlg->qrySearch.RecordCount(), 0);
    EXPECT_EQ(dlg->datSearch->columnCount(), 21);
    EXPECT_EQ(dlg->datSearch->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Serien-Nr."));
    EXPECT_TRUE(dlg->labOrderBy->text().isEmpty());

    // Typed as a user types: each key schedules the search, the last text wins.
    dlg->show();
    QTest::keyClicks(dlg->EditSearch, QStringLiteral("a"));
    // The edit upper-cases what is typed.
    EXPECT_EQ(dlg->EditSearch->text(), QStringLiteral("A"));
    // Keys schedule the search instead of running it, so the test waits until nothing is pending
    // before it reads the list.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->searchPending(); }));
    // AB1 comes before A_1 because listed() sorts by character code, and B comes before
    // underscore.
    EXPECT_EQ(listed(*dlg), QStringList({"AB1", "A_1"}));
    EXPECT_EQ(dlg->grdMain->currentIndex().row(), 0);

    // Minimum length 3: "AB" has two characters, so no new search runs and the list from "A"
    // stays. "AB1" reaches three characters and narrows the list.
    dlg->editSQLAbStelle->setValue(3);
    QTest::keyClicks(dlg->EditSearch, QStringLiteral("B"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->searchPending(); }));
    EXPECT_EQ(listed(*dlg), QStringList({"AB1", "A_1"}));  // two characters: the list stays
    QTest::keyClicks(dlg->EditSearch, QStringLiteral("1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->searchPending(); }));
    EXPECT_EQ(listed(*dlg), QStringList({"AB1"}));

    // Letters in the length field never reach it: it stays a number from 1 to 10.
    auto* lengthEdit = dlg->editSQLAbStelle->findChild<QLineEdit*>();
    ASSERT_NE(lengthEdit, nullptr);
    lengthEdit->selectAll();
    // Typing x over the selected value and interpreting the text must still leave a value from 1
    // to 10. Setting 50 is clamped to the maximum of 10.
    QTest::keyClicks(lengthEdit, QStringLiteral("x"));
    dlg->editSQLAbStelle->interpretText();
    EXPECT_GE(dlg->editSQLAbStelle->value(), 1);
    EXPECT_LE(dlg->editSQLAbStelle->value(), 10);
    dlg->editSQLAbStelle->setValue(50);
    EXPECT_EQ(dlg->editSQLAbStelle->value(), 10);

    // Down and Up move the selection; the query follows it.
    dlg->editSQLAbStelle->setValue(1);
    dlg->EditSearch->setText(QStringLiteral("1"));
    dlg->Search();
    QTest::keyClick(dlg->EditSearch, Qt::Key_Down);
    QTest::keyClick(dlg->EditSearch, Qt::Key_Down);
    EXPECT_EQ(dlg->qrySearch.RecNo(), 3);
    QTest::keyClick(dlg->EditSearch, Qt::Key_Up);
    EXPECT_EQ(FieldAsTrimmedString(dlg->qrySearch, QStringLiteral("InventarNr")), QStringLiteral("1001"));
    // Return in the search box closes the dialog with mrOk.
    QTest::keyClick(dlg->EditSearch, Qt::Key_Return);
    EXPECT_EQ(dlg->result(), int(mrOk));
}

TEST_P(SearchTableTest, OkAbortAndCancel)
{
    fillItems();
    auto dlg = makeDialog();
    // The Abbruch button gives mrAbort, while reject gives mrCancel, so the two results differ.
    dlg->BtnAbbruch->click();
    EXPECT_EQ(dlg->result(), int(mrAbort));
    dlg->reject();
    EXPECT_EQ(dlg->result(), int(mrCancel));
    // OK on an empty list gives empty values.
    dlg->EditSearch->setText(QStringLiteral("NOTHING"));
    dlg->Search();
    dlg->BtnOk->click();
    EXPECT_EQ(dlg->result(), int(mrOk));
    // With no current record, the field helpers give an empty string and 0.
    EXPECT_EQ(FieldAsTrimmedString(dlg->qrySearch, QStringLiteral("ArtNr")), QString());
    EXPECT_EQ(FieldAsInteger(dlg->qrySearch, QStringLiteral("LfdNr")), 0);
}

TEST_P(SearchTableTest, ReadsTheFirstRowsAtOnceAndTheRestOnDemand)
{
    fillItems();
    // Fifty rows more than the dialog reads at first. Only these rows start with M, so the search
    // "M" finds exactly them.
    const int many = TDlgSuchMArtEinz::kFirstRows + 50;
    QStringList values;
    for (int i = 0; i < many; ++i)
        values << QStringLiteral("('ART-1', %1, 'M%2', 0, 'LAG', '01')").arg(100 + i).arg(i, 4, 10, QLatin1Char('0'));
    execRaw(QStringLiteral("INSERT INTO ~MARTEINZ (ARTNR, LFDNR, INVENTARNR, STATUSNR, STATUS, FILIALE) VALUES ") +
            values.join(QLatin1Char(',')));
    auto dlg = makeDialog();
    dlg->EditSearch->setText(QStringLiteral("M"));
    dlg->Search();
    // Only the first kFirstRows records are fetched, and complete() reports that more are left.
    EXPECT_EQ(dlg->qrySearch.RecordCount(), TDlgSuchMArtEinz::kFirstRows);
    EXPECT_FALSE(dlg->complete());
    // Moving past the end reads the rest and keeps the place.
    dlg->moveRows(TDlgSuchMArtEinz::kFirstRows - 1);
    EXPECT_EQ(dlg->qrySearch.RecNo(), TDlgSuchMArtEinz::kFirstRows);
    // From record kFirstRows, ten more steps pass the fetched end, so the rest is read. The
    // position lands on record kFirstRows + 10, whose number is M plus kFirstRows + 9, because
    // record n holds index n - 1.
    dlg->moveRows(10);
    EXPECT_TRUE(dlg->complete());
    EXPECT_EQ(dlg->qrySearch.RecordCount(), many);
    EXPECT_EQ(dlg->qrySearch.RecNo(), TDlgSuchMArtEinz::kFirstRows + 10);
    EXPECT_EQ(FieldAsTrimmedString(dlg->qrySearch, QStringLiteral("InventarNr")),
              QStringLiteral("M%1").arg(TDlgSuchMArtEinz::kFirstRows + 9, 4, 10, QLatin1Char('0')));
}

namespace {

// Answers the list window and its print dialog for the user.
class ListSeam : public DialogSeam
{
public:
    // Replaces showing a dialog modally: it copies the list window's viewer text, counts the call
    // and reports Accepted at once.
    int execDialog(QDialog& dialog) override
    {
        // Only the list window's viewer is read; any other dialog is just counted.
        if (auto* list = qobject_cast<TDlgGridHarcopy*>(&dialog))
            html = list->HTMLViewer1->toPlainText();
        ++shown;
        return QDialog::Accepted;
    }
    // Declines the print dialog, so nothing is printed.
    bool printDialog(QPrinter&, int, PrintRange&) override { return false; }
    // Plain text of the viewer, not its markup.
    QString html;
    int shown = 0;
};

} // namespace

TEST_P(SearchTableTest, ListWindowShowsEveryRowAsText)
{
    fillItems();
    ListSeam seam;
    // While the guard lives, dialogs the code shows go through seam.
    DialogSeamGuard guard(seam);
    auto dlg = makeDialog();
    dlg->EditSearch->setText(QStringLiteral("%"));
    dlg->Search();
    dlg->btnDruckenClick();
    ASSERT_EQ(seam.shown, 1);
    // The markup characters appear as text, so the list window did not read them as markup.
    // Scheinwerfer comes from the joined article row.
    EXPECT_TRUE(seam.html.contains(QStringLiteral("<B>&\"X"))) << seam.html.toStdString();
    EXPECT_TRUE(seam.html.contains(QStringLiteral("Scheinwerfer")));
    // The list walked the query to its end; afterwards it stands on the
    // highlighted row again.
    EXPECT_EQ(dlg->highlightedRow(), 0);
    EXPECT_EQ(dlg->qrySearch.RecNo(), 1);
}

// In English the titles, the status captions and the list window's column
// titles change; what is searched and sorted by stays the field's.
TEST_P(SearchTableTest, InEnglishTheTitlesChangeButNotWhatIsSearched)
{
    fillItems();
    QTranslator english;
    // Loading must succeed, or every English caption check below would fail for the wrong reason.
    ASSERT_TRUE(english.load(QStringLiteral(TLP_QM_DIR "/talomir_en.qm")));
    QCoreApplication::installTranslator(&english);
    // Removes the translator however the test ends, so later tests see the untranslated titles
    // again.
    struct Remove
    {
        QTranslator* t;
        ~Remove() { QCoreApplication::removeTranslator(t); }
    } remove{&english};

    ListSeam seam;
    DialogSeamGuard guard(seam);
    auto dlg = makeDialog();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Select item"));
    EXPECT_EQ(dlg->rgrpStatus->title(), QStringLiteral("Option:"));
    const QStringList status = {"All", "In stock only", "Issued only", "In repair only"};
    for (int i = 0; i < status.size(); ++i)
        EXPECT_EQ(dlg->rgrpStatus->findChild<QAbstractButton*>(QStringLiteral("rgrpStatusItem%1").arg(i))->text(),
                  status[i]);

    // Looked up by field name, since the visible title is translated.
    const int maker = dlg->datSearch->columnOfField(QStringLiteral("Hersteller"));
    ASSERT_GE(maker, 0);
    EXPECT_EQ(dlg->datSearch->headerData(maker, Qt::Horizontal).toString(), QStringLiteral("Mfr."));
    dlg->sortByColumn(maker);
    EXPECT_EQ(dlg->labOrderBy->text(), QStringLiteral("Mfr."));
    // The caption keeps the field name, and it is compared upper-cased so only the field counts,
    // not its case.
    EXPECT_EQ(dlg->sOrderByCaption.toUpper(), QStringLiteral("HERSTELLER"));
    // "In stock only" with TON finds the TON&CO items A_1 (status 6) and AB1 (status 0).
    dlg->setStatusIndex(1);
    dlg->EditSearch->setText(QStringLiteral("TON"));
    dlg->Search();
    EXPECT_EQ(listed(*dlg), QStringList({"AB1", "A_1"}));

    dlg->btnDruckenClick();
    ASSERT_EQ(seam.shown, 1);
    // The list window's column titles are translated too, and the raw field name does not show.
    EXPECT_TRUE(seam.html.contains(QStringLiteral("Inv. no."))) << seam.html.toStdString();
    EXPECT_FALSE(seam.html.contains(QStringLiteral("InventarNr")));
}

// Runs every SearchTableTest once for each database backend, SQLite and MariaDB.
TLP_INSTANTIATE_BACKENDS(SearchTableTest);
