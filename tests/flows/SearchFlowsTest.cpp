// The search flows of the label pages through the real windows: the item
// search of the article page and its list window, a scanner's burst of keys
// and Enter, and the address search by paste, cut, undo and the mouse.

#include "ClerkWindow.h"

#include "db/AdoQueryModel.h"
#include "ui/TDlgGridHarcopy.h"
#include "ui/TDlgSuchMArtEinz.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "support/QtPrinters.h"

using namespace tlp;
using namespace tlp::testing;

namespace {

QString inventarNr(const TDlgSuchMArtEinz& dlg, int row)
{
    return dlg.qrySearch.value(row, dlg.qrySearch.fieldIndex(QStringLiteral("InventarNr"))).toString().trimmed();
}

// Types a search text and waits until its search has run.
void search(TDlgSuchMArtEinz& dlg, const QString& text)
{
    QTest::keyClicks(dlg.EditSearch, text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.searchPending(); }));
}

// Moves the grid's highlight with the arrow keys to the item.
bool highlight(TDlgSuchMArtEinz& dlg, const QString& inventar)
{
    for (int i = 0; i < dlg.qrySearch.RecordCount(); ++i) {
        if (inventarNr(dlg, dlg.grdMain->currentIndex().row()) == inventar)
            return true;
        QTest::keyClick(dlg.EditSearch, Qt::Key_Down);
    }
    return false;
}

enum class Opener { Suchen, RangeFrom, RangeTo };
enum class Closer { OkButton, Enter, DoubleClick };

void closeWithOk(TDlgSuchMArtEinz& dlg, Closer closer)
{
    switch (closer) {
    case Closer::OkButton:
        QTest::mouseClick(dlg.BtnOk, Qt::LeftButton);
        break;
    case Closer::Enter:
        QTest::keyClick(dlg.EditSearch, Qt::Key_Return);
        break;
    case Closer::DoubleClick: {
        // Press and release, then the second press as a double click.
        const QRect rect = dlg.grdMain->visualRect(dlg.grdMain->currentIndex());
        QTest::mouseClick(dlg.grdMain->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(dlg.grdMain->viewport(), Qt::LeftButton, {}, rect.center());
        break;
    }
    }
}

// A key with Ctrl as the keyboard sends it: the text is the control
// character (Ctrl+V gives U+0016), not the letter.
void controlKey(QWidget* w, Qt::Key key)
{
    const QString text(QChar(key - Qt::Key_A + 1));
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

class SearchFlows : public ClerkWindow
{
  protected:
    void startArticlePage()
    {
        demo.writeListingTemplate(QStringLiteral("Etiketten"));
        demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3"}));
        // An item a scanner reads: its number is the beginning of no other.
        ASSERT_TRUE(demo.exec({QStringLiteral("INSERT INTO MARTEINZ (ARTNR, LFDNR, IDENTNR, INVENTARNR, FILIALE) "
                                              "VALUES ('LED-200', 9, 'LW-200-23-0009', '1001', '01')")}))
            << demo.error().toStdString();
        start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    }
};

} // namespace

// The list window walks the search's query to its last row, and a scanner
// sends its digits and Enter before the search had a turn: OK, Enter and a
// double click still take the item the grid highlights, into the page and
// into both range fields, and the page prints it.
TEST_F(SearchFlows, TheHighlightedItemIsTakenAfterTheListWindowAndAfterAScannerBurst)
{
    startArticlePage();
    const QString statusBefore = window->labStatus->text();
    struct Case
    {
        const char* name;
        Opener opener;
        Closer closer;
        bool scanner;
    };
    const Case cases[] = {
        {"Suchen, list, OK", Opener::Suchen, Closer::OkButton, false},
        {"Suchen, scanner, Enter", Opener::Suchen, Closer::Enter, true},
        {"Suchen, list, Enter", Opener::Suchen, Closer::Enter, false},
        {"Suchen, scanner, OK", Opener::Suchen, Closer::OkButton, true},
        {"Suchen, list, double click", Opener::Suchen, Closer::DoubleClick, false},
        {"from, list, OK", Opener::RangeFrom, Closer::OkButton, false},
        {"from, list, double click", Opener::RangeFrom, Closer::DoubleClick, false},
        {"from, scanner, Enter", Opener::RangeFrom, Closer::Enter, true},
        {"to, list, Enter", Opener::RangeTo, Closer::Enter, false},
        {"to, scanner, OK", Opener::RangeTo, Closer::OkButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int listShown = 0;
        QString statusAfterList;
        dialogs.onDialog = [&](QDialog& dialog) {
            if (auto* list = qobject_cast<TDlgGridHarcopy*>(&dialog)) {
                ++listShown;
                QTest::mouseClick(list->btnAbbruch, Qt::LeftButton);
                return list->result();
            }
            auto& dlg = dynamic_cast<TDlgSuchMArtEinz&>(dialog);
            if (c.scanner) {
                // Digits and Enter in one burst, without a turn between them.
                QTest::keyClicks(dlg.EditSearch, QStringLiteral("1001"));
            } else {
                search(dlg, QStringLiteral("1"));
                EXPECT_GT(dlg.qrySearch.RecordCount(), 3);
                EXPECT_TRUE(highlight(dlg, QStringLiteral("103")));
                QTest::mouseClick(dlg.btnDrucken, Qt::LeftButton);
                statusAfterList = window->labStatus->text();
            }
            closeWithOk(dlg, c.closer);
            return dlg.result();
        };
        const QString expected = c.scanner ? QStringLiteral("1001") : QStringLiteral("103");
        window->artikel.editSerVonNr->clear();
        window->artikel.editSerBisNr->clear();
        switch (c.opener) {
        case Opener::Suchen:
            click(QStringLiteral("LMDSpeedButton2"));
            EXPECT_EQ(window->artikel.labArtikelInventarNr->text(), expected);
            EXPECT_EQ(window->artikel.labArtikelArtNr->text(),
                      c.scanner ? QStringLiteral("LED-200") : QStringLiteral("TRAV-3M"));
            // What the page shows is what prints.
            printed.clear();
            click(QStringLiteral("btnDruckStartEtikett"));
            ASSERT_EQ(printed.size(), 1);
            EXPECT_TRUE(printed[0].texts.value(0).startsWith(
                c.scanner ? QStringLiteral("I:9:LED-200:1001") : QStringLiteral("I:3:TRAV-3M:103")))
                << printed[0].texts.join(u'|').toStdString();
            break;
        case Opener::RangeFrom:
            click(QStringLiteral("btnSerDruckSucheVon"));
            EXPECT_EQ(window->artikel.editSerVonNr->text(), expected);
            break;
        case Opener::RangeTo:
            click(QStringLiteral("btnSerDruckSucheBis"));
            EXPECT_EQ(window->artikel.editSerBisNr->text(), expected);
            break;
        }
        EXPECT_EQ(listShown, c.scanner ? 0 : 1);
        // The list's progress does not stay in the status field.
        if (!c.scanner)
            EXPECT_EQ(statusAfterList, statusBefore);
    }
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

// The grid's row numbers are as wide as the largest one, and an item of an
// article whose item flag is empty is greyed as one of a non-individual
// article.
TEST_F(SearchFlows, RowNumbersFitAndItemsWithoutTheItemFlagAreGreyed)
{
    ASSERT_TRUE(demo.exec({QStringLiteral("UPDATE MART SET EINZELARTIKEL=NULL WHERE ARTNR='TRAV-3M'")}));
    startArticlePage();
    dialogs.onDialog = [&](QDialog& dialog) {
        auto& dlg = dynamic_cast<TDlgSuchMArtEinz&>(dialog);
        search(dlg, QStringLiteral("1"));
        EXPECT_GE(dlg.qrySearch.RecordCount(), 10);
        QHeaderView* numbers = dlg.grdMain->verticalHeader();
        EXPECT_GE(numbers->width(), numbers->sizeHint().width());
        EXPECT_GE(numbers->width(), numbers->fontMetrics().horizontalAdvance(
                                        QString::number(dlg.qrySearch.RecordCount())));
        // An empty cell of the row of 101 (TRAV-3M, not highlighted).
        int row = -1;
        for (int r = 0; r < dlg.qrySearch.RecordCount(); ++r)
            if (inventarNr(dlg, r) == QLatin1String("101"))
                row = r;
        EXPECT_GT(row, 0);
        const int column = dlg.datSearch->columnOfField(QStringLiteral("AlteInvNr"));
        const QModelIndex empty = dlg.datSearch->index(row, column);
        EXPECT_NE(dlg.grdMain->currentIndex().row(), row);
        dlg.grdMain->scrollTo(empty);
        const QImage shot = dlg.grdMain->viewport()->grab().toImage();
        const QRect cell = dlg.grdMain->visualRect(empty);
        EXPECT_EQ(QColor(shot.pixel(cell.center() + QPoint(cell.width() / 4, 0))), QColor(247, 247, 247));
        return int(mrCancel);
    };
    // The "1001" of the other test is not needed here but does no harm.
    click(QStringLiteral("btnSerDruckSucheVon"));
    EXPECT_EQ(dialogs.shown, 1);
}

// The list window's print with a printer that cannot be opened says so and
// names it.
TEST_F(SearchFlows, AListThatCannotBePrintedSaysSoNamingThePrinter)
{
    startArticlePage();
    const QString target = demo.dir() + QStringLiteral("/fehlt/liste.pdf");
    dialogs.onPrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    };
    dialogs.onDialog = [&](QDialog& dialog) {
        if (auto* list = qobject_cast<TDlgGridHarcopy*>(&dialog)) {
            QTest::mouseClick(list->btnAktStOrtDruck, Qt::LeftButton);
            QTest::mouseClick(list->btnAbbruch, Qt::LeftButton);
            return list->result();
        }
        auto& dlg = dynamic_cast<TDlgSuchMArtEinz&>(dialog);
        search(dlg, QStringLiteral("10"));
        QTest::mouseClick(dlg.btnDrucken, Qt::LeftButton);
        return int(mrCancel);
    };
    click(QStringLiteral("LMDSpeedButton2"));
    EXPECT_EQ(dialogs.shown, 2);
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(messages.last().type, MsgDlgType::Error);
    EXPECT_TRUE(messages.last().text.contains(target)) << messages.last().text.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

// Every change of the address search text searches, however it came: a
// pasted number, then Enter, takes that address and prints it; cut, undo
// and the clear button search as well.
TEST_F(SearchFlows, EveryChangeOfTheAddressSearchTextSearches)
{
    start(lines({"/ADRETI", "/ADRNR=10001"}));
    auto* edit = find<QLineEdit>(QStringLiteral("editAdrEtikettAdrSuchen"));
    auto* count = find<QLabel>(QStringLiteral("labAdrEtikettSuchenAnzahl"));
    auto* shortName = find<QLabel>(QStringLiteral("labAdrKurzname"));
    EXPECT_EQ(shortName->text(), QStringLiteral("STADTHALLE"));
    click(QStringLiteral("btnAdrEtikettSuchen"));

    // Paste, then Enter.
    QApplication::clipboard()->setText(QStringLiteral("10002"));
    controlKey(edit, Qt::Key_V);
    EXPECT_EQ(edit->text(), QStringLiteral("10002"));
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(shortName->text(), QStringLiteral("BUEHNE-NORD"));
    click(QStringLiteral("btnDruckStartAdrEtikett"));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].texts.join(u'|').contains(QStringLiteral("BUEHNE-NORD")))
        << printed[0].texts.join(u'|').toStdString();

    // Cut the whole text: the address taken over shows again; undo searches anew.
    click(QStringLiteral("btnAdrEtikettSuchen"));
    QTest::keyClicks(edit, QStringLiteral("Stadt"));
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    const QString found = find<QTableView>(QStringLiteral("wwDBGrid2"))->model()->index(0, 1).data().toString();
    EXPECT_EQ(found, QStringLiteral("STADTHALLE"));
    edit->selectAll();
    controlKey(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(find<QTableView>(QStringLiteral("wwDBGrid2"))->model()->index(0, 1).data().toString(),
              QStringLiteral("BUEHNE-NORD"));
    controlKey(edit, Qt::Key_Z);
    EXPECT_EQ(edit->text(), QStringLiteral("Stadt"));
    EXPECT_EQ(find<QTableView>(QStringLiteral("wwDBGrid2"))->model()->index(0, 1).data().toString(),
              QStringLiteral("STADTHALLE"));

    // The clear button of the edit (the mouse alone).
    QToolButton* clear = edit->findChild<QToolButton*>();
    ASSERT_TRUE(clear);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(find<QTableView>(QStringLiteral("wwDBGrid2"))->model()->index(0, 1).data().toString(),
              QStringLiteral("BUEHNE-NORD"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(shortName->text(), QStringLiteral("BUEHNE-NORD"));
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(u'\n').toStdString();
}
