// Texts that fit their boxes and objects inside the printable area, as the
// layout check of the demo templates sees them; and a page too large for an
// image drawn at a lower resolution.
#include "RenderFixture.h"
#include "tests/support/LayoutCheck.h"

#include "report/output/PageOutput.h"

#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

// Each case draws one centred memo into a box only 4 mm high and counts the faults the layout
// check reports. A single line break at the end of the text, whether CR LF, LF or CR, must not
// count as a second line. A break between two texts gives one fault, and so do two breaks after
// the text.
TEST(TextFit, AFinalLineBreakOpensNoEmptyLine)
{
    ensureApplication();
    TemplateBuilder b;
    b.page()->setAttr(QStringLiteral("LeftMargin"), QStringLiteral("2"));
    // One line of a 100 x 70 mm label, centred like the accessory lines.
    FrNode* line = b.add(QStringLiteral("TfrxMemoView"), {{"Font.Height", QStringLiteral("-9")},
                                                         {"VAlign", QStringLiteral("vaCenter")}});
    const QRectF box(6, 40, 90, 4);
    struct Case
    {
        const char* text;
        int faults;
    };
    const Case cases[] = {
        {"2 x KAB-DMX5  DMX-Kabel 5 m, 3-polig, 110 Ohm", 0},
        {"2 x KAB-DMX5  DMX-Kabel 5 m, 3-polig, 110 Ohm\r\n", 0},  // a text from RTF ends so
        {"2 x KAB-DMX5  DMX-Kabel 5 m\n", 0},
        {"2 x KAB-DMX5  DMX-Kabel 5 m\r", 0},
        {"2 x KAB-DMX5\r\nDMX-Kabel 5 m", 1},                     // two lines in a one-line box
        {"2 x KAB-DMX5\r\n\r\n", 1},
    };
    for (const Case& c : cases) {
        const QStringList faults =
            tlp::testing::layoutFaults(singlePage(QSizeF(100, 70), {item(line, box, QString::fromUtf8(c.text))}));
        EXPECT_EQ(faults.size(), c.faults) << c.text << "\n" << faults.join(u'\n').toStdString();
    }
}

// With 2 mm margins on every side of the 100 mm wide page, a 22 mm code at x 78 reaches 100 mm and
// must give exactly one fault. Moved to x 74 with 20 mm it ends at 94 mm and must give none.
TEST(TextFit, ObjectsPastThePrintableAreaAreFaults)
{
    ensureApplication();
    TemplateBuilder b;
    for (const char* m : {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"})
        b.page()->setAttr(QString::fromLatin1(m), QStringLiteral("2"));
    const FrNode* qr = b.add(QStringLiteral("TfrxBarcode2DView"), {});
    PreparedReport r = singlePage(QSizeF(100, 70), {item(qr, QRectF(78, 4, 22, 22), QStringLiteral("100"))});
    // singlePage leaves the page node unset, so it is set here for the check to see the margins
    // given to the builder's page.
    r.pages[0].page = b.page();
    const QStringList faults = tlp::testing::layoutFaults(r);
    ASSERT_EQ(faults.size(), 1);
    // TemplateBuilder::add names objects after the tag without its first four characters plus a
    // running count, so the first "TfrxBarcode2DView" is "Barcode2DView1".
    EXPECT_TRUE(faults[0].contains(u"Barcode2DView1")) << faults[0].toStdString();
    r.pages[0].items[0].rect = QRectF(74, 4, 20, 20);
    EXPECT_TRUE(tlp::testing::layoutFaults(r).isEmpty());
}

// A 5000 mm square page at 300 dpi would be about 59000 pixels on a side. The image must still
// come back, hold at most 64 Mi pixels with 1% slack, and bring exactly one note that names the
// asked 300 dpi.
TEST(RenderLimits, APageTooLargeForAnImageIsDrawnAtALowerResolution)
{
    ensureApplication();
    TemplateBuilder b;
    const FrNode* memo = b.add(QStringLiteral("TfrxMemoView"), {});
    const PreparedReport r = singlePage(QSizeF(5000, 5000), {item(memo, QRectF(10, 10, 50, 10), QStringLiteral("x"))});
    QStringList notes;
    const QImage image = renderPageImage(r, 0, 300, &notes);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(double(image.width()) * image.height(), 64.0 * 1024 * 1024 * 1.01);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(u"300 dpi")) << notes[0].toStdString();
}

// Far more data than a QR code or a Code 128 symbol can hold must not stop the page from drawing:
// the image still comes back, and a note with "zu lang" explains it.
TEST(RenderLimits, BarcodeDataBeyondTheLargestSymbolIsRefusedWithANote)
{
    ensureApplication();
    TemplateBuilder b;
    const FrNode* qr = b.add(QStringLiteral("TfrxBarcode2DView"), {{"BarType", QStringLiteral("bcCodeQR")}});
    const FrNode* code128 = b.add(QStringLiteral("TfrxBarCodeView"), {{"BarType", QStringLiteral("bcCode128")}});
    const PreparedReport r = singlePage(QSizeF(100, 70), {item(qr, QRectF(5, 5, 30, 30), QString(9000, u'9')),
                                                          item(code128, QRectF(5, 40, 90, 20), QString(20000, u'A'))});
    QStringList notes;
    ASSERT_FALSE(renderPageImage(r, 0, 96, &notes).isNull());
    EXPECT_TRUE(notes.join(u'\n').contains(u"zu lang")) << notes.join(u'\n').toStdString();
}
