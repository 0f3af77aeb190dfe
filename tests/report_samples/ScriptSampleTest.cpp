// The scripts of the shared samples that define procedures, each run over a
// small fixture whose printed result shows what the script does: objects
// shown or hidden by data, texts set, variables set and read, a script
// function used in a memo, running totals, pictures and queries.

#include "QuietUi.h"
#include "SampleData.h"
#include "tests/support/QtPrinters.h"

#include "report/Engine.h"
#include "report/Report.h"
#include "report/ReportUi.h"
#include "report/model/Defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

// Samples are copied from this folder into each run's own temporary folder before they are loaded.
const QString kSamples = QStringLiteral(TLP_SHARED_DIR "/fr3/samples");

// One sample prepared over the synthetic data, with some data sets and
// variables replaced by the case's own.
struct SampleRun
{
    // Declared first, so it is destroyed last, after the report that read the copied template and
    // its pictures.
    QTemporaryDir dir;   // the template is copied here: its folder for pictures
    // The case's own tables. A synthetic data set whose user name matches one of these, ignoring
    // case, is not given to the report.
    std::vector<std::unique_ptr<TableDataSet>> own;
    // Keys must be lower case because OnGetValue lower-cases the requested name before looking it
    // up; a mixed-case key would never match.
    QHash<QString, QVariant> variables;   // lower-case name -> value
    std::unique_ptr<SampleData> data;
    // Declared last, so it is destroyed first, before the data sets it was handed as raw pointers
    // in prepare.
    Report report;

    // Each table sits in its own unique_ptr, so the returned reference stays valid when later
    // tables grow the vector.
    TableDataSet& table(const QString& name, const QStringList& fields, const QList<QVariantList>& rows)
    {
        own.push_back(std::make_unique<TableDataSet>(name, fields, rows));
        return *own.back();
    }
    const PreparedReport& prepared() const { return report.prepared(); }
    // Keeps only the notes that start with "Skript", the ones the script produced.
    QStringList scriptNotes() const
    {
        QStringList out;
        for (const QString& n : report.notes())
            if (n.startsWith(u"Skript"))
                out << n;
        return out;
    }
    // Gives one text per printed item of that object, in page order and then item order, so an
    // object printed once per row gives one text per row.
    QStringList textsOf(const QString& object) const
    {
        QStringList out;
        for (const PreparedPage& p : prepared().pages)
            for (const PreparedItem& i : p.items)
                if (i.object && i.object->name() == object)
                    out << i.text;
        return out;
    }
    // These are pointers into the prepared pages; they stay valid only while the report is neither
    // prepared again nor destroyed.
    QList<const PreparedItem*> itemsOf(const QString& object) const
    {
        QList<const PreparedItem*> out;
        for (const PreparedPage& p : prepared().pages)
            for (const PreparedItem& i : p.items)
                if (i.object && i.object->name() == object)
                    out << &i;
        return out;
    }
    // Items printed by the objects of a band.
    int itemsInBand(const QString& band) const
    {
        // Counts items whose object sits directly in a band of that name, with each bool adding 0
        // or 1. Objects without a parent are skipped.
        int n = 0;
        for (const PreparedPage& p : prepared().pages)
            for (const PreparedItem& i : p.items)
                n += i.object && i.object->parent && i.object->parent->name() == band;
        return n;
    }
};

struct SampleCase
{
    // file is a name in the samples folder. effect describes the expected result and is shown
    // through SCOPED_TRACE when a check fails.
    const char* file;
    const char* effect;
    // Runs after the template is copied but before it is loaded, so it can place pictures beside
    // the copy and set tables and variables.
    std::function<void(SampleRun&)> fixture;
    std::function<void(const SampleRun&)> check;
};

// Copies the sample, runs the fixture, loads the copy and builds synthetic data from it. The
// report gets the case's tables first, then every synthetic set not replaced by name. ASSERT
// failures here return only from this function, so the caller checks HasFatalFailure.
void prepare(const QString& file, SampleRun& run, const std::function<void(SampleRun&)>& fixture)
{
    ASSERT_TRUE(run.dir.isValid());
    // The copy keeps the sample's file name and lives in the run's folder, where fixtures put the
    // pictures the template refers to.
    const QString copy = run.dir.filePath(file);
    ASSERT_TRUE(QFile::copy(QDir(kSamples).filePath(file), copy));
    fixture(run);
    run.report.LoadFromFile(copy, true);
    run.data = std::make_unique<SampleData>(*run.report.currentTemplate());
    for (const auto& ds : run.own)
        run.report.addDataSet(ds.get());
    for (const auto& ds : run.data->dataSets()) {
        bool replaced = false;
        for (const auto& o : run.own)
            replaced = replaced || o->userName().compare(ds->userName(), Qt::CaseInsensitive) == 0;
        if (!replaced)
            run.report.addDataSet(ds.get());
    }
    // Captures run by reference. Since run owns the report, the callback never outlives it. A
    // value the case sets takes priority over the synthetic one.
    run.report.OnGetValue = [&run](const QString& name, QVariant& value) {
        const auto it = run.variables.constFind(name.toLower());
        value = it != run.variables.constEnd() ? *it : run.data->variableValue(name);
    };
    run.report.PrepareReport();
}

QString canonical(const QString& path)
{
    // Resolves links and relative parts so the path can be compared with the FileLink the engine
    // stores; a file that does not exist gives an empty string.
    return QFileInfo(path).canonicalFilePath();
}

bool savePicture(const QString& path)
{
    // Writes a solid 8x8 BMP after creating the folders on its path; false means either step
    // failed.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "BMP");
}

const std::vector<SampleCase>& cases()
{
    // Built on the first call. Each entry pairs a fixture, which supplies what the script reads,
    // with a check of what the script printed.
    static const std::vector<SampleCase> all = {
        {"Dieterw__ACBr__BoletoCarne.fr3", "loads the bank's logo the data names",
         [](SampleRun& r) {
             // The check expects Logo_1 to link to this file, which is the row's DirLogo folder
             // plus its Numero.
             ASSERT_TRUE(savePicture(r.dir.filePath("logos/341.bmp")));
             r.table("Banco", {"DirLogo", "Numero", "Nome"}, {{r.dir.filePath("logos"), "341", "Banco Itaú"}});
         },
         [](const SampleRun& r) {
             const auto logos = r.itemsOf("Logo_1");
             ASSERT_FALSE(logos.isEmpty());
             EXPECT_EQ(logos[0]->attr(u"FileLink"), canonical(r.dir.filePath("logos/341.bmp")));
             EXPECT_TRUE(r.scriptNotes().isEmpty()) << r.scriptNotes().join(u'\n').toStdString();
         }},
        {"Dieterw__ACBr__DANFE.fr3", "sets texts from the data and hides the missing logo",
         [](SampleRun& r) {
             r.table("Emitente", {"CRT", "XLgr", "Nro", "XBairro", "XMun", "UF", "Fone", "CEP", "XNome"},
                     {{"3", "Rua das Flores", "12", "Centro", "Curitiba", "PR", "4133334444", "80000000", "ACME"}});
             // Imagem is empty; the check below expects imgLogomarca to print nothing with this
             // row.
             r.table("Parametros", {"Imagem", "LogoExpandido", "Site", "Email"},
                     {{"", "0", "www.acme.com.br", "nfe@acme.com.br"}});
         },
         [](const SampleRun& r) {
             EXPECT_EQ(r.textsOf("Memo119").value(0), u"CST");
             EXPECT_TRUE(r.textsOf("Memo11").value(0).startsWith(u"Rua das Flores, 12\rCentro - Curitiba - PR"))
                 << r.textsOf("Memo11").value(0).toStdString();
             EXPECT_TRUE(r.itemsOf("imgLogomarca").isEmpty());
             // Without a logo the name takes its room: wider by the left edge it gave up.
             ASSERT_FALSE(r.itemsOf("Memo10").isEmpty());
             const PreparedItem* name = r.itemsOf("Memo10")[0];
             // pxToMm converts the template's Width plus Left into the millimetres of the prepared
             // rect, and 0.01 allows for rounding.
             EXPECT_NEAR(name->rect.width(),
                         pxToMm(name->object->number(u"Width") + name->object->number(u"Left")), 0.01);
         }},
        {"KonstantinViktorovich__ARM_Stacionar__Address_Leaf_Ar_A6.fr3",
         "builds its page from the program's data and never queries again", [](SampleRun&) {},
         [](const SampleRun& r) {
             // One leaf per row of Discharged; each query it re-opens gets one note.
             EXPECT_EQ(r.textsOf("Memo13").size(), SampleData::kRows);
             const QStringList notes = r.scriptNotes();
             ASSERT_EQ(notes.size(), 2) << notes.join(u'\n').toStdString();
             EXPECT_TRUE(notes[0].contains(u"Zeile 8: die Abfrage \"Patient\" wird nicht geöffnet")) << notes[0].toStdString();
             EXPECT_TRUE(notes[1].contains(u"Zeile 11: die Abfrage \"Adress\" wird nicht geöffnet")) << notes[1].toStdString();
         }},
        {"KonstantinViktorovich__ARM_Stacionar__ListkiPrib.fr3",
         "builds its pages from what its dialog asks: without the dialog the page prints its data bands",
         [](SampleRun&) {},
         [](const SampleRun& r) {
             EXPECT_TRUE(r.scriptNotes().isEmpty()) << r.scriptNotes().join(u'\n').toStdString();
             EXPECT_TRUE(r.report.notes().join(u'\n').contains(
                 u"Seite \"Page1\": das Skript zeigt ohne die übergangene Dialogseite nichts"))
                 << r.report.notes().join(u'\n').toStdString();
             // With no fixture, the page prints one Memo13 for each of the kRows synthetic rows.
             EXPECT_EQ(r.textsOf("Memo13").size(), SampleData::kRows);
         }},
        {"KonstantinViktorovich__ARM_Stacionar__ReestrSMO.fr3",
         "sets texts after the data, with the sum in words from its own functions",
         [](SampleRun& r) {
             // The checks expect 1234.5 to print as "1234,50" in mSum1 and spelled out in
             // SumOfMany; every key is lower case to match the lookup.
             r.variables = QHash<QString, QVariant>{{"sum_cl1", 1234.5},
                                                    {"sum_cl2", 0},
                                                    {"insorg_name", QStringLiteral("СОГАЗ-Мед")},
                                                    {"begin_date", QStringLiteral("01.01.2024")},
                                                    {"end_date", QStringLiteral("31.01.2024")}};
             r.table("Clinics", {"KODBOL", "ST_BOL_NAME"}, {{12, "ГБ №1"}});
         },
         [](const SampleRun& r) {
             EXPECT_EQ(r.textsOf("mSum1").value(0), u"1234,50");
             EXPECT_EQ(r.textsOf("mInsCompany").value(0), u"СОГАЗ-Мед");
             EXPECT_EQ(r.textsOf("mPeriod").value(0), u"за период с 01.01.2024 по 31.01.2024");
             EXPECT_TRUE(r.textsOf("mTitle").value(0).contains(u"Наименование МО: [<b>12] ГБ №1</b>"))
                 << r.textsOf("mTitle").value(0).toStdString();
             EXPECT_EQ(r.textsOf("SumOfMany").value(0), u"Одна тысяча двести тридцать четыре рубля 5 коп.");
             EXPECT_TRUE(r.scriptNotes().isEmpty()) << r.scriptNotes().join(u'\n').toStdString();
         }},
        {"andrels72__ltadmssqlv2__duplicata_receber11.fr3", "colours late payments red and keeps running totals",
         [](SampleRun& r) {
             // D1 is paid five days before its due date, D2 ten days after, and D3 on the day, so
             // only D2 is late. Ana has 100 on time and 50 late and Bia has 30 on time, which
             // gives customer totals of 150 and 30, 50 late overall and 130 on time.
             const QDate due(2024, 1, 10);
             r.table("Temp27", {"CODCLI", "NOMCLI", "NUMDUP", "DATA1", "DATA2", "VALOR"},
                     {{1, "Ana", "D1", due, QDate(2024, 1, 5), 100}, {1, "Ana", "D2", due, QDate(2024, 1, 20), 50},
                      {2, "Bia", "D3", QDate(2024, 2, 1), QDate(2024, 2, 1), 30}});
         },
         [](const SampleRun& r) {
             const auto values = r.itemsOf("Temp27VALOR");
             ASSERT_EQ(values.size(), 3);
             // Only the second row, paid after its due date, gets 255; the on-time rows keep 0.
             EXPECT_EQ(values[0]->attr(u"Font.Color"), u"0");
             EXPECT_EQ(values[1]->attr(u"Font.Color"), u"255");
             EXPECT_EQ(values[2]->attr(u"Font.Color"), u"0");
             // There is one Memo14 per customer: Ana's late 50, then Bia's 0.
             EXPECT_EQ(r.textsOf("Memo14"), QStringList({"50,00   ", "0,00   "}));
             EXPECT_EQ(r.itemsOf("Memo14")[0]->attr(u"Font.Color"), u"255");
             EXPECT_EQ(r.itemsOf("Memo14")[1]->attr(u"Font.Color"), u"0");
             EXPECT_EQ(r.textsOf("Memo13"), QStringList({"100,00   ", "30,00   "}));
             EXPECT_EQ(r.textsOf("Temp26VALOR1"), QStringList({"150,00   ", "30,00   "}));
             EXPECT_EQ(r.textsOf("Memo18"), QStringList({"50,00   "}));
             EXPECT_EQ(r.itemsOf("Memo18")[0]->attr(u"Font.Color"), u"255");
             EXPECT_EQ(r.textsOf("Memo19"), QStringList({"130,00   "}));
         }},
        {"atlemarkeng__DELPHI-FastReport__10.fr3", "sums each customer's sales in its handlers",
         [](SampleRun& r) {
             // Every Items row uses part 7, and the single Parts row lists 10, so one order comes
             // to (1+2+3)×10 = 60.
             r.table("Customers", {"CustNo", "Company"}, {{1, "Ana"}, {2, "Bia"}});
             r.table("Items", {"Qty", "PartNo"}, {{1, 7}, {2, 7}, {3, 7}});
             r.table("Parts", {"List Price", "Description"}, {{10, "Flossen"}});
         },
         [](const SampleRun& r) {
             // Only the first customer's total is compared.
             const QStringList totals = r.textsOf("Memo14");
             ASSERT_FALSE(totals.isEmpty()) << r.report.notes().join(u'\n').toStdString();
             // Each customer: three orders of the items 1, 2 and 3 at 10 each.
             EXPECT_EQ(totals.first(), u"Total sales this customer: 180,00 €");
             EXPECT_TRUE(r.scriptNotes().isEmpty()) << r.scriptNotes().join(u'\n').toStdString();
         }},
        {"atlemarkeng__DELPHI-FastReport__32.fr3", "shows the picture a variable's folder names",
         [](SampleRun& r) {
             QImage image(8, 8, QImage::Format_ARGB32);
             image.fill(Qt::yellow);
             ASSERT_TRUE(image.save(r.dir.filePath("awards.png")));
             // The folder is given with a trailing slash, and the check expects Picture1 to
             // resolve to awards.png in it. The key is lower case to match the lookup.
             r.variables.insert(QStringLiteral("wpath"), QString(r.dir.path() + u'/'));
         },
         [](const SampleRun& r) {
             const auto pictures = r.itemsOf("Picture1");
             ASSERT_FALSE(pictures.isEmpty());
             EXPECT_EQ(pictures[0]->attr(u"FileLink"), canonical(r.dir.filePath("awards.png")));
         }},
        {"atlemarkeng__DELPHI-FastReport__41.fr3", "has only a dialog's handler: prints as without it", [](SampleRun&) {},
         [](const SampleRun& r) {
             // With no fixture, the report prints over synthetic data alone and must produce no
             // script note.
             EXPECT_TRUE(r.scriptNotes().isEmpty()) << r.scriptNotes().join(u'\n').toStdString();
             EXPECT_FALSE(r.prepared().pages.isEmpty());
         }},
        {"bogdanpolak__fastreport-vcl-demo__06-WplatomatQRCode.fr3",
         "fills the payment QR code with its own StringReplace in the main block", [](SampleRun&) {},
         [](const SampleRun& r) {
             // With no fixture, exactly one QR text must print. It is compared only by its
             // tab-separated start, its end and the absence of "(09)".
             const QStringList codes = r.textsOf("Barcode2D1");
             ASSERT_EQ(codes.size(), 1);
             EXPECT_TRUE(codes[0].startsWith(u"0000000000\tPL\tPL34124037831111000040808633\t10000\tGmina Bytów\t"))
                 << codes[0].toStdString();
             EXPECT_TRUE(codes[0].endsWith(u"\tFECDF698\t\r"));
             EXPECT_FALSE(codes[0].contains(u"(09)"));
         }},
        {"jeanmelosonoshow__Nfe-SonoShow__DANFeNFCe.fr3", "shows bands by the amounts and counts the payments",
         [](SampleRun& r) {
             // VTotTrib 0 and VOutro 0 must leave the tax and additions bands empty, while VDesc
             // 2.5 must print the discount band. The two Pagamento rows give the two Memo18 texts.
             r.table("CalculoImposto", {"VTotTrib", "VDesc", "VOutro", "vTroco", "VProd"}, {{0, 2.5, 0, 1, 20}});
             r.table("Pagamento", {"vPag", "tPag"}, {{12.5, "Dinheiro"}, {7, "Cartão"}});
         },
         [](const SampleRun& r) {
             EXPECT_EQ(r.itemsInBand("ValorTributos"), 0);
             EXPECT_GT(r.itemsInBand("ChildDescontos"), 0);
             EXPECT_EQ(r.itemsInBand("ChildAcrescimos"), 0);
             EXPECT_EQ(r.textsOf("Memo18"), QStringList({"12,50", "7,00"}));
             EXPECT_TRUE(r.scriptNotes().isEmpty()) << r.scriptNotes().join(u'\n').toStdString();
         }},
        {"shishkinzel__MyJob__lab_30_10_modem_double.fr3",
         "names an object the template lacks: one note, printed without the script", [](SampleRun&) {},
         [](const SampleRun& r) {
             // Exactly one note is expected, for the unknown name in the main block.
             const QStringList notes = r.scriptNotes();
             ASSERT_EQ(notes.size(), 1);
             EXPECT_TRUE(notes[0].contains(u"Hauptprogramm, Zeile 4: \"memService\" ist unbekannt")) << notes[0].toStdString();
         }},
    };
    return all;
}

// Each SampleCase is one parameter. The fixture installs QuietUi as the report's user interface
// for each test and removes it afterwards.
class ScriptSample : public ::testing::TestWithParam<SampleCase>
{
protected:
    void SetUp() override { setReportUi(&m_ui); }
    void TearDown() override { setReportUi(nullptr); }
    QuietUi m_ui;
};

TEST_P(ScriptSample, ShowsWhatItsScriptDoes)
{
    const SampleCase& c = GetParam();
    // Shows the case's effect text next to every failure in this test.
    SCOPED_TRACE(c.effect);
    SampleRun run;
    prepare(QString::fromUtf8(c.file), run, c.fixture);
    // An ASSERT inside prepare or the fixture ends only that function, so the test stops here
    // instead of checking a half-prepared report.
    ASSERT_FALSE(HasFatalFailure());
    // Any note saying a part is not run fails the case, yet the check still runs afterwards to
    // show what did print.
    for (const QString& n : run.report.notes())
        if (n.contains(u"wird nicht ausgeführt"))
            ADD_FAILURE() << n.toStdString();
    // With SCRIPT_SAMPLE_DUMP set, lists every note and the first 100 characters of every printed
    // text with its object's name, which shows what a check should expect.
    if (qEnvironmentVariableIsSet("SCRIPT_SAMPLE_DUMP")) {
        for (const QString& n : run.report.notes())
            std::printf("  note: %s\n", qPrintable(n));
        for (const PreparedPage& p : run.prepared().pages)
            for (const PreparedItem& i : p.items)
                std::printf("  %s: %s\n", qPrintable(i.object ? i.object->name() : QString()), qPrintable(i.text.left(100)));
    }
    c.check(run);
}

// The name comes from the file name alone, with every byte that is not a letter or digit turned
// into an underscore. The cast to unsigned char keeps isalnum defined for bytes above 127. Each
// file appears only once in cases(), so the names stay unique.
INSTANTIATE_TEST_SUITE_P(Samples, ScriptSample, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name = QFileInfo(QString::fromUtf8(info.param.file)).completeBaseName().toStdString();
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

} // namespace
