// The type-plate page when its stored texts cannot be read, and a run of
// marked plates that stops half-way.

#include "ClerkWindow.h"

#include "report/Report.h"

#include <QLineEdit>
#include <QTableView>

#include "support/QtPrinters.h"

using namespace tlp;
using namespace tlp::testing;

namespace {

const QString kFeld1 = QStringLiteral("Dimmerpack DP 6x2,3");

class TypePlateFlows : public ClerkWindow
{
  protected:
    // ~FERTYPEN becomes a view over the stored rows that cannot be read while
    // the table FERTYPEN_GESPERRT holds a row (as during a lock time-out);
    // writing works. With `lockAfterWrite` every write locks it.
    void makeTextsLockable(bool lockedNow, bool lockAfterWrite = false)
    {
        QStringList sql = {
            QStringLiteral("ALTER TABLE FERTYPEN RENAME TO FERTYPEN_DATEN"),
            QStringLiteral("CREATE TABLE FERTYPEN_GESPERRT (X INTEGER)"),
            // abs() of the smallest integer fails while the statement runs.
            QStringLiteral("CREATE VIEW FERTYPEN AS SELECT * FROM FERTYPEN_DATEN WHERE "
                           "CASE WHEN (SELECT COUNT(*) FROM FERTYPEN_GESPERRT) > 0 "
                           "THEN abs(-9223372036854775807 - 1) ELSE 1 END > 0"),
            QStringLiteral("CREATE TRIGGER FERTYPEN_DEL INSTEAD OF DELETE ON FERTYPEN BEGIN "
                           "DELETE FROM FERTYPEN_DATEN WHERE ARTNR = OLD.ARTNR; END"),
            QStringLiteral("CREATE TRIGGER FERTYPEN_INS INSTEAD OF INSERT ON FERTYPEN BEGIN "
                           "INSERT INTO FERTYPEN_DATEN (ARTNR, FELD1, FELD2, FELD3, FELD4, FELD5, FELD6, FELD7, "
                           "FELD8, FELD9, FELD10) VALUES (NEW.ARTNR, NEW.FELD1, NEW.FELD2, NEW.FELD3, NEW.FELD4, "
                           "NEW.FELD5, NEW.FELD6, NEW.FELD7, NEW.FELD8, NEW.FELD9, NEW.FELD10);") +
                (lockAfterWrite ? QStringLiteral(" INSERT INTO FERTYPEN_GESPERRT VALUES (1);") : QString()) +
                QStringLiteral(" END"),
        };
        if (lockedNow)
            sql << QStringLiteral("INSERT INTO FERTYPEN_GESPERRT VALUES (1)");
        ASSERT_TRUE(demo.exec(sql)) << demo.error().toStdString();
    }
    void unlockTexts() { ASSERT_TRUE(demo.exec({QStringLiteral("DELETE FROM FERTYPEN_GESPERRT")})); }
    QString stored(int field)
    {
        return scalar(QStringLiteral("SELECT FELD%1 FROM FERTYPEN_DATEN WHERE ARTNR='DIMMER-6'").arg(field));
    }
    QLineEdit* text(int field) const { return window->findChild<QLineEdit*>(QStringLiteral("LMDEdit%1").arg(field)); }
    QString stamp() { return scalar(QStringLiteral("SELECT TYPENSCHILD_DRUCK_VON FROM FERAGKOP WHERE AUFTRNR=4711")); }
};

} // namespace

// Unreadable at start: the clerk is told once, the ten fields stay empty,
// and neither closing the window nor printing writes over the stored texts.
// Once they can be read, printing reads them first and prints with them;
// when the clerk typed meanwhile, the stored texts are shown for checking
// and nothing prints until asked again.
TEST_F(TypePlateFlows, TextsThatWereNotReadAreNeverSavedOver)
{
    enum class Then { Close, PrintStillLocked, PrintUnlocked, TypeThenPrintUnlocked };
    for (const Then then : {Then::Close, Then::PrintStillLocked, Then::PrintUnlocked, Then::TypeThenPrintUnlocked}) {
        SCOPED_TRACE(int(then));
        ASSERT_TRUE(demo.create()) << demo.error().toStdString();
        makeTextsLockable(true);
        printed.clear();
        messages.clear();
        start(lines({"/TYPENSCHILD", "/AUFTRNR=4711"}));
        // The driver's error, then what it means for the texts.
        ASSERT_EQ(messages.count(), 2) << messages.texts().join(u'\n').toStdString();
        EXPECT_TRUE(messages.calls()[0].text.contains(QStringLiteral("overflow"))) << messages.texts()[0].toStdString();
        EXPECT_TRUE(messages.calls()[1].text.startsWith(QStringLiteral("Die Texte für die Typenschilder")))
            << messages.texts()[1].toStdString();
        EXPECT_EQ(text(1)->text(), QString());
        messages.clear();
        messages.setDefaultAnswer(mrYes);
        switch (then) {
        case Then::Close:
            unlockTexts();
            click(QStringLiteral("btnCloseTypenschilder"));
            EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(u'\n').toStdString();
            break;
        case Then::PrintStillLocked:
            click(QStringLiteral("btnDruckStartTypenschilder"));
            EXPECT_TRUE(printed.isEmpty());
            ASSERT_EQ(messages.count(), 2) << messages.texts().join(u'\n').toStdString();
            EXPECT_TRUE(messages.calls()[1].text.contains(QStringLiteral("Es wird nichts gedruckt")));
            unlockTexts();
            window->close();
            break;
        case Then::PrintUnlocked:
            unlockTexts();
            click(QStringLiteral("btnDruckStartTypenschilder"));
            EXPECT_TRUE(messages.calls().size() == 1) << messages.texts().join(u'\n').toStdString(); // mark all?
            EXPECT_EQ(text(1)->text(), kFeld1);
            ASSERT_EQ(printed.size(), 3);
            window->close();
            break;
        case Then::TypeThenPrintUnlocked:
            QTest::keyClicks(text(1), QStringLiteral("Neuer Text"));
            unlockTexts();
            click(QStringLiteral("btnDruckStartTypenschilder"));
            EXPECT_TRUE(printed.isEmpty());
            ASSERT_EQ(messages.count(), 1) << messages.texts().join(u'\n').toStdString();
            EXPECT_TRUE(messages.last().text.contains(QStringLiteral("jetzt gelesen")));
            EXPECT_EQ(text(1)->text(), kFeld1);
            // Asked again, it prints with what the fields now show.
            click(QStringLiteral("btnDruckStartTypenschilder"));
            EXPECT_EQ(printed.size(), 3);
            window->close();
            break;
        }
        messages.setDefaultAnswer(mrNo);
        EXPECT_EQ(stored(1), kFeld1);
        EXPECT_EQ(stored(10), QStringLiteral("CE"));
        window.reset();
    }
}

// The save succeeded but reading the texts back failed: the fields keep
// what was saved (not ten empty texts), the clerk is told, nothing prints
// from unread texts, and a later save does not write over them.
TEST_F(TypePlateFlows, AFailedReloadAfterTheSaveLeavesTheFieldsAndTheStoredTexts)
{
    makeTextsLockable(false, true);
    start(lines({"/TYPENSCHILD", "/AUFTRNR=4711"}));
    ASSERT_EQ(text(1)->text(), kFeld1);
    text(2)->selectAll();
    QTest::keyClicks(text(2), QStringLiteral("400 V"));
    click(QStringLiteral("btnPreviewStartTypenschilder"));
    EXPECT_EQ(ui.previews, 0);
    EXPECT_EQ(stored(2), QStringLiteral("400 V"));
    ASSERT_EQ(messages.count(), 2) << messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(messages.calls()[1].text.startsWith(QStringLiteral("Die Texte für die Typenschilder")));
    EXPECT_EQ(text(1)->text(), kFeld1);
    EXPECT_EQ(text(2)->text(), QStringLiteral("400 V"));
    // Another workstation changes the texts; this one does not write over them.
    ASSERT_TRUE(demo.exec({QStringLiteral("UPDATE FERTYPEN_DATEN SET FELD1='Anderer Text'")}));
    messages.clear();
    window->close();
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(stored(1), QStringLiteral("Anderer Text"));
}

// A run of marked plates that stops at one plate (the run yields nothing or
// the printer fails) names that plate and says that the rest was not
// printed; the order head is stamped only when a plate printed.
TEST_F(TypePlateFlows, ARunThatStopsNamesThePlateAndTheRestNotPrinted)
{
    struct Case
    {
        const char* name;
        int stopsAt;
        bool throws;
        const char* plate;
        const char* rest;
    };
    const Case cases[] = {
        {"second plate yields nothing", 2, false, "301", "Das weitere markierte Typenschild wurde nicht gedruckt."},
        {"first plate, printer fails", 1, true, "300", "Die 2 weiteren markierten Typenschilder wurden nicht gedruckt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(demo.create()) << demo.error().toStdString();
        printed.clear();
        messages.clear();
        printerTakes = [&](int n) {
            if (n == c.stopsAt && c.throws)
                throw report::ReportError(QStringLiteral("Der Drucker \"Etiketten\" ist angehalten."));
            return n != c.stopsAt;
        };
        start(lines({"/TYPENSCHILD", "/AUFTRNR=4711"}));
        click(QStringLiteral("btnMarkAll"));
        click(QStringLiteral("btnDruckStartTypenschilder"));
        EXPECT_EQ(printed.size(), c.stopsAt - 1);
        const QString told = messages.texts().join(u'\n');
        ASSERT_FALSE(messages.calls().isEmpty());
        SCOPED_TRACE(told.toStdString());
        EXPECT_TRUE(messages.last().text.contains(QStringLiteral("Inv.-Nr. %1").arg(QLatin1String(c.plate))))
            << told.toStdString();
        EXPECT_TRUE(messages.last().text.contains(QLatin1String(c.rest))) << told.toStdString();
        if (c.throws)
            EXPECT_TRUE(told.contains(QStringLiteral("angehalten"))) << told.toStdString();
        EXPECT_EQ(stamp(), c.stopsAt > 1 ? QStringLiteral("DEMO") : QString());
        window.reset();
        printerTakes = nullptr;
    }
}
