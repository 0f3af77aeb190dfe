// Subreports: the bands of another page printed inside a band, growing it,
// or on the parent page itself (PrintOnParent), and nested.
#include "PrepareFixture.h"
#include "report/Engine.h"
#include "report/data/TableDataSet.h"
#include "report/model/Defaults.h"

#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// Wraps a body in an A4 report page with 10 mm margins on every side.
QString page(const QString& name, const QString& body)
{
    return QStringLiteral(
               "<TfrxReportPage Name=\"%1\" PaperWidth=\"210\" PaperHeight=\"297\" LeftMargin=\"10\" "
               "RightMargin=\"10\" TopMargin=\"10\" BottomMargin=\"10\">%2</TfrxReportPage>")
        .arg(name, body);
}

// Makes a 150 x 18 memo at the given spot. The text is inserted unescaped, so callers write quotes
// as &#34;.
QString memo(const QString& name, double left, double top, const QString& text)
{
    return QStringLiteral(
               "<TfrxMemoView Name=\"%1\" Left=\"%2\" Top=\"%3\" Width=\"150\" Height=\"18\" Text=\"%4\"/>")
        .arg(name)
        .arg(left)
        .arg(top)
        .arg(text);
}

// On a parse error the test is marked failed with the parser's message, but the result is returned
// either way, so callers then fail when they use it.
std::shared_ptr<const Template> fromPages(const QString& pages)
{
    QString error;
    auto t = Template::fromBytes(
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport Version=\"6.9\">%1</TfrxReport>")
            .arg(pages)
            .toUtf8(),
        QStringLiteral("sub.fr3"), &error);
    EXPECT_TRUE(t) << error.toStdString();
    return t;
}

// The texts of all pages, top to bottom.
QStringList textsDown(const PreparedReport& r)
{
    // Each text is keyed by its page index, then its top edge.
    QList<QPair<QPair<int, double>, QString>> all;
    for (int p = 0; p < r.pages.size(); ++p)
        for (const PreparedItem& i : r.pages[p].items)
            all.append({{p, i.rect.top()}, i.text});
    // QPair compares the page first, then the top. stable_sort keeps items with an equal key in
    // their item order, such as memos side by side.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (const auto& a : all)
        out.append(a.second);
    return out;
}

// Returns the first item with exactly that text, searching the pages in order, and sets *pageNo
// when it is given. The pointer points into r and is valid only while r lives.
const PreparedItem* findText(const PreparedReport& r, const QString& text, int* pageNo = nullptr)
{
    for (int p = 0; p < r.pages.size(); ++p)
        for (const PreparedItem& i : r.pages[p].items)
            if (i.text == text) {
                if (pageNo)
                    *pageNo = p;
                return &i;
            }
    return nullptr;
}

} // namespace

TEST(ReportCoreSubreport, PositionsPrintInsideTheInvoiceBandWhichGrows)
{
    // An invoice per order; its positions come from a subreport whose data
    // set follows the order (as the host's after-scroll does).
    TableDataSet orders(QStringLiteral("Auftrag"), {QStringLiteral("Nr")}, {{1}, {2}});
    TableDataSet positions(QStringLiteral("Pos"), {QStringLiteral("Artikel")});
    // Each time Auftrag moves, Pos is refilled with nr+2 rows named A<nr>-<i>: order 1 gets three
    // positions and order 2 gets four; at eof nr is 0, giving two.
    orders.setAfterScroll([&](TableDataSet& o) {
        QList<QVariantList> rows;
        const int nr = o.eof() ? 0 : o.valueAt(0).toInt();
        for (int i = 1; i <= nr + 2; ++i)
            rows.append({QStringLiteral("A%1-%2").arg(nr).arg(i)});
        positions.setRows(rows);
    });
    const auto t = fromPages(
        page(QStringLiteral("Page1"),
             QStringLiteral(
                 "<TfrxMasterData Name=\"Rechnung\" Left=\"0\" Top=\"20\" Width=\"718\" Height=\"60\" "
                 "DataSetName=\"Auftrag\">") +
                 memo(u"Kopf"_qs, 0, 0, u"Auftrag [Auftrag.&#34;Nr&#34;]"_qs) +
                 QStringLiteral(
                     "<TfrxSubreport Name=\"Sub\" Left=\"20\" Top=\"20\" Width=\"300\" Height=\"20\" "
                     "Page=\"Positionen\"/>") +
                 memo(u"Fuss"_qs, 0, 42, u"Ende [Auftrag.&#34;Nr&#34;]"_qs) + u"</TfrxMasterData>"_qs) +
        page(QStringLiteral("Positionen"),
             QStringLiteral("<TfrxHeader Name=\"H\" Left=\"0\" Top=\"10\" Width=\"300\" Height=\"18\">") +
                 memo(u"HK"_qs, 0, 0, u"Artikel"_qs) +
                 QStringLiteral("</TfrxHeader><TfrxMasterData Name=\"P\" Left=\"0\" Top=\"40\" Width=\"300\" "
                                "Height=\"18\" DataSetName=\"Pos\">") +
                 memo(u"PA"_qs, 0, 0, u"[Pos.&#34;Artikel&#34;]"_qs) + u"</TfrxMasterData>"_qs));
    PrepareContext ctx;
    ctx.dataSets = {&orders, &positions};
    const PreparedReport r = prepare(t, ctx);
    // Positionen is referenced only by the subreport, so it must not yield a page of its own.
    ASSERT_EQ(r.pages.size(), 1) << "the subreport's page does not print on its own";
    // Each order prints its head memo, the subreport's header and rows, then the foot memo, all on
    // one page.
    EXPECT_EQ(textsDown(r), (QStringList{u"Auftrag 1"_qs, u"Artikel"_qs, u"A1-1"_qs, u"A1-2"_qs, u"A1-3"_qs,
                                         u"Ende 1"_qs, u"Auftrag 2"_qs, u"Artikel"_qs, u"A2-1"_qs, u"A2-2"_qs,
                                         u"A2-3"_qs, u"A2-4"_qs, u"Ende 2"_qs}));
    // In place: 20 px in and down from the band, rows stacked below the header.
    const PreparedItem* head = findText(r, u"Auftrag 1"_qs);
    const PreparedItem* first = findText(r, u"A1-1"_qs);
    const PreparedItem* last = findText(r, u"A1-3"_qs);
    const PreparedItem* end = findText(r, u"Ende 1"_qs);
    const PreparedItem* next = findText(r, u"Auftrag 2"_qs);
    ASSERT_TRUE(head && first && last && end && next);
    EXPECT_NEAR(first->rect.left() - head->rect.left(), pxToMm(20), 0.01);
    // 20 px is the subreport's top within the band and 18 px is the header height. The designer
    // Tops of 10 and 40 on the Positionen bands play no part: the bands stack directly, as the 36
    // px between two rows shows.
    EXPECT_NEAR(first->rect.top() - head->rect.top(), pxToMm(20 + 18), 0.01);
    EXPECT_NEAR(last->rect.top() - first->rect.top(), pxToMm(36), 0.01);
    // The band grew by the subreport's height beyond its 20 px: the memo
    // below it and the next order moved down.
    EXPECT_NEAR(end->rect.top() - head->rect.top(), pxToMm(42 + (18 + 3 * 18 - 20)), 0.01);
    // The header's 18 px plus three rows of 18 px make 72 px against the subreport's 20, so the
    // band grows by 52. Fuss moves from 42 to 94 px, and the next order starts 60 + 52 = 112 px
    // below the first.
    EXPECT_NEAR(next->rect.top() - head->rect.top(), pxToMm(60 + (18 + 3 * 18 - 20)), 0.01);
}

TEST(ReportCoreSubreport, PrintOnParentAndNestedSubreports)
{
    // B has no link to A, so the nested subreport prints both of its rows under every row of A.
    TableDataSet a(QStringLiteral("A"), {QStringLiteral("N")}, {{1}, {2}});
    TableDataSet b(QStringLiteral("B"), {QStringLiteral("N")}, {{10}, {20}});
    const auto t = fromPages(
        page(
            QStringLiteral("Page1"),
            QStringLiteral("<TfrxReportTitle Name=\"T\" Left=\"0\" Top=\"10\" Width=\"718\" Height=\"20\">") +
                memo(u"TM"_qs, 0, 0, u"Titel"_qs) +
                QStringLiteral("<TfrxSubreport Name=\"S1\" Left=\"40\" Top=\"0\" Width=\"100\" Height=\"20\" "
                               "Page=\"PA\" PrintOnParent=\"True\"/></TfrxReportTitle>") +
                QStringLiteral(
                    "<TfrxReportSummary Name=\"Sum\" Left=\"0\" Top=\"100\" Width=\"718\" Height=\"20\">") +
                memo(u"SM"_qs, 0, 0, u"Ende"_qs) + u"</TfrxReportSummary>"_qs) +
        page(QStringLiteral("PA"),
             QStringLiteral("<TfrxMasterData Name=\"MA\" Left=\"0\" Top=\"10\" Width=\"300\" Height=\"40\" "
                            "DataSetName=\"A\">") +
                 memo(u"MAm"_qs, 0, 0, u"a[A.&#34;N&#34;]"_qs) +
                 QStringLiteral(
                     "<TfrxSubreport Name=\"S2\" Left=\"10\" Top=\"20\" Width=\"100\" Height=\"20\" "
                     "Page=\"PB\"/></TfrxMasterData>")) +
        page(QStringLiteral("PB"),
             QStringLiteral("<TfrxMasterData Name=\"MB\" Left=\"0\" Top=\"10\" Width=\"300\" Height=\"18\" "
                            "DataSetName=\"B\">") +
                 memo(u"MBm"_qs, 0, 0, u"b[B.&#34;N&#34;]"_qs) + u"</TfrxMasterData>"_qs));
    PrepareContext ctx;
    ctx.dataSets = {&a, &b};
    const PreparedReport r = prepare(t, ctx);
    ASSERT_EQ(r.pages.size(), 1);
    // The PrintOnParent rows of A follow the title on the page itself, each followed by B's rows,
    // and the summary comes last.
    EXPECT_EQ(textsDown(r), (QStringList{u"Titel"_qs, u"a1"_qs, u"b10"_qs, u"b20"_qs, u"a2"_qs, u"b10"_qs,
                                         u"b20"_qs, u"Ende"_qs}));
    const PreparedItem* title = findText(r, u"Titel"_qs);
    const PreparedItem* a1 = findText(r, u"a1"_qs);
    const PreparedItem* a2 = findText(r, u"a2"_qs);
    const PreparedItem* end = findText(r, u"Ende"_qs);
    ASSERT_TRUE(title && a1 && a2 && end);
    // On the parent: below the title, shifted by the subreport's left edge.
    EXPECT_NEAR(a1->rect.top() - title->rect.top(), pxToMm(20), 0.01);
    EXPECT_NEAR(a1->rect.left() - title->rect.left(), pxToMm(40), 0.01);
    // The nested one grows each row of A: 20 + 2 x 18 px.
    EXPECT_NEAR(a2->rect.top() - a1->rect.top(), pxToMm(20 + 36), 0.01);
    // The summary follows the last grown row of A in the same way, 56 px below a2.
    EXPECT_NEAR(end->rect.top() - a2->rect.top(), pxToMm(20 + 36), 0.01);
    // PrintOnParent and nesting are regular cases and must leave no notes.
    EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join(u" | "_qs).toStdString();
}

TEST(ReportCoreSubreport, MissingOrSelfReferencingPageLeavesItEmptyWithANote)
{
    // S1 names a page that does not exist; S2 names PA, whose own subreport S3 names PA again.
    const auto t = fromPages(
        page(
            QStringLiteral("Page1"),
            QStringLiteral("<TfrxReportTitle Name=\"T\" Left=\"0\" Top=\"10\" Width=\"718\" Height=\"20\">") +
                memo(u"TM"_qs, 0, 0, u"Titel"_qs) +
                QStringLiteral("<TfrxSubreport Name=\"S1\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" "
                               "Page=\"Fehlt\"/>"
                               "<TfrxSubreport Name=\"S2\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" "
                               "Page=\"PA\"/>"
                               "</TfrxReportTitle>")) +
        page(QStringLiteral("PA"),
             QStringLiteral(
                 "<TfrxReportTitle Name=\"TA\" Left=\"0\" Top=\"10\" Width=\"718\" Height=\"20\">") +
                 memo(u"TAm"_qs, 0, 0, u"Innen"_qs) +
                 QStringLiteral("<TfrxSubreport Name=\"S3\" Left=\"0\" Top=\"0\" Width=\"100\" "
                                "Height=\"20\" Page=\"PA\"/></TfrxReportTitle>")));
    const PreparedReport r = prepare(t);
    // Both title bands still print. The missing page and the self-reference print nothing, so
    // Innen appears only once.
    EXPECT_EQ(texts(r), (QStringList{u"Titel"_qs, u"Innen"_qs}));
    // One note for each broken subreport, S1 and S3.
    EXPECT_EQ(r.notes.size(), 2) << r.notes.join(u" | "_qs).toStdString();
    // The notes must not use the "is not printed" wording, since the report still prints around
    // the empty subreports.
    for (const QString& n : r.notes)
        EXPECT_FALSE(n.contains(u"wird nicht gedruckt")) << n.toStdString();
}
