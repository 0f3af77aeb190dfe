// Reading every sample template and writing it back unchanged.
#include "report/Engine.h"
#include "report/model/Defaults.h"
#include "report/model/PropData.h"
#include "report/model/TemplateReader.h"

#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tlp::report;

namespace {

// TLP_SHARED_DIR is a string-literal macro supplied at build time, joined to the folder suffix by
// literal concatenation.
QString samplesDir()
{
    return QStringLiteral(TLP_SHARED_DIR "/fr3/samples");
}

QStringList sampleFiles()
{
    // Returns only regular files matching the pattern, sorted by name, so both sample tests visit
    // the files in the same order.
    return QDir(samplesDir()).entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name);
}

// Compares two trees: tag, every attribute in order, every child in order.
void expectSameTree(const FrNode& a, const FrNode& b, const QString& where)
{
    // ASSERT_* inside a void helper returns only from this call, so after a tag or count mismatch
    // the rest of this subtree is skipped while sibling subtrees are still compared.
    ASSERT_EQ(a.tag, b.tag) << where.toStdString();
    ASSERT_EQ(a.attrs.size(), b.attrs.size()) << where.toStdString() << " " << a.tag.toStdString();
    for (int i = 0; i < a.attrs.size(); ++i) {
        EXPECT_EQ(a.attrs[i].name, b.attrs[i].name) << where.toStdString();
        EXPECT_EQ(a.attrs[i].value, b.attrs[i].value)
            << where.toStdString() << " " << a.attrs[i].name.toStdString();
    }
    ASSERT_EQ(a.children.size(), b.children.size()) << where.toStdString() << " " << a.tag.toStdString();
    // Children are matched by position, not by name; the path grows by each child's name so a
    // failure message points at the differing node, for example "a.fr3/Page1/Memo1".
    for (size_t i = 0; i < a.children.size(); ++i)
        expectSameTree(*a.children[i], *b.children[i], where + u'/' + a.children[i]->name());
}

} // namespace

// The three inheriting samples name parents the sample folder holds only
// under other names (or not at all): they give a clear error instead.
TEST(ReportCoreReader, EverySampleOpens)
{
    const QStringList files = sampleFiles();
    // A floor on the count keeps the loops below from passing with nothing checked when the folder
    // is missing or empty.
    ASSERT_GE(files.size(), 60);
    const QStringList inheriting = {QStringLiteral("MukaDavid__FastReport-Curso-080920__ListagemColaboradores.fr3"),
                                    QStringLiteral("MukaDavid__FastReport__Grafico.fr3"),
                                    QStringLiteral("MukaDavid__FastReport__RelDados.fr3")};
    for (const QString& f : files) {
        QString error;
        // Template::load resolves a parent template from the file's own folder, so the inheriting
        // samples fail here with an error rather than opening.
        const auto t = Template::load(samplesDir() + u'/' + f, &error);
        if (inheriting.contains(f)) {
            EXPECT_FALSE(t);
            // The error has to mention the parent template by the word checked here, not fail
            // silently.
            EXPECT_TRUE(error.contains(u"Elternvorlage")) << error.toStdString();
            continue;
        }
        EXPECT_TRUE(t) << f.toStdString() << ": " << error.toStdString();
        if (t) {
            // For every sample that opens, reportRoot() is the TfrxReport element, even when the
            // stored root is something else.
            EXPECT_EQ(t->reportRoot()->tag, u"TfrxReport") << f.toStdString();
        }
    }
}

TEST(ReportCoreReader, RoundTripKeepsEveryAttributeAndElement)
{
    // Counts files written back byte for byte; a mismatch both adds a failure right away and makes
    // the final count differ.
    int identical = 0;
    for (const QString& f : sampleFiles()) {
        QFile file(samplesDir() + u'/' + f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        QString error;
        auto t = std::make_shared<Template>();
        // TemplateReader::parse only reads the tree and does not look for parents, so the three
        // inheriting samples are also parsed and round-tripped here.
        ASSERT_TRUE(TemplateReader::parse(original, f, *t, &error)) << error.toStdString();
        const QByteArray written = t->toBytes();
        auto again = std::make_shared<Template>();
        ASSERT_TRUE(TemplateReader::parse(written, f, *again, &error)) << f.toStdString() << ": " << error.toStdString();
        // The rewritten bytes are parsed again and compared node by node, so a lost attribute or
        // element is caught even when the bytes differ only in layout.
        expectSameTree(*t->root(), *again->root(), f);
        if (written == original)
            ++identical;
        else
            ADD_FAILURE() << "not byte-identical: " << f.toStdString();
    }
    EXPECT_EQ(identical, sampleFiles().size());
}

TEST(ReportCoreReader, TolerantValues)
{
    // One document holds the tolerated oddities: a byte that is not valid UTF-8 in an attribute, a
    // decimal comma, numeric references, booleans written as "false", "0" and "1", and a designer
    // section after the closing root tag.
    const QByteArray doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                           "<TfrxReport Version=\"4.7\" PrintOptions.Printer=\"Padr\xe3o\">\n"
                           "  <TfrxReportPage Name=\"P\" PaperWidth=\"30,5\" PaperHeight=\"20.25\">\n"
                           "    <TfrxMemoView Name=\"M\" Text=\"a&#13;&#10;&#34;b&#34; &#60;c&#62; &#38; \xc3\xa4\" "
                           "WordWrap=\"false\" Visible=\"0\" Stretched=\"1\"/>\n"
                           "  </TfrxReportPage>\n"
                           "</TfrxReport>\n[Form4.TfrxObjectInspector]\nSplit=100\n";
    QString error;
    const auto t = Template::fromBytes(doc, QStringLiteral("t.fr3"), &error);
    ASSERT_TRUE(t) << error.toStdString();
    const FrNode* page = t->root()->child(u"TfrxReportPage");
    ASSERT_TRUE(page);
    // "30,5" is read with the comma as decimal separator, giving 30.5; "20.25" with a point reads
    // as usual.
    EXPECT_DOUBLE_EQ(page->number(u"PaperWidth"), 30.5);
    EXPECT_DOUBLE_EQ(page->number(u"PaperHeight"), 20.25);
    const FrNode* memo = page->findByName(u"M");
    // The references decode to CR, LF, quote, angle brackets and ampersand, and the raw UTF-8 pair
    // becomes ä.
    EXPECT_EQ(memo->attr(u"Text"), QStringLiteral("a\r\n\"b\" <c> & ä"));
    // The defaults passed are the opposite of the written values, so each check passes only if the
    // written text was read: "false" and "0" give false, "1" gives true.
    EXPECT_FALSE(memo->boolean(u"WordWrap", true));
    EXPECT_FALSE(memo->boolean(u"Visible", true));
    EXPECT_TRUE(memo->boolean(u"Stretched", false));
    EXPECT_EQ(t->root()->attr(u"PrintOptions.Printer"), QStringLiteral("Padrão"));
    // Text after the root element is not an error; it only adds a warning.
    EXPECT_FALSE(t->warnings().isEmpty());  // the designer settings after the root
    // Byte for byte back, the ANSI printer name included.
    EXPECT_EQ(t->toBytes(), doc);
    // A changed value is written as UTF-8.
    t->root()->setAttr(QStringLiteral("PrintOptions.Printer"), QStringLiteral("Büro"));
    EXPECT_TRUE(t->toBytes().contains("PrintOptions.Printer=\"B\xc3\xbcro\""));
}

// Values the reader decodes in a special way are written so that they read
// back the same.
TEST(ReportCoreReader, SpecialValuesReadBackAsWritten)
{
    // Each case puts one raw attribute value into a minimal report and checks it three ways: as
    // read, as read back after writing, and as read back after setAttr with the expected text.
    const struct
    {
        const char* what;
        QByteArray value;   // as it stands in the file
        QString expected;
    } cases[] = {
        // U+FEFF (zero-width no-break space) wherever it stands, raw or as a reference.
        {"U+FEFF first", "\xEF\xBB\xBFx", QStringLiteral("\uFEFFx")},
        {"U+FEFF after a reference", "&#10;\xEF\xBB\xBF", QStringLiteral("\n\uFEFF")},
        {"U+FEFF in the middle", "a\xEF\xBB\xBF", QStringLiteral("a\uFEFF")},
        {"U+FEFF after a raw line break", "\n\xEF\xBB\xBF", QStringLiteral("\n\uFEFF")},
        {"U+FEFF as references", "&#65279;&#38;&#xFEFF;", QStringLiteral("\uFEFF&\uFEFF")},
        {"beyond the BMP", "&#x1F600;\xF0\x9F\x98\x80", QStringLiteral("\U0001F600\U0001F600")},
        {"control characters", "&#1;&#9;&#13;&#10;", QStringLiteral("\x01\t\r\n")},
        {"ANSI bytes", "M\xFCller &#38; S\xF6hne", QStringLiteral("Müller & Söhne")},
    };
    for (const auto& c : cases) {
        QString error;
        // The value bytes are spliced between the quotes unchanged, so both raw bytes and
        // references reach the reader as they would stand in a file.
        const auto t = Template::fromBytes("<TfrxReport Text=\"" + c.value + "\"/>", QStringLiteral("t.fr3"), &error);
        ASSERT_TRUE(t) << c.what << ": " << error.toStdString();
        EXPECT_EQ(t->root()->attr(u"Text"), c.expected) << c.what;
        const auto back = Template::fromBytes(t->toBytes(), QStringLiteral("t.fr3"), &error);
        ASSERT_TRUE(back) << c.what << ": " << error.toStdString();
        EXPECT_EQ(back->root()->attr(u"Text"), c.expected) << c.what;
        // The same text set in the designer.
        t->root()->setAttr(QStringLiteral("Text"), c.expected);
        const auto set = Template::fromBytes(t->toBytes(), QStringLiteral("t.fr3"), &error);
        ASSERT_TRUE(set) << c.what << ": " << error.toStdString();
        EXPECT_EQ(set->root()->attr(u"Text"), c.expected) << c.what;
    }
}

TEST(ReportCoreReader, DataSetsAndVariablesInEveryForm)
{
    // Elements.
    QString error;
    // Datasets and variables as child elements; the variable name with a leading space is the one
    // expected to count as a category.
    auto t = Template::fromBytes("<TfrxReport><Datasets><item DataSet=\"frxA\" DataSetName=\"Einzelartikel\"/></Datasets>"
                                 "<Variables><item Name=\" Kat\"/><item Name=\"Titel\" Value=\"'X'\"/></Variables></TfrxReport>",
                                 QStringLiteral("e.fr3"), &error);
    ASSERT_TRUE(t) << error.toStdString();
    ASSERT_EQ(t->dataSets().size(), 1);
    EXPECT_EQ(t->dataSets()[0].dataSetName, u"Einzelartikel");
    ASSERT_EQ(t->variables().size(), 2);
    EXPECT_TRUE(t->variables()[0].isCategory());
    EXPECT_EQ(t->variables()[1].value, u"'X'");
    // Hex PropData with attribute-text lists (from a real file).
    t = Template::fromBytes("<TfrxReport PropData=\"044C656674021803546F70021808446174617365747301010C2200000020446174615365743D226F444D2E2220446174615365744E616D653D2245746971220000095661726961626C65730100055374796C650100\"/>",
                            QStringLiteral("p.fr3"), &error);
    ASSERT_TRUE(t) << error.toStdString();
    ASSERT_EQ(t->dataSets().size(), 1);
    EXPECT_EQ(t->dataSets()[0].dataSet, u"oDM.");
    EXPECT_EQ(t->dataSets()[0].dataSetName, u"Etiq");
    // Attributes on the root (oldest files).
    t = Template::fromBytes("<TfrxReport DataSet=\"x\" DataSetName=\"Y\"/>", QStringLiteral("r.fr3"), &error);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->dataSets().size(), 1);
    EXPECT_EQ(t->dataSets()[0].dataSetName, u"Y");
}

TEST(ReportCoreReader, InheritedTemplateMergesParent)
{
    // QTemporaryDir deletes its folder when it goes out of scope. The parent is copied under a
    // name that differs from the one the child names only in letter case, and loading still finds
    // it.
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(samplesDir() + u"/MukaDavid__FastReport__RelBase.fr3", dir.filePath(u"relbase.FR3"_qs)));
    ASSERT_TRUE(QFile::copy(samplesDir() + u"/MukaDavid__FastReport__RelDados.fr3", dir.filePath(u"RelDados.fr3"_qs)));
    QString error;
    const auto t = Template::load(dir.filePath(u"RelDados.fr3"_qs), &error);
    ASSERT_TRUE(t) << error.toStdString();
    // The loaded root keeps its own tag, while reportRoot() gives the merged tree with the
    // parent's pages.
    EXPECT_EQ(t->root()->tag, u"inherited");
    const FrNode* merged = t->reportRoot();
    EXPECT_EQ(merged->tag, u"TfrxReport");
    EXPECT_TRUE(merged->child(u"TfrxReportPage"));
    // Without its folder the parent cannot be found: a clear error.
    QFile f(samplesDir() + u"/MukaDavid__FastReport__RelDados.fr3");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // fromBytes has no folder to search, so the parent cannot be resolved and the error names the
    // missing parent file.
    EXPECT_FALSE(Template::fromBytes(f.readAll(), QStringLiteral("RelDados.fr3"), &error));
    EXPECT_TRUE(error.contains(u"RelBase.fr3")) << error.toStdString();
}

TEST(ReportCoreReader, DefaultsOfUnwrittenProperties)
{
    // defaultOf gives the value a property has when the template does not write it, looked up by
    // class tag and property name.
    EXPECT_EQ(defaultOf(u"TfrxMemoView", u"HAlign"), u"haLeft");
    EXPECT_EQ(defaultOf(u"TfrxMemoView", u"WordWrap"), u"True");
    EXPECT_EQ(defaultOf(u"TfrxBarCodeView", u"ShowText"), u"True");
    EXPECT_EQ(defaultOf(u"TfrxReportPage", u"Orientation"), u"poPortrait");
    EXPECT_EQ(defaultOf(u"TfrxMasterData", u"RowCount"), u"0");
    EXPECT_EQ(defaultOf(u"TfrxSysMemoView", u"VAlign"), u"vaTop");
    FrNode memo;
    memo.tag = QStringLiteral("TfrxMemoView");
    memo.setAttr(QStringLiteral("WordWrap"), QStringLiteral("false"));
    // A written value wins over the default; an unwritten Visible falls back to its default, which
    // is true.
    EXPECT_FALSE(booleanOrDefault(memo, u"WordWrap"));
    EXPECT_TRUE(booleanOrDefault(memo, u"Visible"));
}

TEST(ReportCoreReader, PictureInsidePropData)
{
    // "Data" binary with a TPngImage payload: the PNG file directly.
    QByteArray png = QByteArray::fromHex("89504E470D0A1A0A0000");
    // The picture payload is a class name with a one-byte length prefix followed directly by the
    // file bytes.
    QByteArray payload = QByteArray(1, char(9)) + "TPngImage" + png;
    // Stream: property name with a one-byte length prefix, a type byte, a four-byte length in host
    // byte order, the payload, then a zero byte that ends the stream.
    QByteArray stream = QByteArray(1, char(4)) + "Data" + char(10);
    const quint32 n = payload.size();
    stream += QByteArray(reinterpret_cast<const char*>(&n), 4) + payload + char(0);
    EXPECT_EQ(pictureFromPropData(QString::fromLatin1(stream.toHex())), png);
    // Text that is not valid hex gives an empty result instead of an error.
    EXPECT_TRUE(pictureFromPropData(u"0xZZ").isEmpty());
}
