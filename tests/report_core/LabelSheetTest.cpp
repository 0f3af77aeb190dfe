// Label sheets: the positions a template's page holds, and a partly used
// first sheet whose first positions stay empty.
#include "PrepareFixture.h"
#include "report/Engine.h"
#include "report/data/TableDataSet.h"
#include "report/model/Defaults.h"
#include "report/prepare/LabelSheet.h"

#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// Band geometry is in pixels, so millimetre sizes are scaled by kPixelsPerMm.
double px(double mm)
{
    return mm * kPixelsPerMm;
}

// A sheet of `rows` labels of 70 x 37 mm down an A4 page without margins;
// `bandColumns` across through the data band's columns, `pageColumns`
// through the page's.
std::shared_ptr<const Template> sheet(int bandColumns, int pageColumns, int rows)
{
    // The paper is 37 mm tall per row and has no margins, so exactly `rows` labels fit. The band's
    // Width and ColumnWidth are 70 mm in pixels (%3 is used twice), while the page's ColumnWidth
    // stays in millimetres.
    const QString page = QStringLiteral(
        "<TfrxReport><TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"%1\" LeftMargin=\"0\" "
        "RightMargin=\"0\" TopMargin=\"0\" BottomMargin=\"0\" Columns=\"%2\" ColumnWidth=\"70\">"
        "<TfrxMasterData Name=\"Label\" Left=\"0\" Top=\"20\" Width=\"%3\" Height=\"%4\" DataSetName=\"Items\" "
        "Columns=\"%5\" ColumnWidth=\"%3\">"
        "<TfrxMemoView Name=\"Text\" Left=\"4\" Top=\"4\" Width=\"200\" Height=\"18\" Text=\"[Items.&quot;Name&quot;]\"/>"
        "</TfrxMasterData></TfrxReportPage></TfrxReport>")
                             .arg(37 * rows)
                             .arg(pageColumns)
                             .arg(px(70))
                             .arg(px(37))
                             .arg(bandColumns);
    // A failed load fails the test and returns null.
    QString error;
    auto t = Template::fromBytes(page.toUtf8(), QStringLiteral("sheet.fr3"), &error);
    EXPECT_TRUE(t) << error.toStdString();
    return t;
}

struct Placed
{
    int page = 0, row = 0, column = 0;  // one-based; 0: not printed
};

// Where each item's label went: page, row and column of 70 x 37 mm cells.
QList<Placed> placeItems(const std::shared_ptr<const Template>& t, int items, int skip)
{
    TableDataSet data(QStringLiteral("Items"), {QStringLiteral("Name")});
    for (int i = 1; i <= items; ++i)
        data.appendRow({QStringLiteral("Item %1").arg(i)});
    PrepareContext ctx;
    ctx.dataSets = {&data};
    ctx.skipLabels = skip;
    const PreparedReport r = prepare(t, ctx);
    QList<Placed> out(items);
    for (int p = 0; p < r.pages.size(); ++p)
        for (const PreparedItem& item : r.pages[p].items) {
            // Texts read "Item n", so mid(5) yields n. The cell comes from the rect, with top
            // divided by 37 and left by 70: a label at top 74 and left 140 is row 3, column 3.
            // Items that are never printed keep page 0.
            const int n = item.text.mid(5).toInt();
            if (item.text.startsWith(QLatin1String("Item ")) && n >= 1 && n <= items)
                out[n - 1] = {p + 1, int(item.rect.top() / 37) + 1, int(item.rect.left() / 70) + 1};
        }
    return out;
}

TEST(ReportCoreLabelSheet, PositionsOfTheSheet)
{
    // Three band columns on one page column fill across first, with positions numbered row by row
    // from 1. Position 5 is row 2, column 2, and 24, the last, is in column 3.
    const LabelSheet a4 = labelSheetOf(*sheet(3, 1, 8));
    EXPECT_EQ(a4.columns, 3);
    EXPECT_EQ(a4.rows, 8);
    EXPECT_TRUE(a4.acrossFirst);
    EXPECT_EQ(a4.positionAt(2, 2), 5);
    EXPECT_EQ(a4.rowOf(5), 2);
    EXPECT_EQ(a4.columnOf(5), 2);
    EXPECT_EQ(a4.columnOf(24), 3);

    // Two page columns of five rows fill down first, so position 7 is 5 + 2: row 2 of column 2.
    const LabelSheet down = labelSheetOf(*sheet(1, 2, 5));
    EXPECT_EQ(down.positions(), 10);
    EXPECT_FALSE(down.acrossFirst);
    EXPECT_EQ(down.positionAt(2, 2), 7);
    EXPECT_EQ(down.rowOf(7), 2);
    EXPECT_EQ(down.columnOf(7), 2);

    // One label per page is a roll, a single column of rows a list: nothing
    // to choose.
    EXPECT_FALSE(labelSheetOf(*sheet(1, 1, 1)).isSheet());
    EXPECT_FALSE(labelSheetOf(*sheet(1, 1, 8)).isSheet());
}

TEST(ReportCoreLabelSheet, SkippedPositionsStayEmpty)
{
    struct Case
    {
        const char* name;
        int bandColumns, pageColumns, rows, items, skip;
        QList<Placed> expected;   // of the first items
    };
    // skip counts the first positions left empty. Skip 4 on a 3 x 8 sheet starts at position 5,
    // row 2 column 2. Skip 23 uses the last position and sends the next item to a second sheet.
    // Skip 24 equals the whole sheet, so printing starts at the first position.
    const Case cases[] = {
        {"A4 3x8 from label 5", 3, 1, 8, 5, 4, {{1, 2, 2}, {1, 2, 3}, {1, 3, 1}, {1, 3, 2}, {1, 3, 3}}},
        {"A4 3x8 from the first label", 3, 1, 8, 2, 0, {{1, 1, 1}, {1, 1, 2}}},
        {"last position, then the next sheet", 3, 1, 8, 2, 23, {{1, 8, 3}, {2, 1, 1}}},
        {"page columns fill down", 1, 2, 5, 2, 6, {{1, 2, 2}, {1, 3, 2}}},
        {"page columns: into the second column", 1, 2, 5, 1, 4, {{1, 5, 1}}},
        {"one column of addresses", 1, 1, 8, 2, 3, {{1, 4, 1}, {1, 5, 1}}},
        {"more than the sheet holds starts at the first", 3, 1, 8, 1, 24, {{1, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Placed> placed = placeItems(sheet(c.bandColumns, c.pageColumns, c.rows), c.items, c.skip);
        // Only the first expected.size() items are checked.
        for (int i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(placed[i].page, c.expected[i].page) << "item " << i + 1;
            EXPECT_EQ(placed[i].row, c.expected[i].row) << "item " << i + 1;
            EXPECT_EQ(placed[i].column, c.expected[i].column) << "item " << i + 1;
        }
    }
}

} // namespace
