// Memo text, pictures, page selection and the PDF, XLSX and XML outputs.

#include "RenderFixture.h"

#include "report/output/PageOutput.h"
#include "report/output/PageSelection.h"
#include "report/output/TableExport.h"
#include "report/render/Style.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// Fixture for the output tests: each test gets its own temporary directory for the files it
// writes, and that directory is removed with the fixture.
class Output : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sets up the application object before any test renders or exports, since Qt's painting
        // and font code needs one.
        ensureApplication();
        // An ASSERT in SetUp ends the test when the temporary directory could not be created, so
        // no test writes to an invalid path.
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

// Bounding box (in mm) of pixels darker than the threshold, or of pixels
// matching pred.
template <typename Pred>
QRectF inkBox(const QImage& img, double dpi, Pred pred)
{
    // Starts with an empty box: the minimums at the image size and the maximums at -1, so the
    // first matching pixel sets all four, and maxX still at -1 afterwards means nothing matched.
    int minX = img.width(), maxX = -1, minY = img.height(), maxY = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (pred(img.pixelColor(x, y))) {
                minX = qMin(minX, x);
                maxX = qMax(maxX, x);
                minY = qMin(minY, y);
                maxY = qMax(maxY, y);
            }
    // With no matching pixel a null QRectF is returned, and callers test isNull before using it.
    if (maxX < 0)
        return {};
    // Converts pixels to millimetres: at 200 dpi one pixel is 25.4 / 200 = 0.127 mm.
    const double mm = 25.4 / dpi;
    // Width and height add one pixel because min and max are inclusive: a single matching pixel
    // gives a box one pixel wide, not zero.
    return QRectF(minX * mm, minY * mm, (maxX - minX + 1) * mm, (maxY - minY + 1) * mm);
}

QRectF darkBox(const QImage& img, double dpi)
{
    // Dark means an HSL lightness below 128 of 255, so antialiased edges lighter than mid grey
    // count as background.
    return inkBox(img, dpi, [](const QColor& c) { return c.lightness() < 128; });
}

// Exports two pages of different sizes, with plain text containing umlauts and with HTML markup,
// then reads the PDF back with the poppler tools: extracted text, page count, page boxes and
// embedded fonts.
TEST_F(Output, PdfHasTextPageSizesAndPageCount)
{
    TemplateBuilder t;
    const FrNode* memo = t.add(QStringLiteral("TfrxMemoView"), {{"Font.Height", QStringLiteral("-16")}});
    // AllowHTMLTags makes the memo interpret tags and entities, so the extracted text must show
    // the rendered words without any markup.
    const FrNode* html = t.add(QStringLiteral("TfrxMemoView"), {{"AllowHTMLTags", QStringLiteral("True")}});
    PreparedReport report = singlePage(QSizeF(70, 40), {item(memo, QRectF(2, 2, 66, 10), QStringLiteral("Grüße aus Köln")),
                                                        item(html, QRectF(2, 14, 66, 10), QStringLiteral("Preis: <b>12,50</b> &amp; <font color=\"red\">rot</font>"))});
    // The second page is A4 landscape, so the two pages have different page boxes.
    PreparedPage second;
    second.paperSize = QSizeF(297, 210);
    second.items = {item(memo, QRectF(20, 20, 100, 10), QStringLiteral("Zweite Seite quer"))};
    report.pages.append(second);

    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QString error;
    ASSERT_TRUE(exportPdf(report, pdf, &error)) << error.toStdString();
    // -layout keeps the text in reading order, and "-" sends it to standard output, which is read
    // back as text.out.
    const ProcessResult text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Grüße aus Köln"))) << text.out.toStdString();
    // The tags are gone and &amp; has become a single ampersand.
    EXPECT_TRUE(text.out.contains(QStringLiteral("Preis: 12,50 & rot"))) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("Zweite Seite quer")));

    // -f 1 -l 2 makes pdfinfo print a size line for each of the two pages as well as the page
    // count.
    const ProcessResult info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), pdf});
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
    // Page boxes are whole points: 70 x 40 mm = 198.4 x 113.4 pt, A4 landscape 841.9 x 595.3 pt.
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+19[89](\\.\\d+)? x 11[34]"))))
        << info.out.toStdString();
    // 297 x 210 mm is 841.9 x 595.3 pt; the pattern accepts rounding to either neighbouring whole
    // point.
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+84[12](\\.\\d+)? x 59[45]"))))
        << info.out.toStdString();
    const ProcessResult fonts = run(QStringLiteral("pdffonts"), {pdf});
    // pdffonts prints an embedded column; a " yes " there shows that at least one font is
    // embedded.
    EXPECT_TRUE(fonts.out.contains(QStringLiteral(" yes "))) << "fonts embedded: " << fonts.out.toStdString();
}

// Exports the same large report twice with a fixed creation date and requires byte-identical
// files, so the output must not vary from run to run.
TEST_F(Output, SamePagesGiveTheSameBytes)
{
    // Enough labels for several windows of encoded symbols.
    TemplateBuilder t;
    const FrNode* memo = t.add(QStringLiteral("TfrxMemoView"), {{"Font.Height", QStringLiteral("-11")}});
    const FrNode* code = t.add(QStringLiteral("TfrxBarCodeView"), {{"BarType", QStringLiteral("bcCode128")}});
    const FrNode* qr = t.add(QStringLiteral("TfrxBarcode2DView"), {{"BarType", QStringLiteral("bcCodeQR")}});
    PreparedReport report;
    // 3000 entries at 24 per page give 3000 / 24 = 125 pages, the count checked at the end.
    for (int i = 0; i < 3000; ++i) {
        // A new A4 page starts every 24 entries.
        if (i % 24 == 0) {
            report.pages.append(PreparedPage());
            report.pages.last().paperSize = QSizeF(210, 297);
        }
        // Zero-padded to seven digits: i = 42 gives INV0000042, the Code 128 content and the tail
        // of the QR text.
        const QString inv = QStringLiteral("INV%1").arg(i, 7, 10, QLatin1Char('0'));
        // Three columns 70 mm apart and eight rows 37 mm apart per page: i = 25 gives x = 70 and
        // (25 % 24) / 3 = 0, so y = 0.
        const double x = (i % 3) * 70, y = (i % 24) / 3 * 37;
        report.pages.last().items << item(memo, QRectF(x + 2, y + 2, 66, 5), QStringLiteral("Größe %1").arg(i))
                                  << item(code, QRectF(x + 2, y + 8, 40, 20), inv)
                                  << item(qr, QRectF(x + 46, y + 8, 20, 20), QStringLiteral("https://example.com/") + inv);
    }
    PdfExportOptions options;
    // A fixed creation date, so the two runs cannot differ in the document information.
    options.creationDate = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    QByteArray bytes[2];
    // Each run writes its own file and reads it back whole into its buffer.
    for (int run = 0; run < 2; ++run) {
        const QString pdf = dir.filePath(QStringLiteral("same%1.pdf").arg(run));
        QString error;
        ASSERT_TRUE(exportPdf(report, pdf, &error, options)) << error.toStdString();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes[run] = f.readAll();
    }
    EXPECT_TRUE(bytes[0] == bytes[1]) << "the two files differ";
    // The fixed date must appear as a PDF date string, which shows that the option is used instead
    // of the current time.
    EXPECT_TRUE(bytes[0].contains("/CreationDate (D:20240102030405")) << bytes[0].left(600).toStdString();
    const ProcessResult info = run(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("same0.pdf"))});
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+125")))) << info.out.toStdString();
}

// A report without pages must make exportPdf return false and fill in the error text.
TEST_F(Output, EmptyReportIsNoPdf)
{
    QString error;
    EXPECT_FALSE(exportPdf(PreparedReport(), dir.filePath(QStringLiteral("none.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// Each case renders one memo into the same 60 x 30 mm box at 200 dpi, checks the dark-pixel bounds
// against the box, then runs the case's own check.
TEST_F(Output, MemoAlignmentWrapRotationAndClipping)
{
    TemplateBuilder t;
    const QRectF box(10, 10, 60, 30);
    // name labels the trace, attrs are the memo properties, text is its content, and check
    // receives the ink box in millimetres.
    struct Case
    {
        const char* name;
        std::initializer_list<std::pair<const char*, QString>> attrs;
        QString text;
        std::function<void(const QRectF&)> check;
    };
    const QString longText = QStringLiteral("Ein langer Text, der in dem schmalen Feld auf mehrere Zeilen umbrochen wird");
    // Tolerances are in millimetres: 0.2 mm is under two pixels at 200 dpi.
    const Case cases[] = {
        {"left", {}, QStringLiteral("Links"), [&](const QRectF& ink) { EXPECT_LT(ink.left(), box.left() + 2); }},
        {"right", {{"HAlign", QStringLiteral("haRight")}}, QStringLiteral("Rechts"),
         [&](const QRectF& ink) {
             EXPECT_GT(ink.right(), box.right() - 2);
             // Right-aligned short text must also start right of the box centre, not merely end
             // near the right edge.
             EXPECT_GT(ink.left(), box.center().x());
         }},
        {"centre both", {{"HAlign", QStringLiteral("haCenter")}, {"VAlign", QStringLiteral("vaCenter")}}, QStringLiteral("Mitte"),
         [&](const QRectF& ink) {
             EXPECT_NEAR(ink.center().x(), box.center().x(), 1.0);
             EXPECT_NEAR(ink.center().y(), box.center().y(), 1.5);
         }},
        {"bottom", {{"VAlign", QStringLiteral("vaBottom")}}, QStringLiteral("Unten"),
         [&](const QRectF& ink) { EXPECT_GT(ink.bottom(), box.bottom() - 2); }},
        {"wrap", {}, longText,
         [&](const QRectF& ink) {
             EXPECT_GT(ink.height(), 8);   // several lines
             // Wrapped lines may not pass the right edge by more than 0.2 mm of antialiasing.
             EXPECT_LE(ink.right(), box.right() + 0.2);
         }},
        {"justified lines reach both edges", {{"HAlign", QStringLiteral("haBlock")}}, longText,
         [&](const QRectF& ink) {
             // haBlock justifies the wrapped lines, so the ink reaches to within 1.5 mm of both
             // edges.
             EXPECT_GT(ink.height(), 8);
             EXPECT_GT(ink.right(), box.right() - 1.5);
             EXPECT_LT(ink.left(), box.left() + 1.5);
         }},
        {"text the simple layout leaves to the full one", {{"HAlign", QStringLiteral("haRight")}},
         QStringLiteral("Preis\t12 \u05D0"),
         [&](const QRectF& ink) { EXPECT_GT(ink.right(), box.right() - 2); }},
        {"no wrap is clipped", {{"WordWrap", QStringLiteral("False")}}, longText,
         [&](const QRectF& ink) {
             // Without word wrap the long text stays on one line and is cut at the box edge, so
             // its ink still ends inside the box.
             EXPECT_LT(ink.height(), 6);   // one line
             EXPECT_LE(ink.right(), box.right() + 0.2);
         }},
        {"rotated", {{"Rotation", QStringLiteral("90")}}, QStringLiteral("Hochkant"),
         [&](const QRectF& ink) {
             // Turned by 90 degrees the word runs vertically, so its ink is more than twice as
             // tall as it is wide.
             EXPECT_GT(ink.height(), ink.width() * 2);
             EXPECT_GT(ink.bottom(), box.bottom() - 3);   // reads bottom to top from the lower left
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its own template node to the shared builder.
        const FrNode* memo = t.add(QStringLiteral("TfrxMemoView"), c.attrs);
        // Page 0 is rendered at 200 dpi, the same dpi that is passed to darkBox.
        const QImage img = renderPageImage(singlePage(QSizeF(80, 50), {item(memo, box, c.text)}), 0, 200);
        const QRectF ink = darkBox(img, 200);
        // A null box means nothing was drawn; ASSERT stops this case before checks that would run
        // on an empty box.
        ASSERT_FALSE(ink.isNull());
        // Every case must stay inside the box, with 0.2 mm allowed on each side for antialiasing.
        EXPECT_TRUE(box.adjusted(-0.2, -0.2, 0.2, 0.2).contains(ink));
        c.check(ink);
    }
}

// Checks how font, fill and frame colours are converted by sampling pixels at known millimetre
// positions.
TEST_F(Output, FontColourFillAndFrame)
{
    TemplateBuilder t;
    // Font.Color 255 is red in the 0x00BBGGRR form; fill 65535 yellow; frame all edges in blue.
    const FrNode* memo = t.add(QStringLiteral("TfrxMemoView"),
                               {{"Font.Color", QStringLiteral("255")}, {"Font.Height", QStringLiteral("-30")},
                                {"Fill.BackColor", QStringLiteral("65535")}, {"Frame.Typ", QStringLiteral("15")},
                                {"Frame.Color", QStringLiteral("16711680")}, {"Frame.Width", QStringLiteral("4")},
                                {"HAlign", QStringLiteral("haCenter")}, {"VAlign", QStringLiteral("vaCenter")}});
    const QRectF box(10, 10, 40, 20);
    const QImage img = renderPageImage(singlePage(QSizeF(60, 40), {item(memo, box, QStringLiteral("MMM"))}), 0, 200);
    // Converts millimetres to pixels at 200 dpi and rounds: 12 mm is 12 * 200 / 25.4 = 94.5, so
    // pixel 94.
    const auto px = [&](double xMm, double yMm) { return img.pixelColor(qRound(xMm * 200 / 25.4), qRound(yMm * 200 / 25.4)); };
    // 2 mm inside the box corner: past the frame line and away from the centred text, so only the
    // fill shows.
    EXPECT_EQ(px(12, 12), QColor(Qt::yellow));
    // (10, 20) lies on the box's left edge, where the frame is drawn.
    EXPECT_EQ(px(10, 20), QColor(Qt::blue));
    // Outside the box the page stays white.
    EXPECT_EQ(px(5, 5), QColor(Qt::white));
    // Red text pixels are strongly red with little green or blue, which leaves out the yellow fill
    // (red plus green) and the blue frame.
    const QRectF red = inkBox(img, 200, [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
    // The centred red text must have the centre of its ink inside the box.
    EXPECT_TRUE(box.contains(red.center()));
}

// Draws the same two-colour picture from three sources: PNG in the property stream, BMP in the
// stream with a size prefix, and plain PNG bytes in the item's blob.
TEST_F(Output, PictureFromPropDataAndBlob)
{
    // A 4 x 2 picture: left half green, right half blue.
    QImage pic(4, 2, QImage::Format_RGB32);
    pic.fill(Qt::green);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            pic.setPixelColor(x, y, Qt::blue);
    QByteArray png;
    {
        // QBuffer writes into png; the inner scope closes the buffer before png is used.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        pic.save(&b, "PNG");
    }
    QByteArray bmp;
    {
        QBuffer b(&bmp);
        b.open(QIODevice::WriteOnly);
        pic.save(&b, "BMP");
    }
    // Property stream: "Data", binary, <class name><data>; TBitmap puts the size first.
    auto propData = [](const QByteArray& className, const QByteArray& data, bool sized) {
        QByteArray payload;
        // The payload starts with the class name as a length-prefixed string: 9 and then
        // "TPngImage".
        payload.append(char(className.size())).append(className);
        if (sized) {
            char len[4];
            // In the sized form a 4-byte little-endian length of the image data follows the class
            // name.
            qToLittleEndian<quint32>(quint32(data.size()), len);
            payload.append(len, 4);
        }
        payload.append(data);
        QByteArray stream;
        stream.append(char(4)).append("Data").append(char(0x0A));
        char len[4];
        // The stream's length field counts only the payload, not the property name, the type byte
        // or the trailing zero.
        qToLittleEndian<quint32>(quint32(payload.size()), len);
        stream.append(len, 4).append(payload).append(char(0));
        // Upper-case hex text, the form in which the attribute carries the stream.
        return QString::fromLatin1(stream.toHex().toUpper());
    };
    TemplateBuilder t;
    const FrNode* pngPic = t.add(QStringLiteral("TfrxPictureView"), {{"Picture.PropData", propData("TPngImage", png, false)}});
    const FrNode* bmpPic = t.add(QStringLiteral("TfrxPictureView"),
                                 {{"Picture.PropData", propData("TBitmap", bmp, true)}, {"KeepAspectRatio", QStringLiteral("False")}});
    // Without a KeepAspectRatio attribute the picture is expected to keep its aspect, and Center
    // places it in the middle of the box.
    const FrNode* dataPic = t.add(QStringLiteral("TfrxPictureView"), {{"Center", QStringLiteral("True")}});
    PreparedItem fromData = item(dataPic, QRectF(10, 50, 40, 40));
    // The image bytes arrive through the blob instead of a template property.
    fromData.blob = png;
    const QImage img = renderPageImage(
        singlePage(QSizeF(60, 100), {item(pngPic, QRectF(10, 5, 40, 20)), item(bmpPic, QRectF(10, 30, 40, 10)), fromData}), 0, 100);
    // At 100 dpi one millimetre is about 3.94 pixels.
    const auto px = [&](double xMm, double yMm) { return img.pixelColor(qRound(xMm * 100 / 25.4), qRound(yMm * 100 / 25.4)); };
    // The first picture's left half (x 10 to 30 mm) is green and its right half (30 to 50 mm)
    // blue.
    EXPECT_EQ(px(15, 15), QColor(Qt::green));
    EXPECT_EQ(px(45, 15), QColor(Qt::blue));
    EXPECT_EQ(px(15, 35), QColor(Qt::green));
    EXPECT_EQ(px(45, 35), QColor(Qt::blue));
    // Kept aspect (2:1) and centred in a square box: 40 x 20 from y 60 to 80.
    EXPECT_EQ(px(15, 70), QColor(Qt::green));
    // Above the centred picture (y 55 < 60) the box stays white.
    EXPECT_EQ(px(15, 55), QColor(Qt::white));
    // Below the centred picture (y 85 > 80) the box stays white.
    EXPECT_EQ(px(45, 85), QColor(Qt::white));
}

// Results come out sorted and without duplicates ("3,1,3" gives 0 and 2), ranges past the end are
// cut to the last page ("2-9" of 4 pages), and an empty text selects every page.
TEST(PageSelection, Table)
{
    struct Case
    {
        const char* text;
        int pages;
        QList<int> expected;   // zero-based; empty = invalid
    };
    const Case cases[] = {
        {"", 3, {0, 1, 2}},
        {"1-5", 10, {0, 1, 2, 3, 4}},
        {"1,3,5,7,9", 10, {0, 2, 4, 6, 8}},
        {" 2 - 3 ; 1 ", 5, {0, 1, 2}},
        {"3,1,3", 5, {0, 2}},
        {"2-9", 4, {1, 2, 3}},
        {"4", 4, {3}},
        {"3-1", 5, {}},
        {"0", 5, {}},
        {"2,x", 5, {}},
        {"1,,2", 5, {}},
        {"-3", 5, {}},
        {"1-", 5, {}},
        {"7", 5, {}},
        {"abc", 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QList<int> pages;
        QString error;
        const bool ok = parsePageNumbers(QString::fromLatin1(c.text), c.pages, &pages, &error);
        // Parsing succeeds exactly for the cases with a non-empty expected list.
        EXPECT_EQ(ok, !c.expected.isEmpty());
        // On failure the output list must be empty as well.
        EXPECT_EQ(pages, c.expected);
        // A failing parse must quote the offending text in its message.
        if (!ok)
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.text))) << error.toStdString();
    }
}

// Template colour values: decimal numbers in BGR order, colour names, negative system colours, the
// "none" value and, with the second argument true, ARGB.
TEST(Colors, TemplateValues)
{
    using tlp::report::render::parseColor;
    EXPECT_EQ(parseColor(QStringLiteral("255")), QColor(255, 0, 0));
    // 8388608 is 0x800000; read as 0x00BBGGRR its blue byte is 0x80, giving QColor(0, 0, 128).
    EXPECT_EQ(parseColor(QStringLiteral("8388608")), QColor(0, 0, 128));          // navy
    EXPECT_EQ(parseColor(QStringLiteral("clRed")), QColor(255, 0, 0));
    EXPECT_EQ(parseColor(QStringLiteral("-16777208")), QColor(0, 0, 0));        // window text
    EXPECT_EQ(parseColor(QStringLiteral("-16777211")), QColor(255, 255, 255));  // window
    EXPECT_EQ(parseColor(QStringLiteral("-2147483640")), QColor(0, 0, 0));      // older system form
    EXPECT_FALSE(parseColor(QStringLiteral("536870911")).isValid());            // none
    // -65536 as a 32-bit value is 0xFFFF0000: read as ARGB that is alpha 255 and red 255.
    EXPECT_EQ(parseColor(QStringLiteral("-65536"), true), QColor(255, 0, 0));   // ARGB
    EXPECT_FALSE(parseColor(QStringLiteral("bunt")).isValid());
}

// Builds a table grid from item positions across two pages, then writes it as XML Spreadsheet and
// as XLSX.
TEST_F(Output, SpreadsheetsPlaceTextByPosition)
{
    TemplateBuilder t;
    // Font.Style 1 is expected to give bold cells, as checked on the first cell.
    const FrNode* bold = t.add(QStringLiteral("TfrxMemoView"), {{"Font.Style", QStringLiteral("1")}});
    const FrNode* plain = t.add(QStringLiteral("TfrxMemoView"), {});
    // The line has no text and is not counted: the five memos give the five cells.
    const FrNode* line = t.add(QStringLiteral("TfrxLineView"), {});
    PreparedReport report = singlePage(QSizeF(100, 50), {item(bold, QRectF(10, 5, 30, 5), QStringLiteral("Artikel")),
                                                         item(bold, QRectF(50, 5, 30, 5), QStringLiteral("Menge")),
                                                         item(plain, QRectF(10, 12, 30, 5), QStringLiteral("Schraube <M6>")),
                                                         item(plain, QRectF(50.2, 12.1, 30, 5), QStringLiteral("17")),
                                                         item(line, QRectF(0, 20, 100, 0))});
    PreparedPage second;
    second.paperSize = QSizeF(100, 50);
    second.items = {item(plain, QRectF(10, 5, 30, 5), QStringLiteral("Mutter"))};
    report.pages.append(second);

    // Positions that nearly line up share a column and a row: 50.2 / 12.1 joins the 50 / 12 column
    // and row.
    const TableGrid grid = buildTableGrid(report);
    ASSERT_EQ(grid.cells.size(), 5);
    // Two left edges, 10 and 50 (50.2 counted with 50), give two columns.
    EXPECT_EQ(grid.columnWidthsMm.size(), 2);
    // Three rows: the headings at 5, the data at 12 and the second page's item on a row of its
    // own.
    EXPECT_EQ(grid.rowHeightsMm.size(), 3);
    // Index 3 is the fourth memo, "17", expected in row 1 and column 1, counted from zero.
    EXPECT_EQ(grid.cells.at(3).text, QStringLiteral("17"));
    EXPECT_EQ(grid.cells.at(3).row, 1);
    EXPECT_EQ(grid.cells.at(3).column, 1);
    // The second page continues below the first instead of starting again at row 0.
    EXPECT_EQ(grid.cells.at(4).row, 2);
    EXPECT_TRUE(grid.cells.at(0).bold);
    // The second page starts at row 2.
    EXPECT_EQ(grid.pageStartRows, QList<int>{2});

    QString error;
    const QString xml = dir.filePath(QStringLiteral("t.xml"));
    ASSERT_TRUE(exportXmlSpreadsheet(report, xml, &error)) << error.toStdString();
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString x = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(x.contains(QStringLiteral("<?mso-application progid=\"Excel.Sheet\"?>")));
    // Angle brackets in cell text must be escaped in the XML.
    EXPECT_TRUE(x.contains(QStringLiteral("<Data ss:Type=\"String\">Schraube &lt;M6&gt;</Data>")));
    EXPECT_TRUE(x.contains(QStringLiteral("<Font ss:Bold=\"1\"/>")));

    const QString xlsx = dir.filePath(QStringLiteral("t.xlsx"));
    ASSERT_TRUE(exportXlsx(report, xlsx, &error)) << error.toStdString();
    // unzip -p writes a single archive member to standard output; cell text is expected in the
    // shared strings table.
    const ProcessResult strings = run(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/sharedStrings.xml")});
    EXPECT_TRUE(strings.out.contains(QStringLiteral("Schraube &lt;M6&gt;"))) << strings.out.toStdString();
    const ProcessResult sheet = run(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
    // B2 is row 1, column 1 counted from zero: the "17" cell.
    EXPECT_TRUE(sheet.out.contains(QStringLiteral("r=\"B2\""))) << sheet.out.toStdString();
    // A3 is the second page's "Mutter", in column A and row index 2.
    EXPECT_TRUE(sheet.out.contains(QStringLiteral("r=\"A3\"")));
    // The page start is expected to appear as a row break in the sheet.
    EXPECT_TRUE(sheet.out.contains(QStringLiteral("<rowBreaks")));

    // A target in a folder that does not exist makes exportXlsx return false with a message.
    EXPECT_FALSE(exportXlsx(report, dir.filePath(QStringLiteral("no/such/dir/t.xlsx")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

// A page marked landscape gets its paper size back in portrait order with landscape orientation,
// while a wide page not marked landscape keeps its size and stays portrait.
TEST(PageLayout, LandscapePagesAreTurnedWideLabelsAreNot)
{
    struct Case
    {
        QSizeF paper;
        bool landscape;
        QSizeF expectedPaper;
        QPageLayout::Orientation expectedOrientation;
    };
    const Case cases[] = {
        {{210, 297}, false, {210, 297}, QPageLayout::Portrait},
        {{297, 210}, true, {210, 297}, QPageLayout::Landscape},  // stored already turned
        {{62, 29}, false, {62, 29}, QPageLayout::Portrait},      // a wide label keeps its paper
        {{40, 60}, true, {40, 60}, QPageLayout::Landscape},
    };
    for (const Case& c : cases) {
        tlp::report::PreparedPage page;
        page.paperSize = c.paper;
        page.landscape = c.landscape;
        const QPageLayout layout = tlp::report::pageLayoutFor(page);
        // Compared in millimetres; the streamed width tells which case failed.
        EXPECT_EQ(layout.pageSize().size(QPageSize::Millimeter), c.expectedPaper) << c.paper.width();
        EXPECT_EQ(layout.orientation(), c.expectedOrientation) << c.paper.width();
    }
}
