// The article page on the demo installation, with the host database in
// SQLite and in MariaDB (through ODBC): the start as the host does it,
// single, marked and range prints, form mode, printer fallback, automatic
// print and a failing item query. Printed pages are captured at the report
// component's print seam.
#include "DemoInstallation.h"

#include "app/MainWindow.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "db/AdoQuery.h"
#include "db/DbErrors.h"
#include "db/SqlRun.h"
#include "labels/ArtikelData.h"
#include "labels/ArtikelLabels.h"
#include "labels/ReportMachinery.h"
#include "platform/RecordingMessageService.h"
#include "platform/System.h"
#include "report/ReportUi.h"
#include "ui/DialogSeam.h"
#include "ui/RadioGroup.h"
#include "ui/TDlgSuchMArtEinz.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

using namespace tlp;

namespace {

// Replaces the report component's dialogs for the whole fixture. Previews and designs are only
// counted, the print dialog is accepted unseen, and no progress window is made, so a run reaches
// the print seam without any window opening.
class SilentReportUi : public report::ReportUi
{
public:
    // Previews stop here and never reach the captured print, so tests can check ui.previews while
    // printed stays the same.
    void showPreview(report::Report& r) override { ++previews; }
    // Always answers as if the user pressed OK, so a print that asks for the dialog still goes on.
    bool printDialog(QPrinter&, report::PrintOptionsData&, int) override { return true; }
    std::unique_ptr<report::PreparationProgress> startProgress(const QString&) override { return nullptr; }
    void designReport(report::Report&) override { ++designs; }
    int previews = 0;
    int designs = 0;
};

// One captured print run: the trimmed text of every item on every prepared page, in page order,
// plus the options the report carried and the statement counter when the pages were ready.
struct Printed
{
    QStringList texts;
    report::PrintOptionsData options;
    quint64 statements = 0;   // sent by the process until the pages were ready

    // The items in print order as "ArtNr/LfdNr".
    QStringList items() const
    {
        QStringList out;
        for (const QString& t : texts)
            if (t.startsWith(QLatin1String("I:"))) {
                // QStringList::value gives an empty string for a missing field, so a short "I:"
                // line yields "/" rather than failing.
                const QStringList p = t.split(u':');
                out << p.value(2) + u'/' + p.value(1);
            }
        return out;
    }
    // The detail lines printed after the item "ArtNr/LfdNr".
    QStringList detailsOf(const QString& item) const
    {
        QStringList out;
        bool inside = false;
        for (const QString& t : texts) {
            if (t.startsWith(QLatin1String("I:"))) {
                const QStringList p = t.split(u':');
                // Assigned, not or-ed, so the header of the next item ends the run of the previous
                // one.
                inside = p.value(2) + u'/' + p.value(1) == item;
            } else if (inside) {
                out << t;
            }
        }
        return out;
    }
};

// Reads the literals as UTF-8, because expected texts and config lines hold characters such as
// "°", "ü" and "ä".
QStringList lines(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

} // namespace

// Every test runs once per host database backend. The values and the readable suffixes come from
// the instantiation below.
class ArticleLabels : public ::testing::TestWithParam<tlp::testing::DemoBackend>
{
protected:
    void SetUp() override
    {
        // The MariaDB run needs a reachable server described by the environment. Without one it is
        // skipped rather than failed.
        if (GetParam() == tlp::testing::DemoBackend::MariaDb &&
            !tlp::testing::DemoMariaDb::fromEnvironment().available())
            GTEST_SKIP() << "no MariaDB test server (run through CTest)";
        // Builds a fresh demo installation for the chosen backend. On failure, its error text goes
        // into the assertion message.
        ASSERT_TRUE(demo.create(GetParam())) << demo.error().toStdString();
        // Templates go into both form folders. Label mode (/ARTETI) reads "Etiketten" and form
        // mode (/ARTFORM) reads "ItemForms", as the form directory checks show.
        demo.writeListingTemplate(QStringLiteral("Etiketten"));
        demo.writeListingTemplate(QStringLiteral("ItemForms"));
        // Its inventory number sorts between 1000 and 105 as text.
        ASSERT_TRUE(demo.exec({QStringLiteral("INSERT INTO MARTEINZ (ARTNR, LFDNR, IDENTNR, INVENTARNR) "
                                              "VALUES ('LED-200', 9, 'LW-200-23-0009', '1001')")}))
            << demo.error().toStdString();
        // Two fake printers with LabelPDF as system default. The fallback tests clear or change
        // these before calling start().
        system.printers = {QStringLiteral("Buero"), QStringLiteral("LabelPDF")};
        system.defaultPrinter = QStringLiteral("LabelPDF");
        // Routes the report component's UI to the silent one. TearDown puts the Qt UI back.
        report::setReportUi(&ui);
    }

    void TearDown() override
    {
        // The window is destroyed before the report UI is switched back.
        window.reset();
        report::setReportUi(&report::qtReportUi());
    }

    // Builds the main window, installs the start sequence, swaps the machinery's print and wait
    // for captures, and then runs the start with the demo's command line. The seams are set before
    // FormCreate, so a print started during start-up, such as /AUTOPRINT, is captured as well.
    void start(const QStringList& switches, bool withHostSwitch = true)
    {
        window = std::make_unique<TFrmMainTalomirLabelPrint>();
        StartUpHooks hooks;
        sequence = InstallStartSequence(*window, hooks);
        // Nothing reaches a printer. The prepared pages are flattened into a Printed, and
        // returning true lets the machinery treat the run as printed.
        sequence->machinery->print = [this](report::Report& r) {
            Printed p;
            for (const auto& page : r.prepared().pages)
                for (const auto& item : page.items)
                    p.texts << item.text.trimmed();
            p.options = r.PrintOptions;
            // Read here, so subtracting a value taken before the click gives the statements the
            // run needed to prepare its pages.
            p.statements = AdoQuery::statementsSent();
            printed.append(p);
            return true;
        };
        // Records the requested pause in milliseconds instead of sleeping, so the pause test runs
        // at once.
        sequence->machinery->wait = [this](int ms) { waits.append(ms); };
        QStringList args = demo.commandLine(switches);
        // Drops only the host switch /VANTOR, leaving the other demo arguments and the given
        // switches.
        if (!withHostSwitch)
            args.removeAll(QStringLiteral("/VANTOR"));
        auto* startUp = new StartUp(*window, window->ctx, hooks, args);
        ASSERT_TRUE(startUp->FormCreate());
        window->show();
    }

    // Reads the config file the program writes, as UTF-8. If it cannot be opened, the result is
    // empty and the contains() checks fail.
    QString cfgText() const
    {
        QFile f(demo.cfgFile());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

    // One entry per record of the article query, in record order, which is the order the grid rows
    // follow.
    QStringList gridLfdNrs() const
    {
        const AdoQuery& q = sequence->artikelData->qryArtikel;
        QStringList out;
        for (int r = 0; r < q.RecordCount(); ++r)
            out << q.value(r, q.fieldIndex(QStringLiteral("EinzelLfdNr"))).toString();
        return out;
    }

    // Clicks the centre of the row's first cell in the viewport, so Shift and Ctrl act as a user's
    // range and toggle marks.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTableView* grid = window->artikel.grdMArtEinz;
        const QRect rect = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    // Members are built in declaration order, so each guard is created after the service it
    // installs and destroyed before it.
    tlp::testing::DemoInstallation demo;
    RecordingMessageService messages;
    MessageServiceGuard messageGuard{messages};
    TestSystemServices system;
    SystemServicesGuard systemGuard{system};
    SilentReportUi ui;
    std::unique_ptr<TFrmMainTalomirLabelPrint> window;
    // Set by start(). It stays null in a test until start() runs.
    StartSequence* sequence = nullptr;
    QList<Printed> printed;
    QList<int> waits;
};

TEST_P(ArticleLabels, StartAsTheHostDoesShowsTheItemWithRememberedChoices)
{
    // The config spells the names in other cases than the listed files and printers. The checks
    // below show that they still select "Liste.fr3" and "Buero".
    demo.writeCfg(lines({"labLetztesEtikett=liste.FR3", "labLetzterDruckerEtiketten=buero"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));

    EXPECT_EQ(window->currentPage(), window->artikel.tsEtikettArtikel);
    EXPECT_EQ(window->artikel.PageControlArtikelEtiketten->currentWidget(),
              window->artikel.pageArtikelEtikett);
    EXPECT_EQ(window->artikel.labArtikelArtNr->text(), "LED-200");
    // LfdNr 3 of LED-200 carries inventory number 105 in the demo data.
    EXPECT_EQ(window->artikel.labArtikelInventarNr->text(), "105");
    EXPECT_EQ(window->artikel.labArtikelSerienNr->text(), "LW-200-23-0003");
    EXPECT_EQ(window->artikel.labArtikelBezeichnung->text(), "LED-Scheinwerfer 200W");
    // The demo user's branch, since the multi-warehouse parameter is set.
    EXPECT_EQ(window->panFiliale->text(), "01");
    EXPECT_FALSE(window->panUser->isVisibleTo(window.get()));
    // Remembered names match without regard to case.
    ASSERT_TRUE(window->artikel.flbxDruckformular->currentItem());
    EXPECT_EQ(window->artikel.flbxDruckformular->currentItem()->text(), "Liste.fr3");
    EXPECT_EQ(window->artikel.lbxDruckerEtiketten->currentItem()->text(), "Buero");
    EXPECT_TRUE(window->artikel.flbxDruckformular->toolTip().startsWith("Formulare in.....: "));
    // In label mode the form directory is the "Etiketten" folder below the forms path.
    EXPECT_EQ(window->ctx.sFormDirectory, window->ctx.strFrmPath + "\\Etiketten");
    EXPECT_TRUE(window->ctx.bMultiLager);
    EXPECT_EQ(window->ctx.sProgVersion, window->panVers->text());
    // Any message dialog fails the check and lists the recorded texts.
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
}

TEST_P(ArticleLabels, WithoutHostSwitchTheItemLoadsWithAnEmptyTopGroup)
{
    // Start without /VANTOR. The item must load without any message.
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}), false);

    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(window->artikel.labArtikelInventarNr->text(), "105");
    const AdoQuery& q = sequence->artikelData->qryArtikel;
    ASSERT_EQ(q.RecordCount(), 1);
    // Without the host switch the top-group column is present but empty.
    EXPECT_TRUE(q.value(0, q.fieldIndex(QStringLiteral("Obergruppe"))).toString().isEmpty());
}

TEST_P(ArticleLabels, SinglePrintOfOneItemAndOfAllItems)
{
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3", "labLetzterDruckerEtiketten=Buero"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    // Two copies must reach the print options unchanged.
    window->artikel.editAnzKopien->setValue(2);

    quint64 before = AdoQuery::statementsSent();
    window->artikel.btnDruckStartEtikett->click();
    ASSERT_EQ(printed.size(), 1);
    // The statements one single print needs, taken as the base for the all-items run below.
    const quint64 forOneItem = printed[0].statements - before;
    EXPECT_EQ(printed[0].items(), QStringList({"LED-200/3"}));
    EXPECT_EQ(printed[0].options.Printer, "Buero");
    EXPECT_EQ(printed[0].options.Copies, 2);
    // The print goes straight to the chosen printer without asking.
    EXPECT_FALSE(printed[0].options.ShowDialog);
    // Stock place of the branch, accessories with their label text or the
    // article's name, parts list and the label texts of the article.
    EXPECT_TRUE(printed[0].texts.contains("I:3:LED-200:105:A-01-03"));
    EXPECT_EQ(printed[0].detailsOf("LED-200/3"),
              lines({"Z:KAB-DMX5:DMX-Kabel 5 m, 3-polig, 110 Ohm", "Z:SCHELLE:Haken-Schelle 50mm",
                     "Z:SAFETY:Sicherungsseil 60cm", "S:SCHELLE",
                     "T:SICHERHEIT:Nur mit Sicherungsseil montieren!\r\nMax. Umgebungstemperatur 40 °C."}));

    // Switches the single print to every item of the article.
    window->artikel.rgrpDruckartEtikett->setItemIndex(0); // "Alle Einzelteile"
    before = AdoQuery::statementsSent();
    window->artikel.btnDruckStartEtikett->click();
    ASSERT_EQ(printed.size(), 2);
    // Within the run the article's details are read once, not per item.
    EXPECT_EQ(printed[1].statements - before, forOneItem);
    // Inventory numbers in text order: 100, 1000, 1001, 105, 110, 120, 150, 200, 99;
    // item 1 belongs to two sets and still gets one label.
    EXPECT_EQ(printed[1].items(), lines({"LED-200/1", "LED-200/2", "LED-200/9", "LED-200/3", "LED-200/4",
                                         "LED-200/5", "LED-200/6", "LED-200/7", "LED-200/8"}));
    // The page returns to the item it stood on, so "only this item" prints it again.
    EXPECT_EQ(window->artikel.labArtikelInventarNr->text(), "105");
    // Back to "only this item". After the run the page must again show item 3, not the last item
    // printed.
    window->artikel.rgrpDruckartEtikett->setItemIndex(1);
    window->artikel.btnDruckStartEtikett->click();
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[2].items(), QStringList({"LED-200/3"}));
    // Drops the extra capture, so the preview check below expects the count to stay at two.
    printed.removeLast();
    EXPECT_EQ(window->labLetztesEtikett->text(), "Liste.fr3");
    EXPECT_EQ(window->labLetzterDruckerEtiketten->text(), "Buero");

    // A preview goes to the silent UI and adds nothing to printed.
    window->artikel.btnPreviewEtikett->click();
    EXPECT_EQ(ui.previews, 1);
    EXPECT_EQ(printed.size(), 2);
}

TEST_P(ArticleLabels, MultiPrintPrintsTheMarkedItemsInInventoryOrder)
{
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    window->artikel.PageControlArtikelEtiketten->setCurrentWidget(window->artikel.pageMehrfachdruck);
    // With sorting by Lfd.Nr, grid rows 0 to 8 are items 1 to 9, which the row clicks below rely
    // on.
    window->artikel.rgrpMehrfachdruckSort->setItemIndex(1); // "Lfd.Nr."
    ASSERT_EQ(gridLfdNrs(), lines({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));

    // Nothing marked: nothing happens, not even the refusal.
    window->artikel.btnMehrDruck->click();
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(messages.calls().isEmpty());

    // Rows 1 to 3, plus row 8, minus row 2, mark items 2, 4 and 9, a count of 3.
    clickRow(1);                      // item 2
    clickRow(3, Qt::ShiftModifier);   // items 2 to 4
    clickRow(8, Qt::ControlModifier); // item 9 added
    clickRow(2, Qt::ControlModifier); // item 3 removed
    EXPECT_EQ(window->artikel.labMarkiert->text(), "3");

    window->artikel.editAnzKopienMehrfachdruck->setValue(3);
    window->artikel.chkMehrfachdruckCollate->setChecked(true);
    window->artikel.btnMehrDruck->click();
    ASSERT_EQ(printed.size(), 1);
    // Printed by inventory number as text rather than by click order: 1000 (item 2), 1001 (item
    // 9), 110 (item 4).
    EXPECT_EQ(printed[0].items(), lines({"LED-200/2", "LED-200/9", "LED-200/4"}));
    EXPECT_EQ(printed[0].options.Copies, 3);
    EXPECT_TRUE(printed[0].options.Collate);
    // All items again, unmarked.
    EXPECT_EQ(gridLfdNrs().size(), 9);
    EXPECT_TRUE(window->artikel.grdMArtEinz->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(window->artikel.labMarkiert->text(), "0");

    // A plain click on a marked row leaves that row marked alone, and the
    // count says so.
    clickRow(0);
    clickRow(4, Qt::ShiftModifier);
    EXPECT_EQ(window->artikel.labMarkiert->text(), "5");
    clickRow(2);
    EXPECT_EQ(window->artikel.labMarkiert->text(), "1");
    EXPECT_EQ(sequence->artikelLabels->markedLfdNrs(), QList<int>({3}));

    window->artikel.btnMehrMarkAlle->click();
    EXPECT_EQ(window->artikel.labMarkiert->text(), "9");
    window->artikel.chkMehrfachdruckCollate->setChecked(false);
    // The preview, with all marked and collate off, only counts a preview.
    window->artikel.btnMehrDruckVorschau->click();
    EXPECT_EQ(ui.previews, 1);
    // Marks all again before printing, so the print below covers nine items.
    window->artikel.btnMehrMarkAlle->click();
    window->artikel.btnMehrDruck->click();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_FALSE(printed[1].options.Collate);
    EXPECT_EQ(printed[1].items().size(), 9);
}

TEST_P(ArticleLabels, MultiPrintWithoutTemplateIsRefusedAndKeepsTheMarks)
{
    // Fehlt.fr3 is not among the demo templates, so no template is selected and the print is
    // refused.
    demo.writeCfg(lines({"labLetztesEtikett=Fehlt.fr3"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    window->artikel.PageControlArtikelEtiketten->setCurrentWidget(window->artikel.pageMehrfachdruck);
    window->artikel.btnMehrMarkAlle->click();
    window->artikel.btnMehrDruck->click();
    EXPECT_TRUE(printed.isEmpty());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().task.instruction, "Kein Formular ausgewählt!");
    EXPECT_EQ(messages.last().task.content, "Sie haben kein Formular ausgewählt, es kann nichts gedruckt werden!");
    // Refusing leaves all nine marks in place, unlike a completed print.
    EXPECT_EQ(window->artikel.grdMArtEinz->selectionModel()->selectedRows().size(), 9);
}

TEST_P(ArticleLabels, RangePrintComparesTextCrossesArticlesAndReverses)
{
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3"}));
    // Both range switches are given, so the range sub-page opens with 100 to 200 filled in.
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3", "/FIRSTNR=100", "/LASTNR=200"}));
    // Both range switches fill the fields and show the range sub-page.
    EXPECT_EQ(window->artikel.PageControlArtikelEtiketten->currentWidget(), window->artikel.pageSeriendruck);
    EXPECT_EQ(window->artikel.editSerVonNr->text(), "100");
    EXPECT_EQ(window->artikel.editSerBisNr->text(), "200");

    // Reversed order. The bounds compare as text, so "1000", "1001", "105" and "150" fall inside,
    // and "99" (LED-200/8) falls outside.
    window->artikel.chkUmgekehrt->setChecked(true);
    window->artikel.btnSerDruck->click();
    ASSERT_EQ(printed.size(), 1);
    const QStringList expected =
        lines({"LED-200/7", "LED-200/6", "LED-200/5", "TRAV-3M/12", "TRAV-3M/11", "TRAV-3M/10", "TRAV-3M/9",
               "TRAV-3M/8", "TRAV-3M/7", "TRAV-3M/6", "TRAV-3M/5",  "TRAV-3M/4",  "LED-200/4",  "LED-200/3",
               "TRAV-3M/3", "TRAV-3M/2", "TRAV-3M/1", "LED-200/9",  "LED-200/2",  "LED-200/1"});
    // Items of LED-200 and TRAV-3M are mixed by inventory number, from 200 (LED-200/7) down to 100
    // (LED-200/1).
    EXPECT_EQ(printed[0].items(), expected);
    EXPECT_EQ(printed[0].options.Copies, 1);
    // Item 1 belongs to two sets and still gets one label. Each item carries
    // its own article's details.
    EXPECT_EQ(printed[0].detailsOf("TRAV-3M/5"),
              lines({"Z:KONUS:Konusverbinder F33", "S:KONUS", "S:SAFETY",
                     "T:LAST:Zulässige Punktlast Feldmitte: 350 kg\r\nNur mit Prüfplakette verwenden."}));
    // The LED-200 items keep their own article's accessories, even right after TRAV-3M items.
    EXPECT_EQ(printed[0].detailsOf("LED-200/5").first(), "Z:KAB-DMX5:DMX-Kabel 5 m, 3-polig, 110 Ohm");
    // Back to the page's article.
    EXPECT_EQ(gridLfdNrs().size(), 9);

    window->artikel.chkUmgekehrt->setChecked(false);
    window->artikel.btnSerDruck->click();
    ASSERT_EQ(printed.size(), 2);
    QStringList ascending = expected;
    std::reverse(ascending.begin(), ascending.end());
    // Without reversing, the same twenty items come in exactly the opposite order.
    EXPECT_EQ(printed[1].items(), ascending);
}

TEST_P(ArticleLabels, RangeSearchButtonsTakeTheTrimmedInventoryNumberOnOkOnly)
{
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3", "/FIRSTNR=100", "/LASTNR=200"}));
    struct Answer
    {
        bool ok;
        QString inventarNr;
    };
    // One scripted answer per search opening, in order: OK with spaces, cancel, OK with trailing
    // spaces.
    QList<Answer> answers = {{true, " 1001 "}, {false, "999"}, {true, "150  "}};
    int opened = 0;
    // Replaces the search dialog call. The lambda fills only the inventory number and returns
    // whether the user confirmed.
    sequence->artikelLabels->suchMArtEinz = [&](ArtikelLabels::ChosenItem& item) {
        const Answer a = answers.at(opened++);
        item.inventarNr = a.inventarNr;
        return a.ok;
    };
    window->artikel.btnSerDruckSucheVon->click();
    EXPECT_EQ(window->artikel.editSerVonNr->text(), "1001");
    // The answer is cancel, so the "to" field keeps its start value 200 even though the answer
    // carries "999".
    window->artikel.btnSerDruckSucheBis->click(); // cancelled
    EXPECT_EQ(window->artikel.editSerBisNr->text(), "200");
    window->artikel.btnSerDruckSucheBis->click();
    EXPECT_EQ(window->artikel.editSerBisNr->text(), "150");
    EXPECT_EQ(window->artikel.editSerVonNr->text(), "1001");
    // Each of the three clicks opens the search exactly once, and no message appears.
    EXPECT_EQ(opened, 3);
    EXPECT_TRUE(messages.calls().isEmpty());
}

namespace {

// Plays the user in the item search: types a text, checks the list and
// answers with Enter (OK) or Escape.
class SearchUser : public DialogSeam
{
public:
    // Only the item search is played. Any other dialog is rejected without being counted.
    int execDialog(QDialog& dialog) override
    {
        auto* search = qobject_cast<TDlgSuchMArtEinz*>(&dialog);
        if (!search)
            return QDialog::Rejected;
        ++opened;
        search->show();
        // Types into the search edit the way a user would, and then waits for the search the
        // typing started.
        QTest::keyClicks(search->EditSearch, typed);
        // If the search does not settle within QTest's wait, the dialog counts as cancelled.
        if (!QTest::qWaitFor([&] { return !search->searchPending(); }))
            return QDialog::Rejected;
        // Recorded before answering: how many items the list offers, and the inventory number of
        // the current row.
        listed = search->qrySearch.RecordCount();
        selected = FieldAsTrimmedString(search->qrySearch, QStringLiteral("InventarNr"));
        QTest::keyClick(search->EditSearch, ok ? Qt::Key_Return : Qt::Key_Escape);
        // The dialog's own key handling decides the result, so Return must really accept it and
        // Escape must really reject it.
        return search->result();
    }
    // Any print dialog reached through this seam is cancelled.
    bool printDialog(QPrinter&, int, PrintRange&) override { return false; }

    QString typed;
    bool ok = true;
    int opened = 0;
    int listed = 0;
    QString selected;
};

} // namespace

TEST_P(ArticleLabels, SearchDialogTakesTheChosenItemIntoThePageAndTheRange)
{
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3", "labLetzterDruckerEtiketten=Buero"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    SearchUser user;
    DialogSeamGuard guard(user);

    // "Suchen...": typing selects the item, OK shows it, a single print prints it.
    user.typed = QStringLiteral("101");
    // The "Suchen..." button. Typing "101" lists exactly one item, TRAV-3M/1, which then becomes
    // the page's item and the context's article.
    window->artikel.LMDSpeedButton2->click();
    EXPECT_EQ(user.opened, 1);
    EXPECT_EQ(user.listed, 1);
    EXPECT_EQ(user.selected, "101");
    EXPECT_EQ(window->artikel.labArtikelArtNr->text(), "TRAV-3M");
    EXPECT_EQ(window->artikel.labArtikelInventarNr->text(), "101");
    EXPECT_EQ(window->ctx.sArtNr, "TRAV-3M");
    EXPECT_EQ(window->ctx.iLfdNr, 1);
    window->artikel.btnDruckStartEtikett->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].items(), QStringList({"TRAV-3M/1"}));

    // Cancel changes nothing.
    user.typed = QStringLiteral("150");
    // Cancelling keeps the page on inventory number 101.
    user.ok = false;
    window->artikel.LMDSpeedButton2->click();
    EXPECT_EQ(window->artikel.labArtikelInventarNr->text(), "101");

    // The range buttons take the inventory number; items of another branch
    // are not offered (150 is at branch 02).
    user.ok = true;
    // "150" is still typed, but that item belongs to branch 02. The list is empty, and the "from"
    // field, left empty without /FIRSTNR, stays empty.
    window->artikel.btnSerDruckSucheVon->click();
    EXPECT_EQ(user.listed, 0);
    EXPECT_EQ(window->artikel.editSerVonNr->text(), "");
    user.typed = QStringLiteral("120");
    window->artikel.btnSerDruckSucheVon->click();
    EXPECT_EQ(window->artikel.editSerVonNr->text(), "120");
    // Typing "20" ends with inventory number 200 as the chosen "to" bound.
    user.typed = QStringLiteral("20");
    window->artikel.btnSerDruckSucheBis->click();
    EXPECT_EQ(window->artikel.editSerBisNr->text(), "200");
    // Five openings: two from "Suchen..." and three from the range buttons.
    EXPECT_EQ(user.opened, 5);
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

TEST_P(ArticleLabels, PauseAfterEachPageOnlyOnTheRangeSubPage)
{
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    window->artikel.chkSeriendruckPause->setChecked(true);
    // The page event is raised directly. While another sub-page is shown, the pause option has no
    // effect.
    sequence->machinery->frxReport1.OnPrintPage(1, 1);
    EXPECT_TRUE(waits.isEmpty());
    window->artikel.PageControlArtikelEtiketten->setCurrentWidget(window->artikel.pageSeriendruck);
    sequence->machinery->frxReport1.OnPrintPage(1, 1);
    sequence->machinery->frxReport1.OnPrintPage(2, 1);
    // On the range sub-page, each printed page asks for a one-second pause.
    EXPECT_EQ(waits, QList<int>({1000, 1000}));
    window->artikel.chkSeriendruckPause->setChecked(false);
    // With the option off, no further pause is requested.
    sequence->machinery->frxReport1.OnPrintPage(3, 1);
    EXPECT_EQ(waits.size(), 2);
}

TEST_P(ArticleLabels, FormModeRemembersFormSlotsForTheSinglePrintOnly)
{
    // Separate form and label slots, so the test can see which slots each kind of print writes.
    demo.writeCfg(lines({"labLetztesForm=Liste.fr3", "labLetzterDruckerForm=Buero", "labLetztesEtikett=Alt.fr3",
                         "labLetzterDruckerEtiketten=Buero"}));
    start(lines({"/ARTFORM", "/ARTNR=LED-200", "/LFDNR=3"}));
    // Form mode renames the caption and the first tab, and reads the "ItemForms" folder.
    EXPECT_EQ(window->artikel.labEtikettenCaption->text(), "Formular");
    EXPECT_EQ(window->artikel.PageControlArtikelEtiketten->tabText(0), "Formular");
    EXPECT_EQ(window->ctx.sFormDirectory, window->ctx.strFrmPath + "\\ItemForms");
    EXPECT_EQ(window->artikel.lbxDruckerEtiketten->currentItem()->text(), "Buero");

    window->artikel.lbxDruckerEtiketten->setCurrentRow(1); // LabelPDF
    window->artikel.btnDruckStartEtikett->click();
    ASSERT_EQ(printed.size(), 1);
    // A single print in form mode writes only the form slots. The label template slot keeps
    // "Alt.fr3".
    EXPECT_EQ(window->labLetzterDruckerForm->text(), "LabelPDF");
    EXPECT_EQ(window->labLetztesForm->text(), "Liste.fr3");
    EXPECT_EQ(window->labLetztesEtikett->text(), "Alt.fr3");

    window->artikel.PageControlArtikelEtiketten->setCurrentWidget(window->artikel.pageMehrfachdruck);
    window->artikel.lbxDruckerEtiketten->setCurrentRow(0); // Buero
    clickRow(0);
    window->artikel.btnMehrDruck->click();
    ASSERT_EQ(printed.size(), 2);
    // A multi print writes the label slots even in form mode, and leaves the form printer slot as
    // it was.
    EXPECT_EQ(window->labLetztesEtikett->text(), "Liste.fr3");
    EXPECT_EQ(window->labLetzterDruckerEtiketten->text(), "Buero");
    EXPECT_EQ(window->labLetzterDruckerForm->text(), "LabelPDF");
}

TEST_P(ArticleLabels, RememberedPrinterNotInstalledFallsBackToTheDefaultAndIsRemembered)
{
    // "Abgebaut" is not among the installed printers, so the system default LabelPDF is
    // preselected.
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3", "labLetzterDruckerEtiketten=Abgebaut"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    EXPECT_EQ(window->artikel.lbxDruckerEtiketten->currentItem()->text(), "LabelPDF");
    EXPECT_EQ(window->labLetzterDruckerEtiketten->text(), "LabelPDF");
    window->close();
    // The fallback is also saved to the config when the window closes.
    EXPECT_TRUE(cfgText().contains("labLetzterDruckerEtiketten=LabelPDF")) << cfgText().toStdString();
}

TEST_P(ArticleLabels, PrintersWithoutSystemDefaultPreselectTheFirstAndRememberIt)
{
    // With no system default, the first listed printer, Buero, is chosen and remembered.
    system.defaultPrinter.clear();
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    ASSERT_TRUE(window->artikel.lbxDruckerEtiketten->currentItem());
    EXPECT_EQ(window->artikel.lbxDruckerEtiketten->currentItem()->text(), "Buero");
    EXPECT_EQ(window->labLetzterDruckerEtiketten->text(), "Buero");
    window->artikel.btnDruckStartEtikett->click();
    ASSERT_EQ(printed.size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(printed[0].options.Printer, "Buero");
}

TEST_P(ArticleLabels, FormModeWithoutRememberedFormPrinterWritesTheLabelSlot)
{
    demo.writeCfg(lines({"labLetztesForm=Liste.fr3"}));
    start(lines({"/ARTFORM", "/ARTNR=LED-200", "/LFDNR=3"}));
    // With no remembered form printer, the default is selected and written to the label printer
    // slot. The form printer slot stays empty.
    EXPECT_EQ(window->artikel.lbxDruckerEtiketten->currentItem()->text(), "LabelPDF");
    EXPECT_EQ(window->labLetzterDruckerEtiketten->text(), "LabelPDF");
    EXPECT_EQ(window->labLetzterDruckerForm->text(), "");
}

TEST_P(ArticleLabels, AutomaticPrintPrintsOnceAndCloses)
{
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3", "labLetzterDruckerEtiketten=Buero"}));
    // /AUTOPRINT starts the timer. The window must print item 5 once and close within five
    // seconds.
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=5", "/AUTOPRINT"}));
    EXPECT_TRUE(window->TimerAutoPrint->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].items(), QStringList({"LED-200/5"}));
    EXPECT_FALSE(window->TimerAutoPrint->isActive());
    // The chosen template is still saved on the way out.
    EXPECT_TRUE(cfgText().contains("labLetztesEtikett=Liste.fr3"));
}

TEST_P(ArticleLabels, AutomaticPrintWithoutTemplateIsRefusedAndStillCloses)
{
    demo.writeCfg(lines({"labLetztesEtikett=Fehlt.fr3"}));
    // The refusal dialog is the only message, and the window closes anyway.
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=5", "/AUTOPRINT"}));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
    EXPECT_TRUE(printed.isEmpty());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().task.instruction, "Kein Formular ausgewählt!");
}

TEST_P(ArticleLabels, AHostItemThatMatchesNothingIsReportedAndNothingPrints)
{
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3"}));
    // LfdNr 77 does not exist for LED-200. A warning names both the ArtNr and the LfdNr.
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=77"}));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains("LED-200")) << messages.last().text.toStdString();
    EXPECT_TRUE(messages.last().text.contains("77")) << messages.last().text.toStdString();
    EXPECT_EQ(messages.last().type, MsgDlgType::Warning);

    window->artikel.btnDruckStartEtikett->click();
    EXPECT_TRUE(printed.isEmpty());
    ASSERT_EQ(messages.count(), 2);
    // With no item loaded, a single print only reports that there is nothing to print.
    EXPECT_EQ(messages.last().text, ArtikelLabels::nothingToPrint());

    // An article without items: all items are none, too.
    window.reset();
    messages.clear();
    start(lines({"/ARTETI", "/ARTNR=GIBT-ES-NICHT"}));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains("GIBT-ES-NICHT"));
    // "All items" of an article with no items still prints nothing and gives the same message.
    window->artikel.rgrpDruckartEtikett->setItemIndex(0);
    window->artikel.btnDruckStartEtikett->click();
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(messages.last().text, ArtikelLabels::nothingToPrint());
}

TEST_P(ArticleLabels, AFailedReportStartLeavesNoDetailCacheBehind)
{
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    const auto started = sequence->machinery->beforeRun;
    // The original step runs first, and then the run fails with a database error. The error's own
    // text must be shown, and no detail cache may remain active.
    sequence->machinery->beforeRun = [started] {
        started();
        throw DatabaseError(QStringLiteral("Verbindung verloren"));
    };
    window->artikel.btnDruckStartEtikett->click();
    EXPECT_TRUE(printed.isEmpty());
    ASSERT_GE(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Verbindung verloren");
    EXPECT_FALSE(sequence->artikelData->detailCacheActive());
}

TEST_P(ArticleLabels, FailingItemQueryPutsTheStatementOnTheClipboard)
{
    // Without SETKOPF the item query cannot run.
    ASSERT_TRUE(demo.exec({QStringLiteral("DROP TABLE SETKOPF")}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    EXPECT_FALSE(sequence->artikelData->qryArtikel.Active());
    // Table names are lower case on MariaDB.
    EXPECT_TRUE(system.clipboard.contains("from MARTEINZ MARTEINZ", Qt::CaseInsensitive))
        << system.clipboard.toStdString();
    EXPECT_GE(system.beeps, 1);
    ASSERT_GE(messages.count(), 2);
    // The last message is an error that starts with the query failure prefix. No article is shown.
    EXPECT_TRUE(messages.last().text.startsWith("Fehler bei der Abfrage der Artikel: "));
    EXPECT_EQ(messages.last().type, MsgDlgType::Error);
    EXPECT_EQ(window->artikel.labArtikelArtNr->text(), "");
}

TEST_P(ArticleLabels, TemplatePictureFollowsTheSelectedTemplate)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The picture is named in upper case. It is still found for Liste.fr3 and shown at start.
    ASSERT_TRUE(picture.save(demo.formFolder() + "/Etiketten/LISTE.bmp", "BMP"));
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    EXPECT_FALSE(window->artikel.LMDNImage1->pixmap().isNull());

    ASSERT_TRUE(QFile::copy(demo.formFolder() + "/Etiketten/Liste.fr3", demo.formFolder() + "/Etiketten/Ohne.fr3"));
    // Refreshing the list picks up the copied template and keeps the current selection.
    window->artikel.btnUpdateFileList->click(); // lists the new template, keeps the selection
    EXPECT_EQ(window->artikel.flbxDruckformular->currentItem()->text(), "Liste.fr3");
    const auto found = window->artikel.flbxDruckformular->findItems("Ohne.fr3", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    window->artikel.flbxDruckformular->setCurrentItem(found.first());
    // Ohne.fr3 has no picture next to it, so selecting it clears the image.
    EXPECT_TRUE(window->artikel.LMDNImage1->pixmap().isNull());
}

// The name generator gives each run a readable suffix, SQLite or MariaDb.
INSTANTIATE_TEST_SUITE_P(Backends, ArticleLabels,
                         ::testing::Values(tlp::testing::DemoBackend::SQLite, tlp::testing::DemoBackend::MariaDb),
                         [](const ::testing::TestParamInfo<tlp::testing::DemoBackend>& info) {
                             return info.param == tlp::testing::DemoBackend::SQLite ? std::string("SQLite")
                                                                                    : std::string("MariaDb");
                         });

// Dates, decimals, floats, small integers, casts, nulls and non-ASCII text
// reach a template the same way whichever database the host uses.
TEST_P(ArticleLabels, FieldsOfEveryKindPrintAlikeOnEveryDatabase)
{
    // The template prints fields of many column types as one "|"-joined line, so one string
    // compare covers them all.
    demo.writeItemTemplate(
        QStringLiteral("Etiketten"), QStringLiteral("Felder.fr3"),
        QStringLiteral("[Einzelartikel.\"LieferDatum\"]|[Einzelartikel.\"EinzelStatusNr\"]|[Einzelartikel.\"EinzelAuftrNr\"]|"
                       "[Einzelartikel.\"EinzelBetriebsStd\"]|[Einzelartikel.\"EinzelEKpreis\"]|"
                       "[Einzelartikel.\"WerkstattArtikel\"]|[Einzelartikel.\"InventarArtikel\"]|"
                       "[Einzelartikel.\"MArtFilBestand_VKPreis1\"]|[Einzelartikel.\"MArtFilBestand_BestandSoll\"]|"
                       "[Einzelartikel.\"MArtFilBestand_LEKDatum\"]|[Einzelartikel.\"ZusInfo1\"]|"
                       "[Einzelartikel.\"SetKurzname\"]|[Einzelartikel.\"GeraetNettoGewicht\"]|"
                       "[Einzelartikel.\"EinzelArtikel_Besitzer_Filiale\"]|[Einzelartikel.\"Einzelartikel\"]"));
    demo.writeCfg(lines({"labLetztesEtikett=Felder.fr3"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=2"}));
    window->artikel.btnDruckStartEtikett->click();
    ASSERT_EQ(printed.size(), 1);
    // Both backends must give this exact line, with comma decimals, dd.MM.yyyy dates and an empty
    // field after "Linse 25°".
    EXPECT_EQ(printed[0].texts, QStringList({"15.03.2023|1|24001|295|612,5|0|1|749|6|10.05.2023|Linse 25°||6,5|01|1"}));
}

TEST_P(ArticleLabels, EmptyPrinterListSaysThatNoPrinterIsInstalled)
{
    // With no printers at all, the list stays empty and a hint label shows in its viewport.
    system.printers.clear();
    system.defaultPrinter.clear();
    demo.writeCfg(lines({"labLetztesEtikett=Liste.fr3"}));
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    EXPECT_EQ(window->artikel.lbxDruckerEtiketten->count(), 0);
    // The hint is found by its object name among the viewport's children.
    auto* hint = window->artikel.lbxDruckerEtiketten->viewport()->findChild<QLabel*>("tlpNoPrinterHint");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->isVisibleTo(window->artikel.lbxDruckerEtiketten));
    EXPECT_TRUE(hint->text().startsWith("Kein Drucker eingerichtet."));
}
