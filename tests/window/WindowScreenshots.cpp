// Shows the main window on each page with a little sample data and saves a
// picture of it per page, for looking at the layout:
//   window_screenshots <output folder>

#include "app/MainWindow.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

using tlp::TFrmMainTalomirLabelPrint;

namespace {

// Builds a QStandardItemModel with the grid as parent, so the grid owns it. A row shorter than the
// headers gets empty cells through value(c). Widths are given in average characters plus 12
// pixels: with a 7-pixel average, 25 gives 187 pixels. Columns beyond the widths list keep their
// default width.
void fill(QTableView* grid, const QStringList& headers, const QList<QStringList>& rows, QList<int> widths = {})
{
    // Both counts come from the lists themselves, so a missing width or short row never resizes
    // the model.
    auto* model = new QStandardItemModel(int(rows.size()), int(headers.size()), grid);
    model->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < headers.size(); ++c)
            model->setItem(r, c, new QStandardItem(rows[r].value(c)));
    grid->setModel(model);
    // Measuring with the grid's own font keeps the columns in proportion when the look changes the
    // font size.
    const int ch = grid->fontMetrics().averageCharWidth();
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths[c] * ch + 12);
}

// Fills every page with sample rows, selections and captions, so that each saved picture shows a
// populated layout instead of empty lists and grids.
void sampleData(TFrmMainTalomirLabelPrint& w)
{
    const QStringList templates = {"Etikett_62x29.fr3", "Etikett_Gross.fr3", "Inventar_QR.fr3",
                                   "Kabel_Klein.fr3", "Pruefplakette.fr3"};
    const QStringList printers = {"Brother QL-820NWB", "Zebra GK420d", "Kyocera Buero 2.OG", "PDF"};
    // The same five template names go into all three template lists, and the printer names into
    // all three printer lists below.
    for (QListWidget* l :
         {w.artikel.flbxDruckformular, w.qr.flbxDruckformularQR, w.adrEtikett.flbxDruckformularAdrEtikett})
        l->addItems(templates);
    for (QListWidget* l :
         {w.artikel.lbxDruckerEtiketten, w.qr.lbxDruckerQr, w.adrEtikett.lbxDruckerAdrEtikett})
        l->addItems(printers);
    // Each list gets a different current row, so the pictures show a visible selection in every
    // list.
    w.artikel.flbxDruckformular->setCurrentRow(0);
    w.artikel.lbxDruckerEtiketten->setCurrentRow(1);
    w.qr.flbxDruckformularQR->setCurrentRow(2);
    w.qr.lbxDruckerQr->setCurrentRow(0);
    w.adrEtikett.flbxDruckformularAdrEtikett->setCurrentRow(1);
    w.adrEtikett.lbxDruckerAdrEtikett->setCurrentRow(2);
    // The two combo-box pages get the same templates and printers as the list pages.
    for (QComboBox* c : {w.typenschilder.cboDruckformularTypenschilder, w.auftrEti.cboDruckformularAuftrEti})
        c->addItems(templates);
    for (QComboBox* c : {w.typenschilder.cboDruckerTypenschilder, w.auftrEti.cboDruckerAuftrEti})
        c->addItems(printers);

    w.artikel.labArtikelArtNr->setText("MH-2500");
    w.artikel.labArtikelBezeichnung->setText("Moving Head Spot 250 W mit Flightcase und Netzkabel");
    w.artikel.labArtikelInventarNr->setText("100473");
    w.artikel.labArtikelSerienNr->setText("SN-8812-0071");
    w.artikel.labArtikelTyp->setText("Spot 250");
    // A 260 by 130 white pixmap stands in for the label preview. It gets a frame, one line of text
    // and a dark block.
    QPixmap label(260, 130);
    label.fill(Qt::white);
    QPainter p(&label);
    // Shrinking the rectangle by one pixel keeps the right and bottom frame lines inside the
    // pixmap.
    p.drawRect(label.rect().adjusted(0, 0, -1, -1));
    p.drawText(QRect(10, 10, 240, 30), "MH-2500  Spot 250");
    p.fillRect(QRect(10, 60, 160, 50), QColor(40, 40, 40));
    // The painter is ended before the pixmap is handed to the label, so all drawing has finished.
    p.end();
    w.artikel.LMDNImage1->setPixmap(label);

    // Ten headers, ten values per row and ten widths in characters belong together column by
    // column.
    fill(
        w.artikel.grdMArtEinz,
        {"LfdNr.", "Inventar-Nr", "Bezeichnung", "Status", "ZusInfo2", "Zus.Info1", "Serien-Nr.",
         "Alt.Inv.Nr", "ArtNr", "Lagerort"},
        {{"1", "100471", "Moving Head Spot 250", "L", "", "Halle 2", "SN-8812-0069", "", "MH-2500", "R12-03"},
         {"2", "100472", "Moving Head Spot 250", "V", "", "Halle 2", "SN-8812-0070", "", "MH-2500", "R12-03"},
         {"3", "100473", "Moving Head Spot 250", "L", "Case 4", "Halle 2", "SN-8812-0071", "A-7713",
          "MH-2500", "R12-04"},
         {"4", "100474", "Moving Head Spot 250", "R", "", "Werkstatt", "SN-8812-0072", "", "MH-2500", "WS"}},
        {5, 9, 25, 5, 15, 15, 21, 16, 20, 17});
    // The second row is selected, and the marked counter reads "1" to match that one selection.
    w.artikel.grdMArtEinz->selectRow(1);
    w.artikel.labMarkiert->setText("1");

    w.qr.labQrArtNr->setText("MH-2500");
    w.qr.labQrTyp->setText("Spot 250");
    w.qr.labQrBezeichnung->setText("Moving Head Spot 250 W");
    w.qr.labQrDokument->setText("3  Bedienungsanleitung_MH2500.pdf");
    // The upload panel is shown explicitly so that it appears in the QR picture.
    w.qr.panQRNeuHochladen->show();

    w.typenschilder.editAuftrNr->setText("4711");
    w.typenschilder.editArtNr->setText("MH-2500");
    fill(w.typenschilder.grdSeriennummern, {"Inv.Nr.", "SerienNr", "LfdNr"},
         {{"100471", "SN-8812-0069", "1"}, {"100472", "SN-8812-0070", "2"}, {"100473", "SN-8812-0071", "3"}},
         {14, 20, 5});
    w.typenschilder.LMDEdit1->setText("230 V / 50 Hz");
    w.typenschilder.LMDEdit2->setText("Leistung 450 W");
    w.typenschilder.LMDEdit3->setText("IP 20");

    w.auftrEti.editAuftrNrAuftrEti->setText("20817");
    w.auftrEti.labAnzahlPackstuecke->setText("14");
    w.auftrEti.labAnzahlKisten->setText("9");
    // The embedded line breaks make the grid show two-line headers, which needs the narrow widths
    // given below.
    fill(w.auftrEti.grdAuftrPositionen,
         {"Auftr.\nMenge", "Fremd-\nMenge", "Reserve-\nMenge", "Einheit", "Verp.\nEinheit", "Anzahl\nKisten",
          "Kap.", "Pos.", "Bezeichnung"},
         {{"8", "0", "0", "Stk", "4", "2", "1", "1", "Moving Head Spot 250"},
          {"24", "0", "2", "Stk", "6", "4", "1", "2", "PAR 64 LED RGBW"},
          {"12", "0", "0", "Stk", "4", "3", "2", "1", "Traverse 3 m, 3-Punkt"}},
         {5, 6, 7, 6, 10, 6, 5, 7, 85});
    // The protocol page gets a few lines of log text, so its picture later shows a filled memo.
    w.auftrEti.memoProt->appendPlainText(
        "Create Form...\nGet Ini...\nConnect...\nConnected...\nForm Show...\nAuftrag einlesen...");

    w.adrEtikett.labAdrNr->setText("10234");
    w.adrEtikett.labAdrKurzname->setText("STADTHALLE");
    w.adrEtikett.labAdrName->setText("Stadthalle Neustadt GmbH\nVeranstaltungstechnik");
    w.adrEtikett.labAdrOrt->setText("67433 Neustadt");
    fill(w.adrEtikett.wwDBGrid1, {"Ansprechpartner", "Name", "Vorname", "Abteilung", "Telefon"},
         {{"MEIER", "Meier", "Anna", "Technik", "06321 1234-10"},
          {"KRAUSE", "Krause", "Jan", "Einkauf", "06321 1234-22"}},
         {16, 16, 12, 14, 16});

    // The status bar fields get fixed sample values for version, user and database.
    w.panVers->setText("1.0.0.0001");
    w.panUser->setText("MUSTER");
    w.panDB->setText("VANTOR");
}

// Pending layout and paint events are processed first, so the grab shows the page that was just
// switched to. A file that cannot be written only produces a warning; the remaining pictures are
// still saved.
void save(TFrmMainTalomirLabelPrint& w, const QDir& dir, const QString& name)
{
    QApplication::processEvents();
    // The picture is named after the page, with ".png" added, inside the output folder.
    const QString file = dir.filePath(name + ".png");
    if (!w.grab().save(file))
        qWarning("cannot write %s", qPrintable(file));
}

} // namespace

// Builds one window, fills it with sample data and saves thirteen pictures. The event loop never
// runs; the processEvents calls alone lay out and paint each state before it is grabbed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The default look is applied before the window is built, so its widgets are created with that
    // style and font.
    TFrmMainTalomirLabelPrint::applyDefaultLook();
    // The folder comes from the first argument, decoded with the local 8-bit encoding, or else the
    // current folder. It is not created here, so a missing folder ends in the warnings from save.
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TFrmMainTalomirLabelPrint w;
    sampleData(w);
    // The window is shown before it is resized and before events are processed, so the first grab
    // already has its final size and layout.
    w.show();
    w.resize(1152, 720);
    QApplication::processEvents();

    // The first picture shows the start page, before any page is chosen.
    save(w, dir, "01_menu");
    w.showPage(w.artikel.tsEtikettArtikel);
    save(w, dir, "02_artikel_einzel");
    // The inner tabs of the article page are switched while the outer page stays on articles.
    w.artikel.PageControlArtikelEtiketten->setCurrentWidget(w.artikel.pageMehrfachdruck);
    save(w, dir, "03_artikel_mehrfach");
    w.artikel.PageControlArtikelEtiketten->setCurrentWidget(w.artikel.pageSeriendruck);
    save(w, dir, "04_artikel_serie");
    w.showPage(w.qr.tsQRCode);
    save(w, dir, "05_qr");
    w.showPage(w.qrConfig.tsQRCodeConfig);
    save(w, dir, "06_qr_config");
    w.showPage(w.typenschilder.tsTypenschilder);
    save(w, dir, "07_typenschilder");
    w.showPage(w.auftrEti.tsAuftrEti);
    save(w, dir, "08_auftrag");
    // Switches to the protocol tab of the order page, which shows the log lines filled in by
    // sampleData.
    w.auftrEti.LMDPageControl1->setCurrentWidget(w.auftrEti.tsProt);
    save(w, dir, "09_auftrag_protokoll");
    w.showPage(w.adrEtikett.tsAdrEtikett);
    save(w, dir, "10_adresse");
    // The address search panel is shown on top of the address page and captured as a picture of
    // its own.
    w.adrEtikett.panAdrEtikettSuchenAdr->show();
    save(w, dir, "11_adresse_suchen");
    // Smaller window size for the minimum pictures. The article page is reset to its single-label
    // tab, since it was last left on the serial tab.
    w.resize(1024, 600);
    w.showPage(w.artikel.tsEtikettArtikel);
    w.artikel.PageControlArtikelEtiketten->setCurrentWidget(w.artikel.pageArtikelEtikett);
    save(w, dir, "12_artikel_minimum");
    // The name plate page is captured again at the smaller size.
    w.showPage(w.typenschilder.tsTypenschilder);
    save(w, dir, "13_typenschilder_minimum");
    // main returns without entering the event loop; by then every picture has been saved.
    return 0;
}
