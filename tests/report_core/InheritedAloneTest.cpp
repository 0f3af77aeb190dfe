// An inherited template that names no parent prints with its own elements.
#include "PrepareFixture.h"
#include "report/Engine.h"
#include "report/data/TableDataSet.h"

#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

TEST(ReportCoreInherited, WithoutParentReportPrintsItsOwnElements)
{
    // As such files come: the parent's page and bands only named, with new
    // objects in an inherited band and a band of the template's own.
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<inherited Version=\"6.9\" ScriptText.Text=\"begin end.\">\r\n"
        " <Datasets><item DataSet=\"dsPos\" DataSetName=\"Pos\"/></Datasets>\r\n"
        " <Variables><item InheritedName=\"Titel\"/></Variables>\r\n"
        " <inherited Name=\"Data\"/>\r\n"
        " <inherited Name=\"Page1\">\r\n"
        "  <inherited Name=\"ReportTitle1\"><inherited Name=\"Logo\" Left=\"5\"/></inherited>\r\n"
        "  <inherited Name=\"MasterData1\" Top=\"100\" DataSetName=\"Pos\">\r\n"
        "   <TfrxMemoView Name=\"MemoNr\" Left=\"0\" Top=\"2\" Width=\"100\" Height=\"18\" Text=\"Pos "
        "[Pos.&#34;Nr&#34;]\"/>\r\n"
        "  </inherited>\r\n"
        "  <inherited Name=\"PgFooter\"><inherited Name=\"memPage\" Left=\"0\" Top=\"0\" Width=\"100\" "
        "Height=\"18\" Text=\"Seite [Page#]\"/></inherited>\r\n"
        "  <TfrxPageHeader Name=\"PageHeader1\" Left=\"0\" Top=\"40\" Width=\"718\" Height=\"22\">\r\n"
        "   <TfrxMemoView Name=\"Kopf\" Left=\"0\" Top=\"0\" Width=\"200\" Height=\"18\" "
        "Text=\"Positionen\"/>\r\n"
        "  </TfrxPageHeader>\r\n"
        " </inherited>\r\n"
        "</inherited>\r\n";
    QString error;
    auto t = Template::fromBytes(xml, QStringLiteral("Rechnung.fr3"), &error);
    ASSERT_TRUE(t) << error.toStdString();
    EXPECT_TRUE(t->inheritanceNote().contains(u"ParentReport")) << t->inheritanceNote().toStdString();
    EXPECT_EQ(t->root()->tag, u"inherited"); // saved as it came
    const FrNode* page = t->reportRoot()->child(u"TfrxReportPage");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->child(u"TfrxMasterData"));
    EXPECT_TRUE(page->child(u"TfrxPageFooter"));
    EXPECT_FALSE(page->child(u"TfrxReportTitle")) << "nothing of it is the template's own";

    TableDataSet pos(QStringLiteral("Pos"), {QStringLiteral("Nr")}, {{1}, {2}, {3}});
    PrepareContext ctx;
    ctx.dataSets = {&pos};
    const PreparedReport r = prepare(t, ctx);
    EXPECT_EQ(texts(r),
              (QStringList{u"Positionen"_qs, u"Pos 1"_qs, u"Pos 2"_qs, u"Pos 3"_qs, u"Seite 1"_qs}));

    // With a ParentReport that is missing the load still fails, naming it.
    QByteArray named = xml;
    named.replace("<inherited Version", "<inherited ParentReport=\"Basis.fr3\" Version");
    EXPECT_FALSE(Template::fromBytes(named, QStringLiteral("Rechnung.fr3"), &error));
    EXPECT_TRUE(error.contains(u"Basis.fr3")) << error.toStdString();
}
