// One rule for every label kind when no printer is chosen: a message that
// says so, nothing printed, the remembered printer unchanged, and no print
// on the system's default printer instead.

#include "ClerkWindow.h"

#include "labels/ReportMachinery.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "support/QtPrinters.h"

using namespace tlp;
using namespace tlp::testing;

namespace {

struct Page
{
    const char* name;
    QStringList switches;
    const char* printButton;
    const char* printerChooser;   // a list the clerk can deselect, or a drop-down
    const char* slot;             // the remembered printer's key
};

QList<Page> pages()
{
    return {
        {"article", lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}), "btnDruckStartEtikett", "lbxDruckerEtiketten",
         "labLetzterDruckerEtiketten"},
        {"article range", lines({"/ARTETI", "/ARTNR=LED-200", "/FIRSTNR=100", "/LASTNR=200"}), "btnSerDruck",
         "lbxDruckerEtiketten", "labLetzterDruckerEtiketten"},
        {"QR code", lines({"/QRETI", "/ARTNR=LED-200", "/LFDNR=3"}), "btnDruckStartQR", "lbxDruckerQr",
         "labLetzterDruckerQR"},
        {"address", lines({"/ADRETI", "/ADRNR=10001"}), "btnDruckStartAdrEtikett", "lbxDruckerAdrEtikett",
         "labLetzterDruckerAdrEtikett"},
        {"type plates", lines({"/TYPENSCHILD", "/AUFTRNR=4711"}), "btnDruckStartTypenschilder",
         "cboDruckerTypenschilder", "labLetzterDruckerTypenschilder"},
        {"order", lines({"/AUFTRETI", "/AUFTRNR=24001"}), "btnDruckStartAuftrEti", "cboDruckerAuftrEti",
         "labLetzterDruckerAuftrEti"},
    };
}

class NoPrinter : public ClerkWindow
{
};

} // namespace

// The clerk deselects the printer with Ctrl+click (the pages with a printer
// list), or no printer is installed at all (every page).
TEST_F(NoPrinter, NothingPrintsAndThePrinterStaysRemembered)
{
    for (const bool installed : {true, false}) {
        for (const Page& page : pages()) {
            const bool list = QByteArray(page.printerChooser).startsWith("lbx");
            if (installed && !list)
                continue; // a drop-down always holds a printer when there is one
            SCOPED_TRACE(std::string(page.name) + (installed ? ", deselected" : ", none installed"));
            printed.clear();
            messages.clear();
            system.printers = installed ? lines({"Buero", "Etiketten"}) : QStringList();
            system.defaultPrinter = installed ? QStringLiteral("Etiketten") : QString();
            demo.writeCfg(lines({"labLetztesEtikett=Artikel-Etikett 62x29.fr3",
                                 "labLetztesQR=Dokument QR 70x30.fr3",
                                 "labLetztesEtikettTypenschilder=Typenschild 100x60.fr3",
                                 "labLetztesEtikettAuftrEti=Kisten-Etikett 100x60.fr3",
                                 "labLetztesAdrEtikett=Adressetiketten 70x36 A4.fr3"}) +
                           QStringList{QStringLiteral("%1=Buero").arg(QLatin1String(page.slot))});
            start(page.switches);
            auto* slot = find<QLabel>(QLatin1String(page.slot));
            ASSERT_TRUE(slot);
            if (installed) {
                auto* printers = find<QListWidget>(QLatin1String(page.printerChooser));
                ASSERT_EQ(printers->currentItem()->text(), QStringLiteral("Buero"));
                const QRect rect = printers->visualItemRect(printers->currentItem());
                QTest::mouseClick(printers->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
                ASSERT_TRUE(printers->selectedItems().isEmpty());
            }
            const QString remembered = slot->text();
            EXPECT_EQ(remembered, installed ? QStringLiteral("Buero") : QStringLiteral("Buero"));
            messages.setDefaultAnswer(mrYes); // "mark all and print?" on the type-plate page
            click(QLatin1String(page.printButton));
            messages.setDefaultAnswer(mrNo);
            EXPECT_TRUE(printed.isEmpty());
            ASSERT_EQ(messages.count(), 1) << messages.texts().join(u'\n').toStdString();
            EXPECT_EQ(messages.last().kind, RecordingMessageService::Kind::TaskDialog);
            EXPECT_EQ(messages.last().text, installed ? ReportMachinery::noPrinterChosenInstruction()
                                                      : ReportMachinery::noPrinterInstalledInstruction());
            EXPECT_EQ(slot->text(), remembered);
            window->close();
            EXPECT_TRUE(cfgText().contains(QStringLiteral("%1=Buero").arg(QLatin1String(page.slot))))
                << cfgText().toStdString();
            window.reset();
        }
    }
}

// A preview needs no printer; printing from it then asks for one.
TEST_F(NoPrinter, APreviewShowsAndItsPrintAsksForThePrinter)
{
    start(lines({"/ARTETI", "/ARTNR=LED-200", "/LFDNR=3"}));
    auto* printers = find<QListWidget>(QStringLiteral("lbxDruckerEtiketten"));
    const QRect rect = printers->visualItemRect(printers->currentItem());
    QTest::mouseClick(printers->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    click(QStringLiteral("btnPreviewEtikett"));
    EXPECT_EQ(ui.previews, 1);
    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(sequence->machinery->frxReport1.PrintOptions.ShowDialog);
    EXPECT_EQ(sequence->machinery->frxReport1.PrintOptions.Printer, QString());
}
