// The order-label page with a packaging unit near zero, and its template
// folder.

#include "ClerkWindow.h"

#include "labels/AuftrEtiData.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "support/QtPrinters.h"

using namespace tlp;
using namespace tlp::testing;

namespace {

class OrderFlows : public ClerkWindow
{
};

} // namespace

// A packaging unit near zero would give billions of cases: each position
// counts and prints at most 9,999, and the clerk is told which position.
TEST_F(OrderFlows, CasesOfAPositionAreCappedWithAMessageNamingIt)
{
    ASSERT_TRUE(demo.exec({QStringLiteral("UPDATE MART SET VERP_EINHEIT=0.000000001 WHERE ARTNR='LED-200'")}));
    start(lines({"/AUFTRETI", "/AUFTRNR=24001"}));
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(u'\n').toStdString();
    const QString told = messages.last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("Position 1 ")) && told.contains(QStringLiteral("LED-200")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("9999"))) << told.toStdString();
    // LED-200 9999, TRAV-3M 3 + 2; the cables go in no case.
    EXPECT_EQ(find<QLabel>(QStringLiteral("labAnzahlKisten"))->text(), QStringLiteral("10004"));
    EXPECT_EQ(window->ctx.iAnzahlKisten, 10004);
    auto* grid = find<QTableView>(QStringLiteral("grdAuftrPositionen"));
    const int column = [&] {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString().startsWith(QStringLiteral("Anzahl")))
                return c;
        return -1;
    }();
    ASSERT_GE(column, 0);
    EXPECT_EQ(grid->model()->index(0, column).data().toString(), QStringLiteral("9999"));
    // The case numbers of the position the positions stand on (the first).
    EXPECT_EQ(sequence->auftrEtiData->dsetAuftrPositionenKisten.table().rows.size(), 9999);
}

// The template folder opens from the page as on the pages with a template
// list (the drop-down opens its list on the first click of a double click).
TEST_F(OrderFlows, TheTemplateFolderOpensFromThePage)
{
    start(lines({"/AUFTRETI", "/AUFTRNR=24001"}));
    click(QStringLiteral("btnOrdnerAuftrEti"));
    ASSERT_EQ(system.opened.size(), 1);
    EXPECT_TRUE(system.opened.last().endsWith(QStringLiteral("AuftrEti"))) << system.opened.last().toStdString();
}
