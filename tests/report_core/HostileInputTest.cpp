// Malformed, truncated and hostile template files: a clear error naming
// the file and the place, quickly, never a crash.
#include "report/Engine.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tlp::report;

namespace {

// One hostile input and the place its error must name.
struct Case
{
    const char* what;
    QByteArray bytes;
    const char* expectPlace;  // "line:column", or "" for a whole-file error
};

// Opens and closes depth TfrxChild elements inside one TfrxReport; a depth of 10000 must be
// refused and 200 must load.
QByteArray deepNesting(int depth)
{
    QByteArray b = "<TfrxReport>";
    for (int i = 0; i < depth; ++i)
        b += "<TfrxChild>";
    for (int i = 0; i < depth; ++i)
        b += "</TfrxChild>";
    return b + "</TfrxReport>";
}

} // namespace

TEST(ReportCoreHostile, ErrorsNameFileAndPlace)
{
    const QByteArray good = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport Version=\"6\">\n"
                            "  <TfrxReportPage Name=\"Page1\">\n    <TfrxMemoView Name=\"M\" Text=\"x\"/>\n"
                            "  </TfrxReportPage>\n</TfrxReport>\n";
    // Non-text filler made by a fixed formula, so the input is the same on every run.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) % 251);
    const std::vector<Case> cases = {
        {"truncated in a tag", good.left(good.indexOf("Text=") + 7), "4:33"},
        {"truncated between elements", good.left(good.indexOf("  </TfrxReportPage>")), ""},
        {"deep nesting", deepNesting(10000), "1:"},
        {"bad hex PropData", "<TfrxReport\n PropData=\"0A0BZZ\"/>", "2:16"},
        {"odd hex PropData", "<TfrxReport PropData=\"0A0\"/>", "1:"},
        {"PropData stream cut short", "<TfrxReport PropData=\"0844617461736574730101\"/>", "1:"},
        {"entity expansion", "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 "
                             "\"&lol;&lol;&lol;&lol;\">]>\n<TfrxReport Text=\"&lol2;\"/>",
         "2:1"},
        {"unknown entity", "<TfrxReport Text=\"&lol;\"/>", "1:19"},
        {"binary junk", binary, "1:1"},
        {"empty", "", ""},
        {"not a template", "<html><body/></html>", "1:1"},
        {"designer settings only", "[Form4.TfrxObjectInspector]\nSplit=100\n", "1:1"},
        {"mismatched end tag", "<TfrxReport>\n<TfrxReportPage>\n</TfrxReport>", "3:1"},
        {"bad character reference", "<TfrxReport Text=\"&#0;\"/>", "1:19"},
        {"unterminated value", "<TfrxReport Text=\"abc/>", "1:"},
    };
    // Each case must fail within two seconds, yield no template and name the file in its error.
    for (const Case& c : cases) {
        QString error;
        QElapsedTimer timer;
        timer.start();
        const auto t = Template::fromBytes(c.bytes, QStringLiteral("kaputt.fr3"), &error);
        EXPECT_LT(timer.elapsed(), 2000) << c.what;
        EXPECT_FALSE(t) << c.what;
        EXPECT_TRUE(error.contains(u"kaputt.fr3")) << c.what << ": " << error.toStdString();
        // The place is checked only where a case gives one.
        if (*c.expectPlace) {
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.expectPlace))) << c.what << ": " << error.toStdString();
        }
    }
}

TEST(ReportCoreHostile, HugeAttributeAndFileAreRefused)
{
    // A 33 MB value must be refused at 1:18, where the value's opening quote stands.
    QByteArray big = "<TfrxReport Text=\"";
    big += QByteArray(33 * 1024 * 1024, 'a');
    big += "\"/>";
    QString error;
    EXPECT_FALSE(Template::fromBytes(big, QStringLiteral("gross.fr3"), &error));
    EXPECT_TRUE(error.contains(u"gross.fr3") && error.contains(u"1:18")) << error.toStdString();
    // Past 64 MB the whole file must be refused, with a message that names the limit.
    big.resize(65 * 1024 * 1024);
    EXPECT_FALSE(Template::fromBytes(big, QStringLiteral("riesig.fr3"), &error));
    EXPECT_TRUE(error.contains(u"riesig.fr3") && error.contains(u"64 MB")) << error.toStdString();
}

TEST(ReportCoreHostile, NestingUpToTheLimitIsRead)
{
    QString error;
    // Nesting 200 deep must still load.
    EXPECT_TRUE(Template::fromBytes(deepNesting(200), QStringLiteral("tief.fr3"), &error)) << error.toStdString();
}

TEST(ReportCoreHostile, MissingFileNamesThePath)
{
    QString error;
    // A missing file must fail with an error that names it.
    EXPECT_FALSE(Template::load(QStringLiteral("/nonexistent/vorlage.fr3"), &error));
    EXPECT_TRUE(error.contains(u"vorlage.fr3"));
}
