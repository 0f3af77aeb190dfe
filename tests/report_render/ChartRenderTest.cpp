// Charts drawn from their series: bars read back from the rendered image in
// the data's order and proportion, for vertical and horizontal bars.
#include "RenderFixture.h"

#include "report/Engine.h"
#include "report/data/TableDataSet.h"
#include "report/output/PageOutput.h"

#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// The pieces of a property stream as the designer writes it.
QByteArray shortString(const QByteArray& s)
{
    return char(s.size()) + s;
}
QByteArray ident(const QByteArray& s)
{
    return char(7) + shortString(s);
}
QByteArray string(const QByteArray& s)
{
    return char(6) + shortString(s);
}
QByteArray withLength(char type, const QByteArray& s)
{
    const quint32 n = quint32(s.size());
    return type + QByteArray(reinterpret_cast<const char*>(&n), 4) + s;
}

// A chart of one series of `seriesClass`, red, its points from data set T.
QString chartPropData(const QByteArray& seriesClass)
{
    QByteArray dfm = "TPF0" + shortString("TChart") + shortString("Chart");
    dfm += shortString("Title.Text.Strings") + char(1) + string("Umsatz je Monat") + char(0);
    dfm += shortString("Legend.Visible") + char(8);
    dfm += char(0); // end of the chart's properties
    dfm += shortString(seriesClass) + shortString("Series1");
    dfm += shortString("SeriesColor") + ident("clRed");
    dfm += char(0) + QByteArray(1, char(0)); // end of the series' properties and children
    dfm += char(0);                          // end of the chart's children
    QByteArray props = shortString("Chart") + withLength(10, dfm);
    props += shortString("SeriesData") + char(1) +
             withLength(12, " DataType=\"dtDBData\" DataSetName=\"T\" XSource=\"T.&#34;Monat&#34;\" "
                            "YSource=\"T.&#34;Betrag&#34;\"") +
             char(0);
    props += char(0);
    return QString::fromLatin1(props.toHex().toUpper());
}

QImage renderChart(const QByteArray& seriesClass, TableDataSet& data)
{
    const QString xml =
        QStringLiteral("<TfrxReport><TfrxReportPage Name=\"Page1\" PaperWidth=\"150\" PaperHeight=\"130\">"
                       "<TfrxReportTitle Name=\"T\" Left=\"0\" Top=\"10\" Width=\"453\" Height=\"340\">"
                       "<TfrxChartView Name=\"Chart1\" Left=\"0\" Top=\"0\" Width=\"453\" Height=\"340\" "
                       "PropData=\"%1\"/></TfrxReportTitle></TfrxReportPage></TfrxReport>")
            .arg(chartPropData(seriesClass));
    QString error;
    auto t = Template::fromBytes(xml.toUtf8(), QStringLiteral("chart.fr3"), &error);
    EXPECT_TRUE(t) << error.toStdString();
    PrepareContext ctx;
    ctx.dataSets = {&data};
    const PreparedReport r = prepareReport(t, ctx, &error);
    EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join(u" | "_qs).toStdString();
    EXPECT_EQ(r.pages.size(), 1);
    return r.pages.isEmpty() ? QImage() : renderPageImage(r, 0, 150);
}

bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

// Runs of red along one axis: for each run its length across the other axis
// (the bar's length), in order.
QList<int> redBars(const QImage& image, bool horizontal)
{
    const int along = horizontal ? image.height() : image.width();
    const int across = horizontal ? image.width() : image.height();
    QList<int> bars;
    bool inBar = false;
    for (int a = 0; a < along; ++a) {
        int count = 0;
        for (int b = 0; b < across; ++b)
            count += isRed(horizontal ? image.pixel(b, a) : image.pixel(a, b));
        if (count > 2 && !inBar)
            bars.append(count);
        else if (count > 2)
            bars.last() = qMax(bars.last(), count);
        inBar = count > 2;
    }
    return bars;
}

} // namespace

TEST(ReportRenderChart, BarsInTheDataOrderAndProportion)
{
    ensureApplication();
    TableDataSet data(QStringLiteral("T"), {QStringLiteral("Monat"), QStringLiteral("Betrag")},
                      {{u"Jan"_qs, 10}, {u"Feb"_qs, 30}, {u"Mär"_qs, 20}, {u"Apr"_qs, 5}});
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal bars" : "vertical bars");
        const QImage image = renderChart(horizontal ? "THorizBarSeries" : "TBarSeries", data);
        ASSERT_FALSE(image.isNull());
        const QList<int> bars = redBars(image, horizontal);
        ASSERT_EQ(bars.size(), 4);
        // The axis starts at 0: lengths in the ratio of the values.
        const double values[] = {10, 30, 20, 5};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(double(bars[i]) / bars[1], values[i] / 30.0, 0.04) << i;
    }
}

TEST(ReportRenderChart, LineAreaPointAndPieSeriesDraw)
{
    ensureApplication();
    TableDataSet data(QStringLiteral("T"), {QStringLiteral("Monat"), QStringLiteral("Betrag")},
                      {{u"Jan"_qs, 10}, {u"Feb"_qs, 30}, {u"Mär"_qs, 20}});
    for (const char* kind : {"TLineSeries", "TAreaSeries", "TPointSeries", "TPieSeries"}) {
        SCOPED_TRACE(kind);
        const QImage image = renderChart(kind, data);
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += isRed(image.pixel(x, y));
        EXPECT_GT(red, 50);
    }
}
