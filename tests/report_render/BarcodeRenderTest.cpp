// Bar codes are checked by reading them back from 300 dpi images.

#include "RenderFixture.h"

#include "report/PageRenderer.h"
#include "report/output/PageOutput.h"
#include "report/render/BarcodeRenderer.h"
#include "report/render/RenderCache.h"

#include <QPainter>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <zint.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// Fixture for the rendering tests: it makes sure the application object exists and gives each test
// its own temporary directory, where rendered pages are saved as PNG files for outside readers to
// decode.
class BarcodeRender : public ::testing::Test
{
protected:
    // The test stops here if the temporary directory could not be created, because every image of
    // the test is written into it.
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
    }
    // Renders page 0 of the report at 300 dpi and saves it as name.png. A failed save counts as a
    // failure, but the path is still returned, so the decode that follows also reports the missing
    // file.
    QString renderToPng(const PreparedReport& report, const QString& name)
    {
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(renderPageImage(report, 0, 300).save(path));
        return path;
    }
    // The QTemporaryDir deletes its directory and contents when the fixture is destroyed, so
    // images from one test never reach another.
    QTemporaryDir dir;
};

struct LinearCase
{
    const char* barType;
    const char* data;
    const char* expected;   // what a reader returns (check digits included)
    // Rotation in degrees. 90 and 270 make the test below use a portrait box.
    int rotation;
};

// Each case puts one bar code item on an 80 x 80 page, renders it, and expects zbar to find
// exactly one symbol with the expected text.
TEST_F(BarcodeRender, LinearCodesReadBack)
{
    // Where a symbology adds a check digit, the expected value differs from the input. Twelve
    // EAN-13 digits gain a thirteenth and seven EAN-8 digits gain an eighth. A thirteen-digit
    // EAN-13 that already carries its check digit comes back unchanged.
    const LinearCase cases[] = {
        {"bcCode128", "TLP-4711/a", "TLP-4711/a", 0},
        {"bcCode128C", "12345678", "12345678", 0},
        {"bcCode128B", "Artikel 42", "Artikel 42", 0},
        {"bcCodeEAN13", "400638133393", "4006381333931", 0},
        {"bcCodeEAN13", "4006381333931", "4006381333931", 0},
        {"bcCodeEAN8", "9638507", "96385074", 0},
        {"bcCodeUPC_A", "03600029145", "0036000291452", 0},   // read as EAN-13
        {"bcCode39", "ABC123", "ABC123", 0},
        {"bcCode93", "LABEL-93", "LABEL-93", 0},
        {"bcCode_2_5_interleaved", "12345670", "12345670", 0},
        {"bcCodeCodabar", "A40156B", "A40156B", 0},
        {"bcCode128", "ROTATED-90", "ROTATED-90", 90},
        {"bcCode128", "ROTATED-270", "ROTATED-270", 270},
    };
    TemplateBuilder t;
    int n = 0;
    for (const LinearCase& c : cases) {
        // Any failure in this iteration is labelled with the bar type and the data.
        SCOPED_TRACE(std::string(c.barType) + " " + c.data);
        const FrNode* code = t.add(QStringLiteral("TfrxBarCodeView"),
                                   {{"BarType", QString::fromLatin1(c.barType)},
                                    {"Rotation", QString::number(c.rotation)},
                                    {"Zoom", QStringLiteral("1.5")}});
        // Both 90 and 270 give a remainder of 90, so both are sideways. 0 gives a remainder of 0.
        const bool sideways = c.rotation % 180 != 0;
        // A sideways code gets a box 20 wide and 70 tall, so the rotated bars run along the long
        // side. Either box lies inside the 80 x 80 page.
        const QRectF box = sideways ? QRectF(10, 5, 20, 70) : QRectF(5, 10, 70, 20);
        // The numbered names (linear1, linear2, …) keep a separate image for each case in the
        // directory.
        const QString png = renderToPng(singlePage(QSizeF(80, 80), {item(code, box, QString::fromLatin1(c.data))}),
                                        QStringLiteral("linear%1").arg(++n));
        const QStringList found = zbarDecode(png);
        // On a mismatch the message lists everything zbar found, joined by '|'.
        ASSERT_EQ(found.size(), 1) << found.join(u'|').toStdString();
        EXPECT_EQ(found.first().toStdString(), c.expected);
    }
}

TEST_F(BarcodeRender, QrCodeKeepsUmlautsAndFitsTheBox)
{
    TemplateBuilder t;
    // The € sign lies outside Latin-1, so the text checks encoding beyond the umlauts.
    const QString text = QStringLiteral("Grüße aus Köln: ÄÖÜ äöü ß € https://example.com/d?id=4711");
    const FrNode* qr = t.add(QStringLiteral("TfrxBarcode2DView"),
                             {{"BarType", QStringLiteral("bcCodeQR")}, {"BarProperties.ErrorLevels", QStringLiteral("ecM")}});
    const QRectF box(10, 10, 30, 30);
    const PreparedReport report = singlePage(QSizeF(50, 50), {item(qr, box, text)});
    const QString png = renderToPng(report, QStringLiteral("qr"));
    const QStringList found = zbarDecode(png);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first(), text);

    // The symbol fills the box, with its modules on whole pixels (an image
    // has a known resolution), so a little short of the box edges; nothing
    // lies outside it.
    const QImage img(png);
    // Pixels per millimetre at 300 dpi, about 11.81. For example, the box's left edge at 10 maps
    // to about 118.1 px and its right edge at 40 to about 472.4 px.
    const double px = 300 / 25.4;
    // The bounds start outside the image, so the first dark pixel sets all four of them.
    int minX = img.width(), maxX = -1, minY = img.height(), maxY = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                minX = qMin(minX, x);
                maxX = qMax(maxX, x);
                minY = qMin(minY, y);
                maxY = qMax(maxY, y);
            }
    // A QR symbol is square, so the dark area must be exactly as wide as it is tall.
    EXPECT_EQ(maxX - minX, maxY - minY);
    // The one-pixel margin on each edge allows for rounding when the box is converted to pixels.
    EXPECT_GE(minX, box.left() * px - 1);
    EXPECT_LE(maxX, box.right() * px + 1);
    EXPECT_GE(minY, box.top() * px - 1);
    EXPECT_LE(maxY, box.bottom() * px + 1);
    // The symbol must span at least 90% of the box width: 0.9 × 30 × 11.81 ≈ 319 px.
    EXPECT_GE(maxX - minX, 0.9 * box.width() * px);
}

TEST_F(BarcodeRender, QrTextFromHexDataWhenNoTextPrepared)
{
    TemplateBuilder t;
    // "12345678" as UTF-16LE hex, as templates store the design-time text.
    const FrNode* qr = t.add(QStringLiteral("TfrxBarcode2DView"),
                             {{"HexData", QStringLiteral("31003200330034003500360037003800")}});
    // item() gets no text here, so the renderer must take the text from HexData.
    const QString png = renderToPng(singlePage(QSizeF(40, 40), {item(qr, QRectF(5, 5, 25, 25))}), QStringLiteral("hex"));
    // Comparing whole lists also demands that exactly one symbol is found.
    EXPECT_EQ(zbarDecode(png), QStringList{QStringLiteral("12345678")});
}

TEST_F(BarcodeRender, DataMatrixReadBack)
{
    // The test is skipped rather than failed when dmtxread is not found on the PATH.
    if (QStandardPaths::findExecutable(QStringLiteral("dmtxread")).isEmpty())
        GTEST_SKIP() << "dmtxread (package dmtx-utils) is not installed";
    TemplateBuilder t;
    const FrNode* dm = t.add(QStringLiteral("TfrxBarcode2DView"), {{"BarType", QStringLiteral("bcCodeDataMatrix")}});
    const QString png = renderToPng(singlePage(QSizeF(40, 40), {item(dm, QRectF(5, 5, 25, 25), QStringLiteral("TLP-DM-4711"))}),
                                    QStringLiteral("dm"));
    const ProcessResult r = run(QStringLiteral("dmtxread"), {QStringLiteral("-n"), png});
    // trimmed() drops the whitespace around the reader's output. On a mismatch, the reader's
    // stderr is shown.
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("TLP-DM-4711")) << r.err.toStdString();
}

// The module matrix gives the same shapes as zint's vector output for every
// symbology drawn from it.
TEST(BarcodeShapes, ModuleMatrixMatchesVectorOutput)
{
    // Table row: option1, option2, quietZone and gs1 are passed to the request unchanged.
    struct Case
    {
        const char* name;
        int symbology;
        int option1;
        int option2;
        int quietZone;
        bool gs1;
        const char* data;
    };
    const Case cases[] = {
        {"QR link", BARCODE_QRCODE, 1, 0, 0, false, "https://cloud.talomir.example/d/INV0000001/handbuch-v1.pdf"},
        {"QR umlauts level H", BARCODE_QRCODE, 4, 0, 0, false, "Grüße aus Köln: ÄÖÜ äöü ß €"},
        {"QR quiet zone", BARCODE_QRCODE, 2, 0, 3, false, "TLP-4711"},
        {"DataMatrix", BARCODE_DATAMATRIX, -1, 0, 0, false, "TLP-DM-4711"},
        {"DataMatrix quiet zone", BARCODE_DATAMATRIX, -1, 0, 2, false, "Rechteck 1234567890"},
        {"Aztec", BARCODE_AZTEC, -1, 0, 0, false, "AZTEC 123 ÄÖÜ"},
        {"PDF417", BARCODE_PDF417, -1, 0, 0, false, "PDF 417 Artikel 42, Lager 7"},
        {"Code 128", BARCODE_CODE128, -1, 0, 0, false, "INV0000001"},
        {"Code 128 B", BARCODE_CODE128B, -1, 0, 0, false, "Artikel 42"},
        {"GS1-128", BARCODE_GS1_128, -1, 0, 0, true, "(01)12345678901231(10)AB12"},
        {"Code 39 check digit", BARCODE_CODE39, -1, 1, 0, false, "ABC123"},
        {"Code 39 extended", BARCODE_EXCODE39, -1, 0, 0, false, "abc+123"},
        {"Code 93", BARCODE_CODE93, -1, 0, 0, false, "LABEL-93"},
        {"2 of 5 interleaved", BARCODE_C25INTER, -1, 1, 0, false, "1234567"},
        {"2 of 5 industrial", BARCODE_C25IND, -1, 0, 0, false, "4711"},
        {"2 of 5 matrix", BARCODE_C25STANDARD, -1, 0, 0, false, "4711"},
        {"Codabar", BARCODE_CODABAR, -1, 0, 0, false, "A40156B"},
        {"MSI", BARCODE_MSI_PLESSEY, -1, 1, 0, false, "123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        render::BarcodeRequest request;
        request.symbology = c.symbology;
        request.option1 = c.option1;
        request.option2 = c.option2;
        request.quietZone = c.quietZone;
        request.gs1 = c.gs1;
        request.data = QString::fromUtf8(c.data);
        // Encodes the same request twice, once with the default shapes and once with
        // SymbolShapes::Vector.
        const render::BarcodeSymbol fromModules = render::encodeSymbol(request);
        const render::BarcodeSymbol fromVector = render::encodeSymbol(request, render::SymbolShapes::Vector);
        ASSERT_TRUE(fromModules.error.isEmpty()) << fromModules.error.toStdString();
        ASSERT_TRUE(fromVector.error.isEmpty()) << fromVector.error.toStdString();
        EXPECT_EQ(fromModules.size, fromVector.size);
        EXPECT_EQ(fromModules.humanText, fromVector.humanText);
        // Shapes built from the module matrix come only as rectangles, with no path.
        EXPECT_TRUE(fromModules.path.isEmpty());
        ASSERT_EQ(fromModules.rects.size(), fromVector.rects.size());
        for (qsizetype i = 0; i < fromModules.rects.size(); ++i) {
            const QRectF a = fromModules.rects.at(i);
            const QRectF b = fromVector.rects.at(i);
            // Each component is compared with ==, so the rectangles must match exactly. QRectF's
            // own operator== would allow a fuzzy match.
            ASSERT_TRUE(a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height())
                << "rectangle " << i;
        }
    }
}

// Encoding ahead covers as many pages as the cache holds the symbols of, so
// that drawing finds every symbol there: each distinct symbol is encoded once
// however many pages the run has, and repeated ones are not encoded again.
TEST_F(BarcodeRender, EncodingAheadEncodesEachSymbolOnce)
{
    // Three items per label: a Code 128 and a QR code of the label's own number, plus a Code 128
    // that every label shares.
    TemplateBuilder t;
    const FrNode* code = t.add(QStringLiteral("TfrxBarCodeView"), {{"BarType", QStringLiteral("bcCode128")}});
    const FrNode* qr = t.add(QStringLiteral("TfrxBarcode2DView"), {{"BarType", QStringLiteral("bcCodeQR")}});
    // The distinct symbols number 2 × labels + 1, just over twice the cache's symbol capacity.
    const int labels = render::RenderCache::kSymbolCapacity;   // two symbols each: the run needs several windows
    // 24 labels per page, 12 apart, put the last label at y = 276, inside the 297 high page.
    const int perPage = 24;
    QList<PreparedPage> pages;
    for (int i = 0; i < labels; ++i) {
        if (i % perPage == 0) {
            pages.append(PreparedPage());
            pages.last().paperSize = QSizeF(210, 297);
        }
        // The number is zero-padded to seven digits, e.g. i = 42 gives "INV0000042".
        const QString inv = QStringLiteral("INV%1").arg(i, 7, 10, QLatin1Char('0'));
        const double y = (i % perPage) * 12;
        pages.last().items << item(code, QRectF(5, y, 40, 10), inv) << item(qr, QRectF(50, y, 10, 10), inv)
                           << item(code, QRectF(70, y, 40, 10), QStringLiteral("SAME-ON-EVERY-LABEL"));
    }
    // These are pointers into pages, which is not changed after this point.
    QList<const PreparedPage*> order;
    for (const PreparedPage& p : pages)
        order.append(&p);

    render::RenderCache cache;
    RenderOptions options;
    options.cache = &cache;
    // 50 x 70 pixels is an A4 page at 6 dpi (210 × 6 / 25.4 ≈ 49.6, 297 × 6 / 25.4 ≈ 70.2). Only
    // the cache counts are checked, so the image can stay tiny.
    QImage img(QSize(50, 70), QImage::Format_RGB32);
    QPainter painter(&img);
    setupPainterForPage(painter, 6, 6);
    int windows = 0;
    int encodedUpTo = 0;
    for (int i = 0; i < order.size(); ++i) {
        // Each new window starts at the first page the previous one did not cover. preEncodePages
        // returns how many pages from i it encoded for, and the assert stops the test if that
        // number is zero.
        if (i == encodedUpTo) {
            const int covered = render::preEncodePages(order, i, cache);
            ASSERT_GT(covered, 0);
            encodedUpTo = i + covered;
            ++windows;
        }
        renderPage(painter, *order.at(i), options);
    }
    // The number of symbols is larger than the cache capacity, so one window cannot cover the run.
    EXPECT_GT(windows, 2);
    // The repeated symbol is encoded again only after the cache dropped it.
    EXPECT_LE(cache.symbolsStored(), 2 * labels + windows);
    // Every distinct symbol is stored at least once.
    EXPECT_GE(cache.symbolsStored(), 2 * labels + 1);
    // An empty list of notes means no symbol failed to encode.
    EXPECT_TRUE(cache.notes().isEmpty()) << cache.notes().join(u'\n').toStdString();
}

TEST_F(BarcodeRender, BadDataDrawsAnErrorBoxAndNotes)
{
    TemplateBuilder t;
    // An EAN-13 with letters as data, and a bar type that does not exist.
    const FrNode* ean = t.add(QStringLiteral("TfrxBarCodeView"), {{"BarType", QStringLiteral("bcCodeEAN13")}});
    const FrNode* unknown = t.add(QStringLiteral("TfrxBarCodeView"), {{"BarType", QStringLiteral("bcNoSuchCode")}});
    const PreparedReport report = singlePage(
        QSizeF(80, 60), {item(ean, QRectF(5, 5, 60, 20), QStringLiteral("ABC")), item(unknown, QRectF(5, 30, 60, 20), QStringLiteral("1"))});
    // 945 x 709 pixels is the 80 x 60 page at 300 dpi (80 × 11.81 ≈ 945, 60 × 11.81 ≈ 709).
    QImage img(QSize(945, 709), QImage::Format_RGB32);
    img.fill(Qt::white);
    render::RenderCache cache;
    {
        QPainter painter(&img);
        setupPainterForPage(painter, 300, 300);
        RenderOptions options;
        options.cache = &cache;
        renderPage(painter, report.pages.first(), options);
    }
    // There is one note per bad item, in item order: the EAN data, then the unknown type.
    ASSERT_EQ(cache.notes().size(), 2) << cache.notes().join(u'\n').toStdString();
    EXPECT_TRUE(cache.notes().at(0).contains(QStringLiteral("ABC")));
    EXPECT_TRUE(cache.notes().at(1).contains(QStringLiteral("bcNoSuchCode")));
    // The red cross runs through the middle of each box.
    const QColor centre = img.pixelColor(qRound(35 * 300 / 25.4), qRound(15 * 300 / 25.4));
    EXPECT_GT(centre.red(), 150);
    EXPECT_LT(centre.green(), 120);
}

} // namespace
