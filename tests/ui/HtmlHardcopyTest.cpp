// The list page: its writers, what BuildHtmlTable makes of a query's
// fields and values, the confirmation for long lists, and the list window's
// printing with a page range, clipboard and remembered column count.

#include "ListTable.h"

#include "db/AdoQueryModel.h"
#include "platform/RecordingMessageService.h"
#include "ui/DialogSeam.h"
#include "ui/GridHardcopy.h"
#include "ui/HtmlWriters.h"
#include "ui/TDlgGridHarcopy.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace tlp;
using namespace tlp::testing;

namespace {

// The count of '<tr>' lines starts at -1 so that the first row is number 0. A cell's text runs
// from after its line's first '>' to before the closing ' </td>', e.g. '   <td  class="cell" ...
// VALIGN=center ...>Titel </td>' yields 'Titel'. Only lines that are exactly '<tr>' or '</tr>'
// count, and a row past the end yields an empty list.
QStringList rowCells(const QStringList& page, int row)
{
    // Cells of the n-th table row (0: the titles).
    QStringList cells;
    int seen = -1;
    bool in = false;
    for (const QString& line : page) {
        if (line == QLatin1String("<tr>")) {
            in = ++seen == row;
            continue;
        }
        if (line == QLatin1String("</tr>")) {
            if (in)
                break;
            continue;
        }
        if (in) {
            const int start = line.indexOf(QLatin1Char('>')) + 1;
            cells << line.mid(start, line.size() - start - int(strlen(" </td>")));
        }
    }
    return cells;
}

QString widthOf(const QString& cellLine)
{
    // Captures the value of the width attribute, or an empty string when the line has none.
    static const QRegularExpression width(QStringLiteral("width=\"([^\"]*)\""));
    return width.match(cellLine).captured(1);
}

} // namespace

TEST(HtmlWriters, PageHeadHasTheFixedStyleSheet)
{
    QStringList page = {QStringLiteral("old")};
    HtmlPageHead(page);
    // The 'old' line is gone: the head replaces the list's content with 4 opening lines, 43 style
    // rules and 4 closing lines, 51 in all.
    ASSERT_EQ(page.size(), 4 + 43 + 4);
    EXPECT_EQ(page.first(), QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
    EXPECT_EQ(page.at(3), QStringLiteral(" <style type=\"text/css\">"));
    for (int i = 4; i < 47; ++i) {
        EXPECT_TRUE(page.at(i).startsWith(QStringLiteral("  "))) << i;
        EXPECT_TRUE(page.at(i).contains(QStringLiteral("{ font-family: Helvetica,Segoe UI,sans-serif;"))) << i;
    }
    EXPECT_TRUE(page.at(4).startsWith(QStringLiteral("  body {")));
    EXPECT_TRUE(page.at(11).startsWith(QStringLiteral("  td.cell {")));
    EXPECT_TRUE(page.at(46).startsWith(QStringLiteral("  td.Summe {")));
    EXPECT_TRUE(page.at(40).contains(QStringLiteral("font-color:white")));
    EXPECT_EQ(page.mid(47), QStringList({" </style>", "</head>", "<!--------------------------------------------->",
                                         "<body>"}));
    // The foot is appended after the head, so its last three lines end the page.
    HtmlPageFoot(page);
    EXPECT_EQ(page.mid(page.size() - 3), QStringList({"", "</body>", "</html>"}));
}

TEST(HtmlWriters, CellLines)
{
    struct Case
    {
        QString text, align, width, cls, valign;
        int rowSpan;
        QString bg;
        int colSpan, border;
        QString expected;
    };
    // The cases show the optional parts: a rowSpan or colSpan of 0 is left out, a negative border
    // drops the border style, an empty class becomes 'cell', and empty align, width and valign
    // vanish. The text goes in as given, so '<b>' stays raw.
    const Case cases[] = {
        {"Titel", "left", "25%", "cell", "center", 0, "", 0, 1,
         "   <td  class=\"cell\"  width=\"25%\" ALIGN=left VALIGN=center style=\"border-style:solid; border-width:1\">"
         "Titel </td>"},
        {"x", "", "", "", "", 2, "gold", 3, -1,
         "   <td  class=\"cell\"  rowspan=\"2\"  colspan=\"3\"  style=\"background-color:gold\">x </td>"},
        {"<b>", "", "", "rot", "", 0, "", 0, 0,
         "   <td  class=\"rot\"  style=\"border-style:solid; border-width:0\"><b> </td>"},
    };
    for (const Case& c : cases) {
        QStringList page;
        HtmlCell(page, c.text, c.align, c.width, c.cls, c.valign, c.rowSpan, c.bg, c.colSpan, c.border);
        ASSERT_EQ(page.size(), 1);
        EXPECT_EQ(page.first(), c.expected);
    }
    // htmlText, by contrast, escapes the five special characters and leaves out the NUL character.
    EXPECT_EQ(htmlText(QStringLiteral("<b>&\"'") + QChar(0)), QStringLiteral("&lt;b&gt;&amp;&quot;&#39;"));
}

TEST(HtmlHardcopy, WidthsRoundHalvesToEven)
{
    // Each width is its share of the total in percent; exact halves go to the even neighbour, and
    // an all-zero total splits equally.
    EXPECT_EQ(hardcopyWidths({10, 30}), QStringList({"25%", "75%"}));
    EXPECT_EQ(hardcopyWidths({1, 7}), QStringList({"12%", "88%"}));   // 12.5 -> 12, 87.5 -> 88
    EXPECT_EQ(hardcopyWidths({3, 5}), QStringList({"38%", "62%"}));   // 37.5 -> 38, 62.5 -> 62
    EXPECT_EQ(hardcopyWidths({0, 0}), QStringList({"50%", "50%"}));
}

TEST(HtmlHardcopy, ColumnsAreTheFirstFieldsVisibleOrNot)
{
    ListTable t;
    QStringList cols;
    for (int i = 1; i <= 12; ++i)
        cols << QStringLiteral("F%1 VARCHAR(10)").arg(i);
    // The table has twelve columns, but only three fields are declared on the query.
    t.fill(cols.join(QLatin1Char(',')), 1, [](int) {
        QStringList v;
        for (int i = 1; i <= 12; ++i)
            v << QStringLiteral("'v%1'").arg(i);
        return v.join(QLatin1Char(','));
    });
    t.query.addField(QStringLiteral("F1"), FieldType::ftString, 10, QStringLiteral("Erste~Spalte"), 10, false);
    t.query.addField(QStringLiteral("F2"), FieldType::ftString, 10, QString(), 30);
    t.query.addField(QStringLiteral("F3"), FieldType::ftString, 10);
    t.open(QStringLiteral("SELECT * FROM LISTE"));
    QStringList page;
    // With a limit of 2 only F1 and F2 appear; F1's label shows '~' as a space, and F2 falls back
    // to its field name. Their widths 10 and 30 make 25% and 75%.
    ASSERT_TRUE(BuildHtmlTable(page, t.query, 2, QString()));
    EXPECT_EQ(rowCells(page, 0), QStringList({"Erste Spalte", "F2"}));  // the hidden field comes first
    EXPECT_EQ(rowCells(page, 1), QStringList({"v1", "v2"}));
    const int title = int(page.indexOf(QStringLiteral("<tr>"))) + 1;
    EXPECT_EQ(widthOf(page.at(title)), QStringLiteral("25%"));
    EXPECT_EQ(widthOf(page.at(title + 1)), QStringLiteral("75%"));
    // Raising the limit to 10 gives only the three declared fields, not the twelve table columns.
    ASSERT_TRUE(BuildHtmlTable(page, t.query, 10, QString()));
    EXPECT_EQ(rowCells(page, 0).size(), 3);  // the three declared fields

    // A query with no declared fields takes its columns from the table itself.
    ListTable plain;
    plain.fill(QStringLiteral("A INTEGER, B INTEGER, C INTEGER"), 1, [](int) { return QStringLiteral("1,2,3"); });
    plain.open();
    ASSERT_TRUE(BuildHtmlTable(page, plain.query, 10, QString()));
    EXPECT_EQ(rowCells(page, 0).size(), 3);
}

TEST(HtmlHardcopy, ValuesBecomeCellTexts)
{
    ListTable t;
    // The rows cover escaping, NULLs, empty strings and the values of the SMALLINT flag column.
    t.fill(QStringLiteral("FLAG SMALLINT, NAME VARCHAR(40), NOTE TEXT, MENGE INTEGER"), 5, [](int i) {
        switch (i) {
        case 1: return QStringLiteral("0, '<b>fett</b>', 'a & b', 7");
        case 2: return QStringLiteral("1, '\"zitiert\" ''so''', NULL, NULL");
        case 3: return QStringLiteral("2, '', '<script>x</script>', 12");
        case 4: return QStringLiteral("NULL, '&amp;', '>', -1");
        default: return QStringLiteral("-3, 'Ä ö', 'ok', 0");
        }
    });
    t.query.addField(QStringLiteral("FLAG"), FieldType::ftSmallint);
    t.query.addField(QStringLiteral("NAME"), FieldType::ftString, 40);
    t.query.addField(QStringLiteral("NOTE"), FieldType::ftMemo);
    t.query.addField(QStringLiteral("MENGE"), FieldType::ftInteger);
    t.open();
    QStringList page;
    ASSERT_TRUE(BuildHtmlTable(page, t.query, 10, QStringLiteral("Liste <1>")));
    // The title is escaped too and ends with '<br>'.
    EXPECT_TRUE(page.contains(QStringLiteral("Liste &lt;1&gt;<br>")));
    // A flag of 0 or NULL shows '&nbsp;', 1 shows 'X', and other numbers get '&nbsp;' appended.
    // Empty or NULL texts become '&nbsp;', while a NULL integer stays empty. Text is escaped even
    // when it already is an entity, so '&amp;' becomes '&amp;amp;'.
    EXPECT_EQ(rowCells(page, 1), QStringList({"&nbsp;", "&lt;b&gt;fett&lt;/b&gt;", "a &amp; b", "7"}));
    EXPECT_EQ(rowCells(page, 2), QStringList({"X", "&quot;zitiert&quot; &#39;so&#39;", "&nbsp;", ""}));
    EXPECT_EQ(rowCells(page, 3), QStringList({"2&nbsp;", "&nbsp;", "&lt;script&gt;x&lt;/script&gt;", "12"}));
    EXPECT_EQ(rowCells(page, 4), QStringList({"&nbsp;", "&amp;amp;", "&gt;", "-1"}));
    EXPECT_EQ(rowCells(page, 5).first(), QStringLiteral("-3&nbsp;"));
    // The walk leaves the query after its last record.
    EXPECT_TRUE(t.query.Eof());
    EXPECT_EQ(t.query.RecNo(), 5);
}

TEST(HtmlHardcopy, AsksBeforeMoreThanFiveThousandRecords)
{
    RecordingMessageService messages;
    MessageServiceGuard guard(messages);
    ListTable t;
    t.fill(QStringLiteral("N INTEGER"), 5001, [](int i) { return QString::number(i); });
    QStringList page = {QStringLiteral("previous")};

    // 5000 records, the limit itself, pass without a question.
    t.open(QStringLiteral("SELECT N FROM LISTE WHERE N <= 5000"));
    ASSERT_TRUE(BuildHtmlTable(page, t.query, 10, QString()));
    EXPECT_EQ(messages.count(), 0);

    t.open();
    page = QStringList{QStringLiteral("previous")};
    // The queued 'No' answers the confirmation for 5001 records; BuildHtmlTable then returns false
    // and leaves the page as it was.
    messages.enqueueAnswer(mrNo);
    EXPECT_FALSE(BuildHtmlTable(page, t.query, 10, QString()));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().type, MsgDlgType::Confirmation);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("Hinweis: Es sollen 5001 Datensätze angezeigt werden.")));
    EXPECT_TRUE(messages.last().text.endsWith(QStringLiteral("Wollen Sie trotzdem weitermachen?")));
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("einschränken,")));
    EXPECT_EQ(page, QStringList{QStringLiteral("previous")});

    // With 'Yes' the table is built: 5001 record rows plus the title row make 5002 '<tr>' lines.
    messages.enqueueAnswer(mrYes);
    EXPECT_TRUE(BuildHtmlTable(page, t.query, 10, QString()));
    EXPECT_EQ(page.count(QStringLiteral("<tr>")), 5002);
}

namespace {

// Answers the print dialog with a page range into a PDF file.
class PdfPrintSeam : public DialogSeam
{
public:
    // Any other dialog is accepted at once.
    int execDialog(QDialog&) override { return 1; }
    bool printDialog(QPrinter& printer, int maxPage, PrintRange& range) override
    {
        // The offered maximum is kept for the test, the printer is pointed at a PDF file, and the
        // preset range is handed back.
        offeredMax = maxPage;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        range = answer;
        return true;
    }
    QString file;
    PrintRange answer;
    int offeredMax = 0;
};

int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead skips the '/Pages' tree node, so only page objects are counted; -1 marks a
    // file that could not be opened.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

class ListWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Names contain '<', '&' and double quotes, so the tests can tell escaped HTML from plain
        // text.
        table.fill(QStringLiteral("NR INTEGER, NAME VARCHAR(40)"), rows, [](int i) {
            return QStringLiteral("%1, 'Zeile <%1> & \"Co\"'").arg(i);
        });
        table.open();
        model = new AdoQueryModel(&table.query, &grid);
        grid.setModel(model);
        grid.setObjectName(QStringLiteral("grdTest"));
    }

    // Each test starts from these 40 rows; grid and model are declared after the table and so are
    // destroyed before it.
    int rows = 40;
    ListTable table;
    QTableView grid;
    AdoQueryModel* model = nullptr;
};

} // namespace

TEST_F(ListWindow, ShowsValuesAsTextAndCopiesThem)
{
    TDlgGridHarcopy dlg(StyleSettings{});
    dlg.xTwwDBGrid = &grid;
    ASSERT_TRUE(dlg.FormShow());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Liste"));
    const QString shown = dlg.HTMLViewer1->toPlainText();
    // The viewer's plain text shows the values unescaped, while the copied HTML holds them only in
    // escaped form.
    EXPECT_TRUE(shown.contains(QStringLiteral("Zeile <7> & \"Co\""))) << shown.toStdString();
    dlg.btnCopyToClipBoardClick();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->text().contains(QStringLiteral("Zeile <7> & \"Co\"")));
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_FALSE(copied->html().contains(QStringLiteral("<7>")));
}

TEST_F(ListWindow, RemembersTheColumnCountPerGrid)
{
    {
        TDlgGridHarcopy dlg(StyleSettings{});
        dlg.xTwwDBGrid = &grid;
        ASSERT_TRUE(dlg.FormShow());
        // 10 is the starting count; the 4 set here is kept on accept and read back by the next
        // dialog for the same grid.
        EXPECT_EQ(dlg.SpinEditAnzahlSpalten->value(), 10);
        dlg.SpinEditAnzahlSpalten->setValue(4);
        dlg.accept();
    }
    TDlgGridHarcopy again(StyleSettings{});
    again.xTwwDBGrid = &grid;
    ASSERT_TRUE(again.FormShow());
    EXPECT_EQ(again.SpinEditAnzahlSpalten->value(), 4);
    // Setting 10 back before accept restores the starting count, which the first half of this test
    // expects.
    again.SpinEditAnzahlSpalten->setValue(10);
    again.accept();
}

TEST_F(ListWindow, PrintsThePagesOfTheChosenRange)
{
    QTemporaryDir dir;
    PdfPrintSeam seam;
    DialogSeamGuard guard(seam);
    TDlgGridHarcopy dlg(StyleSettings{});
    dlg.xTwwDBGrid = &grid;
    ASSERT_TRUE(dlg.FormShow());

    // Grow the list until it fills exactly three landscape pages.
    int pages = 0;
    // Five rows are added at a time until the print reaches three pages; the assertion after the
    // loop fails if one step jumps past three, and 2000 rows bound the search.
    for (int rowsNow = rows; rowsNow < 2000; rowsNow += 5) {
        seam.file = dir.filePath(QStringLiteral("probe.pdf"));
        seam.answer = PrintRange{};
        // F12Click returns the number of pages printed; an empty PrintRange asks for all of them.
        pages = dlg.F12Click();
        if (pages >= 3)
            break;
        QStringList more;
        for (int i = rowsNow + 1; i <= rowsNow + 5; ++i)
            more << QStringLiteral("(%1, 'Zeile %1')").arg(i);
        table.exec(QStringLiteral("INSERT INTO LISTE VALUES ") + more.join(QLatin1Char(',')));
        table.open();
    }
    ASSERT_EQ(pages, 3);
    EXPECT_EQ(pdfPages(seam.file), 3);
    // The dialog offers 9999 as the highest page, not the real page count.
    EXPECT_EQ(seam.offeredMax, 9999);

    seam.file = dir.filePath(QStringLiteral("range.pdf"));
    seam.answer = PrintRange{true, 2, 3};
    // Pages 2 to 3 of three print two pages.
    EXPECT_EQ(dlg.F12Click(), 2);
    EXPECT_EQ(pdfPages(seam.file), 2);

    seam.file = dir.filePath(QStringLiteral("beyond.pdf"));
    // A range past the end prints only the pages that exist: 3 to 7 yields page 3 alone.
    seam.answer = PrintRange{true, 3, 7};
    EXPECT_EQ(dlg.F12Click(), 1);
    EXPECT_EQ(pdfPages(seam.file), 1);
}

TEST_F(ListWindow, SidePanelsCentreTheViewer)
{
    TDlgGridHarcopy dlg(StyleSettings{});
    // Pairs of window width and the width each side panel should get; at 1000 and below the panels
    // take no room, and the small surpluses just above it pin the exact rounding.
    const std::pair<int, int> cases[] = {{1400, 200}, {1003, 1}, {1002, 2}, {1001, 1}, {1000, 0}, {800, 0}};
    for (const auto& [width, side] : cases) {
        dlg.resize(width, 600);
        dlg.ArrangeSidePanels();
        EXPECT_EQ(dlg.panLeft->width(), side) << width;
        EXPECT_EQ(dlg.panRight->width(), side) << width;
    }
}
