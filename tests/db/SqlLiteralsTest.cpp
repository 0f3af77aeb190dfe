// Literal functions per database type. Every case runs under several machine
// locales: literals are the same on every machine.

#include "support/QtPrinters.h"
#include "db/DatabaseState.h"
#include "db/SqlLiterals.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace tlp;

namespace {

// Each test runs once per locale name, which becomes the default QLocale. Afterwards the C locale
// and the dbtNone database type are restored, so no test passes its locale or type on to the next.
class DbLiterals : public ::testing::TestWithParam<const char*>
{
protected:
  void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
  void TearDown() override
  {
      QLocale::setDefault(QLocale::c());
      CurrentDatabaseType = TDatabaseType::dbtNone;
    }
};

// Short aliases keep each case row of the tables below on one line.
constexpr auto MSSQL = TDatabaseType::dbtMSSQL;
constexpr auto MYSQL = TDatabaseType::dbtMySQL;
constexpr auto ORACLE = TDatabaseType::dbtOracle;
constexpr auto SQLITE = TDatabaseType::dbtSQLite;

} // namespace

// QuotedSqlString trims the text and wraps it in single quotes. A plain apostrophe becomes U+00B4,
// except in text starting with {\rtf, where it is doubled. MySQL also doubles backslashes, and a
// NUL character is dropped, as the Oracle case shows. nullIfEmpty turns blank text into NULL, and
// maxLength cuts after trimming: "  ab" with length 2 gives 'ab'.
TEST_P(DbLiterals, QuotedSqlString)
{
    struct Case
    {
        TDatabaseType type;
        QString text;
        bool nullIfEmpty;
        int maxLength;
        QString expected;
    };
    const QString acute = QString(QChar(0x00B4));
    const Case cases[] = {
        {MSSQL, "abc", false, 0, "'abc'"},
        {MSSQL, "  abc  ", false, 0, "'abc'"},
        {MSSQL, "", false, 0, "''"},
        {MSSQL, "   ", true, 0, "NULL"},
        {MSSQL, "", true, 0, "NULL"},
        {MSSQL, "O'Neil", false, 0, "'O" + acute + "Neil'"},
        {MSSQL, "abcdef", false, 3, "'abc'"},
        {MSSQL, "  ab", true, 2, "'ab'"},
        {MSSQL, "{\\rtf1 it's}", false, 0, "'{\\rtf1 it''s}'"},
        {MSSQL, "a\\b", false, 0, "'a\\b'"},
        {MYSQL, "a\\b", false, 0, "'a\\\\b'"},
        {MYSQL, "x\\", false, 0, "'x\\\\'"},
        {MYSQL, "x\\'", false, 0, "'x\\\\" + acute + "'"},
        {MYSQL, "{\\rtf1 \\'e4}", false, 0, "'{\\\\rtf1 \\\\''e4}'"},
        {SQLITE, "a\\b'", false, 0, "'a\\b" + acute + "'"},
        {ORACLE, QString("a") + QChar(0) + "b", false, 0, "'ab'"},
        {MYSQL, QString("a") + QChar(0x2019) + "b", false, 0, QString("'a") + QChar(0x2019) + "b'"},
    };
    for (const auto& c : cases) {
        // The literal functions read the global database type, so each case sets it before the
        // call.
        CurrentDatabaseType = c.type;
        EXPECT_EQ(QuotedSqlString(c.text, c.nullIfEmpty, c.maxLength), c.expected) << c.text.toStdString();
    }
}

// IntToSqlText writes plain digits. NumberTextToSql and FloatTextToSql read a dot as thousands
// separator and a comma as decimal mark, so "1.5" gives 15 and "1.234,56" gives 1234.56. Empty or
// unparsable text gives 0, or NULL with nullIfEmpty. Text with anything after the number, as in
// "1; DELETE FROM X", gives 0.
TEST_P(DbLiterals, NumberTexts)
{
    EXPECT_EQ(IntToSqlText(1234567), "1234567");
    EXPECT_EQ(IntToSqlText(-5), "-5");

    const struct
    {
        QString text;
        bool nullIfEmpty;
        QString expected;
    } numbers[] = {
        {"1.234", false, "1234"}, {"", false, "0"},   {"", true, "NULL"},   {"42", true, "42"},
        {"-7", false, "-7"},      {" 12 ", false, "12"}, {"1; DELETE FROM X", false, "0"}, {"abc", true, "NULL"},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(NumberTextToSql(c.text, c.nullIfEmpty), c.expected) << c.text.toStdString();

    const struct
    {
        QString text;
        bool nullIfEmpty;
        QString expected;
    } floats[] = {
        {"1,5", false, "1.5"},     {"1.234,56", false, "1234.56"}, {"", false, "0"},   {"", true, "NULL"},
        {"1.5", false, "15"},      {"abc", false, "0"},           {"abc", true, "NULL"}, {"-0,25", false, "-0.25"},
        {"1,5)--", false, "0"},    {"inf", true, "NULL"},
    };
    for (const auto& c : floats)
        EXPECT_EQ(FloatTextToSql(c.text, c.nullIfEmpty), c.expected) << c.text.toStdString();
}

// DateTextToSqlLiteral turns a dd.MM.yyyy text into each type's literal. MySQL gets 'yyyy/MM/dd/',
// SQLite ISO form and Oracle a TO_DATE call. MSSQL quotes the text as given, doubling any quote.
// Empty text gives 1900-01-01, except on MySQL, which gives ''; Interbase yields an empty string.
TEST_P(DbLiterals, DateTexts)
{
    const struct
    {
        TDatabaseType type;
        QString text;
        QString expected;
    } cases[] = {
        {MYSQL, "", "''"},
        {MYSQL, "31.01.2024", "'2024/01/31/'"},
        {MYSQL, "x", "''"},
        {MSSQL, "", "'01.01.1900'"},
        {MSSQL, "31.01.2024", "'31.01.2024'"},
        {MSSQL, "%", "'%'"},
        {MSSQL, "1'; DROP", "'1''; DROP'"},
        {ORACLE, "", "TO_DATE('01.01.1900', 'DD.MM.YYYY')"},
        {ORACLE, "31.01.2024", "TO_DATE('31.01.2024','DD.MM.YYYY')"},
        {SQLITE, "31.01.2024", "'2024-01-31'"},
        {SQLITE, "", "'1900-01-01'"},
        {TDatabaseType::dbtInterbase, "31.01.2024", ""},
    };
    for (const auto& c : cases) {
        CurrentDatabaseType = c.type;
        EXPECT_EQ(DateTextToSqlLiteral(c.text), c.expected) << c.text.toStdString() << int(c.type);
    }
}

// DateToSqlLiteral takes a QDate or QDateTime and drops the time part. An invalid date and
// 30.12.1899 both count as no date: 0 on MySQL, NULL on the others.
TEST_P(DbLiterals, DateValues)
{
    const QDate d(2024, 3, 5);
    const struct
    {
        TDatabaseType type;
        QString date;
        QString none;
    } cases[] = {
        {MYSQL, "'2024/03/05/'", "0"},
        {MSSQL, "'05.03.2024'", "NULL"},
        {ORACLE, "TO_DATE('05.03.2024','DD.MM.YYYY')", "NULL"},
        {SQLITE, "'2024-03-05'", "NULL"},
    };
    for (const auto& c : cases) {
        CurrentDatabaseType = c.type;
        EXPECT_EQ(DateToSqlLiteral(d), c.date);
        EXPECT_EQ(DateToSqlLiteral(QDateTime(d, QTime(13, 45))), c.date);
        EXPECT_EQ(DateToSqlLiteral(QDate()), c.none);
        EXPECT_EQ(DateToSqlLiteral(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), c.none);
    }
    // The short date format is dd.MM.yyyy under every locale parameter.
    EXPECT_EQ(ShortDateFormat(), "dd.MM.yyyy");
}

// The last argument names each instance after its locale, for example
// MachineLocales/DbLiterals.DateTexts/tr_TR.
INSTANTIATE_TEST_SUITE_P(MachineLocales, DbLiterals,
                         ::testing::Values("de_DE", "en_US", "C", "fr_FR", "pl_PL", "tr_TR"),
                         [](const auto& info) { return std::string(info.param); });
