/*
 * Tests the RTF reader. readRtf parses a string into a Document with font and color tables and
 * paragraphs of formatted runs. plainText flattens that Document, and fillTextDocument writes it
 * into a QTextDocument. The helper doc wraps a body in a fixed header with three fonts and four
 * colors, so cases can use \f0 to \f2 and \cf1 to \cf3. Checks run from plain-text tables through
 * formats in the filled document to speed with many runs. They end with robustness on malformed,
 * deeply nested and random input, where each result must still hold at least one paragraph.
 */
#include "base/rtf/RtfDocument.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

using namespace tlp::rtf;

namespace {

// \f2 declares \fcharset204, which the reader maps to code page 1251 (checked in TablesAndState),
// so \' bytes inside \f2 decode as Cyrillic.
const char* const kFonts =
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}"
    "{\\f2\\fnil\\fcharset204 Arial Cyr;}}";
// The leading ";" makes entry 0 an empty, invalid color, followed by red, blue and yellow at
// indices 1 to 3.
const char* const kColors =
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}";

QString doc(const char* body)
{
    // The body is followed by exactly one closing brace, so a case body only needs to balance its
    // own groups.
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0") + QString::fromLatin1(kFonts) +
           QString::fromLatin1(kColors) + QString::fromLatin1(body) + u'}';
}

TEST(RtfReader, PlainTextCases)
{
    // Each case is RTF input and the expected plainText, whose line breaks are "\r\n".
    struct Case
    {
        QString rtf;
        QString text;
    };
    const QList<Case> cases = {
        {doc("\\pard Eins\\par Zwei\\par Drei"), QStringLiteral("Eins\r\nZwei\r\nDrei")},
        // A final \par ends the last paragraph without starting an empty one.
        {doc("Eins\\par Zwei\\par"), QStringLiteral("Eins\r\nZwei")},
        {doc("Eins\\par\\par Drei"), QStringLiteral("Eins\r\n\r\nDrei")},
        {doc("Zeile\\line zwei\\tab Spalte"), QStringLiteral("Zeile\r\nzwei\tSpalte")},
        {doc("Gr\\'fc\\'dfe \\'e4\\'80"), QString::fromUtf8("Grüße ä€")},
        {doc("\\uc1\\u8364?uro \\u-4064?x"), QString::fromUtf8("€uro \uF020x")},
        {doc("\\uc2\\u8364\\'80\\'80 ok"), QString::fromUtf8("€ ok")},
        {doc("\\uc0\\u228 x"), QString::fromUtf8("äx")},
        {doc("{\\uc3 {\\u1\\'41}B}"), QString(QChar(1)) + u'B'},
        {doc("a{\\b fett {\\i kursiv}} b"), QStringLiteral("afett kursiv b")},
        {doc("{\\*\\generator Writer 1.0;}{\\info{\\title T}{\\author A}}Text"), QStringLiteral("Text")},
        {doc("{\\*\\unknowndest verborgen}{\\pict\\wmetafile8 0a0b0c}{\\stylesheet{\\s0 Normal;}}sichtbar"),
         QStringLiteral("sichtbar")},
        {doc("\\\\ \\{ \\} a\\~b\\-c\\_d"), QString::fromUtf8("\\ { } a\u00A0bc\u2011d")},
        {doc("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}"), QStringLiteral("Link")},
        {doc("a\\bin3 {}\\b"), QStringLiteral("ab")},
        {doc("{\\f2 \\'cf\\'f0\\'e8} \\'cf"), QString::fromUtf8("При Ï")},
        {doc("verborgen{\\v nicht} da"), QStringLiteral("verborgen da")},
        {doc("A\\cell B\\cell\\row C"), QStringLiteral("A\tB\r\nC")},
        {doc("\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote"), QString::fromUtf8("—–•‘’“”")},
        {QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 \\'c0}"), QString::fromUtf8("А")},
        {QStringLiteral("Kein RTF\r\nzweite\rdritte\nvierte"),
         QStringLiteral("Kein RTF\r\nzweite\r\ndritte\r\nvierte")},
        {QString(), QString()},
    };
    // In the \bin3 case the three bytes "{}\" after the delimiting space are taken as data,
    // leaving the last "b" as text. Input that does not start as RTF is read as plain text with
    // every lone \r or \n turned into "\r\n".
    for (const Case& c : cases)
        EXPECT_EQ(readRtf(c.rtf).plainText(), c.text) << c.rtf.toStdString();
}

TEST(RtfReader, TablesAndState)
{
    // \pard resets the alignment to Left, and \plain resets the character format, so the second
    // paragraph's run equals a default CharFormat.
    const Document d = readRtf(doc("\\pard\\qc\\f1\\fs36\\cf2 Titel\\par\\pard\\plain Text"));
    ASSERT_EQ(d.paragraphs.size(), 2);
    EXPECT_EQ(d.fonts.value(1).name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(d.fonts.value(2).codePage, 1251);
    // Four entries, counting the empty entry at index 0.
    ASSERT_EQ(d.colors.size(), 4);
    EXPECT_FALSE(d.colors.at(0).isValid());
    EXPECT_EQ(d.colors.at(2), QColor(0, 0, 255));
    EXPECT_EQ(d.paragraphs.at(0).format.align, ParagraphFormat::Align::Center);
    EXPECT_EQ(d.paragraphs.at(0).runs.at(0).format.halfPoints, 36);
    EXPECT_EQ(d.paragraphs.at(0).runs.at(0).format.foreground, 2);
    EXPECT_EQ(d.paragraphs.at(1).format.align, ParagraphFormat::Align::Left);
    EXPECT_EQ(d.paragraphs.at(1).runs.at(0).format, CharFormat());
}

// One QTextDocument fragment with its text, character format and the alignment of its enclosing
// block.
struct Fragment
{
    QString text;
    QTextCharFormat format;
    Qt::Alignment alignment;
};

QList<Fragment> fragments(const QString& rtf)
{
    QTextDocument td;
    readRtf(rtf).fillTextDocument(&td);
    QList<Fragment> out;
    // Walks the blocks in order, so indices run across paragraphs.
    for (QTextBlock b = td.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out.append({it.fragment().text(), it.fragment().charFormat(), b.blockFormat().alignment()});
    }
    return out;
}

TEST(RtfReader, FormattedDocument)
{
    // Expected fragments: 0 "normal ", 1 "fett", 2 the lone space after "\b0" (the first space
    // ends the word and the second is text), 3 "kursiv", 4 " nicht", 5 "gross rot", 6 "ganz".
    const QList<Fragment> f =
        fragments(doc("\\pard\\qr normal {\\b fett}\\b0  {\\i\\ul kursiv\\ulnone  nicht}\\par"
                      "\\pard\\qc{\\f1\\fs40\\cf1\\highlight3 gross rot}\\par"
                      "\\pard\\qj\\b ganz\\b0 zeile"));
    ASSERT_GE(f.size(), 7);
    EXPECT_EQ(f[0].text, QStringLiteral("normal "));
    EXPECT_EQ(f[0].format.fontWeight(), QFont::Normal);
    EXPECT_EQ(f[0].alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(f[0].format.fontFamilies().toStringList(), QStringList{"Arial"});
    // Without \fs the run gets 12 pt. \fs40 below gives 20 pt, since \fs counts half points.
    EXPECT_DOUBLE_EQ(f[0].format.fontPointSize(), 12.0);

    EXPECT_EQ(f[1].text, QStringLiteral("fett"));
    EXPECT_EQ(f[1].format.fontWeight(), QFont::Bold);

    EXPECT_EQ(f[3].text, QStringLiteral("kursiv"));
    EXPECT_TRUE(f[3].format.fontItalic());
    EXPECT_TRUE(f[3].format.fontUnderline());
    EXPECT_EQ(f[4].text, QStringLiteral(" nicht"));
    EXPECT_TRUE(f[4].format.fontItalic());
    EXPECT_FALSE(f[4].format.fontUnderline());

    EXPECT_EQ(f[5].text, QStringLiteral("gross rot"));
    EXPECT_EQ(f[5].alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(f[5].format.fontPointSize(), 20.0);
    EXPECT_EQ(f[5].format.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    // \cf1 and \highlight3 pick red and yellow from kColors.
    EXPECT_EQ(f[5].format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(f[5].format.background().color(), QColor(255, 255, 0));

    EXPECT_EQ(f[6].text, QStringLiteral("ganz"));
    EXPECT_EQ(f[6].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(f[6].alignment & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
}

// A long memo of many short format runs in one paragraph is filled in one
// pass: it took time in the square of the runs before (minutes here).
TEST(RtfReader, ParagraphOfManyFormatRunsFills)
{
    QString body;
    for (int i = 0; i < 10000; ++i)
        body += QStringLiteral("{\\b x}{\\i y}");
    const Document d = readRtf(doc(body.toLatin1().constData()));
    ASSERT_EQ(d.paragraphs.size(), 1);
    // 10000 pairs of one-letter groups give 20000 single-character runs.
    EXPECT_EQ(d.paragraphs.first().runs.size(), 20000);
    QTextDocument td;
    int changes = 0;
    // Counts contentsChange signals as a measure of how many separate edits the fill makes.
    QObject::connect(&td, &QTextDocument::contentsChange, [&](int, int, int) { ++changes; });
    d.fillTextDocument(&td);
    // One change, not one per run (each of which laid the paragraph out again).
    EXPECT_LE(changes, 2);
    ASSERT_EQ(td.blockCount(), 1);
    EXPECT_EQ(td.firstBlock().text().size(), 20000);
    QTextCursor last(&td);
    last.movePosition(QTextCursor::End);
    // The last character comes from a "{\i y}" group, so it must be italic and not bold: the run
    // formats survive the one-pass fill.
    EXPECT_TRUE(last.charFormat().fontItalic());
    EXPECT_NE(last.charFormat().fontWeight(), QFont::Bold);
}

TEST(RtfReader, LineBreakStaysInBlock)
{
    QTextDocument td;
    readRtf(doc("eins\\line zwei\\par drei")).fillTextDocument(&td);
    // \line becomes U+2028 within the block, so only \par starts a new one.
    EXPECT_EQ(td.blockCount(), 2);
    EXPECT_EQ(td.firstBlock().text(), QString::fromUtf8("eins\u2028zwei"));
}

TEST(RtfReader, MalformedInputIsReadWithoutFault)
{
    QString deep = QStringLiteral("{\\rtf1 ");
    // 100000 unclosed "{\b " groups. Reading them must not fault, and the text inside must
    // survive, as checked below.
    for (int i = 0; i < 100000; ++i)
        deep += QStringLiteral("{\\b ");
    deep += QStringLiteral("tief");
    // Unclosed groups, surplus closing braces, huge numbers, huge and negative \bin, broken \'
    // escapes, a truncated font table, out-of-range colors and indices, a 5000-letter control word
    // and a bare "{\rtf".
    const QList<QString> inputs = {
        QStringLiteral("{\\rtf1 offen {\\b ohne Ende"),
        QStringLiteral("{\\rtf1 zu}}}}} danach"),
        QStringLiteral("{\\rtf1 \\fs99999999999999999999 \\u99999999999 \\uc99999999 \\u-99999999 x}"),
        QStringLiteral("{\\rtf1 \\bin999999999999 x}"),
        QStringLiteral("{\\rtf1 \\bin-5 x\\'"),
        QStringLiteral("{\\rtf1 \\'zz\\'4\\"),
        QStringLiteral("{\\rtf1 {\\fonttbl{\\f0 A"),
        QStringLiteral("{\\rtf1 {\\colortbl\\red999\\green-4;}\\cf5\\highlight-3 x}"),
        QStringLiteral("{\\rtf1 \\") + QString(5000, u'a') + QStringLiteral(" x}"),
        QStringLiteral("{\\rtf"),
        deep,
    };
    for (const QString& in : inputs) {
        const Document d = readRtf(in);
        EXPECT_FALSE(d.paragraphs.isEmpty());
        QTextDocument td;
        d.fillTextDocument(&td);
    }
    EXPECT_EQ(readRtf(deep).plainText(), QStringLiteral("tief"));
    // Text after the brace that closes the outer group is dropped.
    EXPECT_EQ(readRtf(QStringLiteral("{\\rtf1 zu}}}}} danach")).plainText(), QStringLiteral("zu"));
}

TEST(RtfReader, RandomBytesNeverFault)
{
    // Fragments of real RTF shuffled into noise.
    const QStringList pieces = {
        "{", "}",     "\\",     "\\par",     "\\'",        "e4",     "\\u",        "-",   "8364", "\\uc",
        "2", "\\bin", "\\*",    "\\fonttbl", "\\colortbl", "\\red",  ";",          "\\f", "\\b",  " ",
        "x", "\r\n",  "\\pict", "\\line",    "\\row",      "\\cell", "\\fcharset", "128", "\\~"};
    // The fixed seed gives the same 2000 inputs on every run, so a failure can be reproduced.
    QRandomGenerator rng(4711);
    for (int round = 0; round < 2000; ++round) {
        QString s = QStringLiteral("{\\rtf1");
        const int n = int(rng.bounded(200));
        for (int i = 0; i < n; ++i)
            s += pieces.at(int(rng.bounded(pieces.size())));
        const Document d = readRtf(s);
        EXPECT_FALSE(d.paragraphs.isEmpty());
        (void)d.plainText();
    }
}

} // namespace
