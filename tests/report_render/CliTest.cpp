// talomir-render: CSV reading, exit codes and messages.

#include "RenderFixture.h"

#include "report/cli/CsvReader.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// Each case parses its bytes under the name daten.csv. Valid cases must match the field names and
// the rows. Invalid cases must fail with a message that starts with the file name and contains the
// expected fragment.
TEST(Csv, Rfc4180Table)
{
    struct Case
    {
        const char* name;
        QByteArray input;
        QStringList fields;
        QList<QStringList> rows;
        const char* error;   // part of the message; null when valid
    };
    const Case cases[] = {
        {"plain", "a,b\n1,2\n3,4\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, nullptr},
        {"crlf and no final break", "a,b\r\n1,2\r\n3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, nullptr},
        {"bom and umlauts", "\xEF\xBB\xBFName\nGr\xC3\xBC\xC3\x9F" "e\n", {"Name"}, {{QStringLiteral("Grüße")}}, nullptr},
        {"quotes, commas, doubled quotes, line breaks",
         "a,b\n\"x, y\",\"er sagte \"\"ja\"\"\"\n\"zwei\r\nZeilen\",\n", {"a", "b"},
         {{"x, y", "er sagte \"ja\""}, {"zwei\r\nZeilen", ""}}, nullptr},
        {"empty fields and blank lines", "a,b,c\n,,\n\n1,,3\n", {"a", "b", "c"}, {{"", "", ""}, {"1", "", "3"}}, nullptr},
        {"header only", "a,b\n", {"a", "b"}, {}, nullptr},
        {"too few fields", "a,b\n1,2\n3\n", {}, {}, "Zeile 3"},
        {"too many fields", "a,b\n1,2,3\n", {}, {}, "3 Felder statt 2"},
        {"unclosed quote", "a\n\"offen\n", {}, {}, "nicht geschlossen"},
        {"quote inside a field", "a\nab\"c\n", {}, {}, "Anführungszeichen"},
        {"text after closing quote", "a\n\"ab\"c\n", {}, {}, "nach dem schließenden"},
        {"duplicate field name", "a,A\n1,2\n", {}, {}, "doppelt"},
        {"empty field name", "a,\n1,2\n", {}, {}, "keinen Namen"},
        {"empty file", "", {}, {}, "Kopfzeile"},
        {"not UTF-8", "a\nGr\xFC\xDF" "e\n", {}, {}, "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cli::CsvTable table;
        QString error;
        // The file name is passed so that it can head the error message, as checked below.
        const bool ok = cli::parseCsv(c.input, QStringLiteral("daten.csv"), &table, &error);
        if (!c.error) {
            ASSERT_TRUE(ok) << error.toStdString();
            EXPECT_EQ(table.fieldNames, c.fields);
            ASSERT_EQ(table.rows.size(), c.rows.size());
            for (int r = 0; r < c.rows.size(); ++r) {
                QStringList row;
                // Cells arrive as QVariant and are compared as strings.
                for (const QVariant& v : table.rows.at(r))
                    row.append(v.toString());
                EXPECT_EQ(row, c.rows.at(r));
            }
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
            EXPECT_TRUE(error.startsWith(QStringLiteral("daten.csv"))) << error.toStdString();
        }
    }
}

// Fixture that runs the built talomir-render binary as a separate process. The input files it
// needs are written into a temporary directory.
class Cli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
    }
    // Writes the bytes to name inside the temporary directory. An open failure counts as a
    // failure, but the path is still returned.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    ProcessResult render(const QStringList& args)
    {
        // The binary's location comes from a compile-time definition.
        return run(QStringLiteral(TLP_BINARY_DIR "/talomir-render"), args);
    }
    QTemporaryDir dir;
    // The bench template that these tests feed with the data set Einzelartikel, using the columns
    // InvNr, LfdNr, Bezeichnung and Link.
    const QString bench = QStringLiteral(TLP_SOURCE_DIR "/bench/label-70x40.fr3");
};

// Two CSV records are rendered. The PDF text is checked with pdftotext, and the second PNG page is
// checked with zbar.
TEST_F(Cli, RendersCsvRecordsToPdfAndPng)
{
    // A quoted comma and doubled quotes must reach the output as plain text.
    const QString csv = write(QStringLiteral("a.csv"),
                              "InvNr,LfdNr,Bezeichnung,Link\n"
                              "INV1,1,\"Leiter, 3-teilig\",https://example.com/a\n"
                              "INV2,2,\"Zoll \"\"Stock\"\"\",https://example.com/b\n");
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const ProcessResult r = render({bench, QStringLiteral("--pdf"), pdf, QStringLiteral("--png"), dir.filePath(QStringLiteral("png")),
                                    QStringLiteral("--dpi"), QStringLiteral("300"), QStringLiteral("--data"), QStringLiteral("Einzelartikel=") + csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const ProcessResult text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Leiter, 3-teilig")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("Zoll \"Stock\"")));
    // The second record is on the second page. File names carry a four-digit page number counted
    // from 1.
    const QStringList found = zbarDecode(dir.filePath(QStringLiteral("png/page-0002.png")));
    EXPECT_TRUE(found.contains(QStringLiteral("INV2"))) << found.join(u'|').toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("https://example.com/b")));
}

TEST_F(Cli, WritesZplForALabelPrinter)
{
    const QString csv = write(QStringLiteral("z.csv"), "InvNr,LfdNr,Bezeichnung,Link\n"
                                                       "INV7,7,\"Kabel ^FS~JR\",https://example.com/z\n");
    const QString zpl = dir.filePath(QStringLiteral("out.zpl"));
    const ProcessResult r = render({bench, QStringLiteral("--zpl"), zpl, QStringLiteral("--data"), QStringLiteral("Einzelartikel=") + csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile f(zpl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // One 70 x 40 mm label at 203 dpi; ZPL's own characters in the data are
    // escaped, so the text cannot end the field or start a command.
    EXPECT_TRUE(text.startsWith("^XA")) << text.left(200).toStdString();
    EXPECT_EQ(text.count("^XZ"), 1);
    // 70 mm at 203 dpi is 70 / 25.4 × 203 ≈ 559.4 dots, so the print width is 559.
    EXPECT_TRUE(text.contains("^PW559")) << text.toStdString();
    EXPECT_TRUE(text.contains("^FDINV7^FS")) << text.toStdString();
    // ^ becomes _5E and ~ becomes _7E, their ASCII codes in hex after an underscore.
    EXPECT_TRUE(text.contains("Kabel _5EFS_7EJR")) << text.toStdString();
    EXPECT_FALSE(text.contains("~JR"));
}

TEST_F(Cli, SameInputGivesTheSameFileEveryRun)
{
    QByteArray rows = "InvNr,LfdNr,Bezeichnung,Link\n";
    // 400 records with varying umlaut text. The page count check below expects one page per
    // record.
    for (int i = 1; i <= 400; ++i)
        rows += "INV" + QByteArray::number(i) + "," + QByteArray::number(i) + ",\"Größe " + QByteArray::number(i % 40)
                + "\",https://example.com/d/" + QByteArray::number(i) + "\n";
    const QString csv = write(QStringLiteral("same.csv"), rows);
    // A fixed SOURCE_DATE_EPOCH lets the PDF dates come from the environment rather than the
    // clock. It is removed again after both runs.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    QByteArray bytes[2];
    for (int n = 0; n < 2; ++n) {
        const QString pdf = dir.filePath(QStringLiteral("same%1.pdf").arg(n));
        const ProcessResult r = render({bench, QStringLiteral("--pdf"), pdf, QStringLiteral("--data"), QStringLiteral("Einzelartikel=") + csv});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes[n] = f.readAll();
    }
    qunsetenv("SOURCE_DATE_EPOCH");
    // The two files must match byte for byte.
    EXPECT_TRUE(bytes[0] == bytes[1]) << "the files of two runs differ";
    const ProcessResult info = run(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("same0.pdf"))});
    EXPECT_TRUE(info.out.contains(QStringLiteral("Pages:           400"))) << info.out.toStdString();
    // The creation date must come from the fixed epoch.
    EXPECT_TRUE(info.out.contains(QStringLiteral("2023"))) << info.out.toStdString();
}

// --var NAME=VALUE must fill the [AnzahlKisten] expression in the memo.
TEST_F(Cli, VariablesReachTheTemplate)
{
    const QString tmpl = write(QStringLiteral("v.fr3"), R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9.3">
  <TfrxReportPage Name="Page1" PaperWidth="50" PaperHeight="30" LeftMargin="0" RightMargin="0" TopMargin="0" BottomMargin="0">
    <TfrxMemoView Name="m" Left="0" Top="0" Width="180" Height="30" Text="Kisten: [AnzahlKisten]"/>
  </TfrxReportPage>
</TfrxReport>)");
    const QString pdf = dir.filePath(QStringLiteral("v.pdf"));
    const ProcessResult r = render({tmpl, QStringLiteral("--pdf"), pdf, QStringLiteral("--var"), QStringLiteral("AnzahlKisten=12")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out.contains(QStringLiteral("Kisten: 12")));
}

// An EAN-13 with letters as data is only a drawing problem. The run exits with 0, writes the PDF,
// and reports the item name and data on stderr.
TEST_F(Cli, DrawingProblemsAreReportedNotFatal)
{
    const QString tmpl = write(QStringLiteral("ean.fr3"), R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9.3">
  <TfrxReportPage Name="Page1" PaperWidth="50" PaperHeight="30" LeftMargin="0" RightMargin="0" TopMargin="0" BottomMargin="0">
    <TfrxBarCodeView Name="bcEan" Left="0" Top="0" Width="150" Height="80" BarType="bcCodeEAN13" Text="ABC"/>
  </TfrxReportPage>
</TfrxReport>)");
    const QString pdf = dir.filePath(QStringLiteral("ean.pdf"));
    const ProcessResult r = render({tmpl, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Hinweis: bcEan (ABC)"))) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

// Usage errors exit with 2, and failures with files or data exit with 1. Each message names the
// option or file at fault.
TEST_F(Cli, ErrorsExitNonZeroWithTheReason)
{
    const QString good = write(QStringLiteral("g.csv"), "InvNr,LfdNr,Bezeichnung,Link\nINV1,1,x,y\n");
    const QString bad = write(QStringLiteral("b.csv"), "InvNr,LfdNr\n\"offen\n");
    const QString broken = write(QStringLiteral("kaputt.fr3"), "<?xml version=\"1.0\"?><TfrxReport><TfrxReportPage");
    const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
    struct Case
    {
        const char* name;
        QStringList args;
        int exitCode;
        QString message;
    };
    // "--pfd" is a misspelt --pdf, so it must show up as an unknown option.
    const Case cases[] = {
        {"no arguments", {}, 2, QStringLiteral("keine Vorlage")},
        {"no output", {bench}, 2, QStringLiteral("keine Ausgabe")},
        {"unknown option", {bench, QStringLiteral("--pfd"), pdf}, 2, QStringLiteral("--pfd")},
        {"bad data option", {bench, QStringLiteral("--pdf"), pdf, QStringLiteral("--data"), QStringLiteral("nurname")}, 2, QStringLiteral("NAME=DATEI.csv")},
        {"bad dpi", {bench, QStringLiteral("--png"), dir.path(), QStringLiteral("--dpi"), QStringLiteral("viel")}, 2, QStringLiteral("--dpi")},
        {"missing template", {dir.filePath(QStringLiteral("fehlt.fr3")), QStringLiteral("--pdf"), pdf}, 1, QStringLiteral("fehlt.fr3")},
        {"broken template", {broken, QStringLiteral("--pdf"), pdf}, 1, QStringLiteral("kaputt.fr3")},
        {"missing data file", {bench, QStringLiteral("--pdf"), pdf, QStringLiteral("--data"), QStringLiteral("Einzelartikel=") + dir.filePath(QStringLiteral("nix.csv"))}, 1, QStringLiteral("nix.csv")},
        {"bad CSV", {bench, QStringLiteral("--pdf"), pdf, QStringLiteral("--data"), QStringLiteral("Einzelartikel=") + bad}, 1, QStringLiteral("b.csv, Zeile 2")},
        {"unwritable output", {bench, QStringLiteral("--pdf"), dir.filePath(QStringLiteral("no/dir/x.pdf")), QStringLiteral("--data"), QStringLiteral("Einzelartikel=") + good}, 1, QStringLiteral("x.pdf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = render(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    // None of the runs that name x.pdf may leave a file behind, not even a partial one.
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
