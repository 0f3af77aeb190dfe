// A template is data from anywhere: its script runs within bounds and
// reaches nothing outside the report. Each case ends with its note, in
// bounded time, and the report still prints.
#include "ScriptFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace tlp::report;
using namespace tlp::report::testing;

namespace {

// One template script that must not run forever. name labels the generated test, script is the
// whole Pascal program, and note is a fragment that the single script note has to contain.
struct RunawayCase
{
    const char* name;
    const char* script;
    const char* note;
};

// The cases cover a loop in a handler, a loop in the main block, direct and mutual recursion, a
// handler re-entering itself through Engine.ShowBand, and a for loop whose bound is valid but too
// large; the last case checks only the loop wording, not a count.
const RunawayCase kRunaway[] = {
    {"endless while",
     "procedure TitelOnBeforePrint(Sender: TfrxComponent);\nbegin\n  while True do ;\nend;\nbegin\nend.",
     "Prozedur \"TitelOnBeforePrint\", Zeile 3: mehr als 2000000 Schleifendurchläufe"},
    {"endless repeat in the main block",
     "var i: Integer;\nbegin\n  repeat\n    i := i + 1;\n  until False;\nend.",
     "Hauptprogramm, Zeile 4: mehr als 2000000 Schleifendurchläufe"},
    {"endless recursion", "procedure P;\nbegin\n  P;\nend;\nbegin\n  P;\nend.",
     "Aufrufe mehr als 64 Ebenen tief bei \"P\""},
    {"mutual recursion through a memo function",
     "function A(x: Integer): Integer;\nbegin\n  Result := B(x) + 1;\nend;\n"
     "function B(x: Integer): Integer;\nbegin\n  Result := A(x);\nend;\nbegin\nend.",
     "Aufrufe mehr als 64 Ebenen tief"},
    {"a band showing itself",
     "procedure TitelOnBeforePrint(Sender: TfrxComponent);\nbegin\n  Engine.ShowBand(Titel);\nend;\n"
     "begin\nend.",
     "Aufrufe mehr als 64 Ebenen tief bei \"TitelOnBeforePrint\""},
    {"a loop that never ends by its bound",
     "var i, n: Integer;\nbegin\n  for i := 1 to 2000000000 do n := n + 1;\nend.", "Schleifendurchläufe"},
};

// An empty fixture; it exists only so TEST_P can be instantiated over kRunaway.
class ScriptRunaway : public ::testing::TestWithParam<RunawayCase>
{
};

TEST_P(ScriptRunaway, EndsWithANoteInBoundedTime)
{
    const RunawayCase& c = GetParam();
    // Every case shares this title band: its OnBeforePrint names TitelOnBeforePrint and its memo
    // calls A(1). Handler cases therefore fire on the title, and the mutual-recursion case starts
    // through the memo expression even though its main block is empty.
    const QString body =
        band("TfrxReportTitle", "Titel", "OnBeforePrint=\"TitelOnBeforePrint\"", memo("M", "Titel [A(1)]"));
    QElapsedTimer timer;
    timer.start();
    const PreparedReport r = prepareScript(scriptTemplate(QString::fromUtf8(c.script), body));
    // The 20000 ms ceiling is generous, so the check fails when a bound is not enforced at all
    // rather than on a slow machine.
    EXPECT_LT(timer.elapsed(), 20000);
    const QStringList notes = scriptNotes(r);
    // scriptNotes keeps only the notes that concern the script; on failure the full note list is
    // printed to show what was reported instead.
    ASSERT_EQ(notes.size(), 1) << r.notes.join(u'\n').toStdString();
    EXPECT_TRUE(notes[0].contains(QString::fromUtf8(c.note))) << notes[0].toStdString();
    // The note must also say the report was printed without the script, so the whole script is
    // dropped and not just the failing call.
    EXPECT_TRUE(notes[0].contains(u"ohne Skript gedruckt")) << notes[0].toStdString();
    // As without the script: the memo's function is unknown then.
    EXPECT_EQ(printedTexts(r), QStringList({"Titel "}));
}

// gtest parameter names may contain only letters, digits and underscores, so every other character
// of the case name becomes '_'; "endless while" turns into "endless_while".
INSTANTIATE_TEST_SUITE_P(Cases, ScriptRunaway, ::testing::ValuesIn(kRunaway), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

TEST(ScriptBounds, StatementsAreCountedPerRun)
{
    // Each row's handler is short; together the rows pass the bound.
    const QString body = band("TfrxMasterData", "MD", "RowCount=\"50\" OnBeforePrint=\"MDOnBeforePrint\"",
                              memo("M", "[Line#]"));
    const QString script = QStringLiteral("var n: Integer;\nprocedure MDOnBeforePrint(Sender: "
                                          "TfrxComponent);\nbegin\n  n := n + 1;\n  n := n + 1;\nend;\n"
                                          "begin\nend.");
    PrepareContext ctx;
    // There are 50 calls with two assignments each, so bound 100 can only be passed if the count
    // carries over from call to call instead of restarting per handler call.
    ctx.scriptLimits.statements = 100;
    const PreparedReport r = prepareScript(scriptTemplate(script, body), ctx);
    const QStringList notes = scriptNotes(r);
    ASSERT_EQ(notes.size(), 1) << r.notes.join(u'\n').toStdString();
    EXPECT_TRUE(notes[0].contains(u"mehr als 100 Anweisungen in einem Lauf")) << notes[0].toStdString();
    // All 50 rows still print once the script is dropped.
    EXPECT_EQ(printedTexts(r).size(), 50);
    // Raising the bound to 1000 on the same template gives no note, so the note above comes from
    // the bound and not from the script itself.
    ctx.scriptLimits.statements = 1000;
    EXPECT_TRUE(scriptNotes(prepareScript(scriptTemplate(script, body), ctx)).isEmpty());
}

// Pages go out as they are made also with a script, when the taker can
// withdraw them: a script that runs through gives each page once with its
// effect (one pass and two passes for the page total); one that stops after
// pages went out has them withdrawn, and the report comes again without it.
TEST(ScriptStreaming, PagesGoOutAsMadeAndAreWithdrawnWhenTheScriptStops)
{
    // Each row's handler counts n up and puts 'S' and the count in front of the memo text. A page
    // printed with the script reads like "S3 3"; one printed without it reads " 3".
    const QString script = QStringLiteral("var n: Integer;\nprocedure MDOnBeforePrint(Sender: "
                                          "TfrxComponent);\nbegin\n  n := n + 1;\n  M.Text := 'S' + IntToStr(n) "
                                          "+ M.Text;\nend;\nbegin\nend.");
    // With withTotal false there is a single pass; [TotalPages#] forces a counting pass before the
    // output pass.
    for (const bool withTotal : {false, true}) {
        SCOPED_TRACE(withTotal ? "with the page total" : "one pass");
        const QString text = withTotal ? QStringLiteral(" [Line#]/[TotalPages#]") : QStringLiteral(" [Line#]");
        const auto tmpl = scriptTemplate(
            script, band("TfrxMasterData", "MD", "RowCount=\"40\" StartNewPage=\"True\" OnBeforePrint=\"MDOnBeforePrint\"",
                         memo("M", text)));
        // A bound of 0 leaves the default limits in ctx, under which the script runs through; 100
        // makes the script stop.
        for (const int statementBound : {0, 100}) {
            SCOPED_TRACE(statementBound ? "the script stops" : "the script runs through");
            QStringList handedOver;
            int withdrawn = 0, pagesBeforeWithdrawal = 0;
            PrepareContext ctx;
            if (statementBound)
                ctx.scriptLimits.statements = statementBound;
            // pageDone receives each page as it is made. Only the joined text of its items is
            // kept, one string per page, since each row starts a new page.
            ctx.pageDone = [&](PreparedPage&& page) {
                QString t;
                for (const PreparedItem& item : page.items)
                    t += item.text;
                handedOver.append(t);
            };
            // On withdrawal the pages handed out so far are dropped, and their count is kept so
            // the one-pass case can prove that pages had already gone out.
            ctx.pagesWithdrawn = [&] {
                ++withdrawn;
                pagesBeforeWithdrawal = int(handedOver.size());
                handedOver.clear();
            };
            const PreparedReport r = prepareScript(tmpl, ctx);
            // With a page taker every page goes through the callbacks, so the returned report
            // holds none.
            EXPECT_TRUE(r.pages.isEmpty());
            QStringList expected;
            for (int i = 1; i <= 40; ++i) {
                QString t = QStringLiteral(" %1").arg(i) + (withTotal ? QStringLiteral("/40") : QString());
                // After a stop the report is redone without the script, so the expected texts lack
                // the S prefix. With the total, row 7 expects " 7/40", or "S7 7/40" when the
                // script runs through.
                expected.append(statementBound ? t : QStringLiteral("S%1").arg(i) + t);
            }
            EXPECT_EQ(handedOver, expected);
            // Pages are withdrawn exactly once when the script stops and never when it runs
            // through.
            EXPECT_EQ(withdrawn, statementBound ? 1 : 0);
            if (statementBound) {
                // With the page total the script stops in the counting pass, before any page went out.
                if (!withTotal) {
                    EXPECT_GT(pagesBeforeWithdrawal, 0) << "pages went out only after the script had run";
                }
                // There is one note, even though the report is produced twice.
                ASSERT_EQ(scriptNotes(r).size(), 1);
            }
        }
    }
}

// Pictures come only from the template's folder and the form folder, and
// queries of the template are never opened.
class ScriptSandbox : public ::testing::Test
{
  protected:
    // Builds Formulare/Etiketten (the template folder), Formulare/Logos (another folder under the
    // form folder) and Anderswo (outside both), each holding a 4x4 red PNG.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("Formulare/Etiketten")));
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("Formulare/Logos")));
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("Anderswo")));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (const char* file :
             {"Formulare/Etiketten/logo.png", "Formulare/Logos/firma.png", "Anderswo/geheim.png"})
            ASSERT_TRUE(image.save(m_root.filePath(QString::fromUtf8(file))));
        // verweis.png lies inside the template folder but is a link to Anderswo/geheim.png, so its
        // written path alone looks allowed; the tests expect it to be refused.
        ASSERT_TRUE(QFile::link(m_root.filePath(QStringLiteral("Anderswo/geheim.png")),
                                m_root.filePath(QStringLiteral("Formulare/Etiketten/verweis.png"))));
    }
    // The template lies in Formulare/Etiketten; the form folder is Formulare.
    PreparedReport run(const QString& script, const QString& pictureAttrs = {},
                       QList<ReportDataSet*> dataSets = {})
    {
        // The title band holds the picture Bild, which scripts and attributes fill, and a memo "x"
        // that shows whether printing went on after a refusal.
        const QString body =
            band("TfrxReportTitle", "Titel", "OnBeforePrint=\"TitelOnBeforePrint\"",
                 QStringLiteral("<TfrxPictureView Name=\"Bild\" Left=\"0\" Top=\"0\" Width=\"40\" "
                                "Height=\"40\" %1/>")
                         .arg(pictureAttrs) +
                     memo("M", "x", {}, 50),
                 100);
        // The data page adds a query named Abfrage, so scripts have a query object to work on.
        const QString extra = QStringLiteral("<TfrxDataPage Name=\"Data\"><TfrxADOQuery Name=\"Abfrage\" "
                                             "SQL.Text=\"SELECT 1\"/></TfrxDataPage>");
        const QString file = m_root.filePath(QStringLiteral("Formulare/Etiketten/etikett.fr3"));
        const auto t = scriptTemplate(script, body, {}, {}, file, extra);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)); // the folder is read from the file's place
        PrepareContext ctx;
        // Only Formulare is given as a picture folder; the template's own folder comes from the
        // file path passed to scriptTemplate.
        ctx.pictureFolders = {m_root.filePath(QStringLiteral("Formulare"))};
        // A data set passed here can serve the template query of the same name.
        ctx.dataSets = std::move(dataSets);
        return prepareScript(t, ctx);
    }
    QString fileLink(const PreparedReport& r)
    {
        const PreparedItem* item = findItem(r, "Bild");
        // A missing item yields "<kein Bild>" rather than an empty string, so the isEmpty checks
        // cannot pass just because the picture vanished.
        return item ? item->attr(u"FileLink") : QStringLiteral("<kein Bild>");
    }
    QString handler(const QString& statements)
    {
        return QStringLiteral(
                   "procedure TitelOnBeforePrint(Sender: TfrxComponent);\nbegin\n  %1\nend;\nbegin\nend.")
            .arg(statements);
    }
    QTemporaryDir m_root;
};

TEST_F(ScriptSandbox, PicturesInsideTheFoldersAreLoaded)
{
    PreparedReport r = run(handler("Bild.Picture.LoadFromFile('logo.png');"));
    // A relative name resolves against the template's folder, and the link is stored as the
    // canonical path.
    EXPECT_EQ(fileLink(r), QFileInfo(m_root.filePath("Formulare/Etiketten/logo.png")).canonicalFilePath());
    EXPECT_TRUE(scriptNotes(r).isEmpty()) << r.notes.join(u'\n').toStdString();
    // A Windows path below the form folder, in another case.
    const QString windows =
        QDir::toNativeSeparators(m_root.filePath("formulare/LOGOS/Firma.png")).replace(u'/', u'\\');
    r = run(handler(QStringLiteral("Bild.FileLink := 'c:%1';").arg(windows)));
    EXPECT_EQ(fileLink(r), QFileInfo(m_root.filePath("Formulare/Logos/firma.png")).canonicalFilePath());
}

TEST_F(ScriptSandbox, PicturesOutsideTheFoldersAreRefused)
{
    // Covers an absolute path outside, a ..-path climbing out of the template folder, the link
    // verweis.png, a system file, and a missing file inside the folder, which gets a different
    // note.
    const struct
    {
        QString statement;
        const char* note;
    } cases[] = {
        {QStringLiteral("Bild.Picture.LoadFromFile('%1');").arg(m_root.filePath("Anderswo/geheim.png")),
         "außerhalb"},
        {QStringLiteral("Bild.Picture.LoadFromFile('..\\..\\Anderswo\\geheim.png');"), "außerhalb"},
        {QStringLiteral("Bild.FileLink := 'verweis.png';"), "außerhalb"},
        {QStringLiteral("Bild.Picture.LoadFromFile('/etc/passwd');"), "außerhalb"},
        {QStringLiteral("Bild.Picture.LoadFromFile('fehlt.png');"), "gibt es nicht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement.toStdString());
        const PreparedReport r = run(handler(c.statement));
        // A refused picture leaves FileLink empty instead of failing the report.
        EXPECT_TRUE(fileLink(r).isEmpty()) << fileLink(r).toStdString();
        const QStringList notes = scriptNotes(r);
        ASSERT_EQ(notes.size(), 1) << r.notes.join(u'\n').toStdString();
        EXPECT_TRUE(notes[0].contains(u"Prozedur \"TitelOnBeforePrint\", Zeile 3")) << notes[0].toStdString();
        EXPECT_TRUE(notes[0].contains(QString::fromUtf8(c.note))) << notes[0].toStdString();
        EXPECT_EQ(printedTexts(r).last(), u"x"); // the script goes on
    }
}

TEST_F(ScriptSandbox, FileLinkInTheTemplateIsCheckedToo)
{
    // The template's own FileLink is relative to the template folder Etiketten, so ..\Logos
    // reaches Formulare/Logos and is accepted.
    PreparedReport r = run(QStringLiteral("begin end."), QStringLiteral("FileLink=\"..\\Logos\\firma.png\""));
    EXPECT_EQ(fileLink(r), QFileInfo(m_root.filePath("Formulare/Logos/firma.png")).canonicalFilePath());
    r = run(QStringLiteral("begin end."),
            QStringLiteral("FileLink=\"%1\"").arg(m_root.filePath("Anderswo/geheim.png")));
    EXPECT_TRUE(fileLink(r).isEmpty());
    // This refusal comes from the template rather than the script, so it is searched for in all
    // notes, and it names the picture.
    EXPECT_TRUE(r.notes.join(u'\n').contains(u"Bild: die Bilddatei")) << r.notes.join(u'\n').toStdString();
}

TEST_F(ScriptSandbox, QueriesAreNeverOpened)
{
    // The handler closes, rewrites, parameterises and opens the query, then reads it; none of this
    // may reach a database.
    const QString script = handler(
        "Abfrage.Close;\n  Abfrage.SQL.Text := 'DELETE FROM ~MART';\n  Abfrage.ParamByName('x').Value := 1;\n"
        "  Abfrage.Open;\n  Abfrage.Active := True;\n"
        "  if not Abfrage.Eof then M.Text := Abfrage.FieldByName('x').AsString else M.Text := 'leer';");
    // The query alone, and served by the program's data set of its name,
    // whose current row the script reads instead.
    TableDataSet served(QStringLiteral("Abfrage"), {QStringLiteral("x")}, {{7}, {8}});
    const struct
    {
        QList<ReportDataSet*> dataSets;
        const char* printed;
    } cases[] = {{{}, "leer"}, {{&served}, "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        const PreparedReport r = run(script, {}, c.dataSets);
        const QStringList notes = scriptNotes(r);
        // Only one note is expected, though several statements touch the query.
        ASSERT_EQ(notes.size(), 1) << r.notes.join(u'\n').toStdString();
        EXPECT_TRUE(notes[0].contains(u"Zeile 3: die Abfrage \"Abfrage\" wird nicht geöffnet")) << notes[0].toStdString();
        EXPECT_EQ(printedTexts(r).last(), QString::fromUtf8(c.printed));
    }
}

} // namespace
