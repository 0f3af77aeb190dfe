// Every sample template of the shared collection, over synthetic data: it
// loads, prepares, draws every page and exports a PDF. Templates that need
// what the engine does not do are listed with the reason and must fail with
// a clear message; label templates with bar codes are read back with zbarimg.

#include "QuietUi.h"
#include "SampleData.h"

#include "report/Engine.h"
#include "report/Report.h"
#include "report/ReportUi.h"
#include "report/output/PageOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/QtPrinters.h"

using namespace tlp::report;
using namespace tlp::report::test;

namespace {

const QString kSamples = QStringLiteral(TLP_SHARED_DIR "/fr3/samples");

// Creates the one QGuiApplication that every test shares, before any test runs, unless one already
// exists.
class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!QGuiApplication::instance()) {
            // argc and argv are static because QGuiApplication keeps referring to them while it
            // lives. The application is never deleted, so it lasts until the process ends.
            static int argc = 1;
            static char name[] = "report_samples_test";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
        }
    }
};
// Registering during static initialization hands the environment to gtest before the tests run;
// the variable exists only to make that call.
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Samples that cannot render, with the reason and a part of the message
// the engine gives for them.
struct ExpectedFailure
{
    // file is compared exactly with the sample's file name. message only has to be a substring of
    // the failure text. reason is only printed.
    const char* file;
    const char* reason;
    const char* message;
};

// Each entry must name a file in the samples folder, which ListsAreConsistent checks, and it must
// still fail. Once an entry renders, RendersOrFailsAsListed fails until the entry is removed.
const ExpectedFailure kExpectedFailures[] = {
    {"atlemarkeng__DELPHI-FastReport__24.fr3", "charts are not drawn", "(TfrxChartView) wird nicht gedruckt"},
    {"atlemarkeng__DELPHI-FastReport__61.fr3", "cross-tabs are not drawn", "(TfrxDBCrossView) wird nicht gedruckt"},
    {"atlemarkeng__DELPHI-FastReport__80.fr3", "a dot-matrix page only; dot-matrix pages are not printed",
     "Der Bericht hat keine Seiten"},
    {"MukaDavid__FastReport__RelDados.fr3", "inherits from RelBase.fr3, which the folder holds only under another name",
     "die Elternvorlage \"RelBase.fr3\" fehlt"},
    {"MukaDavid__FastReport__Grafico.fr3", "inherits from RelBase.fr3 (missing under that name) and holds a chart",
     "die Elternvorlage \"RelBase.fr3\" fehlt"},
    {"MukaDavid__FastReport-Curso-080920__ListagemColaboradores.fr3", "inherits from RelatorioBase.fr3, which is missing",
     "die Elternvorlage \"RelatorioBase.fr3\" fehlt"},
    {"zhugecaomao__DelphiSourceCodeCollection__Invoice.fr3", "its only memo is empty: the host program fills it",
     "nichts gezeichnet"},
    {"shishkinzel__MyJob__lab_30_10_modem_double.fr3",
     "both data bands have neither a data set nor a row count, and the script sets an object the template lacks: "
     "the host program supplies the rows",
     "nichts gezeichnet"},
};

// Linear lookup. Entries with a null file are skipped, and a file that is not listed gives
// nullptr.
const ExpectedFailure* expectedFailure(const QString& file)
{
    for (const ExpectedFailure& e : kExpectedFailures)
        if (e.file && file == QLatin1String(e.file))
            return &e;
    return nullptr;
}

// The samples whose MANIFEST row describes a label.
QStringList labelSet()
{
    // Reads the MANIFEST as tab-separated rows, with the file name in column 0 and the kind in
    // column 5; a row counts when its kind starts with "label". Rows with fewer than six columns,
    // such as a trailing empty line, are skipped. An unreadable MANIFEST gives an empty list, so
    // every label test is skipped and ListsAreConsistent fails on the count.
    QStringList out;
    QFile f(QStringLiteral(TLP_SHARED_DIR "/fr3/MANIFEST.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> cols = line.split('\t');
        if (cols.size() > 5 && cols[5].startsWith("label"))
            out.append(QString::fromUtf8(cols[0]));
    }
    return out;
}

QStringList sampleFiles()
{
    // Sorted by name, so each file keeps the same parameter index, and with it the same test-name
    // prefix, while the folder is unchanged.
    return QDir(kSamples).entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name);
}

// Returns true as soon as the RGB part of any pixel differs from pure white. Alpha is masked off,
// so transparent white counts as blank. Each scan line is read as 32-bit QRgb values, one per
// pixel.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) != 0xffffff)
                return true;
    }
    return false;
}

// Notes that mean part of the template was left out. Dialog pages are
// passed over without failing: the pages they ask for still print.
bool isOmission(const QString& note)
{
    // This is the same phrase that the chart and cross-tab entries of kExpectedFailures expect, so
    // those samples fail with the engine's own note.
    return note.contains(QStringLiteral("wird nicht gedruckt"));
}

struct Outcome
{
    // An empty failure means the sample rendered. Otherwise it holds the first reason found, in
    // the precedence that renderSample applies.
    QString failure;     // empty: rendered
    QStringList notes;
    int pages = 0;
    int items = 0;
};

// Loads the template and gives it one synthetic data set per data set it names, plus the host's
// variable values. It then prepares the report, draws every page at 100 dpi and exports a PDF into
// outDir. The report is handed back in every case, but the data only when nothing was thrown.
Outcome renderSample(const QString& file, const QString& outDir, std::unique_ptr<SampleData>* dataOut,
                     std::unique_ptr<Report>* reportOut)
{
    Outcome o;
    auto report = std::make_unique<Report>();
    try {
        report->LoadFromFile(QDir(kSamples).filePath(file), true);
        // The synthetic data is built from the loaded template, so it covers every data set and
        // field the template names.
        auto data = std::make_unique<SampleData>(*report->currentTemplate());
        for (const auto& ds : data->dataSets())
            report->addDataSet(ds.get());
        // Variables without a value are the host's to set.
        report->OnGetValue = [d = data.get()](const QString& name, QVariant& value) { value = d->variableValue(name); };
        // Preparing happens only after the data sets and the callback are in place.
        report->PrepareReport();
        const PreparedReport& prepared = report->prepared();
        o.pages = int(prepared.pages.size());
        bool ink = false;
        // A page that cannot be drawn does not stop the loop. The remaining pages are still
        // counted and drawn, and the failure names the last such page.
        for (int i = 0; i < o.pages; ++i) {
            o.items += int(prepared.pages[i].items.size());
            const QImage image = renderPageImage(prepared, i, 100, &o.notes);
            if (image.isNull())
                o.failure = QStringLiteral("Seite %1 kann nicht gezeichnet werden").arg(i + 1);
            // A null image has no lines, so it adds no ink.
            ink = ink || hasInk(image);
        }
        // The export runs even when a page failed to draw, so a kept PDF shows what did print.
        report->exportTo(ExportFormat::Pdf, QDir(outDir).filePath(QFileInfo(file).completeBaseName() + u".pdf"));
        // Notes from the report are merged after the notes gathered while drawing, each kept only
        // once.
        for (const QString& n : report->notes())
            if (!o.notes.contains(n))
                o.notes.append(n);
        // Precedence is: an undrawable page, then no page at all, then pages with no items or no
        // ink, then the first omission note. Example: a single page whose items all draw white
        // gets "nichts gezeichnet", even if a note also reports an omission.
        if (o.failure.isEmpty() && o.pages == 0)
            o.failure = QStringLiteral("keine Seite");
        else if (o.failure.isEmpty() && (o.items == 0 || !ink))
            o.failure = QStringLiteral("nichts gezeichnet");
        if (o.failure.isEmpty())
            for (const QString& n : o.notes)
                if (isOmission(n)) {
                    o.failure = n;
                    break;
                }
        *dataOut = std::move(data);
    } catch (const ReportError& e) {
        // Engine errors keep their own message, which is the text the expected-failure entries are
        // matched against.
        o.failure = e.message();
    } catch (const std::exception& e) {
        o.failure = QStringLiteral("unerwartete Ausnahme: %1").arg(QString::fromUtf8(e.what()));
    }
    *reportOut = std::move(report);
    return o;
}

// Runs zbarimg quietly with raw output, which gives one decoded symbol per line. If it does not
// finish within 60 seconds it is killed and the result is empty, so every expected bar code on
// that label fails. A program that cannot start also gives an empty list.
QStringList zbarDecode(const QString& imageFile)
{
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), imageFile});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

bool decodedMatches(const QString& decoded, const QString& expected, const QString& barType)
{
    // An exact match is tried first. Otherwise EAN and UPC symbols may read back with the check
    // digit they append. Example: the expected "123456789012" read back as "1234567890128" is one
    // character longer and starts with the expected text, so it matches. EAN128 types are excluded
    // even though their names start with bcCodeEAN.
    if (decoded == expected)
        return true;
    // EAN/UPC readers report the check digit the symbol adds.
    const bool addsCheckDigit = barType.startsWith(u"bcCodeEAN") && !barType.startsWith(u"bcCodeEAN128");
    return (addsCheckDigit || barType.startsWith(u"bcCodeUPC")) && decoded.size() == expected.size() + 1 &&
           decoded.startsWith(expected);
}

// Each sample file is one parameter, and both tests below run for every file.
class SampleRender : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        // QuietUi replaces the report's user interface for this test and is removed again in
        // TearDown.
        setReportUi(&m_ui);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { setReportUi(nullptr); }

    QuietUi m_ui;
    // A fresh temporary folder for each test, deleted along with the fixture, that holds PDFs and
    // page images.
    QTemporaryDir m_dir;
};

TEST_P(SampleRender, RendersOrFailsAsListed)
{
    const QString file = GetParam();
    // Used only to mark an expected failure as a label in the printed line.
    const bool isLabel = labelSet().contains(file);
    std::unique_ptr<SampleData> data;
    std::unique_ptr<Report> report;
    // TLP_SAMPLE_PDF_DIR keeps the PDFs for a look at them.
    const QString keep = qEnvironmentVariable("TLP_SAMPLE_PDF_DIR");
    // With TLP_SAMPLE_PDF_DIR set, the PDFs go to that folder and stay there. The size check below
    // repeats the same folder rule, so both places must change together.
    const Outcome o = renderSample(file, keep.isEmpty() ? m_dir.path() : keep, &data, &report);
    for (const QString& n : o.notes)
        std::printf("  note: %s\n", qPrintable(n));
    std::printf("  %d page(s), %d item(s)%s\n", o.pages, o.items,
                o.failure.isEmpty() ? "" : qPrintable(QStringLiteral(", fails: ") + o.failure));

    const ExpectedFailure* expected = expectedFailure(file);
    // A listed sample must still fail, and with the listed message. The test returns before the
    // PDF check because a failed sample may have written no PDF.
    if (expected) {
        std::printf("  expected to fail%s: %s\n", isLabel ? " (label)" : "", expected->reason);
        EXPECT_FALSE(o.failure.isEmpty()) << file.toStdString()
                                          << " renders now; remove it from the expected failures";
        EXPECT_TRUE(o.failure.contains(QString::fromUtf8(expected->message)))
            << "failure message: " << o.failure.toStdString() << "\nexpected to contain: " << expected->message;
        return;
    }
    ASSERT_TRUE(o.failure.isEmpty()) << o.failure.toStdString();
    // QFileInfo gives size 0 for a file that does not exist, so this check also catches a missing
    // export.
    EXPECT_TRUE(QFileInfo(QDir(keep.isEmpty() ? m_dir.path() : keep).filePath(QFileInfo(file).completeBaseName() + u".pdf"))
                    .size() > 0);
}

// Label templates with bar codes: page 1 at 300 dpi, read back; a bar code
// that prints one field carries row 1 of the synthetic data.
TEST_P(SampleRender, LabelBarcodesReadBack)
{
    const QString file = GetParam();
    // Skips, in this order, samples that are not labels, samples listed as failing, and hosts
    // without zbarimg, all before any rendering work.
    if (!labelSet().contains(file))
        GTEST_SKIP() << "not a label template";
    if (expectedFailure(file))
        GTEST_SKIP() << "listed as not rendering";
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg is not installed";
    std::unique_ptr<SampleData> data;
    std::unique_ptr<Report> report;
    // The sample is rendered again here, independently of the other test's result, and its PDF
    // goes only to the fixture's own folder.
    const Outcome o = renderSample(file, m_dir.path(), &data, &report);
    ASSERT_TRUE(o.failure.isEmpty()) << o.failure.toStdString();
    ASSERT_TRUE(data);
    if (data->barcodes().isEmpty())
        GTEST_SKIP() << "no bar code with a field or fixed content";
    const QString png = m_dir.filePath(QStringLiteral("page1.png"));
    // Only page 1 is redrawn, at 300 dpi rather than the 100 dpi used for the ink check.
    ASSERT_TRUE(renderPageImage(report->prepared(), 0, 300).save(png));
    const QStringList decoded = zbarDecode(png);
    // Every collected bar code must appear among the decoded lines; their order and any extra
    // symbols do not matter.
    for (const BarcodeContent& b : data->barcodes()) {
        if (b.barType.startsWith(u"bcCodeUPC_Supp"))  // add-ons are read only beside a main symbol
            continue;
        // Row 0 is the first row of synthetic data. A field takes priority over a variable, and a
        // variable over the fixed text.
        const QString want = !b.field.isEmpty()      ? data->value(b.dataSet, b.field, 0).toString()
                             : !b.variable.isEmpty() ? data->variableValue(b.variable).toString()
                                                     : b.fixedText;
        const bool found = std::any_of(decoded.begin(), decoded.end(),
                                       [&](const QString& d) { return decodedMatches(d, want, b.barType); });
        EXPECT_TRUE(found) << b.object.toStdString() << " (" << b.barType.toStdString() << ") should read \""
                           << want.toStdString() << "\"; read: " << decoded.join(QStringLiteral(" | ")).toStdString();
    }
}

// Builds the name from the index, padded to two digits, and the file name without its last suffix,
// with every run of characters other than ASCII letters and digits turned into one underscore.
// Example: index 7 with "a-b.c.fr3" gives "07_a_b_c". The index keeps names unique even when two
// files reduce to the same text.
std::string testName(const ::testing::TestParamInfo<QString>& info)
{
    QString name = QFileInfo(info.param).completeBaseName();
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return QString::number(info.index).rightJustified(2, u'0').append(u'_').append(name).toStdString();
}

// An empty or missing folder yields no SampleRender tests; ListsAreConsistent still catches that
// through its count.
INSTANTIATE_TEST_SUITE_P(Samples, SampleRender, ::testing::ValuesIn(sampleFiles()), testName);

// The inherited sample beside its parent under the name it asks for: the
// parent's bands and the child's own ones print together.
TEST(SampleInheritance, RendersBesideItsParent)
{
    // This test is not part of the fixture, so it installs its own QuietUi.
    QuietUi ui;
    setReportUi(&ui);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both files are copied side by side under their short names, so the child finds its parent
    // under the name it asks for, a name the samples folder does not hold.
    ASSERT_TRUE(QFile::copy(QDir(kSamples).filePath(QStringLiteral("MukaDavid__FastReport__RelBase.fr3")),
                            dir.filePath(QStringLiteral("RelBase.fr3"))));
    ASSERT_TRUE(QFile::copy(QDir(kSamples).filePath(QStringLiteral("MukaDavid__FastReport__RelDados.fr3")),
                            dir.filePath(QStringLiteral("RelDados.fr3"))));
    Report report;
    ASSERT_NO_THROW(report.LoadFromFile(dir.filePath(QStringLiteral("RelDados.fr3")), true));
    SampleData data(*report.currentTemplate());
    for (const auto& ds : data.dataSets())
        report.addDataSet(ds.get());
    report.OnGetValue = [&](const QString& name, QVariant& value) { value = data.variableValue(name); };
    ASSERT_NO_THROW(report.PrepareReport());
    ASSERT_FALSE(report.prepared().pages.isEmpty());
    // Collects the tag of the parent band of each object printed on page 1; one band from each
    // template must appear.
    QSet<QString> bands;
    for (const PreparedItem& item : report.prepared().pages.first().items)
        if (item.object && item.object->parent)
            bands.insert(item.object->parent->tag);
    EXPECT_TRUE(bands.contains(QStringLiteral("TfrxPageHeader"))) << "the child's own band";
    EXPECT_TRUE(bands.contains(QStringLiteral("TfrxReportTitle"))) << "the parent's band";
    // Page 1 must also draw something visible at 100 dpi.
    EXPECT_TRUE(hasInk(renderPageImage(report.prepared(), 0, 100)));
    setReportUi(nullptr);
}

TEST(SampleCollection, ListsAreConsistent)
{
    const QStringList files = sampleFiles();
    // Pins the collection at 66 samples and 17 labels, so any change to the folder or the MANIFEST
    // must update these counts.
    EXPECT_EQ(files.size(), 66);
    const QStringList labels = labelSet();
    EXPECT_EQ(labels.size(), 17);
    for (const QString& l : labels)
        EXPECT_TRUE(files.contains(l)) << l.toStdString();
    // Entries with a null file are skipped, as in expectedFailure.
    for (const ExpectedFailure& e : kExpectedFailures)
        if (e.file) {
            EXPECT_TRUE(files.contains(QString::fromUtf8(e.file))) << e.file;
        }
}

} // namespace
