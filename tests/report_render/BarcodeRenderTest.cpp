// Bar codes are checked by reading them back from 300 dpi images.

#include "RenderFixture.h"

#include "report/PageRenderer.h"
#include "report/output/PageOutput.h"
#include "report/render/RenderCache.h"

#include <QPainter>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

class BarcodeRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
    }
    QString renderToPng(const PreparedReport& report, const QString& name)
    {
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(renderPageImage(report, 0, 300).save(path));
        return path;
    }
    QTemporaryDir dir;
};

struct LinearCase
{
    const char* barType;
    const char* data;
    const char* expected;   // what a reader returns (check digits included)
    int rotation;
};

TEST_F(BarcodeRender, LinearCodesReadBack)
{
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
        SCOPED_TRACE(std::string(c.barType) + " " + c.data);
        const FrNode* code = t.add(QStringLiteral("TfrxBarCodeView"),
                                   {{"BarType", QString::fromLatin1(c.barType)},
                                    {"Rotation", QString::number(c.rotation)},
                                    {"Zoom", QStringLiteral("1.5")}});
        const bool sideways = c.rotation % 180 != 0;
        const QRectF box = sideways ? QRectF(10, 5, 20, 70) : QRectF(5, 10, 70, 20);
        const QString png = renderToPng(singlePage(QSizeF(80, 80), {item(code, box, QString::fromLatin1(c.data))}),
                                        QStringLiteral("linear%1").arg(++n));
        const QStringList found = zbarDecode(png);
        ASSERT_EQ(found.size(), 1) << found.join(u'|').toStdString();
        EXPECT_EQ(found.first().toStdString(), c.expected);
    }
}

TEST_F(BarcodeRender, QrCodeKeepsUmlautsAndFitsTheBox)
{
    TemplateBuilder t;
    const QString text = QStringLiteral("Grüße aus Köln: ÄÖÜ äöü ß € https://example.com/d?id=4711");
    const FrNode* qr = t.add(QStringLiteral("TfrxBarcode2DView"),
                             {{"BarType", QStringLiteral("bcCodeQR")}, {"BarProperties.ErrorLevels", QStringLiteral("ecM")}});
    const QRectF box(10, 10, 30, 30);
    const PreparedReport report = singlePage(QSizeF(50, 50), {item(qr, box, text)});
    const QString png = renderToPng(report, QStringLiteral("qr"));
    const QStringList found = zbarDecode(png);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first(), text);

    // Dark modules reach the box edges (scaled to the box) and nothing lies outside it.
    const QImage img(png);
    const double px = 300 / 25.4;
    int minX = img.width(), maxX = -1, minY = img.height(), maxY = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                minX = qMin(minX, x);
                maxX = qMax(maxX, x);
                minY = qMin(minY, y);
                maxY = qMax(maxY, y);
            }
    EXPECT_NEAR(minX, box.left() * px, 3);
    EXPECT_NEAR(maxX, box.right() * px, 3);
    EXPECT_NEAR(minY, box.top() * px, 3);
    EXPECT_NEAR(maxY, box.bottom() * px, 3);
}

TEST_F(BarcodeRender, QrTextFromHexDataWhenNoTextPrepared)
{
    TemplateBuilder t;
    // "12345678" as UTF-16LE hex, as templates store the design-time text.
    const FrNode* qr = t.add(QStringLiteral("TfrxBarcode2DView"),
                             {{"HexData", QStringLiteral("31003200330034003500360037003800")}});
    const QString png = renderToPng(singlePage(QSizeF(40, 40), {item(qr, QRectF(5, 5, 25, 25))}), QStringLiteral("hex"));
    EXPECT_EQ(zbarDecode(png), QStringList{QStringLiteral("12345678")});
}

TEST_F(BarcodeRender, DataMatrixReadBack)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dmtxread")).isEmpty())
        GTEST_SKIP() << "dmtxread (package dmtx-utils) is not installed";
    TemplateBuilder t;
    const FrNode* dm = t.add(QStringLiteral("TfrxBarcode2DView"), {{"BarType", QStringLiteral("bcCodeDataMatrix")}});
    const QString png = renderToPng(singlePage(QSizeF(40, 40), {item(dm, QRectF(5, 5, 25, 25), QStringLiteral("TLP-DM-4711"))}),
                                    QStringLiteral("dm"));
    const ProcessResult r = run(QStringLiteral("dmtxread"), {QStringLiteral("-n"), png});
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("TLP-DM-4711")) << r.err.toStdString();
}

TEST_F(BarcodeRender, BadDataDrawsAnErrorBoxAndNotes)
{
    TemplateBuilder t;
    const FrNode* ean = t.add(QStringLiteral("TfrxBarCodeView"), {{"BarType", QStringLiteral("bcCodeEAN13")}});
    const FrNode* unknown = t.add(QStringLiteral("TfrxBarCodeView"), {{"BarType", QStringLiteral("bcNoSuchCode")}});
    const PreparedReport report = singlePage(
        QSizeF(80, 60), {item(ean, QRectF(5, 5, 60, 20), QStringLiteral("ABC")), item(unknown, QRectF(5, 30, 60, 20), QStringLiteral("1"))});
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
    ASSERT_EQ(cache.notes().size(), 2) << cache.notes().join(u'\n').toStdString();
    EXPECT_TRUE(cache.notes().at(0).contains(QStringLiteral("ABC")));
    EXPECT_TRUE(cache.notes().at(1).contains(QStringLiteral("bcNoSuchCode")));
    // The red cross runs through the middle of each box.
    const QColor centre = img.pixelColor(qRound(35 * 300 / 25.4), qRound(15 * 300 / 25.4));
    EXPECT_GT(centre.red(), 150);
    EXPECT_LT(centre.green(), 120);
}

} // namespace
