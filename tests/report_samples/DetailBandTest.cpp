// Masters and their detail bands: which details decide that a master row
// with nothing below it is left out.
#include "report/Engine.h"
#include "report/data/TableDataSet.h"

#include <gtest/gtest.h>

using namespace tlp::report;

namespace {

// Builds a template with a master band that prints field Mac of data set M, and a detail band
// whose attributes come from the argument. A parse failure is recorded by EXPECT_TRUE, but the
// null template is still returned.
std::shared_ptr<const Template> masterWithDetail(const QString& detailAttrs)
{
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport Version=\"6.9\">\n"
        "<TfrxReportPage Name=\"Page1\" PaperWidth=\"60\" PaperHeight=\"40\" LeftMargin=\"0\" RightMargin=\"0\" "
        "TopMargin=\"0\" BottomMargin=\"0\">\n"
        "<TfrxMasterData Name=\"MasterData1\" Left=\"0\" Top=\"18\" Width=\"226\" Height=\"22\" DataSetName=\"M\" "
        "RowCount=\"0\"><TfrxMemoView Name=\"m\" Left=\"0\" Top=\"0\" Width=\"200\" Height=\"20\" "
        "Text=\"[M.&#34;Mac&#34;]\"/></TfrxMasterData>\n"
        "<TfrxDetailData Name=\"DetailData1\" Left=\"0\" Top=\"64\" Width=\"226\" Height=\"22\" %1>"
        "<TfrxMemoView Name=\"d\" Left=\"0\" Top=\"0\" Width=\"200\" Height=\"20\" Text=\"Detail\"/></TfrxDetailData>\n"
        "</TfrxReportPage>\n</TfrxReport>\n")
                            .arg(detailAttrs);
    QString error;
    auto t = Template::fromBytes(xml.toUtf8(), QStringLiteral("detail.fr3"), &error);
    EXPECT_TRUE(t) << error.toStdString();
    return t;
}

// Prepares the template over the given sets and lists the text of every item on every page in
// order, so a case can compare what was printed.
QStringList printed(const std::shared_ptr<const Template>& t, QList<ReportDataSet*> sets)
{
    PrepareContext ctx;
    ctx.dataSets = sets;
    QString error;
    const PreparedReport r = prepareReport(t, ctx, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList out;
    for (const PreparedPage& p : r.pages)
        for (const PreparedItem& i : p.items)
            out << i.text;
    return out;
}

} // namespace

// Two master rows are checked against four detail bands. A band with no data set and row count 0
// must print only the masters. One over an empty D must hide both masters. One over D with a row
// prints Detail under each master, and so does a fixed row count of 1 with no data set.
TEST(ReportSamplesDetailBand, LeftoverDetailWithoutDataDoesNotHideTheMaster)
{
    TableDataSet master(QStringLiteral("M"), {QStringLiteral("Mac")},
                        {{QStringLiteral("00:1A")}, {QStringLiteral("00:1B")}});
    TableDataSet emptyDetail(QStringLiteral("D"), {QStringLiteral("X")});
    TableDataSet detail(QStringLiteral("D"), {QStringLiteral("X")}, {{1}});
    struct Case
    {
        const char* detailAttrs;
        ReportDataSet* detailSet;
        QStringList expected;
    };
    const Case cases[] = {
        // a band left over in the designer: no data set, no row count
        {"RowCount=\"0\"", nullptr, {"00:1A", "00:1B"}},
        // a detail over an empty data set still leaves its masters out
        {"DataSetName=\"D\" RowCount=\"0\"", &emptyDetail, {}},
        {"DataSetName=\"D\" RowCount=\"0\"", &detail, {"00:1A", "Detail", "00:1B", "Detail"}},
        // a fixed row count prints
        {"RowCount=\"1\"", nullptr, {"00:1A", "Detail", "00:1B", "Detail"}},
    };
    for (const Case& c : cases) {
        // Both detail sets are named D, so at most one of them is added per case.
        QList<ReportDataSet*> sets{&master};
        if (c.detailSet)
            sets.append(c.detailSet);
        EXPECT_EQ(printed(masterWithDetail(QString::fromLatin1(c.detailAttrs)), sets), c.expected) << c.detailAttrs;
    }
}
