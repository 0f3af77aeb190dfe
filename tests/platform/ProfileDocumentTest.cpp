/*
 * Tests ProfileDocument, an INI text that is parsed by fromBytes, queried by value, sections and
 * keys, edited by setValue and serialised by toBytes. The read cases fix lookups: names compare
 * without case, and the first section and key spelling wins. Blanks and one pair of matching
 * quotes are stripped, and absence is distinct from an empty value. The write cases check that
 * setValue replaces or inserts a single line and leaves every other byte, line ending and encoding
 * as found. They also check that refused input leaves the document unchanged with lastError set.
 */
#include "platform/ProfileDocument.h"

#include <gtest/gtest.h>

#include <optional>

using tlp::ProfileDocument;
using tlp::TextEncoding;

namespace {

// One lookup: raw file bytes, the section and key asked for, and the expected value, where nullopt
// means the key must be reported as absent rather than empty.
struct ReadCase
{
    const char* name;
    QByteArray bytes;
    const char* section;
    const char* key;
    std::optional<QString> expected;
};

class ProfileRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ProfileRead, ValueAsTheWindowsFunctionsReturnIt)
{
    const ReadCase& c = GetParam();
    // No encoding is passed in, so the cases below expect fromBytes to tell byte-order marks,
    // UTF-8 and single-byte ANSI text apart on its own.
    const auto doc = ProfileDocument::fromBytes(c.bytes);
    EXPECT_EQ(doc.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key)), c.expected);
}

// UTF-16 little-endian file with byte-order mark, in which each ASCII character is followed by a
// zero byte. The explicit lengths keep the embedded zero bytes, which would otherwise end the C
// string literals.
const QByteArray kUtf16 = QByteArray("\xFF\xFE", 2) + QByteArray("[\0S\0]\0\r\0\n\0k\0=\0\xFC\0", 16);

// Read cases: lookups ignore case, and only one matching pair of outer quotes is removed. An empty
// value is present, not nullopt. A later duplicate section is ignored entirely, even for keys only
// it has. Comment lines and keys before the first header are not keys. Blanks inside a header are
// trimmed, and only the first '=' splits key from value. A missing final line end still yields the
// last value. Non-UTF-8 bytes are read as Windows-1252, where 0x80 gives the euro sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(
        ReadCase{"CaseInsensitive", "[Path]\r\nProg=C:\\App\\\r\n", "PATH", "prog",
                 QStringLiteral("C:\\App\\")},
        ReadCase{"BlanksTrimmed", "[A]\n  Key \t=  some value \t\n", "A", "Key",
                 QStringLiteral("some value")},
        ReadCase{"DoubleQuotesRemoved", "[A]\nk=\" a b \"\n", "A", "k", QStringLiteral(" a b ")},
        ReadCase{"SingleQuotesRemoved", "[A]\nk='x'\n", "A", "k", QStringLiteral("x")},
        ReadCase{"QuotesInsideBlanks", "[A]\nk=  \"x\"  \n", "A", "k", QStringLiteral("x")},
        ReadCase{"OnlyOnePairRemoved", "[A]\nk=\"\"x\"\"\n", "A", "k", QStringLiteral("\"x\"")},
        ReadCase{"MismatchedQuotesKept", "[A]\nk=\"x'\n", "A", "k", QStringLiteral("\"x'")},
        ReadCase{"LoneQuoteKept", "[A]\nk=\"\n", "A", "k", QStringLiteral("\"")},
        ReadCase{"EmptyValuePresent", "[A]\nk=\n", "A", "k", QString()},
        ReadCase{"FirstKeyWins", "[A]\nk=1\nK=2\n", "a", "k", QStringLiteral("1")},
        ReadCase{"FirstSectionWins", "[A]\nk=1\n[a]\nk=2\n", "A", "k", QStringLiteral("1")},
        ReadCase{"LaterDuplicateSectionIgnored", "[A]\nk=1\n[a]\nj=2\n", "A", "j", std::nullopt},
        ReadCase{"CommentIsNoKey", "[A]\n;k=1\n", "A", ";k", std::nullopt},
        ReadCase{"KeyBeforeFirstSection", "k=1\n[A]\n", "A", "k", std::nullopt},
        ReadCase{"MissingSection", "[A]\nk=1\n", "B", "k", std::nullopt},
        ReadCase{"MissingKey", "[A]\nk=1\n", "A", "x", std::nullopt},
        ReadCase{"BlanksInHeader", "[ Colors ]\nc=5\n", "colors", "c", QStringLiteral("5")},
        ReadCase{"EqualsInValue", "[A]\nk=a=b\n", "A", "k", QStringLiteral("a=b")},
        ReadCase{"NoFinalLineEnd", "[A]\r\nk=last", "A", "k", QStringLiteral("last")},
        ReadCase{"Cp1252Umlaut", "[A]\r\nName=M\xFCller \x80\r\n", "A", "name", QStringLiteral("Müller €")},
        ReadCase{"Utf8Umlaut", "[A]\nName=M\xC3\xBCller\n", "A", "Name", QStringLiteral("Müller")},
        ReadCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", QStringLiteral("v")},
        ReadCase{"Utf16LittleEndian", kUtf16, "s", "K", QStringLiteral("ü")}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// One edit: the file bytes before it, the section, key and UTF-8 value passed to setValue, and the
// exact bytes expected afterwards.
struct WriteCase
{
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

class ProfileWrite : public testing::TestWithParam<WriteCase>
{
};

TEST_P(ProfileWrite, ChangesOnlyItsOwnLine)
{
    const WriteCase& c = GetParam();
    auto doc = ProfileDocument::fromBytes(c.before);
    // setValue signals refusal by returning false, and the reason is then available from
    // lastError.
    ASSERT_TRUE(
        doc.setValue(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value)))
        << doc.lastError().toStdString();
    QByteArray bytes;
    // toBytes fills the array through the pointer and returns false when it cannot serialise.
    ASSERT_TRUE(doc.toBytes(&bytes));
    EXPECT_EQ(bytes, c.after);
    // And it reads back, with every other key as it was.
    const auto before = ProfileDocument::fromBytes(c.before);
    const auto back = ProfileDocument::fromBytes(bytes);
    EXPECT_EQ(back.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key)), QString::fromUtf8(c.value));
    for (const QString& s : before.sections())
        for (const QString& k : before.keys(s))
            if (s.compare(QString::fromUtf8(c.section), Qt::CaseInsensitive) != 0
                || k.compare(QString::fromUtf8(c.key), Qt::CaseInsensitive) != 0)
                EXPECT_EQ(back.value(s, k), before.value(s, k)) << s.toStdString() << "/" << k.toStdString();
}

// Replacing a value keeps the line ending, the spacing before the value and later duplicates. A
// new key goes after the last key line of its section, before blank or comment lines. A new
// section follows a blank separator line in the file's line ending, and an empty file gets CRLF. A
// CP1252 file stays CP1252 and a UTF-8 file stays UTF-8. A pure-ASCII file takes ANSI unless the
// character has no ANSI form, and then it takes UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    testing::Values(
        WriteCase{"ReplaceKeepsCrLf", "[A]\r\nk=1\r\nj=2\r\n", "a", "K", "5", "[A]\r\nk=5\r\nj=2\r\n"},
        WriteCase{"ReplaceKeepsSpacingBeforeValue", "[A]\n  Key = old  \nz=1\n", "A", "key", "new",
                  "[A]\n  Key = new\nz=1\n"},
        WriteCase{"ReplaceQuotedValue", "[A]\nk=\"old\"\n", "A", "k", "new", "[A]\nk=new\n"},
        WriteCase{"ReplaceFirstDuplicateOnly", "[A]\nk=1\nk=2\n", "A", "k", "9", "[A]\nk=9\nk=2\n"},
        WriteCase{"ReplaceInFirstOfDuplicateSections", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "9",
                  "[A]\nk=9\n[a]\nk=2\n"},
        WriteCase{"ReplaceWithoutFinalLineEnd", "[A]\r\nk=1", "A", "k", "22", "[A]\r\nk=22"},
        WriteCase{"AddKeyBeforeBlankLineOfNextSection", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
                  "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"AddKeyBeforeTrailingComment", "[A]\nx=1\n; note\n\n", "A", "z", "3",
                  "[A]\nx=1\nz=3\n; note\n\n"},
        WriteCase{"AddKeyToEmptySection", "[A]\n[B]\n", "A", "z", "3", "[A]\nz=3\n[B]\n"},
        WriteCase{"AddKeyWithoutFinalLineEnd", "[A]\nx=1", "A", "z", "3", "[A]\nx=1\nz=3"},
        // A value ending in a stray '\r' keeps it when a line is added behind it.
        WriteCase{"AddKeyAfterValueEndingInCr", "[A]\nx=1\r\r\n[B]\n", "A", "z", "3",
                  "[A]\nx=1\r\r\nz=3\n[B]\n"},
        WriteCase{"AddKeyAfterLastLineEndingInCr", "[A]\r\nx=1\r\r", "A", "z", "3", "[A]\r\nx=1\r\r\nz=3"},
        WriteCase{"AddSectionAfterLastLineEndingInCr", "[A]\r\nx=1\r", "B", "z", "3",
                  "[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n"},
        WriteCase{"AddSectionCrLf", "[A]\r\nx=1\r\n", "B", "z", "3", "[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n"},
        WriteCase{"AddSectionAfterBlankLine", "[A]\nx=1\n\n", "B", "z", "3", "[A]\nx=1\n\n[B]\nz=3\n"},
        WriteCase{"AddSectionWithoutFinalLineEnd", "[A]\nx=1", "B", "z", "3", "[A]\nx=1\n\n[B]\nz=3\n"},
        WriteCase{"EmptyFileGetsCrLf", "", "B", "z", "3", "[B]\r\nz=3\r\n"},
        WriteCase{"Cp1252FileStaysCp1252", "[A]\r\nn=M\xFCller\r\nx=1\r\n", "A", "x",
                  "Gr\xC3\xB6\xC3\x9F"
                  "e",
                  "[A]\r\nn=M\xFCller\r\nx=Gr\xF6\xDF"
                  "e\r\n"},
        WriteCase{"Utf8FileStaysUtf8", "[A]\nn=M\xC3\xBCller\nx=1\n", "A", "x", "\xC3\xA4",
                  "[A]\nn=M\xC3\xBCller\nx=\xC3\xA4\n"},
        WriteCase{"AsciiFileTakesAnsi", "[A]\nx=1\n", "A", "x", "\xE2\x82\xAC", "[A]\nx=\x80\n"},
        WriteCase{"AsciiFileTakesUtf8BeyondAnsi", "[A]\nx=1\n", "A", "x", "\xC5\x81", "[A]\nx=\xC5\x81\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Each case would add a line, section, comment or key the caller did not name, or would address an
// empty or malformed section. Examples are a value holding line breaks, a key with '=', brackets,
// a leading ';' or only blanks, and a section containing ']'.
TEST(ProfileWriteRejects, InputThatWouldChangeTheStructure)
{
    const QByteArray original = "[A]\nk=1\n";
    struct
    {
        QString section, key, value;
    } cases[] = {
        {"A", "k", "1\r\n[Options]\r\nDatabasePW=x"},
        {"A", "k", "a\nb"},
        {"A", "a=b", "1"},
        {"A", "[B]", "1"},
        {"A", ";k", "1"},
        {"A", "  ", "1"},
        {"A]x", "k", "1"},
        {"", "k", "1"},
    };
    // A fresh document for each case, so one refused call cannot hide the effect of another.
    for (const auto& c : cases) {
        auto doc = ProfileDocument::fromBytes(original);
        EXPECT_FALSE(doc.setValue(c.section, c.key, c.value)) << c.key.toStdString();
        EXPECT_FALSE(doc.lastError().isEmpty());
        QByteArray bytes;
        // Serialising still succeeds after a refused edit, because only the edit is refused.
        ASSERT_TRUE(doc.toBytes(&bytes));
        EXPECT_EQ(bytes, original);
    }
}

TEST(ProfileWriteRejects, CharacterTheAnsiFileCannotHold)
{
    // The umlaut byte is not valid UTF-8, so the file counts as ANSI. A value with characters that
    // code page lacks cannot be stored, and the error names ANSI.
    const QByteArray original = "[A]\nn=M\xFCller\n";
    auto doc = ProfileDocument::fromBytes(original);
    EXPECT_FALSE(doc.setValue("A", "n", QStringLiteral("Łódź")));
    EXPECT_TRUE(doc.lastError().contains("ANSI"));
    QByteArray bytes;
    ASSERT_TRUE(doc.toBytes(&bytes));
    EXPECT_EQ(bytes, original);
}

TEST(ProfileDocument, KeysAndSectionsInFileOrderFirstSpellingWins)
{
    // Contains the duplicate key prog, the section PATH repeated in another case, a comment line
    // and the key-less section Colors.
    const auto doc =
        ProfileDocument::fromBytes("[Path]\nProg=1\n;c=2\nUser=3\nprog=4\n[Colors]\n[PATH]\nForm=5\n");
    // keys matches the section without case and lists keys in file order, in the spelling of their
    // first appearance. The comment line and the later duplicate are left out.
    EXPECT_EQ(doc.keys("path"), QStringList({"Prog", "User"}));
    EXPECT_EQ(doc.sections(), QStringList({"Path", "Colors"}));
    EXPECT_TRUE(doc.hasSection("COLORS"));
    EXPECT_FALSE(doc.hasSection("Options"));
}

TEST(ProfileDocument, EveryByteRoundTripsInEachEncoding)
{
    // Every byte value from 0x20 to 0xFF follows the key. The line is not valid UTF-8, so it is
    // read as ANSI, and the mapping must give back all of these bytes unchanged.
    QByteArray allBytes = "[A]\r\nk=";
    for (int b = 0x20; b < 0x100; ++b)
        allBytes.append(char(b));
    allBytes.append("\r\n");
    // The UTF-8 file with byte-order mark and the UTF-16 file must also come back byte for byte,
    // so marks and byte order are kept on output.
    for (const QByteArray& bytes : {allBytes, QByteArray("\xEF\xBB\xBF[A]\nk=\xE2\x82\xAC\n"), kUtf16}) {
        QByteArray out;
        ASSERT_TRUE(ProfileDocument::fromBytes(bytes).toBytes(&out));
        EXPECT_EQ(out, bytes);
    }
}

} // namespace

namespace {

// Encodes text as UTF-16 code units with no byte-order mark, putting the high byte first when
// bigEndian is set. One QChar gives two bytes.
QByteArray utf16Bytes(const QString& text, bool bigEndian)
{
    QByteArray out;
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo);
        out.append(bigEndian ? lo : hi);
    }
    return out;
}

} // namespace

// Notepad's "UTF-16" without byte-order mark: read as such, written back
// the same way, while text that merely holds a zero byte stays what it is.
TEST(ProfileDocument, Utf16WithoutByteOrderMark)
{
    // Holds characters beyond ASCII and CRLF line ends, so both decoding and line-ending
    // preservation are exercised.
    const QString text = QStringLiteral("[Options]\r\nDatabase=Lager Süd\r\nUser=Müller €\r\n");
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        const QByteArray bytes = utf16Bytes(text, bigEndian);
        ProfileDocument doc = ProfileDocument::fromBytes(bytes);
        EXPECT_EQ(doc.value("options", "database"), std::optional<QString>("Lager Süd"));
        EXPECT_EQ(doc.value("Options", "User"), std::optional<QString>("Müller €"));
        QByteArray out;
        ASSERT_TRUE(doc.toBytes(&out));
        // The unchanged document serialises to exactly the input, so no mark is added and the byte
        // order is kept.
        EXPECT_EQ(out, bytes);
        // The new key is appended as the section's last line, in CRLF and the same UTF-16 byte
        // order.
        ASSERT_TRUE(doc.setValue("Options", "UpdateAgeRxTransLog", "-1"));
        ASSERT_TRUE(doc.toBytes(&out));
        EXPECT_EQ(out, utf16Bytes(text + QStringLiteral("UpdateAgeRxTransLog=-1\r\n"), bigEndian));
    }
    // A lone zero byte in otherwise single-byte text must not switch detection to UTF-16, and the
    // key must still parse.
    const QByteArray stray("[A]\r\nk=v\0w\r\n", 13);
    EXPECT_TRUE(ProfileDocument::fromBytes(stray).value("A", "k").has_value());
}
