// Data sets: the alias wrapper, the in-memory table and the switch list.
#include "report/data/AliasDataSet.h"
#include "report/data/DataSetList.h"
#include "report/data/TableDataSet.h"

#include <gtest/gtest.h>

using namespace tlp::report;

// Entries map a source field to a shown name as FIELD=Alias, and an entry starting with '-' hides
// its field. So only AdrNr and Kurzname are offered, and neither GEHEIM nor the source name NAME
// is found.
TEST(ReportCoreDataSet, AliasesOfferOnlyAliasedFields)
{
    TableDataSet table(QStringLiteral("q"), {QStringLiteral("ADRNR"), QStringLiteral("NAME"), QStringLiteral("GEHEIM")},
                       {{1, QStringLiteral("Meier"), QStringLiteral("x")}, {2, QStringLiteral("Huber"), QStringLiteral("y")}});
    AliasDataSet alias(&table, {QStringLiteral("ADRNR=AdrNr"), QStringLiteral("NAME=Kurzname"), QStringLiteral("-GEHEIM=Geheim")},
                       QStringLiteral("Adresse"));
    EXPECT_EQ(alias.userName(), u"Adresse");
    EXPECT_EQ(alias.fieldNames(), QStringList({QStringLiteral("AdrNr"), QStringLiteral("Kurzname")}));
    EXPECT_FALSE(alias.hasField(QStringLiteral("GEHEIM")));
    EXPECT_FALSE(alias.hasField(QStringLiteral("NAME")));
    alias.first();
    // Values are looked up by the shown name regardless of case: kurzname reads Meier from the
    // first row.
    EXPECT_EQ(alias.value(QStringLiteral("kurzname")).toString(), u"Meier");
    alias.next();
    EXPECT_EQ(alias.value(QStringLiteral("AdrNr")).toInt(), 2);
    alias.next();
    // The table has two rows, so the second next() moves past the last one.
    EXPECT_TRUE(alias.eof());
    // Without a list all fields under their names.
    AliasDataSet plain(&table, {});
    EXPECT_EQ(plain.fieldNames(), table.fieldNames());
}

TEST(ReportCoreDataSet, SwitchListHandsOnlyEnabledSets)
{
    TableDataSet a(QStringLiteral("Einzelartikel"), {QStringLiteral("x")});
    TableDataSet b(QStringLiteral("Adresse"), {QStringLiteral("x")});
    DataSetList list;
    list.add(&a);
    list.add(&b);
    // Added sets start disabled. setEnabled matches a name regardless of case, and for a name not
    // in the list it returns false and changes nothing.
    EXPECT_TRUE(list.enabledSets().isEmpty());
    EXPECT_TRUE(list.setEnabled(QStringLiteral("einzelartikel"), true));
    EXPECT_FALSE(list.setEnabled(QStringLiteral("Kisten"), true));
    EXPECT_EQ(list.enabledSets(), QList<ReportDataSet*>({&a}));
    list.disableAll();
    EXPECT_TRUE(list.enabledSets().isEmpty());
}
