// Expressions and memo texts: operators, functions, formats, field refs.
#include "ExprTestEnv.h"

#include <gtest/gtest.h>

using namespace tlp::report;
using tlp::report::testing::TestEnv;

// Expected texts follow the German locale: 7 / 2 gives 3,5 and FormatFloat groups with a dot.
// Length counts the two quote characters in Schraube "M4", giving 13. SUM and COUNT give 42
// because TestEnv answers 42 for every aggregate. Round(2.5) yields 2, not 3, and the null Leer
// equals both '' and 0.
TEST(ReportCoreExpression, OperatorsFunctionsAndFields)
{
    TestEnv env;
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"7 div 2", "3"},
        {"7 mod 2", "1"},
        {"7 / 2", "3,5"},
        {"-3 + 1", "-2"},
        {"'a' + 'b' + 1", "ab1"},
        {"'it''s'", "it's"},
        {"1 < 2", "True"},
        {"2 <> 2", "False"},
        {"(1 = 1) and not (2 = 3)", "True"},
        {"1 = 1 or 1 / 0 = 1", "True"},
        {"'abc' < 'abd'", "True"},
        {"<Artikel.\"Name\">", "Schraube \"M4\""},
        {"Artikel.\"Menge\" * 2", "6"},
        {"<artikel.\"preis\"> + 0.5", "1235"},
        {"IIF(<Artikel.\"Menge\"> > 2, 'viel', 'wenig')", "viel"},
        {"Copy('Etikett', 2, 3)", "tik"},
        {"Trim('  x  ')", "x"},
        {"Length(<Artikel.\"Name\">)", "13"},
        {"UpperCase('äb')", "ÄB"},
        {"LowerCase('AB')", "ab"},
        {"IntToStr(41 + 1)", "42"},
        {"FloatToStr(2.5)", "2,5"},
        {"FormatFloat('#,##0.00', 1234.5)", "1.234,50"},
        {"FormatFloat('0.##', 3)", "3"},
        {"FormatFloat('000', 7)", "007"},
        {"FormatDateTime('dd.mm.yyyy', <Artikel.\"Datum\">)", "07.03.2024"},
        {"FormatDateTime('mmmm', <Date>)", "Dezember"},
        {"FormatDateTime('hh:nn', <Time>)", "14:05"},
        {"DateToStr(<Artikel.\"Datum\">)", "07.03.2024"},
        {"Round(2.6)", "3"},
        {"Round(2.5)", "2"},
        {"<Page#> + 1", "3"},
        {"<AnzahlKisten>", "5"},
        {"SUM(<Artikel.\"Menge\">, MasterData1)", "42"},
        {"COUNT(MasterData1)", "42"},
        {"<Artikel.\"Leer\"> = ''", "True"},
        {"<Artikel.\"Leer\"> = 0", "True"},
    };
    for (const auto& [expr, expected] : cases)
        EXPECT_EQ(env.eval(QString::fromUtf8(expr)), QString::fromUtf8(expected)) << expr;
    // None of these expressions may record a problem.
    EXPECT_TRUE(env.problems.isEmpty()) << env.problems.join(u'\n').toStdString();
}

// Each of the three lookups evaluates to empty text and records one problem: the first names the
// field and the third the variable.
TEST(ReportCoreExpression, MissingNamesAndSyntaxErrorsAreReported)
{
    TestEnv env;
    EXPECT_EQ(env.eval(QStringLiteral("<Artikel.\"Gibtsnicht\">")), QString());
    EXPECT_EQ(env.eval(QStringLiteral("<Fremd.\"X\">")), QString());
    EXPECT_EQ(env.eval(QStringLiteral("<Unbekannt>")), QString());
    ASSERT_EQ(env.problems.size(), 3);
    EXPECT_TRUE(env.problems[0].contains(u"Gibtsnicht"));
    EXPECT_TRUE(env.problems[2].contains(u"Unbekannt"));
    // Each malformed text must fail to compile with an error that quotes it.
    for (const char* bad : {"1 +", "(1", "'offen", "Foo(1)", "1 2", "Copy('a',"}) {
        const Expression e = Expression::compile(QString::fromLatin1(bad), &env);
        EXPECT_FALSE(e.isValid()) << bad;
        EXPECT_TRUE(e.error().contains(QString::fromLatin1(bad))) << e.error().toStdString();
    }
    // Division by zero compiles but evaluates to empty text.
    EXPECT_EQ(env.eval(QStringLiteral("1 / 0")), QString());
}

TEST(ReportCoreExpression, MemoTextsWithInlineFormats)
{
    TestEnv env;
    EXPECT_EQ(env.memo(QStringLiteral("Art.: [Artikel.\"Name\"]!")), QStringLiteral("Art.: Schraube \"M4\"!"));
    // Text after '#n' formats the value as a number: 1234.5 with %2.2n gives 1.234,50.
    EXPECT_EQ(env.memo(QStringLiteral("[<Artikel.\"Preis\"> #n%2.2n] EUR")), QStringLiteral("1.234,50 EUR"));
    EXPECT_EQ(env.memo(QStringLiteral("[<Artikel.\"Menge\"> #n000]")), QStringLiteral("003"));
    // '#d' introduces a date pattern.
    EXPECT_EQ(env.memo(QStringLiteral("[<Artikel.\"Datum\"> #ddd.mm.yyyy]")), QStringLiteral("07.03.2024"));
    EXPECT_EQ(env.memo(QStringLiteral("Seite [Page#]")), QStringLiteral("Seite 2"));
    // Brackets inside a quoted string do not close the part, so the literal [x] comes out.
    EXPECT_EQ(env.memo(QStringLiteral("[IIF(1=1,'[x]','y')]")), QStringLiteral("[x]"));
    // An unclosed bracket stays literal text.
    EXPECT_EQ(env.memo(QStringLiteral("ohne Klammer [")), QStringLiteral("ohne Klammer ["));
    // With <% and %> as delimiters, square brackets are plain text.
    const TextTemplate other = TextTemplate::compile(QStringLiteral("<%Artikel.\"Menge\"%> Stk [kein]"),
                                                     QStringLiteral("<%,%>"), &env);
    EXPECT_EQ(other.evaluate(env, [&](int, const TextPart&, const QVariant& v) { return displayText(v, env.locale()); }),
              QStringLiteral("3 Stk [kein]"));
}

TEST(ReportCoreExpression, DisplayFormats)
{
    const QLocale de(QLocale::German, QLocale::Germany);
    NumberSeparators sep = NumberSeparators::of(de);
    EXPECT_EQ(applyDisplayFormat(u"fkNumeric"_qs, u"%2.2f"_qs, 3.14159, de, sep), u"3,14");
    // %2.2n groups thousands and rounds to two decimals: 1234567.891 becomes 1.234.567,89.
    EXPECT_EQ(applyDisplayFormat(u"fkNumeric"_qs, u"%2.2n"_qs, 1234567.891, de, sep), u"1.234.567,89");
    EXPECT_EQ(applyDisplayFormat(u"fkNumeric"_qs, u"R$ %2.2n"_qs, 10, de, sep), u"R$ 10,00");
    EXPECT_EQ(applyDisplayFormat(u"fkNumeric"_qs, u",0.00##"_qs, 1234.5, de, sep), u"1.234,50");
    // %2.2m adds the currency sign after the amount.
    EXPECT_EQ(applyDisplayFormat(u"fkNumeric"_qs, u"%2.2m"_qs, 5, de, sep), u"5,00 €");
    EXPECT_EQ(applyDisplayFormat(u"fkDateTime"_qs, u"yyyy-mm-dd"_qs, QDate(2020, 1, 2), de, sep), u"2020-01-02");
    // '/' prints as the locale's date separator '.', and 'mm' after 'hh:' is read as minutes,
    // giving 30.
    EXPECT_EQ(applyDisplayFormat(u"fkDateTime"_qs, u"mm/dd/yyyy hh:mm"_qs,
                                 QDateTime(QDate(2020, 1, 2), QTime(8, 30)), de, sep),
              u"01.02.2020 08:30");
    // A boolean format lists the false text, a comma, then the true text.
    EXPECT_EQ(applyDisplayFormat(u"fkBoolean"_qs, u"Nein,Ja"_qs, true, de, sep), u"Ja");
    // Separators passed in override the locale's, so 1234.5 now gives 1,234.50.
    sep.decimal = u'.';
    sep.thousands = u',';
    EXPECT_EQ(applyDisplayFormat(u"fkNumeric"_qs, u"%2.2n"_qs, 1234.5, de, sep), u"1,234.50");
    // A value that is not a number comes back unchanged.
    EXPECT_EQ(applyDisplayFormat(u"fkNumeric"_qs, u"%2.2n"_qs, u"kein"_qs, de, sep), u"kein");
}
