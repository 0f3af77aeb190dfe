// Bands across pages: a band taller than the space left splits or moves
// whole, as the template says; KeepChild and KeepFooter keep bands together.
#include "PrepareFixture.h"
#include "report/Engine.h"
#include "report/data/TableDataSet.h"
#include "report/model/Defaults.h"

#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// A band of `lines` memos 20 px apart, named "<prefix>1", "<prefix>2", ...
QString tallBand(const QString& tag, const QString& name, double top, int lines, const QString& attrs)
{
    // The memo for line i sits at top i × 20 px and is 18 px high, leaving 2 px gaps. Its name
    // joins the band name, "M" and i from 0, while its text is the band name and i + 1.
    QString objects;
    for (int i = 0; i < lines; ++i)
        objects +=
            QStringLiteral("<TfrxMemoView Name=\"%1M%2\" Left=\"0\" Top=\"%3\" Width=\"200\" Height=\"18\" "
                           "Text=\"%1 %4\"/>")
                .arg(name)
                .arg(i)
                .arg(i * 20)
                .arg(i + 1);
    // The band's height is lines × 20 px, so its memos fill it exactly. For example, 8 lines make
    // a 160 px band.
    return QStringLiteral("<%1 Name=\"%2\" Left=\"0\" Top=\"%3\" Width=\"718\" Height=\"%4\" %5>%6</%1>")
        .arg(tag, name)
        .arg(top)
        .arg(lines * 20)
        .arg(attrs, objects);
}

// Page number (1-based) of each text.
QHash<QString, int> pagesOf(const PreparedReport& r)
{
    // QHash::insert replaces an existing key, so a text printed on several pages maps to the last
    // of them.
    QHash<QString, int> out;
    for (int p = 0; p < r.pages.size(); ++p)
        for (const PreparedItem& i : r.pages[p].items)
            out.insert(i.text, p + 1);
    return out;
}

// 100 mm high paper with 10 mm margins: 80 mm = 302 px of room.
std::shared_ptr<const Template> smallPage(const QString& body)
{
    QString error;
    // Paper 210 × 100 mm with 10 mm margins on all sides, so the printable area ends at 90 mm from
    // the top.
    auto t = Template::fromBytes(
        QStringLiteral("<TfrxReport><TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" "
                       "PaperHeight=\"100\" LeftMargin=\"10\" RightMargin=\"10\" "
                       "TopMargin=\"10\" BottomMargin=\"10\">%1</TfrxReportPage></TfrxReport>")
            .arg(body)
            .toUtf8(),
        QStringLiteral("flow.fr3"), &error);
    EXPECT_TRUE(t) << error.toStdString();
    return t;
}

} // namespace

TEST(ReportCorePageFlow, TallBandsSplitOrMoveAsTheTemplateSays)
{
    struct Case
    {
        const char* what;
        QString body;
        QList<QPair<QString, int>> expected; // text -> page
        int pages;
    };
    // The 200 px title leaves 302 − 200 = 102 px below it on page 1.
    const QString title = band("TfrxReportTitle", "T", 10, 200, "", "Titel"); // 52.9 mm
    const Case cases[] = {
        {"a band that fits on the next page moves there whole",
         title + tallBand("TfrxReportSummary", "S", 300, 8, ""),
         {{u"Titel"_qs, 1}, {u"S 1"_qs, 2}, {u"S 8"_qs, 2}},
         2},
        {"AllowSplit goes on as far as it fits and continues on page 2",
         title + tallBand("TfrxReportSummary", "S", 300, 8, "AllowSplit=\"True\""),
         {{u"Titel"_qs, 1}, {u"S 1"_qs, 1}, {u"S 5"_qs, 1}, {u"S 6"_qs, 2}, {u"S 8"_qs, 2}},
         2},
        {"a band taller than a page splits even without AllowSplit",
         tallBand("TfrxReportSummary", "S", 300, 40, ""),
         {{u"S 1"_qs, 1},
          {u"S 15"_qs, 1},
          {u"S 16"_qs, 2},
          {u"S 30"_qs, 2},
          {u"S 31"_qs, 3},
          {u"S 40"_qs, 3}},
         3},
        {"StartNewPage",
         band("TfrxReportTitle", "T", 10, 20, "", "Titel") +
             band("TfrxReportSummary", "S", 300, 20, "StartNewPage=\"True\"", "Summe"),
         {{u"Titel"_qs, 1}, {u"Summe"_qs, 2}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Besides the listed placements, the inner loops check that no item's bottom passes 90 mm
        // (100 mm paper minus the 10 mm bottom margin), with 0.01 mm tolerance.
        const PreparedReport r = prepare(smallPage(c.body));
        EXPECT_EQ(r.pages.size(), c.pages);
        // Texts that are expected nowhere read as page 0 from QHash::value, which fails the
        // comparison.
        const auto pages = pagesOf(r);
        for (const auto& [text, page] : c.expected)
            EXPECT_EQ(pages.value(text), page) << text.toStdString();
        // Nothing runs past the printable area.
        for (const PreparedPage& p : r.pages)
            for (const PreparedItem& i : p.items)
                EXPECT_LE(i.rect.bottom(), 90.01) << i.text.toStdString();
    }
}

TEST(ReportCorePageFlow, SplitBandContinuesBelowThePageHeader)
{
    const QString body = band("TfrxPageHeader", "PH", 5, 30, "", "Kopf [Page#]") +
                         tallBand("TfrxReportSummary", "S", 300, 20, "AllowSplit=\"True\"");
    const PreparedReport r = prepare(smallPage(body));
    ASSERT_EQ(r.pages.size(), 2);
    const auto pages = pagesOf(r);
    // The header is printed again on page 2 with its own page number.
    EXPECT_EQ(pages.value(u"Kopf 2"_qs), 2);
    // The first line of page 2 starts right below the header (30 px).
    for (const PreparedItem& i : r.pages[1].items)
        if (i.text.startsWith(u"S "))
            EXPECT_GE(i.rect.top(), 10 + pxToMm(30) - 0.01) << i.text.toStdString();
    // Finds the smallest line number among the summary texts "S n" on page 2 by reading the number
    // after the two-character prefix. Its lines must start no higher than the 10 mm margin plus
    // the 30 px header.
    int firstOnPage2 = 0;
    for (const PreparedItem& i : r.pages[1].items)
        if (i.text.startsWith(u"S ") && (firstOnPage2 == 0 || i.text.mid(2).toInt() < firstOnPage2))
            firstOnPage2 = i.text.mid(2).toInt();
    EXPECT_EQ(firstOnPage2, 14) << "13 lines of 20 px fit below the 30 px header";
}

TEST(ReportCorePageFlow, KeepChildAndKeepFooter)
{
    // Rows of 60 px: four fit (242 of 302 px); the fifth would fit, its
    // footer not.
    TableDataSet t(QStringLiteral("T"), {QStringLiteral("Nr")}, {{1}, {2}, {3}, {4}, {5}});
    PrepareContext ctx;
    ctx.dataSets = {&t};
    // Five 60 px rows take 300 ≤ 302 px, so without KeepFooter all five stay on page 1 and only
    // the 40 px footer moves. With KeepFooter, the last row goes to page 2 together with its
    // footer.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "KeepFooter" : "without KeepFooter");
        const QString body =
            band("TfrxMasterData", "MD", 100, 60,
                 QStringLiteral("DataSetName=\"T\"") + (keep ? u" KeepFooter=\"True\""_qs : u""_qs),
                 "Zeile [T.&#34;Nr&#34;]") +
            band("TfrxFooter", "F", 200, 40, "", "Fuß");
        const PreparedReport r = prepare(smallPage(body), ctx);
        const auto pages = pagesOf(r);
        EXPECT_EQ(pages.value(u"Zeile 4"_qs), 1);
        EXPECT_EQ(pages.value(u"Zeile 5"_qs), keep ? 2 : 1);
        EXPECT_EQ(pages.value(u"Fuß"_qs), 2);
    }
    // Title 240 px plus the 40 px summary makes 280 ≤ 302 px, but the child's 40 px would reach
    // 320. Without KeepChild only the child moves; with it, the summary moves along with its
    // child.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "KeepChild" : "without KeepChild");
        const QString body =
            band("TfrxReportTitle", "T", 10, 240, "", "Titel") +
            band("TfrxReportSummary", "S", 300, 40,
                 QStringLiteral("Child=\"C\"") + (keep ? u" KeepChild=\"True\""_qs : u""_qs), "Summe") +
            band("TfrxChild", "C", 400, 40, "", "Kind");
        const PreparedReport r = prepare(smallPage(body));
        const auto pages = pagesOf(r);
        EXPECT_EQ(pages.value(u"Summe"_qs), keep ? 2 : 1);
        EXPECT_EQ(pages.value(u"Kind"_qs), 2);
    }
}

// Master row n gets n detail rows labelled "n.i", so the three masters bring 1 + 2 + 3 = 6
// details.
TEST(ReportCorePageFlow, DetailsPrintBelowTheirMasterInItsBandColumn)
{
    // Two masters across (band columns of 300 px), each with its positions below it.
    TableDataSet master(QStringLiteral("M"), {QStringLiteral("Nr")}, {{1}, {2}, {3}});
    TableDataSet detail(QStringLiteral("D"), {QStringLiteral("Pos")});
    master.setAfterScroll([&](TableDataSet& m) {
        QList<QVariantList> rows;
        // After the last row, eof() is true and no value is read; the detail set is emptied
        // instead.
        const int nr = m.eof() ? 0 : m.valueAt(0).toInt();
        for (int i = 1; i <= nr; ++i)
            rows.append({QStringLiteral("%1.%2").arg(nr).arg(i)});
        detail.setRows(rows);
    });
    PrepareContext ctx;
    ctx.dataSets = {&master, &detail};
    const QString body = band("TfrxMasterData", "MD", 100, 20,
                              "DataSetName=\"M\" Columns=\"2\" ColumnWidth=\"300\" ColumnGap=\"0\"", "Auftrag [M.&#34;Nr&#34;]")
                         + band("TfrxDetailData", "DD", 200, 20, "DataSetName=\"D\"", "Pos [D.&#34;Pos&#34;]");
    const PreparedReport r = prepare(makeTemplate(body), ctx);
    ASSERT_EQ(r.pages.size(), 1);
    // Texts are unique, so checking for 9 entries also proves no item was overwritten in the map.
    QHash<QString, QRectF> at;
    for (const PreparedItem& i : r.pages[0].items)
        at.insert(i.text, i.rect);
    ASSERT_EQ(at.size(), 3 + 6);
    // Auftrag 1 and 2 side by side, each detail under its master.
    EXPECT_NEAR(at[u"Auftrag 2"_qs].left() - at[u"Auftrag 1"_qs].left(), pxToMm(300), 0.01);
    EXPECT_NEAR(at[u"Auftrag 2"_qs].top(), at[u"Auftrag 1"_qs].top(), 0.01);
    EXPECT_NEAR(at[u"Pos 2.2"_qs].left(), at[u"Auftrag 2"_qs].left(), 0.01);
    EXPECT_NEAR(at[u"Pos 2.2"_qs].top() - at[u"Auftrag 2"_qs].top(), pxToMm(40), 0.01);
    EXPECT_NEAR(at[u"Pos 1.1"_qs].left(), at[u"Auftrag 1"_qs].left(), 0.01);
    // The third master starts below the taller of the two.
    EXPECT_NEAR(at[u"Auftrag 3"_qs].top() - at[u"Auftrag 1"_qs].top(), pxToMm(60), 0.01);
    EXPECT_NEAR(at[u"Auftrag 3"_qs].left(), at[u"Auftrag 1"_qs].left(), 0.01);
}
