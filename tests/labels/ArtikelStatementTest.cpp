// How the item query's statement follows the selection and the page state.
#include "db/AdoQuery.h"
#include "labels/ArtikelData.h"
#include "labels/RunContext.h"
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace tlp;

namespace {

struct FakePage : ArtikelPageSource
{
    ArtikelPageState state;
    ArtikelPageState artikelPageState() const override { return state; }
};

} // namespace

TEST(ArtikelStatement, SelectionAndPageStateDecideRestrictionConditionAndOrder)
{
    RunContext ctx;
    ctx.sArtNr = QStringLiteral("LED'200");
    ctx.iSoftware = 1;
    ctx.sObergruppe = QStringLiteral("OBERGRUPPE");
    ctx.sCastAsInt = QStringLiteral("INT");
    AdoQuery qry1;
    report::Report report;
    ArtikelData data(ctx, nullptr, qry1, report);
    FakePage page;
    data.setPageSource(&page);

    // The item number is set with an apostrophe, and every expected where clause has it as ´ in
    // the string literal.
    const QString ownArticle = QStringLiteral("where MARTEINZ.ARTNR='LED´200'");
    struct Case
    {
        const char* what;
        ArtikelSelection selection;
        ArtikelPageState state;
        QString restriction;
        QString condition;
    };
    // Going by the case names, the first field separates "only this item" (1) from "all items"
    // (0), the second marks a multi page, and the third picks the order for a multi page (0
    // inventory number, 1 running number).
    const ArtikelPageState onlyThis{1, false, 0, QString()};
    const ArtikelPageState all{0, false, 0, QString()};
    const ArtikelPageState multiByInv{1, true, 0, QString()};
    const ArtikelPageState multiByNr{1, true, 1, QString()};
    // Each case gives the second-to-last statement line (the restriction) and the last line (the
    // condition). A marked selection always orders by INVENTARNR, even with multiByNr. An empty
    // mark list becomes "in (NULL)". A range drops the own-article restriction, and a reversed
    // range adds "desc". page(0) with onlyThis gives an empty condition.
    const Case cases[] = {
        {"only this item", ArtikelSelection::page(3), onlyThis, ownArticle, " and MARTEINZ.LFDNR=3"},
        {"all items", ArtikelSelection::page(3), all, ownArticle, " order by MARTEINZ.INVENTARNR"},
        {"no item given", ArtikelSelection::page(0), onlyThis, ownArticle, ""},
        {"multi page by inventory number", ArtikelSelection::page(0), multiByInv, ownArticle,
         " order by MARTEINZ.INVENTARNR"},
        {"multi page by running number", ArtikelSelection::page(0), multiByNr, ownArticle,
         " order by MARTEINZ.LFDNR"},
        {"marked", ArtikelSelection::marked({2, 9, 4}), multiByNr, ownArticle,
         " and MARTEINZ.LFDNR in (2,9,4) order by MARTEINZ.INVENTARNR"},
        {"nothing marked", ArtikelSelection::marked({}), onlyThis, ownArticle,
         " and MARTEINZ.LFDNR in (NULL) order by MARTEINZ.INVENTARNR"},
        {"range", ArtikelSelection::range("100", "2'00", false), onlyThis, "",
         " where MARTEINZ.INVENTARNR >= '100'   and MARTEINZ.INVENTARNR <= '2´00' order by MARTEINZ.INVENTARNR"},
        {"range reversed", ArtikelSelection::range("100", "200", true), all, "",
         " where MARTEINZ.INVENTARNR >= '100'   and MARTEINZ.INVENTARNR <= '200' order by MARTEINZ.INVENTARNR desc"},
    };
    for (const Case& c : cases) {
        // The state is set before each call, so artikelStatement must read the page source on
        // every call rather than once at setPageSource.
        page.state = c.state;
        const QStringList lines = data.artikelStatement(c.selection);
        // At least three lines are needed so that first(), at(size()-2) and last() refer to
        // different lines.
        ASSERT_GE(lines.size(), 3) << c.what;
        EXPECT_EQ(lines.at(lines.size() - 2), c.restriction) << c.what;
        EXPECT_EQ(lines.last(), c.condition) << c.what;
        EXPECT_TRUE(lines.first().startsWith("select MARTEINZ.LFDNR EinzelLfdNr")) << c.what;
    }
}

TEST(ArtikelStatement, BranchStockFollowsThePageAndAnItemJoinsOneSetOnly)
{
    RunContext ctx;
    ctx.sArtNr = QStringLiteral("LED-200");
    AdoQuery qry1;
    report::Report report;
    ArtikelData data(ctx, nullptr, qry1, report);
    FakePage page;
    // Only the branch is set. All other page fields keep their defaults, and that still yields the
    // joins checked below.
    page.state.filiale = QStringLiteral("01");
    data.setPageSource(&page);
    const QString text = data.artikelStatement(ArtikelSelection::page(1)).join(u'\n');
    EXPECT_TRUE(text.contains("MARTFILBESTAND.FILIALE='01'"));
    EXPECT_TRUE(text.contains("(select ARTNR, LFDNR, min(NR) NR from ~SETPOS group by ARTNR, LFDNR) SETPOS"));
}
