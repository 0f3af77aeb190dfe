// What template scripts do to a report: objects shown or hidden by data,
// texts, colours and fonts set, report variables, script functions in
// memos, running totals, engine calls, and the order of the events.
#include "ScriptFixture.h"
#include "report/model/ChartModel.h"

using namespace tlp::report;
using namespace tlp::report::testing;

namespace {

const QString kField = QStringLiteral("[T.\"%1\"]");

// Three rows with gaps: row 1 has only US, row 2 only BR, row 3 both; Menge is 10, 1 and 7.
TableDataSet sizes()
{
    return TableDataSet(
        QStringLiteral("T"),
        {QStringLiteral("Nr"), QStringLiteral("US"), QStringLiteral("BR"), QStringLiteral("Menge")},
        {{1, QStringLiteral("9"), QString(), 10},
         {2, QString(), QStringLiteral("41"), 1},
         {3, QStringLiteral("10"), QStringLiteral("43"), 7}});
}

PreparedReport run(const QString& script, const QString& body, TableDataSet& data,
                   const QString& rootAttrs = {})
{
    // The context keeps a pointer to the caller's data set, so the data must stay alive until
    // prepareScript returns.
    PrepareContext ctx;
    ctx.dataSets = {&data};
    return prepareScript(scriptTemplate(script, body, rootAttrs), ctx);
}

// The label that shows its US or its Brazilian size only when the field is filled.
TEST(ScriptObjects, VisibleByDataValue)
{
    const QString body = band("TfrxMasterData", "MD", "DataSetName=\"T\" OnBeforePrint=\"MDOnBeforePrint\"",
                              memo("MemUS", "US [T.\"US\"]") + memo("MemBR", "BR [T.\"BR\"]", {}, 20), 40);
    // The handler runs before each row prints and hides a memo whose field is empty; the BR check
    // trims first.
    const QString script = QStringLiteral("procedure MDOnBeforePrint(Sender: TfrxComponent);\nbegin\n"
                                          "  MemUS.Visible := <T.\"US\"> <> '';\n  MemBR.Visible := "
                                          "Trim(<T.\"BR\">) <> '';\nend;\n\nbegin\nend.");
    TableDataSet data = sizes();
    const PreparedReport r = run(script, body, data);
    // Row 1 prints only US 9, row 2 only BR 41, row 3 both.
    EXPECT_EQ(printedTexts(r), QStringList({"US 9", "BR 41", "US 10", "BR 43"}));
    EXPECT_TRUE(scriptNotes(r).isEmpty()) << r.notes.join(u'\n').toStdString();
}

// A colour set for one row does not stay for the next: each band instance
// starts from the template's state.
TEST(ScriptObjects, StateComesBackAfterEachBandInstance)
{
    const QString body =
        band("TfrxMasterData", "MD", "DataSetName=\"T\"",
             memo("Menge", "[T.\"Menge\"]", "OnBeforePrint=\"MengeOnBeforePrint\" Font.Color=\"0\""));
    // Only rows with Menge above 5 get the red font, bold italic style, left and bottom frame and
    // size 12; the frame is set through a cast of Sender.
    const QString script = QStringLiteral("procedure MengeOnBeforePrint(Sender: TfrxComponent);\nbegin\n"
                                          "  if <T.\"Menge\"> > 5 then\n  begin\n    Menge.Font.Color := "
                                          "clRed;\n    Menge.Font.Style := [fsBold, fsItalic];\n"
                                          "    TfrxMemoView(Sender).Frame.Typ := [ftLeft, ftBottom];\n    "
                                          "Menge.Font.Size := 12;\n  end;\nend;\n\nbegin\nend.");
    TableDataSet data = sizes();
    const PreparedReport r = run(script, body, data);
    ASSERT_EQ(printedTexts(r), QStringList({"10", "1", "7"}));
    const PreparedItem* first = findItem(r, "Menge", 0);
    const PreparedItem* second = findItem(r, "Menge", 1);
    const PreparedItem* third = findItem(r, "Menge", 2);
    // Row 1 has Menge 10: clRed is stored as 255 and the style and frame sets as the integers 3
    // and 9.
    EXPECT_EQ(first->attr(u"Font.Color"), u"255");
    EXPECT_EQ(first->attr(u"Font.Style"), u"3");
    EXPECT_EQ(first->attr(u"Frame.Typ"), u"9");
    // Size 12 at 96 dpi is stored as height -(12 * 96 / 72) = -16.
    EXPECT_EQ(first->attr(u"Font.Height"), u"-16");
    // Row 2 has Menge 1, so nothing is set: it shows the template's colour 0 and no style
    // override, not row 1's values.
    EXPECT_EQ(second->attr(u"Font.Color"), u"0");
    EXPECT_FALSE(second->overrides.contains(QStringLiteral("Font.Style")));
    // Row 3 has Menge 7 and is red again.
    EXPECT_EQ(third->attr(u"Font.Color"), u"255");
}

TEST(ScriptObjects, TextSetBeforeAndAfterTheData)
{
    const QString body = band("TfrxMasterData", "MD", "DataSetName=\"T\"",
                              memo("Vorher", "x", "OnBeforePrint=\"VorherOnBeforePrint\"") +
                                  memo("Nachher", "[T.\"Nr\"]", "OnAfterData=\"NachherOnAfterData\"", 20) +
                                  memo("Zeilen", "", "OnBeforePrint=\"ZeilenOnBeforePrint\"", 40),
                              60);
    // Vorher sets a text with a field reference before the data is filled in; Nachher wraps its
    // text after it; Zeilen rebuilds its lines.
    const QString script = QStringLiteral(
        "procedure VorherOnBeforePrint(Sender: TfrxComponent);\nbegin\n  Vorher.Text := 'Nr. "
        "[T.\"Nr\"]';\nend;\n"
        "procedure NachherOnAfterData(Sender: TfrxComponent);\nbegin\n  Nachher.Text := '[' + Nachher.Text + "
        "']';\nend;\n"
        "procedure ZeilenOnBeforePrint(Sender: TfrxComponent);\nbegin\n  Zeilen.Lines.Clear;\n"
        "  Zeilen.Lines.Add('a');\n  Zeilen.Memo.Add(IntToStr(Zeilen.Lines.Count));\nend;\n\nbegin\nend.");
    TableDataSet data = sizes();
    const PreparedReport r = run(script, body, data);
    // The reference set in OnBeforePrint is still expanded ("Nr. 1"); the brackets added in
    // OnAfterData print as they stand ("[1]"); Lines and Memo share one list, so after Clear and
    // one Add the count is 1 and the lines join with CR LF.
    EXPECT_EQ(printedTexts(r).mid(0, 3), QStringList({"Nr. 1", "[1]", "a\r\n1"}));
    EXPECT_EQ(printedTexts(r).mid(3, 2), QStringList({"Nr. 2", "[2]"}));
}

TEST(ScriptObjects, ReportVariablesSetAndRead)
{
    const QString body =
        band("TfrxReportTitle", "Titel", "",
             memo("M", "[Kunde]/[Anzahl]/[Mehr]/[Gast]") + memo("N", "[Kisten]", {}, 20), 40);
    // Set takes an expression, so the quoted name prints without quotes; Mehr is 3 + 3 = 6;
    // AnzahlKisten is not a report variable and comes from getValue.
    const QString script = QStringLiteral(
        "var Mehr: Integer;\nbegin\n  Set('Kunde', '''Müller''');\n  Report.Variables['Anzahl'] := 3;\n"
        "  Set('Gast', 'Meier');\n  Mehr := Get('Anzahl') + Report.Variables['Anzahl'];\n"
        "  Report.Variables['Kisten'] := Get('AnzahlKisten') * 2;\nend.");
    PrepareContext ctx;
    // The outside value lookup ignores letter case and answers only AnzahlKisten, so the script
    // computes Kisten as 4 * 2 = 8.
    ctx.getValue = [](const QString& name) -> QVariant {
        return name.compare(u"AnzahlKisten", Qt::CaseInsensitive) == 0 ? QVariant(4) : QVariant();
    };
    const PreparedReport r = prepareScript(scriptTemplate(script, body), ctx);
    EXPECT_EQ(printedTexts(r), QStringList({"Müller/3/6/Meier", "8"})) << r.notes.join(u'\n').toStdString();
}

TEST(ScriptObjects, ScriptFunctionsInMemosAndRunningTotals)
{
    // The group condition is whether US is empty: true for rows 1 and 2, false for row 3, so a new
    // group starts before row 3.
    const QString body =
        band("TfrxGroupHeader", "GH", "Condition=\"T.&#34;US&#34; = ''\" OnBeforePrint=\"GHOnBeforePrint\"",
             memo("GHM", "Gruppe"), 20, 20) +
        band("TfrxMasterData", "MD", "DataSetName=\"T\" OnBeforePrint=\"MDOnBeforePrint\"",
             memo("Zeile", "[Doppelt(<T.\"Nr\">)] [Summe]"), 20, 60) +
        band("TfrxGroupFooter", "GF", "", memo("Fuss", "Summe [Summe] von [Gesamt]"), 20, 100);
    // GHOnBeforePrint resets Summe at each group header, while Gesamt is never reset and runs over
    // the whole report.
    const QString script = QStringLiteral(
        "var Summe, Gesamt: Extended;\n"
        "function Doppelt(x: Integer): Integer;\nbegin\n  Result := x * 2;\nend;\n"
        "procedure GHOnBeforePrint(Sender: TfrxComponent);\nbegin\n  Summe := 0;\nend;\n"
        "procedure MDOnBeforePrint(Sender: TfrxComponent);\nbegin\n  Summe := Summe + <T.\"Menge\">;\n"
        "  Gesamt := Gesamt + <T.\"Menge\">;\nend;\n\nbegin\nend.");
    // Menge is the text "2,5" in row 1 and numbers after that; adding it to an Extended counts it
    // as 2.5.
    TableDataSet data(
        QStringLiteral("T"), {QStringLiteral("Nr"), QStringLiteral("US"), QStringLiteral("Menge")},
        {{1, QString(), QStringLiteral("2,5")}, {2, QString(), 3}, {3, QStringLiteral("x"), 4}});
    const PreparedReport r = run(script, body, data);
    // Group 1: 2.5, then 2.5 + 3 = 5.5; group 2 restarts at 4; Gesamt ends at 5.5 + 4 = 9.5.
    // Doppelt prints 2, 4 and 6.
    EXPECT_EQ(printedTexts(r), QStringList({"Gruppe", "2 2,5", "4 5,5", "Summe 5,5 von 5,5", "Gruppe", "6 4",
                                            "Summe 4 von 9,5"}))
        << r.notes.join(u'\n').toStdString();
}

// Events fire in the order the engine prepares: report start, page, band,
// object before print, after data, object after print, band after print,
// page after print, report stop.
TEST(ScriptObjects, EventsInTheOrderTheEnginePrepares)
{
    const QString body =
        band("TfrxMasterData", "MD", "RowCount=\"1\" OnBeforePrint=\"Log\" OnAfterPrint=\"Log\"",
             memo("M", "x", "OnBeforePrint=\"Log\" OnAfterData=\"Log\" OnAfterPrint=\"Log\""));
    // Each Log call prints how many calls came before it and the sender's name, so the messages
    // record the order of the events.
    const QString script =
        QStringLiteral("var Schritte: String;\nprocedure Log(Sender: TfrxComponent);\nbegin\n"
                       "  ShowMessage(IntToStr(Length(Schritte)) + ' ' + Sender.Name);\n  Schritte := "
                       "Schritte + 'x';\nend;\n"
                       "procedure Start(Sender: TfrxComponent);\nbegin\n  ShowMessage('Start');\nend;\n"
                       "procedure Stop(Sender: TfrxComponent);\nbegin\n  ShowMessage('Stop');\nend;\n"
                       "begin\n  ShowMessage('Hauptprogramm');\nend.");
    // The report start and stop handlers go on the root and the page events on the page.
    const auto t = scriptTemplate(script, body, "OnStartReport=\"Start\" OnStopReport=\"Stop\"",
                                  "OnBeforePrint=\"Log\" OnAfterPrint=\"Log\"");
    const PreparedReport r = prepareScript(t);
    QStringList messages;
    // The message text starts after "Meldung: ", which is 9 characters long.
    for (const QString& n : scriptNotes(r))
        messages << n.mid(n.indexOf(u"Meldung: ") + 9);
    // The main block runs before OnStartReport; for the memo the order is before print, after
    // data, after print, and only then the band's and the page's after print.
    EXPECT_EQ(messages, QStringList({"Hauptprogramm", "Start", "0 Page1", "1 MD", "2 M", "3 M", "4 M", "5 MD",
                                     "6 Page1", "Stop"}));
}

// The rest of the page filled with empty rows, as invoice templates do.
TEST(ScriptObjects, EngineShowBandFillsTheFreeSpace)
{
    const QString body =
        band("TfrxMasterData", "MD", "DataSetName=\"T\"", memo("Zeile", "[T.\"Nr\"]"), 20, 20) +
        band("TfrxFooter", "Fuss", "OnBeforePrint=\"FussOnBeforePrint\"", memo("F", "Ende"), 20, 60) +
        band("TfrxChild", "Leer", "", memo("L", "-"), 100, 100);
    // The footer handler adds empty 100 px child bands while more than 150 px remain, then writes
    // the page count and the current vertical position into F.
    const QString script = QStringLiteral(
        "var Frei: Extended;\nprocedure FussOnBeforePrint(Sender: TfrxComponent);\nbegin\n"
        "  while Engine.FreeSpace > 150 do Engine.ShowBand(Leer);\n  Frei := Engine.FreeSpace;\n"
        "  F.Text := 'Ende ' + IntToStr(Engine.TotalPages) + ' ' + "
        "IntToStr(Round(Engine.CurY));\nend;\nbegin\nend.");
    TableDataSet data = sizes();
    const PreparedReport r = run(script, body, data);
    ASSERT_EQ(r.pages.size(), 1);
    const QStringList texts = printedTexts(r);
    // 277 mm printable = 1047 px; three rows of 20 px, then empty rows of 100 px
    // while more than 150 px are left: 9 of them, leaving 87 px.
    EXPECT_EQ(texts.count(u"-"_qs), 9);
    // The footer starts at 60 + 9 * 100 = 960 px, and 1047 - 960 leaves the 87 px.
    EXPECT_EQ(texts.last(), u"Ende 1 960");
    EXPECT_TRUE(scriptNotes(r).isEmpty()) << r.notes.join(u'\n').toStdString();
}

TEST(ScriptObjects, BandsShownAndHiddenAndGeometry)
{
    const QString body =
        band("TfrxPageHeader", "Kopf", "OnBeforePrint=\"KopfOnBeforePrint\"", memo("K", "Kopf")) +
        band("TfrxMasterData", "MD", "DataSetName=\"T\" OnBeforePrint=\"MDOnBeforePrint\"",
             memo("Zeile", "[T.\"Nr\"]") + memo("Breit", "b", "Visible=\"False\"", 20), 40);
    // The page header hides itself on page 1, the only page; Breit shows only for Nr 2, moves 10
    // px right of its template position and the band grows to 60 px.
    const QString script = QStringLiteral(
        "procedure KopfOnBeforePrint(Sender: TfrxComponent);\nbegin\n  Kopf.Visible := <Page#> > 1;\nend;\n"
        "procedure MDOnBeforePrint(Sender: TfrxComponent);\nbegin\n  Breit.Visible := <T.\"Nr\"> = 2;\n"
        "  Breit.Left := Breit.Left + 10;\n  Breit.Width := 50;\n  MD.Height := 60;\nend;\nbegin\nend.");
    TableDataSet data = sizes();
    const PreparedReport r = run(script, body, data);
    // No header text is printed, and "b" appears only after row 2.
    EXPECT_EQ(printedTexts(r), QStringList({"1", "2", "b", "3"}));
    const PreparedItem* b = findItem(r, "Breit");
    ASSERT_TRUE(b);
    // Item rectangles are in millimetres and include the 10 mm left margin, so 10 px from the
    // band's edge gives 10 + pxToMm(10).
    EXPECT_NEAR(b->rect.left(), 10 + pxToMm(10), 0.01);
    EXPECT_NEAR(b->rect.width(), pxToMm(50), 0.01);
    // Each row 60 px high: the third starts 120 px below the first.
    EXPECT_NEAR(findItem(r, "Zeile", 2)->rect.top() - findItem(r, "Zeile", 0)->rect.top(), pxToMm(120), 0.01);
}

TEST(ScriptObjects, DataSetOfABandAndWithStatements)
{
    const QString body = band("TfrxMasterData", "MD", "DataSetName=\"T\" OnBeforePrint=\"MDOnBeforePrint\"",
                              memo("Zeile", "x"));
    // DS is the band's data set; with Zeile, Font resolves each name in the last-listed object
    // first.
    const QString script =
        QStringLiteral("procedure MDOnBeforePrint(Sender: TfrxComponent);\nvar DS: TfrxDataSet;\nbegin\n"
                       "  DS := MD.DataSet;\n  with Zeile, Font do\n  begin\n    Text := IntToStr(DS.RecNo) "
                       "+ '/' + IntToStr(DS.RecordCount);\n"
                       "    Color := clBlue;\n  end;\nend;\nbegin\nend.");
    TableDataSet data = sizes();
    const PreparedReport r = run(script, body, data);
    // RecNo counts from 0 while RecordCount is 3, giving 0/3 to 2/3.
    EXPECT_EQ(printedTexts(r), QStringList({"0/3", "1/3", "2/3"})) << r.notes.join(u'\n').toStdString();
    // The innermost with object has Color: the font's.
    EXPECT_EQ(findItem(r, "Zeile")->attr(u"Font.Color"), u"16711680");
}

// Charts whose series the script adds in its main block: points from a data
// set (sorted, the largest N and the rest) or from fixed lists.
TEST(ScriptObjects, ChartSeriesAddedByTheScript)
{
    const QString chart = QStringLiteral("<TfrxChartView Name=\"%1\" Left=\"%2\" Top=\"0\" Width=\"200\" "
                                         "Height=\"150\"/>");
    const QString body = band("TfrxReportTitle", "RT", {}, chart.arg("Chart1").arg(0) + chart.arg("Chart2").arg(300),
                              150);
    // Chart1 takes Menge * 2 for each row, sorted largest first (SortOrder 2), keeps the top 2 and
    // sums the rest under "Rest"; Chart2's points come from semicolon-separated lists.
    const QString script = QStringLiteral(
        "begin\n  Chart1.AddSeries(csHorizBar);\n  Chart1.Series[0].ColorEachPoint := True;\n"
        "  with Chart1.SeriesData[0] do\n  begin\n    DataType := dtDBData;\n    DataSetName := 'T';\n"
        "    XSource := 'T.\"Nr\"';\n    YSource := '<T.\"Menge\"> * 2';\n    SortOrder := 2;\n"
        "    TopN := 2;\n    TopNCaption := 'Rest'\n  end;\n"
        "  Chart2.AddSeries(csPie);\n  Chart2.SeriesData[0].DataType := dtFixedData;\n"
        "  Chart2.SeriesData[0].XSource := 'a;b';\n  Chart2.SeriesData[0].YSource := '1;2,5';\nend.");
    TableDataSet data = sizes();
    const PreparedReport r = run(script, body, data);
    EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join(u'\n').toStdString();
    const PreparedItem* bars = findItem(r, "Chart1");
    ASSERT_TRUE(bars && bars->chart);
    ASSERT_EQ(bars->chart->series.size(), 1);
    const ChartSeries& s = bars->chart->series.first();
    EXPECT_EQ(s.kind, ChartSeries::HorizontalBar);
    EXPECT_TRUE(s.colorEachPoint);
    // Values 20, 2 and 14 sort to 20 (Nr 1) and 14 (Nr 3); the remaining 2 (Nr 2) becomes "Rest".
    EXPECT_EQ(s.labels, QStringList({"1", "3", "Rest"}));
    EXPECT_EQ(s.values, QList<double>({20, 14, 2}));
    const PreparedItem* pie = findItem(r, "Chart2");
    ASSERT_TRUE(pie && pie->chart);
    ASSERT_EQ(pie->chart->series.size(), 1);
    EXPECT_EQ(pie->chart->series.first().kind, ChartSeries::Pie);
    EXPECT_EQ(pie->chart->series.first().labels, QStringList({"a", "b"}));
    // "2,5" in the fixed list is read with a decimal comma, giving 2.5.
    EXPECT_EQ(pie->chart->series.first().values, QList<double>({1, 2.5}));
}

// A cross-tab the script fills row by row with AddValue and that prints in
// the summary: rows by odd and even number, the sums and the grand total.
TEST(ScriptObjects, CrossTabFilledByTheScript)
{
    const QString body =
        band("TfrxMasterData", "MD", "DataSetName=\"T\" OnAfterPrint=\"MDOnAfterPrint\"", memo("Zeile", "x")) +
        band("TfrxReportSummary", "RS", {},
             QStringLiteral("<TfrxCrossView Name=\"Cross1\" Left=\"0\" Top=\"0\" Width=\"200\" Height=\"40\"/>"),
             40, 100);
    // After each row prints, its Menge is added under the row key Nr mod 2 and the column 'Menge'.
    const QString script = QStringLiteral(
        "procedure MDOnAfterPrint(Sender: TfrxComponent);\nbegin\n"
        "  Cross1.AddValue([<T.\"Nr\"> mod 2], ['Menge'], [<T.\"Menge\">]);\nend;\nbegin\nend.");
    TableDataSet data = sizes();
    const PreparedReport r = run(script, body, data);
    EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join(u'\n').toStdString();
    QStringList cells = printedTexts(r);
    cells.removeAll(u"x"_qs);
    // Nr 1 and 3 both go to row 1 (10 + 7 = 17), Nr 2 to row 0 (1); the grand total is 18.
    for (const char* text : {"0", "1", "17", "18", "Menge"})
        EXPECT_TRUE(cells.contains(QString::fromLatin1(text))) << text << ": " << cells.join(u" | "_qs).toStdString();
    // Row 1's 10 is only part of the sum 17, so it must not print as a cell of its own.
    EXPECT_FALSE(cells.contains(u"10"_qs)); // summed, not listed
}

} // namespace
