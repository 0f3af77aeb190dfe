// Preparing templates over data sets: band order, label sheets, groups,
// master-detail, page numbers, host variables, missing data sets.
#include "report/Engine.h"
#include "report/data/TableDataSet.h"
#include "report/model/Defaults.h"
#include "PrepareFixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;


// Expected order: report title, page header, header, data rows, footer, summary, and the page
// footer last, at the page bottom. Positions are in mm; the first band starts at the 10 mm margins
// and the page footer ends at the bottom margin.
TEST(ReportCorePrepare, BandsPrintInOrderOfTheirType)
{
    // Listed in a scrambled order on purpose.
    const QString body = band("TfrxPageFooter", "PF", 500, 20, "", "Fuss [Page#]")
                         + band("TfrxReportSummary", "Sum", 400, 20, "", "Summe")
                         + band("TfrxMasterData", "MD", 200, 20, "DataSetName=\"T\"", "[T.&#34;Nr&#34;]")
                         + band("TfrxFooter", "F", 300, 20, "", "Fußzeile")
                         + band("TfrxHeader", "H", 150, 20, "", "Kopf")
                         + band("TfrxPageHeader", "PH", 60, 20, "", "Seitenkopf")
                         + band("TfrxReportTitle", "RT", 20, 20, "", "Titel");
    TableDataSet t(QStringLiteral("T"), {QStringLiteral("Nr")}, {{1}, {2}});
    PrepareContext ctx;
    ctx.dataSets = {&t};
    const PreparedReport r = prepare(makeTemplate(body), ctx);
    ASSERT_EQ(r.pages.size(), 1);
    EXPECT_EQ(texts(r), QStringList({"Titel", "Seitenkopf", "Kopf", "1", "2", "Fußzeile", "Summe", "Fuss 1"}));
    const auto& items = r.pages[0].items;
    EXPECT_NEAR(items[0].rect.top(), 10, 0.01);       // top margin
    EXPECT_NEAR(items[0].rect.left(), 10, 0.01);      // left margin
    EXPECT_NEAR(items[1].rect.top(), 10 + pxToMm(20), 0.01);
    EXPECT_NEAR(items.last().rect.top(), 297 - 10 - pxToMm(20), 0.01);  // page footer at the bottom
    EXPECT_EQ(r.pages[0].paperSize, QSizeF(210, 297));
}

TEST(ReportCorePrepare, RowCountWithoutDataSet)
{
    // Without a data set, RowCount alone repeats the band, and Line# counts the rows from 1.
    const PreparedReport r = prepare(makeTemplate(band("TfrxMasterData", "MD", 20, 20, "RowCount=\"3\"", "[Line#]")));
    EXPECT_EQ(texts(r), QStringList({"1", "2", "3"}));
}

TEST(ReportCorePrepare, LabelSheetThreeByEight)
{
    // One label is 70 mm wide and one eighth of the 297 mm height, converted to px for the
    // template.
    const double w = 70 * kPixelsPerMm, h = 297.0 / 8 * kPixelsPerMm;
    const QString xml = QStringLiteral("<TfrxReport><TfrxReportPage Name=\"P\" PaperWidth=\"210\" PaperHeight=\"297\" "
                                       "LeftMargin=\"0\" RightMargin=\"0\" TopMargin=\"0\" BottomMargin=\"0\">"
                                       "<TfrxMasterData Name=\"MD\" Top=\"20\" Width=\"%1\" Height=\"%2\" Columns=\"3\" "
                                       "ColumnWidth=\"%1\" ColumnGap=\"0\" DataSetName=\"Etiketten\" RowCount=\"0\">"
                                       "<TfrxMemoView Name=\"M\" Left=\"0\" Top=\"0\" Width=\"200\" Height=\"20\" "
                                       "Text=\"[Etiketten.&#34;Nr&#34;]\"/></TfrxMasterData></TfrxReportPage></TfrxReport>")
                            .arg(w)
                            .arg(h);
    QString error;
    auto t = Template::fromBytes(xml.toUtf8(), QStringLiteral("sheet.fr3"), &error);
    ASSERT_TRUE(t) << error.toStdString();
    // 25 records: 3 columns × 8 rows = 24 labels fill page 1, and the 25th starts page 2.
    QList<QVariantList> rows;
    for (int i = 1; i <= 25; ++i)
        rows.append(QVariantList{i});
    TableDataSet ds(QStringLiteral("Etiketten"), {QStringLiteral("Nr")}, rows);
    PrepareContext ctx;
    ctx.dataSets = {&ds};
    const PreparedReport r = prepare(t, ctx);
    ASSERT_EQ(r.pages.size(), 2);
    ASSERT_EQ(r.pages[0].items.size(), 24);
    for (int i = 0; i < 24; ++i) {
        const PreparedItem& item = r.pages[0].items[i];
        EXPECT_EQ(item.text, QString::number(i + 1));
        // Worked example: item 7 lies in column 7 % 3 = 1 (left 70 mm) and row 7 / 3 = 2 (top 2 ×
        // 37.125 = 74.25 mm). With zero margins, the band's Top of 20 px does not shift the
        // labels.
        EXPECT_NEAR(item.rect.left(), (i % 3) * 70.0, 0.01) << i;
        EXPECT_NEAR(item.rect.top(), (i / 3) * 297.0 / 8, 0.01) << i;
    }
    ASSERT_EQ(r.pages[1].items.size(), 1);
    EXPECT_EQ(r.pages[1].items[0].text, u"25");
    // A Manhattan length of 0 puts the 25th label at the page's top-left corner.
    EXPECT_NEAR(r.pages[1].items[0].rect.topLeft().manhattanLength(), 0, 0.01);
}

TEST(ReportCorePrepare, GroupHeaderAndFooterByCondition)
{
    // A new header prints when the Condition value changes. The footer sums N over the MD rows of
    // its group.
    const QString body = band("TfrxGroupHeader", "GH", 20, 20, "Condition=\"&#60;T.&#34;Land&#34;&#62;\"", "Land [T.&#34;Land&#34;]")
                         + band("TfrxMasterData", "MD", 60, 20, "DataSetName=\"T\"", "[T.&#34;Ort&#34;]")
                         + band("TfrxGroupFooter", "GF", 100, 20, "", "[T.&#34;Land&#34;]: [SUM(&#60;T.&#34;N&#34;&#62;,MD)]");
    TableDataSet t(QStringLiteral("T"), {QStringLiteral("Land"), QStringLiteral("Ort"), QStringLiteral("N")},
                   {{"DE", "Berlin", 1}, {"DE", "Bonn", 2}, {"AT", "Wien", 4}});
    PrepareContext ctx;
    ctx.dataSets = {&t};
    const PreparedReport r = prepare(makeTemplate(body), ctx);
    // DE gives 1 + 2 = 3 and AT gives 4. "DE: 3" also shows that the footer reads Land from its
    // own group's last row, not from the row that starts the next group.
    EXPECT_EQ(texts(r), QStringList({"Land DE", "Berlin", "Bonn", "DE: 3", "Land AT", "Wien", "AT: 4"}));
}

TEST(ReportCorePrepare, StartNewPageAndTotalPages)
{
    const QString body = band("TfrxMasterData", "MD", 60, 20, "DataSetName=\"T\" StartNewPage=\"True\"", "[T.&#34;Nr&#34;]")
                         + band("TfrxPageFooter", "PF", 200, 20, "", "Seite [Page#] von [TotalPages#]");
    TableDataSet t(QStringLiteral("T"), {QStringLiteral("Nr")}, {{1}, {2}, {3}});
    PrepareContext ctx;
    ctx.dataSets = {&t};
    const PreparedReport r = prepare(makeTemplate(body), ctx);
    ASSERT_EQ(r.pages.size(), 3);
    // StartNewPage on the data band puts each row on its own page. The footer on page 1 already
    // knows the total of 3 pages.
    EXPECT_EQ(texts(r), QStringList({"1", "Seite 1 von 3", "2", "Seite 2 von 3", "3", "Seite 3 von 3"}));
}

TEST(ReportCorePrepare, MasterDetailReloadsDetailOnEveryMasterRow)
{
    const QString body = band("TfrxMasterData", "MD", 20, 20, "DataSetName=\"Auftrag\"", "A[Auftrag.&#34;Nr&#34;]")
                         + band("TfrxDetailData", "DD", 60, 20, "DataSetName=\"Positionen\"", "P[Positionen.&#34;Pos&#34;]");
    TableDataSet master(QStringLiteral("Auftrag"), {QStringLiteral("Nr")}, {{1}, {2}, {3}});
    TableDataSet detail(QStringLiteral("Positionen"), {QStringLiteral("Pos")});
    int scrolls = 0;
    master.setAfterScroll([&](TableDataSet& m) {
        ++scrolls;
        const int nr = m.eof() ? 0 : m.value(QStringLiteral("Nr")).toInt();
        QList<QVariantList> rows;
        for (int i = 1; i <= nr && nr != 2; ++i)  // order 2 has no positions
            rows.append(QVariantList{nr * 10 + i});
        detail.setRows(rows);
    });
    PrepareContext ctx;
    ctx.dataSets = {&master, &detail};
    const PreparedReport r = prepare(makeTemplate(body), ctx);
    // Order 2 has no positions, and its master line A2 is not printed either.
    EXPECT_EQ(texts(r), QStringList({"A1", "P11", "A3", "P31", "P32", "P33"}));
    // The third next() goes past the end, where the callback sees eof() and empties the details.
    EXPECT_EQ(scrolls, 4);  // first() and three next()
}

TEST(ReportCorePrepare, HostVariablesAndTemplateVariables)
{
    // Titel carries an expression in the template. The other two variables have no value there, so
    // their values come from the host.
    const QString vars = QStringLiteral("<Variables><item Name=\" Gruppe\"/><item Name=\"Titel\" Value=\"'Lager ' + IntToStr(3)\"/>"
                                        "<item Name=\"codigo\"/></Variables>");
    const QString xml = QStringLiteral("<TfrxReport>%1<TfrxReportPage Name=\"P\">"
                                       "<TfrxMemoView Name=\"M1\" Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" "
                                       "Text=\"[AnzahlKisten]/[&#60;AnzahlPackstuecke&#62;] [Titel] [codigo]\"/>"
                                       "<TfrxBarCodeView Name=\"B\" Left=\"0\" Top=\"30\" Width=\"100\" Height=\"20\" "
                                       "Expression=\"&#60;codigo&#62;\" Text=\"12345678\"/>"
                                       "</TfrxReportPage></TfrxReport>")
                            .arg(vars);
    QString error;
    auto t = Template::fromBytes(xml.toUtf8(), QStringLiteral("v.fr3"), &error);
    ASSERT_TRUE(t) << error.toStdString();
    PrepareContext ctx;
    QStringList asked;
    // AnzahlKisten and AnzahlPackstuecke match in any case, codigo only exactly. Every name asked
    // for is recorded.
    ctx.getValue = [&](const QString& name) -> QVariant {
        asked << name;
        if (name.compare(u"AnzahlKisten", Qt::CaseInsensitive) == 0)
            return 7;
        if (name.compare(u"AnzahlPackstuecke", Qt::CaseInsensitive) == 0)
            return 12;
        if (name == u"codigo")
            return QStringLiteral("4711");
        return {};
    };
    const PreparedReport r = prepare(t, ctx);
    ASSERT_EQ(r.pages.size(), 1);  // objects on the page itself, no band
    // Both [name] and [<name>] resolve through the host. The barcode's Expression replaces its
    // Text with the host value.
    EXPECT_EQ(texts(r), QStringList({"7/12 Lager 3 4711", "4711"}));
    // A variable with a template expression is computed from the template and never requested from
    // the host.
    EXPECT_FALSE(asked.contains(u"Titel"_qs));
}

TEST(ReportCorePrepare, BandOfAnUnofferedDataSetPrintsNothing)
{
    const QString body = band("TfrxMasterData", "MD", 20, 20, "DataSetName=\"Kisten\"", "[Kisten.&#34;Nr&#34;]")
                         + band("TfrxReportSummary", "S", 60, 20, "", "Ende");
    const PreparedReport r = prepare(makeTemplate(body));
    // The band of a data set that is not in the context prints nothing, while the rest of the
    // report still prints and a note names the data set.
    EXPECT_EQ(texts(r), QStringList({"Ende"}));
    ASSERT_FALSE(r.notes.isEmpty());
    EXPECT_TRUE(r.notes.join(u'\n').contains(u"Kisten"));
}

TEST(ReportCorePrepare, ObjectsAndNotes)
{
    const QString body =
        QStringLiteral("<TfrxMasterData Name=\"MD\" Top=\"20\" Width=\"700\" Height=\"100\" DataSetName=\"T\" Stretched=\"True\">"
                       "<TfrxMemoView Name=\"Lang\" Left=\"0\" Top=\"0\" Width=\"60\" Height=\"18\" StretchMode=\"smActualHeight\" "
                       "Font.Height=\"-13\" Text=\"[T.&#34;Text&#34;]\"/>"
                       "<TfrxMemoView Name=\"Unten\" Left=\"0\" Top=\"20\" Width=\"60\" Height=\"18\" Text=\"u\"/>"
                       "<TfrxMemoView Name=\"Hl\" Left=\"100\" Top=\"0\" Width=\"60\" Height=\"18\" Text=\"[T.&#34;N&#34;]\" "
                       "HideZeros=\"True\" Highlight.Condition=\"&#60;T.&#34;N&#34;&#62; = 0\" Highlight.Font.Color=\"255\" "
                       "Highlight.Fill.BackColor=\"65535\"/>"
                       "<TfrxBarCodeView Name=\"B1\" Left=\"200\" Top=\"0\" Width=\"100\" Height=\"20\" BarType=\"bcCode128\" "
                       "DataSet=\"x\" DataSetName=\"T\" DataField=\"Code\" Expression=\"999\" Text=\"12345678\"/>"
                       "<TfrxBarcode2DView Name=\"Q\" Left=\"300\" Top=\"0\" Width=\"84\" Height=\"84\" "
                       "HexData=\"3100320033000000\"/>"
                       "<TfrxPictureView Name=\"Bild\" Left=\"400\" Top=\"0\" Width=\"50\" Height=\"50\" DataSetName=\"T\" DataField=\"Bild\"/>"
                       "<TfrxChartView Name=\"Chart1\" Left=\"500\" Top=\"0\" Width=\"50\" Height=\"50\"/>"
                       "</TfrxMasterData>");
    TableDataSet t(QStringLiteral("T"),
                   {QStringLiteral("Text"), QStringLiteral("N"), QStringLiteral("Code"), QStringLiteral("Bild")},
                   {{QString("ein ziemlich langer Text, der über mehrere Zeilen umbricht"), 0, "ABC-1",
                     QByteArray("\x89PNG")}});
    PrepareContext ctx;
    ctx.dataSets = {&t};
    const PreparedReport r = prepare(
        makeTemplate(body, {}, QStringLiteral(" ScriptText.Text=\"begin&#13;&#10;  Memo1.Visible := False;&#13;&#10;end.\"")), ctx);
    ASSERT_EQ(r.pages.size(), 1);
    const auto& items = r.pages[0].items;
    // Seven objects, one item each: Lang, Unten, Hl, B1, Q, Bild and Chart1.
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[6].kind, ObjectKind::Chart);  // drawn empty: it has no series
    // The long text wraps in the 60 px memo, and on the stretched band it grows beyond two lines'
    // height.
    EXPECT_GT(items[0].rect.height(), pxToMm(18) * 2);                                    // grew
    // The template's gap is 20 − 18 = 2 px, and it is kept when Unten moves down below the grown
    // memo.
    EXPECT_NEAR(items[1].rect.top() - items[0].rect.bottom(), pxToMm(2), 0.01);           // moved down with it
    // N is 0, so HideZeros blanks the text. The same row meets the highlight condition, so the
    // highlight's font color and fill are applied.
    EXPECT_EQ(items[2].text, QString());                                                  // hidden zero
    EXPECT_EQ(items[2].attr(u"Font.Color"), u"255");
    EXPECT_EQ(items[2].attr(u"Fill.BackColor"), u"65535");
    // The data field's value replaces both the barcode's Expression and its Text.
    EXPECT_EQ(items[3].text, u"ABC-1");
    EXPECT_EQ(items[4].text, QStringLiteral("123") + QChar(0));
    // The picture takes the field's bytes unchanged.
    EXPECT_EQ(items[5].blob, QByteArray("\x89PNG"));
    const QString notes = r.notes.join(u'\n');
    EXPECT_TRUE(notes.contains(u"Skript")) << notes.toStdString();
    EXPECT_TRUE(notes.contains(u"Chart1")) << notes.toStdString();
    // The script is not run; it gives one note. Chart1 is reported in the notes as well.
    EXPECT_EQ(r.notes.filter(u"Memo1"_qs).size(), 1) << notes.toStdString();  // the script note, once
}

TEST(ReportCorePrepare, CancelStopsCleanly)
{
    QList<QVariantList> rows;
    for (int i = 0; i < 1000; ++i)
        rows.append(QVariantList{i});
    TableDataSet t(QStringLiteral("T"), {QStringLiteral("Nr")}, rows);
    PrepareContext ctx;
    ctx.dataSets = {&t};
    // progress is called every 100 rows, and its return value decides whether to continue.
    ctx.progressEveryRows = 100;
    int calls = 0;
    // It returns false on the third call, and the run must stop there without calling it again.
    ctx.progress = [&](int) { return ++calls < 3; };
    QString error;
    const PreparedReport r = prepareReport(makeTemplate(band("TfrxMasterData", "MD", 20, 20, "DataSetName=\"T\"", "[T.&#34;Nr&#34;]")),
                                           ctx, &error);
    EXPECT_EQ(calls, 3);
    // A cancelled run returns no pages and a non-empty error, not a partial report.
    EXPECT_TRUE(r.pages.isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReportCorePrepare, RealLabelTemplateOneRecordPerLabel)
{
    QString error;
    // A template file from the shared sample directory, read from disk rather than built in code.
    auto t = Template::load(QStringLiteral(TLP_SHARED_DIR "/fr3/samples/shishkinzel__MyJob__lab_30_20_mac.fr3"), &error);
    ASSERT_TRUE(t) << error.toStdString();
    TableDataSet ds(QStringLiteral("dbLabelSticker"),
                    {QString::fromUtf8("Серийный номер простой"), QString::fromUtf8("Серийный номер_триады"),
                     QString::fromUtf8("Расширеный mac-адрес")},
                    {{"100001", "100-001", "AA:BB"}, {"100002", "100-002", "CC:DD"}});
    PrepareContext ctx;
    ctx.dataSets = {&ds};
    // One label per record: two records give two 30 × 20 mm pages, and page 1 carries all three
    // fields of the first record.
    const PreparedReport r = prepare(t, ctx);
    ASSERT_EQ(r.pages.size(), 2);
    EXPECT_EQ(r.pages[0].paperSize, QSizeF(30, 20));
    QStringList first;
    for (const PreparedItem& i : r.pages[0].items)
        first << i.text;
    EXPECT_TRUE(first.contains(u"100001"_qs)) << first.join(u'|').toStdString();
    EXPECT_TRUE(first.contains(u"100-001"_qs));
    EXPECT_TRUE(first.contains(u"AA:BB"_qs));
}

TEST(ReportCorePrepare, KeepTogetherMovesMasterWithItsDetails)
{
    // Printable height 277 mm; each band 200 px (52.9 mm), a master with three
    // details takes 211 mm: the second one does not fit below the first.
    const QString body = band("TfrxMasterData", "MD", 20, 200, "DataSetName=\"M\" KeepTogether=\"True\"", "M[M.&#34;Nr&#34;]")
                         + band("TfrxDetailData", "DD", 300, 200, "DataSetName=\"D\"", "D[D.&#34;Nr&#34;]");
    TableDataSet master(QStringLiteral("M"), {QStringLiteral("Nr")}, {{1}, {2}});
    TableDataSet detail(QStringLiteral("D"), {QStringLiteral("Nr")}, {{1}, {2}, {3}});
    PrepareContext ctx;
    ctx.dataSets = {&master, &detail};
    const PreparedReport r = prepare(makeTemplate(body), ctx);
    ASSERT_EQ(r.pages.size(), 2);
    // Each page holds one master and its three details, 800 px in all. Master 2 moves to page 2
    // together with its details and starts at the top margin.
    ASSERT_EQ(r.pages[0].items.size(), 4);
    ASSERT_EQ(r.pages[1].items.size(), 4);
    EXPECT_EQ(r.pages[1].items[0].text, u"M2");
    EXPECT_NEAR(r.pages[1].items[0].rect.top(), 10, 0.01);
}

// Pages handed over one by one while they are made give the same pages as
// the whole report prepared at once, and are handed over while the run goes
// on: only the current page (and the pages a keep-together row may still take
// back) is held.
TEST(ReportCorePrepare, PagesHandedOverAsTheyAreMade)
{
    struct Case
    {
        const char* name;
        QString body;
        int masters;
        int maxHeld;
    };
    // maxHeld bounds how many pages may exist but not yet be handed over. Keep-together rows may
    // hold up to 4, since a row may still take back pages it has started. Master n gets n % 5
    // detail rows.
    const Case cases[] = {
        {"list with page totals",
         band("TfrxPageHeader", "PH", 20, 20, "", "Liste") + band("TfrxMasterData", "MD", 60, 30, "DataSetName=\"M\"", "M[M.&#34;Nr&#34;]")
             + band("TfrxPageFooter", "PF", 200, 20, "", "Seite [Page#] von [TotalPages#]"),
         300, 2},
        {"keep-together rows with details",
         band("TfrxMasterData", "MD", 20, 120, "DataSetName=\"M\" KeepTogether=\"True\"", "M[M.&#34;Nr&#34;]")
             + band("TfrxDetailData", "DD", 300, 90, "DataSetName=\"D\"", "D[D.&#34;Nr&#34;]"),
         60, 4},
        {"label sheet", band("TfrxMasterData", "MD", 20, 140, "DataSetName=\"M\" Columns=\"3\" ColumnWidth=\"240\"", "[M.&#34;Nr&#34;]"),
         500, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tmpl = makeTemplate(c.body);
        QList<QVariantList> rows;
        for (int i = 1; i <= c.masters; ++i)
            rows.append(QVariantList{i});
        TableDataSet master(QStringLiteral("M"), {QStringLiteral("Nr")}, rows);
        TableDataSet detail(QStringLiteral("D"), {QStringLiteral("Nr")});
        master.setAfterScroll([&](TableDataSet& m) {
            const int nr = m.eof() ? 0 : m.value(QStringLiteral("Nr")).toInt();
            QList<QVariantList> details;
            for (int i = 1; i <= nr % 5; ++i)
                details.append(QVariantList{nr * 10 + i});
            detail.setRows(details);
        });
        PrepareContext ctx;
        ctx.dataSets = {&master, &detail};
        // The whole report, prepared without pageDone, is the reference the handed-over pages must
        // match. More than 5 pages makes holding pages back visible.
        const PreparedReport whole = prepare(tmpl, ctx);
        ASSERT_GT(whole.pages.size(), 5);

        QList<PreparedPage> handed;
        int maxHeld = 0;
        // With pageDone set, every finished page is moved out to the callback, so the prepared
        // report itself ends up with no pages.
        ctx.pageDone = [&](PreparedPage&& page) { handed.append(std::move(page)); };
        // Progress after every row samples how many pages are held at each step.
        ctx.progressEveryRows = 1;
        ctx.progress = [&](int pagesSoFar) {
            // A counting first pass (page totals) hands over nothing here.
            if (!handed.isEmpty())
                maxHeld = qMax(maxHeld, pagesSoFar - int(handed.size()));
            return true;
        };
        const PreparedReport streamed = prepare(tmpl, ctx);
        EXPECT_TRUE(streamed.pages.isEmpty());
        EXPECT_LE(maxHeld, c.maxHeld);
        // The handed-over pages must match the reference page by page, with the same paper, item
        // count, texts and rectangles.
        ASSERT_EQ(handed.size(), whole.pages.size());
        for (qsizetype p = 0; p < handed.size(); ++p) {
            ASSERT_EQ(handed[p].items.size(), whole.pages[p].items.size()) << "page " << p + 1;
            EXPECT_EQ(handed[p].paperSize, whole.pages[p].paperSize);
            for (qsizetype i = 0; i < handed[p].items.size(); ++i) {
                EXPECT_EQ(handed[p].items[i].text, whole.pages[p].items[i].text) << "page " << p + 1;
                EXPECT_EQ(handed[p].items[i].rect, whole.pages[p].items[i].rect) << "page " << p + 1;
            }
        }
    }
}
