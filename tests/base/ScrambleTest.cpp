/*
 * Tests both text-scrambling forms and their key settings. ScrambleText writes each character as
 * four: two random filler digits, then the code-page byte XORed with the mask as two hex digits.
 * UnscrambleText reverses this. The older form, read by UnscrambleTextOld, adds the text length,
 * position and an addend to each byte instead. Both forms go through the ANSI code page, so the
 * fixture resets the keys and code page around each test and seeds the random generator. Further
 * tests parse keys from text and INI files and round-trip code page 1252.
 */
#include "base/Scramble.h"
#include "base/AnsiCodePage.h"
#include "base/Random.h"
#include "platform/AnsiCodePage.h"
#include "platform/ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tlp;

namespace {

// Every character of code page 1252, in byte order.
QString allCp1252()
{
    // Bytes 1 to 255, giving 255 characters.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        bytes.append(char(b));
    return fromCp1252(bytes);
}

class ScrambleTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        setScrambleKeys(ScrambleKeys());
        // Seeding makes each test's filler sequence repeatable. Successive calls still draw
        // different digits.
        seedRandom(1234);
    }
    void TearDown() override
    {
        setScrambleKeys(ScrambleKeys());
        // The code page is global and FollowsTheAnsiCodePage switches it to 1250, so it is
        // restored here.
        setAnsiCodePage(1252);
    }
};

TEST_F(ScrambleTest, CurrentFormShape)
{
    EXPECT_EQ(ScrambleText(QString()), QString());
    const QString s = ScrambleText(QStringLiteral("abc"));
    // Three characters at four output characters each give 12.
    EXPECT_EQ(s.size(), 12);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9][0-9][0-9A-F][0-9A-F]){3}$")).match(s).hasMatch())
        << s.toStdString();
    // Filler digits stay below 99.
    const QString many = ScrambleText(QString(2000, u'x'));
    // Steps of four land on the filler pair of each group.
    for (qsizetype k = 0; k < many.size(); k += 4)
        ASSERT_NE(many.mid(k, 2), QStringLiteral("99"));
}

TEST_F(ScrambleTest, RoundTripOverAllCharacters)
{
    const QString all = allCp1252();
    // Masks 0 and 0xFF are included, so the round trip is shown for these extremes as well.
    for (uint8_t mask : {uint8_t(0xA5), uint8_t(0), uint8_t(0xFF), uint8_t(0x5A)}) {
        setScrambleKeys({mask, ScrambleKeys::defaultAddend});
        const QString a = ScrambleText(all);
        const QString b = ScrambleText(all);
        EXPECT_NE(a, b) << "filler digits are random";
        EXPECT_EQ(UnscrambleText(a), all);
        EXPECT_EQ(UnscrambleText(b, 0x33), all) << "key argument has no effect";
    }
    EXPECT_EQ(UnscrambleText(ScrambleText(QString::fromUtf8("Passwort€ß"))), QString::fromUtf8("Passwort€ß"));
}

TEST_F(ScrambleTest, MaskIsApplied)
{
    // 'A' = 0x41, 0x41 ^ 0xA5 = 0xE4
    EXPECT_EQ(ScrambleText(QStringLiteral("A")).mid(2), QStringLiteral("E4"));
    // The filler pair is ignored, whether "00" or "42", and lower-case hex is accepted.
    EXPECT_EQ(UnscrambleText(QStringLiteral("00E4")), QStringLiteral("A"));
    EXPECT_EQ(UnscrambleText(QStringLiteral("42e4")), QStringLiteral("A"));
    // A character the code page lacks becomes '?'.
    EXPECT_EQ(UnscrambleText(ScrambleText(QString::fromUtf8("Ж"))), QStringLiteral("?"));
}

// Stored form of the older encoding, as the program that wrote it computes it.
QString oldForm(const QString& plain, uint8_t addend)
{
    // Byte b at index i of n bytes becomes (b + n + i + 1 + addend) mod 256. With addend 0x2B, "a"
    // alone stores 0x61+1+1+0x2B = 0x8E, while the 'a' of "ab" stores 0x8F.
    const QByteArray p = ansiCodePage().encode(plain);
    QByteArray s(p.size(), '\0');
    for (qsizetype i = 0; i < p.size(); ++i)
        s[i] = char((uchar(p[i]) + p.size() + (i + 1) + addend) & 0xFF);
    return ansiCodePage().decode(s);
}

TEST_F(ScrambleTest, FollowsTheAnsiCodePage)
{
    // "Hasło" as a Polish Windows stores it: the 1250 byte of 'ł' is 0xB3,
    // 0xB3 ^ 0xA5 = 0x16.
    const QString stored = QStringLiteral("00ED00C400D6001600CA");
    const QString polish = QString::fromUtf8("Hasło");
    setAnsiCodePage(1250);
    EXPECT_EQ(UnscrambleText(stored), polish);
    // 'ł' is the fourth character, so its hex pair sits at offset 4*3+2 = 14.
    EXPECT_EQ(ScrambleText(polish).mid(14, 2), QStringLiteral("16"));
    EXPECT_EQ(UnscrambleText(ScrambleText(polish)), polish);
    EXPECT_EQ(UnscrambleTextOld(oldForm(polish, ScrambleKeys::defaultAddend)), polish);
    setAnsiCodePage(1252);
    // Read under 1252 instead, byte 0xB3 is '³', not 'ł'.
    EXPECT_EQ(UnscrambleText(stored), QString::fromUtf8("Has³o"));
}

TEST_F(ScrambleTest, MalformedCurrentForm)
{
    struct Case
    {
        QString in;
        QByteArray plainBytes; // before conversion from code page 1252
    };
    // In "00E4zz 1" the second group's filler "zz" is not checked, and its non-hex pair " 1" reads
    // as 80. Leftover characters short of a full group are dropped.
    const QList<Case> cases = {
        {QString(), {}},
        // Only complete groups of four are read.
        {QStringLiteral("00E411E"), QByteArray("A")},
        {QStringLiteral("00E"), {}},
        // A pair that is not hexadecimal is the value 80 before the mask.
        {QStringLiteral("00XY"), QByteArray(1, char(80 ^ 0xA5))},
        {QStringLiteral("00E4zz 1"), QByteArray("A") + char(80 ^ 0xA5)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnscrambleText(c.in), fromCp1252(c.plainBytes)) << c.in.toStdString();
}

TEST_F(ScrambleTest, OlderForm)
{
    EXPECT_EQ(UnscrambleTextOld(QString()), QString());
    // The older form holds at most 30 characters: 31 gives an empty result.
    EXPECT_EQ(UnscrambleTextOld(QString(31, u'x')), QString());
    EXPECT_EQ(UnscrambleTextOld(QString(30, u'x')).size(), 30);

    // Hand-computed: "AB" -> 'A'+2+1+0x2B, 'B'+2+2+0x2B
    EXPECT_EQ(UnscrambleTextOld(QStringLiteral("\x6F\x71")), QStringLiteral("AB"));

    const QString all = allCp1252();
    // Chunks of 30 stay within that limit.
    for (qsizetype start = 0; start < all.size(); start += 30) {
        const QString chunk = all.mid(start, 30);
        EXPECT_EQ(UnscrambleTextOld(oldForm(chunk, ScrambleKeys::defaultAddend)), chunk);
    }

    // The same character at two positions, or in texts of different length,
    // is stored differently.
    const QString two = oldForm(QStringLiteral("aa"), ScrambleKeys::defaultAddend);
    EXPECT_NE(two.at(0), two.at(1));
    EXPECT_NE(oldForm(QStringLiteral("a"), 0x2B).at(0), oldForm(QStringLiteral("ab"), 0x2B).at(0));
    const QString decoded = UnscrambleTextOld(QStringLiteral("xx"));
    // Decoding also depends on position and length: the same stored 'x' gives different
    // characters.
    EXPECT_NE(decoded.at(0), decoded.at(1));
    EXPECT_NE(UnscrambleTextOld(QStringLiteral("x")).at(0), decoded.at(0));

    // UnscrambleTextOld takes its addend from the current keys.
    setScrambleKeys({ScrambleKeys::defaultMask, 7});
    EXPECT_EQ(UnscrambleTextOld(oldForm(QStringLiteral("Geheim"), 7)), QStringLiteral("Geheim"));
}

TEST(ScrambleKeySetting, Parse)
{
    struct Case
    {
        const char* text;
        bool ok;
        int value;
    };
    // An empty text gives the fallback passed in (0x11). Decimal, "$" hex and "0x" hex are read,
    // and surrounding spaces are trimmed. Values above 255, negatives, a bare "$" and words are
    // rejected.
    const Case cases[] = {{"", true, 0x11},   {"165", true, 165}, {"$A5", true, 0xA5}, {"0x2b", true, 0x2B},
                          {" 7 ", true, 7},   {"256", false, 0},  {"-1", false, 0},    {"$", false, 0},
                          {"zwei", false, 0}, {"0xFFF", false, 0}};
    for (const Case& c : cases) {
        uint8_t v = 0;
        QString error;
        EXPECT_EQ(parseScrambleKey(QString::fromLatin1(c.text), 0x11, &v, &error), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.text;
        else
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.text).trimmed())) << error.toStdString();
    }
}

TEST(ScrambleKeySetting, ReadFromIni)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vantor.ini"));
    // Truncate replaces the whole file on each write. A failing ASSERT here only leaves the
    // lambda, not the test.
    auto write = [&path](const QByteArray& content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };
    ScrambleKeys keys;
    QString error;

    // Without an [Options] section the defaults apply, and reading succeeds.
    write("[Path]\r\nX=1\r\n");
    EXPECT_TRUE(readScrambleKeys(ProfileFile(path), &keys, &error));
    EXPECT_EQ(keys.mask, ScrambleKeys::defaultMask);
    EXPECT_EQ(keys.addend, ScrambleKeys::defaultAddend);

    write("[Options]\r\nScrambleMask=$5A\r\nScrambleAddend=17\r\n");
    EXPECT_TRUE(readScrambleKeys(ProfileFile(path), &keys, &error));
    EXPECT_EQ(keys.mask, 0x5A);
    EXPECT_EQ(keys.addend, 17);

    write("[Options]\r\nScrambleMask=300\r\nScrambleAddend=9\r\n");
    // The invalid mask falls back to the default while the valid addend 9 is still taken. The
    // error names both the key and the bad value.
    EXPECT_FALSE(readScrambleKeys(ProfileFile(path), &keys, &error));
    EXPECT_EQ(keys.mask, ScrambleKeys::defaultMask);
    EXPECT_EQ(keys.addend, 9);
    EXPECT_TRUE(error.contains(QStringLiteral("ScrambleMask"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("300"))) << error.toStdString();
}

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString text = fromCp1252(bytes);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0xE4), QChar(0xE4));
    EXPECT_EQ(toCp1252(text), bytes);
    // The emoji is one character made of two UTF-16 units, yet it becomes a single '?'.
    EXPECT_EQ(toCp1252(QString::fromUtf8("a\U0001F600b")), QByteArray("a?b"));
}

} // namespace
