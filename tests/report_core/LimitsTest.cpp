// Inputs from damaged or hostile templates and data: whole-number overflow,
// division of the smallest number, deep nesting, huge widths, texts that
// grow, and sizes in template attributes. Each gives a value or a note,
// never undefined behaviour, a crash or gigabytes of memory.
#include "ExprTestEnv.h"

#include "report/Engine.h"
#include "report/expr/Limits.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace tlp::report;
using tlp::report::testing::TestEnv;

namespace {

// Concatenates s n times; n of zero or less gives an empty string. Used to build deep nestings,
// long chains and texts that grow.
QString repeat(const QString& s, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Builds one 100 × 70 mm page with 2 mm margins and one master data band printed once (RowCount
// 1). The case's page attributes, band attributes and objects are put in before the defaults, so
// they override them.
std::shared_ptr<const Template> label(const QString& pageAttrs, const QString& bandAttrs, const QString& objects)
{
    // The first of two equal attributes counts: the case's come first.
    const QString xml = QStringLiteral("<TfrxReport><TfrxReportPage Name=\"Page1\" %1 PaperWidth=\"100\" "
                                       "PaperHeight=\"70\" LeftMargin=\"2\" RightMargin=\"2\" TopMargin=\"2\" "
                                       "BottomMargin=\"2\">"
                                       "<TfrxMasterData Name=\"MD\" Height=\"40\" Width=\"360\" RowCount=\"1\" %2>%3"
                                       "</TfrxMasterData></TfrxReportPage></TfrxReport>")
                            .arg(pageAttrs, bandAttrs, objects);
    QString error;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. The possibly null template is returned, so the caller can ASSERT on it itself.
    auto t = Template::fromBytes(xml.toUtf8(), QStringLiteral("limits.fr3"), &error);
    EXPECT_TRUE(t) << error.toStdString();
    return t;
}

// One 200 × 18 px memo at the band's origin. The text is HTML-escaped, so quotes, &, < and >
// inside expressions survive as an XML attribute value.
QString memo(const QString& name, const QString& attrs, const QString& text)
{
    return QStringLiteral("<TfrxMemoView Name=\"%1\" Left=\"0\" Top=\"0\" Width=\"200\" Height=\"18\" %2 Text=\"%3\"/>")
        .arg(name, attrs, text.toHtmlEscaped());
}

} // namespace

TEST(ReportCoreLimits, WholeNumbersThatOverflowGoOnAsFloatingPoint)
{
    // 2^63 is one more than the largest long long and is exactly representable as a double, so
    // overflowing results can be compared with ==.
    constexpr double two63 = 9223372036854775808.0;
    struct Case
    {
        const char* expression;
        QMetaType::Type type;
        double value;
    };
    // A Double with value 0 marks "no value, exactly one note"; only the last case has it. The
    // smallest long long divided by -1 overflows to 2^63 as a Double, while its remainder, 0,
    // still fits and stays LongLong. -7 mod 3 = -1 and Trunc(-2.5) = -2 show truncation toward
    // zero, with the remainder taking the dividend's sign. -9223372036854775807 - 2 becomes -2^63
    // - 1 as a double, which rounds to -2^63.
    const Case cases[] = {
        {"9223372036854775807 + 1", QMetaType::Double, two63},
        {"-9223372036854775807 - 2", QMetaType::Double, -two63},
        {"77777777777777 * 77777777777", QMetaType::Double, 77777777777777.0 * 77777777777.0},
        {"-(-9223372036854775807 - 1)", QMetaType::Double, two63},
        {"(-9223372036854775807 - 1) div -1", QMetaType::Double, two63},
        {"(-9223372036854775807 - 1) mod -1", QMetaType::LongLong, 0},
        {"7 div -1", QMetaType::LongLong, -7},
        {"-7 mod 3", QMetaType::LongLong, -1},
        {"Abs(-9223372036854775807 - 1)", QMetaType::Double, two63},
        {"Trunc(1e30)", QMetaType::Double, 1e30},
        {"Round(-1e300)", QMetaType::Double, -1e300},
        {"Trunc(-2.5)", QMetaType::LongLong, -2},
        {"9.5e18 div 1", QMetaType::Double, 0},  // does not fit: a note, no value
    };
    for (const Case& c : cases) {
        // A fresh environment per case, so notes from one expression never count against the next.
        TestEnv env;
        const Expression e = Expression::compile(QString::fromLatin1(c.expression), &env);
        ASSERT_TRUE(e.isValid()) << c.expression;
        const QVariant v = e.evaluate(env);
        // The "does not fit" branch: 9.5e18 exceeds the long long range, so whole-number div has
        // no result and leaves one note instead of a value.
        if (c.value == 0 && c.type == QMetaType::Double) {
            EXPECT_FALSE(v.isValid()) << c.expression;
            EXPECT_EQ(env.problems.size(), 1) << c.expression;
            continue;
        }
        // The type is checked as well as the value: an overflow must switch to floating point
        // rather than wrap around within long long.
        EXPECT_EQ(v.typeId(), c.type) << c.expression;
        EXPECT_EQ(v.toDouble(), c.value) << c.expression;
        // A switch to floating point is not an error, so no note may be recorded.
        EXPECT_TRUE(env.problems.isEmpty()) << c.expression << ": " << env.problems.join(u' ').toStdString();
    }
}

TEST(ReportCoreLimits, DivisionByZeroAndHugeFloatsInDivAndModAreNotes)
{
    // Covers whole-number division by 0, mod 0 of the smallest number, float operands too large
    // for div or mod (2e22, 1e300), and / by 0. Each must give no value and exactly one note.
    for (const char* text : {"1 div 0", "(-9223372036854775807 - 1) mod 0", "2e22 mod -8", "1e300 div 3",
                             "1 / 0"}) {
        TestEnv env;
        const Expression e = Expression::compile(QString::fromLatin1(text), &env);
        ASSERT_TRUE(e.isValid()) << text;
        EXPECT_FALSE(e.evaluate(env).isValid()) << text;
        ASSERT_EQ(env.problems.size(), 1) << text;
        // The note must contain one of the two expected phrases, one for division by zero and one
        // for an operand that is too large.
        EXPECT_TRUE(env.problems[0].contains(u"Division durch 0") || env.problems[0].contains(u"zu groß"))
            << env.problems[0].toStdString();
    }
}

TEST(ReportCoreLimits, NestingAndChainsAreLimitedLikeTemplateElements)
{
    struct Case
    {
        QString text;
        bool valid;
    };
    // 200 levels of parentheses and a chain of 200 "+1" compile. 5000 and 30000 levels, a
    // 60000-term chain, 5000 unary operators and 3000 nested calls are all rejected, so
    // kMaxExpressionDepth lies between these sizes. A long chain of binary operators is limited
    // like nesting.
    const Case cases[] = {
        {repeat(QStringLiteral("("), 200) + u'1' + repeat(QStringLiteral(")"), 200), true},
        {repeat(QStringLiteral("("), 5000) + u'1' + repeat(QStringLiteral(")"), 5000), false},
        {repeat(QStringLiteral("("), 30000) + u'1' + repeat(QStringLiteral(")"), 30000), false},
        {QStringLiteral("1") + repeat(QStringLiteral("+1"), 200), true},
        {QStringLiteral("1") + repeat(QStringLiteral("+1"), 60000), false},
        {repeat(QStringLiteral("-"), 5000) + u'1', false},
        {repeat(QStringLiteral("not "), 5000) + u'1', false},
        {repeat(QStringLiteral("Trim("), 3000) + QStringLiteral("'a'") + repeat(QStringLiteral(")"), 3000), false},
    };
    for (const Case& c : cases) {
        TestEnv env;
        const Expression e = Expression::compile(c.text, &env);
        // Only the first 40 characters are printed, so a failure does not dump tens of thousands
        // of brackets.
        EXPECT_EQ(e.isValid(), c.valid) << c.text.left(40).toStdString();
        if (c.valid) {
            // Querying variable use and evaluating both walk the accepted tree. Each must finish
            // at this depth, and plain arithmetic reports no TotalPages# use.
            EXPECT_FALSE(e.usesVariable(u"TotalPages#"));
            EXPECT_TRUE(e.evaluate(env).isValid());
        } else {
            // The error must name the limit as a number, so a template author can see how deep is
            // allowed.
            EXPECT_TRUE(e.error().contains(QString::number(kMaxExpressionDepth))) << e.error().left(200).toStdString();
        }
    }
}

TEST(ReportCoreLimits, AggregatesOfAFailedExpressionAreNeverRegistered)
{
    // Each text fails to compile even though an aggregate call may already have been parsed before
    // the error. None of them may leave an aggregate registered in the environment.
    for (const char* text : {"SUM(1)+", "Summe(SUM(1))", "COUNT(MD) +", "MAX(<Artikel.\"Preis\">, "}) {
        TestEnv env;
        const Expression e = Expression::compile(QString::fromLatin1(text), &env);
        EXPECT_FALSE(e.isValid()) << text;
        EXPECT_TRUE(env.aggregates.isEmpty()) << text;
    }
    TestEnv env;
    const Expression e = Expression::compile(QStringLiteral("SUM(<Artikel.\"Preis\">) + COUNT(MD)"), &env);
    EXPECT_TRUE(e.isValid());
    // A valid expression registers its aggregates in the order they appear in the text.
    EXPECT_EQ(env.aggregates, QStringList({"SUM", "COUNT"}));
}

TEST(ReportCoreLimits, WidthsPrecisionsAndGrowingTextsAreCappedWithANoteNamingTheObject)
{
    struct Case
    {
        QString memo;
        qsizetype maxLength;
    };
    // Worked growth: replacing each 'a' of 300 a's with the 300-character text gives 90000
    // characters, and a second nested replace would give 27,000,000. Three separate replaces give
    // 3 × 90000 = 270000 characters.
    const QString aaa = repeat(QStringLiteral("a"), 300);
    // The first four push format width, precision or digit count far beyond any page and must be
    // cut to kMaxFormatWidth. The last two grow text and must be cut to kMaxTextLength. arg(aaa)
    // fills every %1 marker with the 300 a's.
    const Case cases[] = {
        {QStringLiteral("[Format('%4611686018427387903d', 1)]"), kMaxFormatWidth},
        {QStringLiteral("[Format('%2147483647.2147483647f', 1)]"), kMaxFormatWidth},
        {QStringLiteral("[Format('%.999999999d', 7)]"), kMaxFormatWidth},
        {QStringLiteral("[FormatFloat('") + repeat(QStringLiteral("0"), 5000) + QStringLiteral("', 1)]"),
         kMaxFormatWidth},
        {QStringLiteral("[StringReplace(StringReplace('%1', 'a', '%1'), 'a', '%1')]").arg(aaa), kMaxTextLength},
        {repeat(QStringLiteral("[StringReplace('%1', 'a', '%1')]").arg(aaa), 3), kMaxTextLength},
    };
    for (const Case& c : cases) {
        TestEnv env;
        // The environment's object name becomes the prefix of each note it records, as checked
        // below.
        env.object = QStringLiteral("memPreis");
        const QString shown = env.memo(c.memo);
        EXPECT_LE(shown.size(), c.maxLength) << c.memo.left(60).toStdString();
        // Capping is never silent: at least one note must exist, and the first must name the
        // object.
        ASSERT_FALSE(env.problems.isEmpty()) << c.memo.left(60).toStdString();
        EXPECT_TRUE(env.problems.first().startsWith(u"memPreis: ")) << env.problems.first().toStdString();
    }
}

TEST(ReportCoreLimits, DisplayFormatsOfMemosAreCappedWithANoteNamingTheMemo)
{
    bool capped = false;
    const QLocale de(QLocale::German, QLocale::Germany);
    // Called directly with a width of 999999999, the function must report capping through the flag
    // and return exactly kMaxFormatWidth characters.
    const QString direct = applyDisplayFormat(QStringLiteral("fkNumeric"), QStringLiteral("%999999999.2n"), 1.5, de,
                                              NumberSeparators::of(de), &capped);
    EXPECT_TRUE(capped);
    EXPECT_EQ(direct.size(), kMaxFormatWidth);

    // Two routes to the same cap: memPreis puts the format inline in its expression after #n, and
    // memMenge sets it through the DisplayFormat attributes.
    auto t = label({}, {},
                   memo(QStringLiteral("memPreis"), {}, QStringLiteral("[1234.5 #n%999999999.2n]"))
                       + memo(QStringLiteral("memMenge"),
                              QStringLiteral("DisplayFormat.Kind=\"fkNumeric\" "
                                             "DisplayFormat.FormatStr=\"%4611686018427387903.2f\""),
                              QStringLiteral("[3]")));
    QString error;
    const PreparedReport r = prepareReport(t, PrepareContext(), &error);
    ASSERT_EQ(r.pages.size(), 1) << error.toStdString();
    // The page holds only these two memos, so every item must be exactly kMaxFormatWidth long.
    for (const PreparedItem& item : r.pages[0].items)
        EXPECT_EQ(item.text.size(), kMaxFormatWidth) << item.object->name().toStdString();
    const QString notes = r.notes.join(u'\n');
    // Each capped memo is named in its own note.
    EXPECT_TRUE(notes.contains(u"memPreis: ") && notes.contains(u"memMenge: ")) << notes.toStdString();
}

TEST(ReportCoreLimits, HugeSizesInTemplatesAreCutWithANote)
{
    struct Case
    {
        const char* what;
        QString pageAttrs, bandAttrs, objects;
        const char* note;  // part of the expected note; empty: none
    };
    const QString text = memo(QStringLiteral("m"), {}, QStringLiteral("x"));
    // An empty note skips the note check, for cases that only need to stay finite and bounded. The
    // paper case expects a note mentioning the 5000 mm cap, and the column cases a note mentioning
    // columns.
    const Case cases[] = {
        {"paper 2E7 mm", QStringLiteral("PaperHeight=\"2E7\""), {}, text, "5000 mm"},
        {"two billion page columns", QStringLiteral("Columns=\"2000000000\" ColumnWidth=\"10\""), {}, text,
         "Spalten"},
        {"1e20 page columns", QStringLiteral("Columns=\"1e20\""), {}, text, "Spalten"},
        {"1e20 band columns and rows", {}, QStringLiteral("Columns=\"1e20\" ColumnWidth=\"1e20\" RowCount=\"1\""), text,
         ""},
        {"font of 82 million pixels, stretched", {}, QStringLiteral("Stretched=\"True\""),
         memo(QStringLiteral("m"), QStringLiteral("Font.Height=\"-82362204\" Font.Style=\"1e30\" "
                                                  "StretchMode=\"smActualHeight\""),
              QStringLiteral("Text")),
         ""},
        {"nan and infinite geometry", {}, QStringLiteral("Height=\"nan\""),
         memo(QStringLiteral("m"), QStringLiteral("Left=\"inf\" Width=\"-inf\""), QStringLiteral("x")), ""},
    };
    for (const Case& c : cases) {
        auto t = label(c.pageAttrs, c.bandAttrs, c.objects);
        ASSERT_TRUE(t) << c.what;
        PrepareContext context;
        QString error;
        const PreparedReport r = prepareReport(t, context, &error);
        ASSERT_EQ(r.pages.size(), 1) << c.what << ": " << error.toStdString();
        // Every case checks the paper height, and the 2E7 mm case must be cut to at most 5000 mm.
        EXPECT_LE(r.pages[0].paperSize.height(), 5000) << c.what;
        // nan and inf in Left and Width, or a huge font on a stretched band, must still leave
        // every item with finite coordinates.
        for (const PreparedItem& item : r.pages[0].items)
            EXPECT_TRUE(std::isfinite(item.rect.left()) && std::isfinite(item.rect.width())) << c.what;
        if (*c.note)
            EXPECT_TRUE(r.notes.join(u'\n').contains(QLatin1String(c.note)))
                << c.what << ": " << r.notes.join(u'\n').toStdString();
    }
}
