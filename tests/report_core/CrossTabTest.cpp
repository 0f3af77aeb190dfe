// Cross-tabs from a data set's fields: headers, sums and totals, the cell
// formats and memo styles the template stores, and tables wider or taller
// than the page.
#include "PrepareFixture.h"
#include "report/Engine.h"
#include "report/data/TableDataSet.h"
#include "report/model/Defaults.h"

#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

QString hex(const QByteArray& b)
{
    return QString::fromLatin1(b.toHex().toUpper());
}

// A "Memos" PropData as the designer writes it: an XML document of memo
// templates, stored as a binary property.
QString memosPropData(const QByteArray& xml)
{
    QByteArray s;
    s += char(5);
    s += "Memos";
    s += char(10);
    const quint32 n = quint32(xml.size());
    s += QByteArray(reinterpret_cast<const char*>(&n), 4) + xml;
    s += char(0);
    return hex(s);
}

QByteArray memoXml(int tag, double w, double h, const QByteArray& extra, const QByteArray& text = {})
{
    return "<TfrxMemoView Tag=\"" + QByteArray::number(tag) + "\" Left=\"0\" Top=\"0\" Width=\"" +
           QByteArray::number(w) + "\" Height=\"" + QByteArray::number(h) + "\" " + extra + " Text=\"" +
           text + "\"/>";
}

// Sales per region (rows) and year (columns), summed.
std::shared_ptr<const Template> salesTable(double crossLeft = 0)
{
    const QByteArray cell = "Color=\"10218495\" DisplayFormat.Kind=\"fkNumeric\" "
                            "DisplayFormat.FormatStr=\"%2.2n\" HAlign=\"haRight\" Frame.Typ=\"15\"";
    const QByteArray head = "Color=\"4643583\" Frame.Typ=\"15\" Font.Style=\"1\"";
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><cross><cellmemos>" + memoXml(0, 60, 20, cell) +
        memoXml(1, 60, 20, cell) + memoXml(2, 60, 20, cell) + memoXml(3, 60, 20, cell) +
        "</cellmemos><columnmemos>" + memoXml(100, 60, 20, head) + "</columnmemos><columntotalmemos>" +
        memoXml(300, 60, 20, head, "Gesamt") + "</columntotalmemos><rowmemos>" + memoXml(200, 80, 20, head) +
        "</rowmemos><rowtotalmemos>" + memoXml(400, 80, 20, head, "Summe") +
        "</rowtotalmemos><cellfunctions><item 1/></cellfunctions><columnsort><item 0/></columnsort>"
        "<rowsort><item 1/></rowsort></cross>";
    const QString cross =
        QStringLiteral("<TfrxDBCrossView Name=\"Cross1\" Left=\"%1\" Top=\"30\" Width=\"200\" Height=\"60\" "
                       "DataSetName=\"Umsatz\" RowFields.Text=\"Region\" ColumnFields.Text=\"Jahr\" "
                       "CellFields.Text=\"Betrag\" PropData=\"%2\"/>")
            .arg(crossLeft)
            .arg(memosPropData(xml));
    return makeTemplate(band("TfrxReportTitle", "T", 10, 100, "", "Umsatz")
                            .replace(u"</TfrxReportTitle>"_qs, cross + u"</TfrxReportTitle>"_qs) +
                        band("TfrxReportSummary", "S", 200, 20, "", "Ende"));
}

// Cell texts by grid position: rows of the table as lists of texts, left to right.
QList<QStringList> grid(const PreparedReport& r, int page = 0)
{
    QMap<int, QMap<int, QString>> rows;
    for (const PreparedItem& i : r.pages[page].items)
        if (i.object && i.object->parent == nullptr) // cells come from the memo templates
            rows[qRound(i.rect.top() * 10)][qRound(i.rect.left() * 10)] = i.text;
    QList<QStringList> out;
    for (const auto& row : rows)
        out.append(row.values());
    return out;
}

} // namespace

TEST(ReportCoreCrossTab, SumsPerRowAndColumnWithTotalsInTheTemplatesFormats)
{
    TableDataSet sales(QStringLiteral("Umsatz"),
                       {QStringLiteral("Region"), QStringLiteral("Jahr"), QStringLiteral("Betrag")},
                       {{u"Nord"_qs, 2023, 100.5},
                        {u"Süd"_qs, 2024, 40},
                        {u"Nord"_qs, 2024, 10},
                        {u"Nord"_qs, 2023, 1000},
                        {u"Süd"_qs, 2023, 2.25}});
    PrepareContext ctx;
    ctx.dataSets = {&sales};
    const PreparedReport r = prepare(salesTable(), ctx);
    ASSERT_EQ(r.pages.size(), 1);
    EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join(u" | "_qs).toStdString();
    // Rows sorted descending (rowsort 1), columns ascending; sums as %2.2n.
    EXPECT_EQ(grid(r), (QList<QStringList>{{u"2023"_qs, u"2024"_qs, u"Gesamt"_qs},
                                           {u"Süd"_qs, u"2,25"_qs, u"40,00"_qs, u"42,25"_qs},
                                           {u"Nord"_qs, u"1.100,50"_qs, u"10,00"_qs, u"1.110,50"_qs},
                                           {u"Summe"_qs, u"1.102,75"_qs, u"50,00"_qs, u"1.152,75"_qs}}));
    // Memo styles: the cells' colour and alignment, the headers' bold font.
    for (const PreparedItem& i : r.pages[0].items) {
        if (i.text == u"1.152,75") {
            EXPECT_EQ(i.attr(u"Color"), u"10218495");
            EXPECT_EQ(i.attr(u"HAlign"), u"haRight");
        }
        if (i.text == u"Nord")
            EXPECT_EQ(i.attr(u"Font.Style"), u"1");
    }
    // The title band grew to hold the table: the summary comes below it.
    double tableBottom = 0, summaryTop = 0;
    for (const PreparedItem& i : r.pages[0].items) {
        if (i.text == u"Summe")
            tableBottom = i.rect.bottom();
        if (i.text == u"Ende")
            summaryTop = i.rect.top();
    }
    EXPECT_GE(summaryTop, tableBottom - 0.01);
}

TEST(ReportCoreCrossTab, LargerThanThePageContinuesDownAndOnTheNextPages)
{
    // 30 columns of at least 60 px do not fit 190 mm (718 px): blocks of
    // columns follow one another, each with the row headers; 60 rows do
    // not fit one page.
    QList<QVariantList> rows;
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 30; ++c)
            rows.append({QStringLiteral("Zeile %1").arg(r, 2, 10, QChar(u'0')), 2000 + c, 1});
    TableDataSet sales(QStringLiteral("Umsatz"),
                       {QStringLiteral("Region"), QStringLiteral("Jahr"), QStringLiteral("Betrag")}, rows);
    PrepareContext ctx;
    ctx.dataSets = {&sales};
    const PreparedReport r = prepare(salesTable(), ctx);
    ASSERT_GE(r.pages.size(), 3);
    int headers2000 = 0, headers2029 = 0, grandTotals = 0;
    for (const PreparedPage& p : r.pages)
        for (const PreparedItem& i : p.items) {
            EXPECT_LE(i.rect.right(), 200.01) << i.text.toStdString();
            EXPECT_LE(i.rect.bottom(), 287.01) << i.text.toStdString();
            headers2000 += i.text == u"2000";
            headers2029 += i.text == u"2029";
            grandTotals += i.text == u"1.800,00";
        }
    EXPECT_EQ(headers2000, 1);
    EXPECT_EQ(headers2029, 1);
    EXPECT_EQ(grandTotals, 1);
}
