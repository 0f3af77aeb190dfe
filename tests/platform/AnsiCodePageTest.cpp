// The ANSI code page: chosen from the environment as Windows chooses it from
// the system locale, and used for INI and CFG files.

#include "platform/AnsiCodePage.h"
#include "platform/ProfileDocument.h"

#include <gtest/gtest.h>

using namespace tlp;

namespace {

TEST(AnsiCodePage, ChosenFromTheEnvironment)
{
    struct Case
    {
        const char* name;
        // The override comes first, then LC_ALL, LC_CTYPE and LANG, the order in which they are
        // passed.
        QString override, lcAll, lcCtype, lang;
        int expected;
        bool problem = false;
    };
    // The cases check that an override beats LC_ALL, LC_ALL beats LC_CTYPE, and LC_CTYPE beats
    // LANG. C, POSIX and nothing all give 1252, and "@latin" changes the Serbian page. An override
    // that is unknown or not a number is reported, and the locale decides instead.
    const Case cases[] = {
        {"German", "", "", "", "de_DE.UTF-8", 1252},
        {"English", "", "", "", "en_GB.UTF-8", 1252},
        {"French", "", "", "", "fr_FR.UTF-8", 1252},
        {"Italian", "", "", "", "it_IT.UTF-8", 1252},
        {"Dutch", "", "", "", "nl_NL.UTF-8", 1252},
        {"Polish", "", "", "", "pl_PL.UTF-8", 1250},
        {"Czech", "", "", "", "cs_CZ", 1250},
        {"Russian", "", "", "", "ru_RU.UTF-8", 1251},
        {"SerbianCyrillic", "", "", "", "sr_RS", 1251},
        {"SerbianLatin", "", "", "", "sr_RS@latin", 1250},
        {"Greek", "", "", "", "el_GR.UTF-8", 1253},
        {"Turkish", "", "", "", "tr_TR.UTF-8", 1254},
        {"Plain", "", "", "", "C.UTF-8", 1252},
        {"Posix", "", "", "", "POSIX", 1252},
        {"Nothing", "", "", "", "", 1252},
        {"LcAllWins", "", "pl_PL.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", 1250},
        {"LcCtypeBeforeLang", "", "", "pl_PL.UTF-8", "de_DE.UTF-8", 1250},
        {"LcAllCBeatsPolishLang", "", "C", "", "pl_PL.UTF-8", 1252},
        {"Override", "1250", "", "", "de_DE.UTF-8", 1250},
        {"OverrideBlanks", " 1252 ", "", "", "pl_PL.UTF-8", 1252},
        {"OverrideUnknown", "4711", "", "", "pl_PL.UTF-8", 1250, true},
        {"OverrideNoNumber", "latin2", "", "", "de_DE", 1252, true},
        {"OverrideMultiByte", "932", "", "", "de_DE", 1252, true},
    };
    for (const Case& c : cases) {
        QString problem;
        EXPECT_EQ(ansiCodePageFromEnvironment(c.override, c.lcAll, c.lcCtype, c.lang, &problem), c.expected)
            << c.name;
        // A problem text is expected exactly for the cases marked with problem, and it has to
        // quote the trimmed override.
        EXPECT_EQ(!problem.isEmpty(), c.problem) << c.name << ": " << problem.toStdString();
        if (c.problem)
            EXPECT_TRUE(problem.contains(c.override.trimmed())) << problem.toStdString();
    }
}

// For each of these single-byte pages, all 256 byte values decode and encode back to the same
// bytes, and the decoded text fits the page.
TEST(AnsiCodePage, EveryByteRoundTrips)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    for (int number : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        const AnsiCodePage page(number);
        ASSERT_EQ(page.number(), number);
        const QString text = page.decode(bytes);
        EXPECT_EQ(page.encode(text), bytes) << number;
        EXPECT_TRUE(page.fits(text)) << number;
    }
    EXPECT_EQ(AnsiCodePage(1250).decode("\xB3\xF3\x64\x9F"), QString::fromUtf8("łódź"));
    EXPECT_EQ(AnsiCodePage(1252).decode("\x80\xE4"), QString::fromUtf8("€ä"));
    EXPECT_EQ(AnsiCodePage(1251).decode("\xC6"), QString::fromUtf8("Ж"));
    // Characters the page cannot hold become '?'. The emoji, a surrogate pair in QString, turns
    // into one '?', not two.
    EXPECT_EQ(AnsiCodePage(1250).encode(QString::fromUtf8("ä€x\U0001F600")), QByteArray("\xE4\x80x?"));
    // An unknown page number falls back to 1252.
    EXPECT_EQ(AnsiCodePage(4711).number(), 1252);
}

class AnsiProfileFile : public ::testing::Test
{
  protected:
    // The code page is a process-wide setting, so each test returns it to 1252 for the tests after
    // it.
    void TearDown() override { setAnsiCodePage(1252); }
};

TEST_F(AnsiProfileFile, PolishFileReadAndWrittenInCodePage1250)
{
    // "Łódź" and "Gdańsk" as a Polish Windows writes them.
    const QByteArray original = "[Options]\r\nOrt=\xA3\xF3\x64\x9F\r\nx=1\r\n";
    // The global page in force when the bytes are read decides how the document decodes them.
    setAnsiCodePage(1250);
    auto doc = ProfileDocument::fromBytes(original);
    EXPECT_EQ(doc.value("Options", "Ort").value_or(QString()), QString::fromUtf8("Łódź"));
    ASSERT_TRUE(doc.setValue("Options", "x", QString::fromUtf8("Gdańsk"))) << doc.lastError().toStdString();
    QByteArray bytes;
    ASSERT_TRUE(doc.toBytes(&bytes));
    // The untouched line keeps its bytes, the new value is encoded in 1250, and the CRLF line ends
    // stay.
    EXPECT_EQ(bytes, QByteArray("[Options]\r\nOrt=\xA3\xF3\x64\x9F\r\nx=Gda\xF1sk\r\n"));

    // A document keeps the code page it was read in.
    setAnsiCodePage(1252);
    // Switching the global page after reading does not change how this document writes.
    ASSERT_TRUE(doc.toBytes(&bytes));
    EXPECT_EQ(bytes, QByteArray("[Options]\r\nOrt=\xA3\xF3\x64\x9F\r\nx=Gda\xF1sk\r\n"));
    // A fresh read under 1252 turns the same bytes into different characters.
    EXPECT_EQ(ProfileDocument::fromBytes(original).value("Options", "Ort").value_or(QString()),
              QString::fromUtf8("£ódŸ"));
}

} // namespace
