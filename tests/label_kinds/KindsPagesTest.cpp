// The type-plate, order-label and address pages in the main window on the
// demo installation, with the host database in SQLite and in MariaDB: the
// start as the host does it, marks and questions, /READONLY and Kados,
// counters and page selection, search panel and take-over, and what a
// failed query leaves behind. Printed pages are captured at the report
// component's print seam; the real queue is the end-to-end test's.
#include "../labels/DemoInstallation.h"
#include "KindsWindow.h"

#include "db/AdoQuery.h"
#include "platform/RecordingMessageService.h"
#include "platform/System.h"
#include "report/Report.h"
#include "report/ReportUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

using namespace tlp;
using namespace tlp::testing;

namespace {

// Report UI installed for the tests: previews become text lists, print dialogs are counted and
// always reported as confirmed, no progress object is handed out, and designer calls are counted.
class SilentReportUi : public report::ReportUi
{
  public:
    void showPreview(report::Report& r) override
    {
        QStringList texts;
        // Flattens every prepared page's items, trimmed, into one list per preview, so a test can
        // ask with contains whether a serial number was shown.
        for (const auto& page : r.prepared().pages)
            for (const auto& item : page.items)
                texts << item.text.trimmed();
        previews << texts;
    }
    bool printDialog(QPrinter&, report::PrintOptionsData&, int) override
    {
        ++dialogs;
        return true;
    }
    std::unique_ptr<report::PreparationProgress> startProgress(const QString&) override { return nullptr; }
    void designReport(report::Report&) override { ++designs; }
    QList<QStringList> previews;
    int dialogs = 0;
    int designs = 0;
};

// One record per print run caught at the window's print callback: the page count, all trimmed item
// texts over all pages, and a copy of the print options of that run.
struct Printed
{
    int pages = 0;
    QStringList texts;
    report::PrintOptionsData options;
};

// Every TEST_P below runs once per backend given at the instantiation at the end, each time on a
// newly created demo.
class KindsPages : public ::testing::TestWithParam<DemoBackend>
{
  protected:
    void SetUp() override
    {
        // The MariaDB variant is skipped, not failed, when the environment names no reachable
        // server.
        if (GetParam() == DemoBackend::MariaDb && !DemoMariaDb::fromEnvironment().available())
            GTEST_SKIP() << "no MariaDB test server (run through CTest)";
        ASSERT_TRUE(demo.create(GetParam())) << demo.error().toStdString();
        // Two printers with "Etiketten" as default; the type plate test expects it preselected,
        // and the order label test expects the stored "Buero" to win over it.
        system.printers = {QStringLiteral("Buero"), QStringLiteral("Etiketten")};
        system.defaultPrinter = QStringLiteral("Etiketten");
        report::setReportUi(&ui);
        // Any question with no enqueued answer is answered No; tests enqueue Yes where they want
        // to go on.
        messages.setDefaultAnswer(mrNo);
    }
    void TearDown() override
    {
        // The window is destroyed first, while this fixture's report UI is still set, and only
        // then is the Qt UI put back.
        window.reset();
        report::setReportUi(&report::qtReportUi());
    }

    void start(const QStringList& switches, bool vantor = true)
    {
        QStringList args = demo.commandLine(switches);
        // Precondition: the demo command line contains /VANTOR, which is swapped for /KADOS in
        // place.
        if (!vantor)
            args.replace(args.indexOf(QStringLiteral("/VANTOR")), QStringLiteral("/KADOS"));
        // The print seam: each run is recorded into printed instead of going to a queue, and true
        // is returned as its result.
        window = std::make_unique<KindsWindow>(args, [this](report::Report& r) {
            Printed p;
            p.pages = int(r.prepared().pages.size());
            for (const auto& page : r.prepared().pages)
                for (const auto& item : page.items)
                    p.texts << item.text.trimmed();
            p.options = r.PrintOptions;
            printed << p;
            return true;
        });
        // On failure the recorded message texts are shown, joined with " | ", so a start error is
        // visible in the test output.
        ASSERT_TRUE(window->started()) << messages.texts().join(" | ").toStdString();
    }

    template <typename T> T* find(const char* name) const
    {
        // Looks the object up by name below the window widget; a missing one gives a non-fatal
        // failure naming it and null.
        T* w = window->widget()->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Types text key by key (umlauts too), as a user does.
    static void type(QWidget* w, const QString& text)
    {
        for (const QChar c : text) {
            // ASCII letters and digits use the uppercase code, which equals Qt's Key_A..Key_Z and
            // Key_0..Key_9; other characters use their code point and rely on the event text.
            // Example: 'b' gives key 0x42 with text "b", 'ü' gives key 0xFC with text "ü".
            const int key = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : c.unicode();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            // sendEvent delivers at once, so the widget's text and any as-you-type reaction are
            // done when type returns.
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void clickRow(const char* gridName, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTableView* grid = find<QTableView>(gridName);
        // Clicks the middle of column 0 of that row in the viewport, so the view's own selection
        // handling applies the modifiers.
        const QRect rect = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    QString scalar(const QString& sql)
    {
        QString value;
        // Returns whatever demo.query writes into value, starting from an empty string.
        demo.query(sql, value);
        return value;
    }
    QStringList texts() const
    {
        QStringList out;
        // Fields LMDEdit1 to LMDEdit10 in order, so first() is field 1 and index 4 is field 5.
        for (int i = 1; i <= 10; ++i)
            out << window->widget()->findChild<QLineEdit*>(QStringLiteral("LMDEdit%1").arg(i))->text();
        return out;
    }

    DemoInstallation demo;
    RecordingMessageService messages;
    MessageServiceGuard messageGuard{messages};
    TestSystemServices system;
    SystemServicesGuard systemGuard{system};
    SilentReportUi ui;
    std::unique_ptr<KindsWindow> window;
    QList<Printed> printed;
};

// ---------------------------------------------------------------- type plates

TEST_P(KindsPages, TypePlatesOfAnOrder)
{
    // The stored form name differs in case from the combo entry expected below, so the
    // preselection must match regardless of case.
    demo.writeCfg({"labLetztesEtikettTypenschilder=typenschild 100X60.fr3"});
    // The article switch names LED-200, but the fields show the order's DIMMER-6: the order
    // decides the article.
    start({"/TYPENSCHILD", "/AUFTRNR=4711", "/ARTNR=LED-200"});
    EXPECT_EQ(find<QLineEdit>("editAuftrNr")->text(), "4711");
    EXPECT_EQ(find<QLineEdit>("editArtNr")->text(), "DIMMER-6");
    EXPECT_EQ(find<QTableView>("grdSeriennummern")->model()->rowCount(), 3);
    EXPECT_EQ(texts().first(), "Dimmerpack DP 6x2,3");
    EXPECT_EQ(find<QComboBox>("cboDruckformularTypenschilder")->currentText(), "Typenschild 100x60.fr3");
    EXPECT_EQ(find<QComboBox>("cboDruckerTypenschilder")->currentText(), "Etiketten");

    // Nothing marked, and the question answered No: nothing happens.
    click("btnDruckStartTypenschilder");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              "Sie haben keine Seriennummer markiert.\r\nWollen Sie jetzt alle markieren und drucken?");
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(find<QTableView>("grdSeriennummern")->selectionModel()->selectedRows().isEmpty());
    // The No answer also leaves the order head without a print stamp.
    EXPECT_TRUE(scalar("SELECT TYPENSCHILD_DRUCK_VON FROM FERAGKOP WHERE AUFTRNR=4711").isEmpty());

    // A plain click moves the cursor, Ctrl and Shift toggle marks.
    clickRow("grdSeriennummern", 1);
    clickRow("grdSeriennummern", 2, Qt::ControlModifier);
    clickRow("grdSeriennummern", 0, Qt::ShiftModifier);
    clickRow("grdSeriennummern", 1);
    // Trace: rows 2 and 0 get marked by Ctrl and Shift, the last plain click on row 1 only moves
    // the cursor, so two rows stay marked.
    EXPECT_EQ(find<QTableView>("grdSeriennummern")->selectionModel()->selectedRows().size(), 2);
    // Texts typed before a print are stored first.
    QLineEdit* feld5 = window->widget()->findChild<QLineEdit*>("LMDEdit5");
    feld5->clear();
    // Two trailing spaces are typed, yet the stored value below has none.
    type(feld5, "Baujahr 2025  ");
    click("btnDruckStartTypenschilder");
    ASSERT_EQ(printed.size(), 2); // one run per marked plate, in row order
    EXPECT_TRUE(printed[0].texts.contains("DP6-2024-001"));
    EXPECT_TRUE(printed[1].texts.contains("DP6-2024-003"));
    EXPECT_TRUE(printed[0].texts.contains("Baujahr 2025"));
    EXPECT_EQ(printed[0].options.Copies, 1); // the copies field left empty
    EXPECT_EQ(printed[0].options.Printer, "Etiketten");
    EXPECT_EQ(scalar("SELECT FELD5 FROM FERTYPEN WHERE ARTNR='DIMMER-6'"), "Baujahr 2025");
    // Printing stamps the order head with the user DEMO and a date; left(10) compares only its
    // date part.
    EXPECT_EQ(scalar("SELECT TYPENSCHILD_DRUCK_VON FROM FERAGKOP WHERE AUFTRNR=4711"), "DEMO");
    EXPECT_EQ(scalar("SELECT TYPENSCHILD_DRUCK_DATUM FROM FERAGKOP WHERE AUFTRNR=4711").left(10),
              QDate::currentDate().toString(Qt::ISODate));
    // The marks stay; the cursor stands on the last printed plate, and
    // preview shows the current row only.
    EXPECT_EQ(find<QTableView>("grdSeriennummern")->selectionModel()->selectedRows().size(), 2);
    // Row 2 holds DP6-2024-003, the last of the two printed plates.
    EXPECT_EQ(find<QTableView>("grdSeriennummern")->currentIndex().row(), 2);
    // After moving the cursor to row 1, the preview holds only that row's plate 002, although rows
    // 0 and 2 stay marked.
    clickRow("grdSeriennummern", 1);
    click("btnPreviewStartTypenschilder");
    ASSERT_EQ(ui.previews.size(), 1);
    EXPECT_TRUE(ui.previews[0].contains("DP6-2024-002"));
    EXPECT_FALSE(ui.previews[0].contains("DP6-2024-001"));

    // Answering Yes marks and prints every plate.
    click("btnMarkNone");
    messages.enqueueAnswer(mrYes);
    find<QSpinBox>("editAnzKopienTypenschilder")->setValue(2);
    click("btnDruckStartTypenschilder");
    // Two runs before plus one per plate for all three rows gives five, and the last run carries
    // the copies set to 2.
    ASSERT_EQ(printed.size(), 5);
    EXPECT_EQ(printed[4].options.Copies, 2);
    EXPECT_EQ(find<QTableView>("grdSeriennummern")->selectionModel()->selectedRows().size(), 3);

    // Closing stores the texts once more.
    feld5->setText("Baujahr 2026");
    window->close();
    EXPECT_EQ(scalar("SELECT FELD5 FROM FERTYPEN WHERE ARTNR='DIMMER-6'"), "Baujahr 2026");
    // Closing updates the one existing FERTYPEN row of the article instead of adding a second.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FERTYPEN WHERE ARTNR='DIMMER-6'"), "1");
}

TEST_P(KindsPages, TypePlateTextsStayUntouched)
{
    struct Case
    {
        const char* name;
        QStringList switches;
        bool vantor;
        QString shownFeld1;
        bool editable;
    };
    // Read-only shows the stored texts but locks them; Kados shows field 1 empty yet editable; in
    // neither case may a change reach the table.
    const QList<Case> cases = {
        {"readonly", {"/TYPENSCHILD", "/AUFTRNR=4711", "/READONLY"}, true, "Dimmerpack DP 6x2,3", false},
        {"kados", {"/TYPENSCHILD", "/AUFTRNR=4711"}, false, "", true},
    };
    for (const Case& c : cases) {
        printed.clear();
        demo.writeCfg({"labLetztesEtikettTypenschilder=Typenschild 100x60.fr3"});
        start(c.switches, c.vantor);
        EXPECT_EQ(texts().first(), c.shownFeld1) << c.name;
        QLineEdit* feld1 = window->widget()->findChild<QLineEdit*>("LMDEdit1");
        EXPECT_EQ(!feld1->isReadOnly(), c.editable) << c.name;
        // The changed text is set, then all three plates are printed with Yes and the window
        // closed, which are the points where texts get stored.
        feld1->setText("geändert");
        messages.enqueueAnswer(mrYes);
        click("btnDruckStartTypenschilder");
        EXPECT_EQ(printed.size(), 3) << c.name;
        window->close();
        // Each case starts a new window, but the demo database is shared, so the second case also
        // sees that the first left FELD1 unchanged.
        window.reset();
        EXPECT_EQ(scalar("SELECT FELD1 FROM FERTYPEN WHERE ARTNR='DIMMER-6'"), "Dimmerpack DP 6x2,3")
            << c.name;
    }
}

TEST_P(KindsPages, TypePlatesOfAnOrderWithoutItems)
{
    // Order 4712 has no serial numbers: the article switch is not taken over, all ten fields stay
    // empty, and no message may appear.
    start({"/TYPENSCHILD", "/AUFTRNR=4712", "/ARTNR=DIMMER-6"});
    EXPECT_EQ(find<QTableView>("grdSeriennummern")->model()->rowCount(), 0);
    EXPECT_EQ(find<QLineEdit>("editArtNr")->text(), "");
    EXPECT_EQ(texts(), QStringList(10, QString()));
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
}

// ---------------------------------------------------------------- order labels

TEST_P(KindsPages, OrderLabelsOnePerCase)
{
    // The stored last printer "Buero" is expected to override the system default.
    demo.writeCfg({"labLetztesEtikettAuftrEti=Kisten-Etikett 100x60.fr3", "labLetzterDruckerAuftrEti=Buero"});
    start({"/AUFTRETI", "/AUFTRNR=24001"});
    EXPECT_EQ(find<QLineEdit>("editAuftrNrAuftrEti")->text(), "24001");
    EXPECT_EQ(find<QLabel>("labAnzahlPackstuecke")->text(), "7");
    EXPECT_EQ(find<QLabel>("labAnzahlKisten")->text(), "7");
    EXPECT_EQ(find<QLabel>("labAuftragKunde")->text(), "STADTHALLE");
    QTableView* positions = find<QTableView>("grdAuftrPositionen");
    ASSERT_EQ(positions->model()->rowCount(), 3);
    EXPECT_EQ(find<QTableView>("grdAuftrEtiKisten")->model()->rowCount(), 4);
    EXPECT_TRUE(messages.protocolLines().join("\n").contains("Auftrag einlesen..."))
        << messages.protocolLines().join("\n").toStdString();

    click("btnDruckStartAuftrEti");
    ASSERT_EQ(printed.size(), 1);
    // The case texts below run 2, 3 and 2 cases long, which adds up to the seven pages of this
    // single run.
    EXPECT_EQ(printed[0].pages, 7);
    QStringList cases;
    for (const QString& t : printed[0].texts)
        if (t.startsWith("Kiste "))
            cases << t;
    EXPECT_EQ(cases, QStringList({"Kiste 1 von 2", "Kiste 2 von 2", "Kiste 1 von 3", "Kiste 2 von 3",
                                  "Kiste 3 von 3", "Kiste 1 von 2", "Kiste 2 von 2"}));
    EXPECT_TRUE(printed[0].texts.contains("Cases: 7   Packstücke: 7"));
    EXPECT_EQ(printed[0].options.Printer, "Buero");
    // Without the prompt checkbox the report UI's print dialog is never called.
    EXPECT_EQ(ui.dialogs, 0);

    // Page selection and copies go to the print; the dialog when asked for.
    find<QLineEdit>("editSeitenAuftrEti")->setText("1,3");
    find<QSpinBox>("editAnzKopienAuftrEti")->setValue(2);
    find<QCheckBox>("chkPromptBeforeAuftrEti")->setChecked(true);
    click("btnDruckStartAuftrEti");
    ASSERT_EQ(printed.size(), 2);
    // The page selection text is passed to the options as typed, and the prompt checkbox sets
    // ShowDialog on them.
    EXPECT_EQ(printed[1].options.PageNumbers, "1,3");
    EXPECT_EQ(printed[1].options.Copies, 2);
    EXPECT_TRUE(printed[1].options.ShowDialog);

    // Also the positions with non-case articles: the counters stay.
    QTest::mouseClick(find<QCheckBox>("chkAusPosMitNichtCaseArtikeln"), Qt::LeftButton);
    EXPECT_EQ(positions->model()->rowCount(), 3); // the cables have no packaging unit
    EXPECT_EQ(find<QLabel>("labAnzahlKisten")->text(), "7");
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
}

TEST_P(KindsPages, OrderWithoutHeadAndFailedOrder)
{
    // An item of order 24099 with no order head row: the customer label stays empty while cases
    // are still counted from the item.
    ASSERT_TRUE(demo.exec({"INSERT INTO MAUFPO (AuftrNr, PosNr, UntPosNr, ArtNr, AuftrMenge) VALUES "
                           "(24099, 1, 0, 'LED-200', 10)"}))
        << demo.error().toStdString();
    demo.writeCfg({"labLetztesEtikettAuftrEti=Kisten-Etikett 100x60.fr3"});
    start({"/AUFTRETI", "/AUFTRNR=24099"});
    EXPECT_EQ(find<QLabel>("labAuftragKunde")->text(), "");
    EXPECT_EQ(find<QLabel>("labAnzahlKisten")->text(), "3");
    click("btnDruckStartAuftrEti");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].pages, 3);
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
    // The first window goes before MAUFPO is dropped and the second window is started.
    window.reset();

    // A query that fails: the message, then no labels from what was read.
    ASSERT_TRUE(demo.exec({"DROP TABLE MAUFPO"})) << demo.error().toStdString();
    printed.clear();
    start({"/AUFTRETI", "/AUFTRNR=24001"});
    // Starting with MAUFPO gone raises the query error message that names the serial numbers.
    EXPECT_TRUE(messages.texts().join("\n").contains("Fehler bei der Abfrage der Serien-Nummern: "));
    // Cleared so the count below covers only what the print attempt says.
    messages.clear();
    click("btnDruckStartAuftrEti");
    // Nothing is printed from the partly read order; instead exactly one message says its data
    // could not be read completely.
    EXPECT_TRUE(printed.isEmpty());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(
        messages.last().text.startsWith("Die Daten des Auftrags konnten nicht vollständig gelesen werden."));
}

// ---------------------------------------------------------------- addresses

TEST_P(KindsPages, AddressWithOneContactOrAll)
{
    demo.writeCfg({"labLetztesAdrEtikett=Adressetiketten 70x36 A4.fr3"});
    // With /PARTNAME the single-contact panel shows and the contact grid is hidden; without it the
    // grid lists the address's three contacts.
    start({"/ADRETI", "/ADRNR=10001", "/PARTNAME=MEIER"});
    EXPECT_EQ(find<QLabel>("labAdrKurzname")->text(), "STADTHALLE");
    EXPECT_EQ(find<QLabel>("labAdrName")->text(), "Stadthalle Musterstadt GmbH");
    EXPECT_EQ(find<QLabel>("labAnsprPartnerKurzname")->text(), "MEIER");
    EXPECT_EQ(find<QLabel>("labAnsprPartnerAbt")->text(), "Veranstaltungstechnik");
    EXPECT_TRUE(find<QWidget>("panAnsprechpartnerEinzeln")->isVisibleTo(window->widget()));
    EXPECT_FALSE(find<QWidget>("panAnsprechpartnerGrid")->isVisibleTo(window->widget()));
    click("btnDruckStartAdrEtikett");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].texts.contains("z. Hd. Frau Katrin Meier"))
        << printed[0].texts.join("|").toStdString();
    EXPECT_TRUE(printed[0].texts.contains("20095 Hamburg"));
    EXPECT_EQ(printed[0].options.Copies, 1); // "Exemplare" left at 0
    // The first window is destroyed before the second start on the same demo.
    window.reset();

    start({"/ADRETI", "/ADRNR=10001"});
    EXPECT_FALSE(find<QWidget>("panAnsprechpartnerEinzeln")->isVisibleTo(window->widget()));
    EXPECT_TRUE(find<QWidget>("panAnsprechpartnerGrid")->isVisibleTo(window->widget()));
    EXPECT_EQ(find<QTableView>("wwDBGrid1")->model()->rowCount(), 3);
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();
}

TEST_P(KindsPages, AddressSearchAsYouTypeAndTakeOver)
{
    // An added address whose text holds a percent sign, double quotes and an apostrophe, used by
    // the search cases below.
    ASSERT_TRUE(demo.exec({"INSERT INTO ADR (ADRNR, KURZNAME, ANSCHRIFT, ORT) VALUES "
                           "(10004, 'PROZENT', '100% \"Bühne\" O''Hara', 'Lübeck')"}))
        << demo.error().toStdString();
    demo.writeCfg({"labLetztesAdrEtikett=Adressetiketten 70x36 A4.fr3"});
    start({"/ADRETI", "/ADRNR=10001"});
    click("btnAdrEtikettSuchen");
    QLineEdit* edit = find<QLineEdit>("editAdrEtikettAdrSuchen");
    EXPECT_TRUE(find<QWidget>("panAdrEtikettSuchenAdr")->isVisibleTo(window->widget()));
    QLabel* count = find<QLabel>("labAdrEtikettSuchenAnzahl");

    struct Case
    {
        QString typed;
        QString count;
    };
    // Per case the field is cleared and the text typed key by key, so the count label reflects the
    // as-you-type search after the last key.
    const QList<Case> cases = {
        {"1000", "4"}, {"\"Bühne\"", "1"}, {"100%", "4"}, {"O'Hara", "0"}, {"Bühne O", "2"}, {"Hamburg", "0"},
    };
    for (const Case& c : cases) {
        edit->clear();
        type(edit, c.typed);
        EXPECT_EQ(count->text(), c.count) << c.typed.toStdString();
    }
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(" | ").toStdString();

    // Printing while the search lists several addresses prints them all.
    edit->clear();
    type(edit, "1000");
    click("btnDruckStartAdrEtikett");
    ASSERT_EQ(printed.size(), 1);
    // Four addresses in the list give four labels, each with one "Kd.-Nr." text.
    EXPECT_EQ(printed[0].texts.filter("Kd.-Nr.").size(), 4);

    // Arrow down, then Enter takes the row over; Backspace over the
    // search text shows the taken address again.
    QTest::keyClick(edit, Qt::Key_Down);
    // Column 1 of the second row is read before Enter, since after the take-over the label must
    // show that value and the search text is emptied.
    const QString second = find<QTableView>("wwDBGrid2")->model()->index(1, 1).data().toString();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(find<QWidget>("panAdrEtikettSuchenAdr")->isVisibleTo(window->widget()));
    EXPECT_EQ(find<QLabel>("labAdrKurzname")->text(), second);
    EXPECT_EQ(edit->text(), "");
    click("btnAdrEtikettSuchen");
    type(edit, "xyz");
    EXPECT_EQ(count->text(), "0");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit, Qt::Key_Backspace);
    // Three Backspaces remove "xyz" completely; the empty search then lists one row and the taken
    // address is still shown.
    EXPECT_EQ(count->text(), "1");
    EXPECT_EQ(find<QLabel>("labAdrKurzname")->text(), second);
    // Taking over from an empty search shows no address, and nothing prints.
    type(edit, "xyz");
    click("btnAdrEtikettSuchenClose");
    EXPECT_EQ(find<QLabel>("labAdrKurzname")->text(), "");
    messages.clear();
    click("btnDruckStartAdrEtikett");
    // The close from an empty result leaves no address, so the print is refused with one message
    // and printed stays at one.
    EXPECT_EQ(printed.size(), 1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("Es ist keine Adresse geladen."));
}

// Each TEST_P runs twice, with the backend name as the test name suffix.
INSTANTIATE_TEST_SUITE_P(Backends, KindsPages, ::testing::Values(DemoBackend::SQLite, DemoBackend::MariaDb),
                         [](const auto& info) {
                             return std::string(info.param == DemoBackend::SQLite ? "SQLite" : "MariaDb");
                         });

} // namespace
