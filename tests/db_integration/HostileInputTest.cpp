// Hostile texts through every literal function into real statements: no
// text may leave its literal. A canary table must stay untouched, the value
// read back must be what the literal function promises, and no statement
// may fail.

#include "support/QtPrinters.h"
#include "TestDatabase.h"

#include "db/SqlLiterals.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace tlp;
using namespace tlp::testing;

namespace {

QStringList hostileTexts()
{
    QStringList t = {
        "O'Brien",
        "'; DROP TABLE CANARY; --",
        "' OR '1'='1",
        "x' OR 1=1 #",
        "\\",
        "\\'",
        "'\\",
        "abc\\",
        "\\\\'); DELETE FROM CANARY; --",
        "-- comment",
        "/* open comment",
        "close */ comment",
        "# hash comment",
        "a;b",
        "; DELETE FROM CANARY WHERE 1=1",
        "UPDATE CANARY SET NAME='x'",
        "~MART ~CANARY",
        "%_*?[]",
        "  surrounded by blanks  ",
        "Zeile 1\r\nZeile 2",
        "\\0 \\x00 \\Z \\n",
        QString::fromUtf8("quote \u2019 right"),
        QString::fromUtf8("modifier \u02BC letter"),
        QString::fromUtf8("fullwidth \uFF07 apostrophe"),
        QString::fromUtf8("\u2019; DROP TABLE CANARY; --"),
        QString::fromUtf8("\uFF07) OR (\uFF071\uFF07=\uFF071"),
        QString::fromUtf8("Größe ä € 😀"),
        "{\\rtf1\\ansi N\\'e4he; it's a ') test}",
        "\\rtf'); DROP TABLE CANARY; --",
        "\"double\" `back` quotes",
    };
    // These are added apart because a NUL inside a C string literal would end the text there.
    t << QStringLiteral("NUL") + QChar(0) + QStringLiteral("inside");
    t << QStringLiteral("'") + QChar(0) + QStringLiteral("'; DROP TABLE CANARY; --");
    return t;
}

// What QuotedSqlString promises to store.
QString expectedStored(const QString& text)
{
    // For example "  O'Brien " is stored as "O´Brien", with U+00B4 in place of the apostrophe; a
    // text containing "\rtf" keeps its apostrophes, and NUL characters are removed after trimming.
    QString s = text.trimmed();
    s.remove(QChar(0));
    if (!s.contains(QLatin1String("\\rtf")))
        s.replace(QLatin1Char('\''), QChar(0x00B4));
    return s;
}

class HostileInputTest : public HostDbTest
{
protected:
    void SetUp() override
    {
        HostDbTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so the tables
        // are set up only when it succeeded.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Dropping first means tables left by an earlier run cannot make the CREATE fail.
        execRaw("DROP TABLE IF EXISTS ~CANARY");
        execRaw("DROP TABLE IF EXISTS ~HOSTILE");
        execRaw("CREATE TABLE ~CANARY (ID INT, NAME VARCHAR(40))");
        execRaw("INSERT INTO ~CANARY (ID, NAME) VALUES (1, 'eins'), (2, 'zwei'), (3, 'drei')");
        execRaw("CREATE TABLE ~HOSTILE (ID INT, S VARCHAR(400))");
    }

    // Checks both the number of rows and their exact contents, so a deletion or an update of the
    // canary would fail.
    void expectCanaryIntact()
    {
        EXPECT_EQ(scalarRaw("SELECT COUNT(*) FROM ~CANARY").toInt(), 3);
        EXPECT_EQ(scalarRaw("SELECT COUNT(*) FROM ~CANARY WHERE (ID=1 AND NAME='eins') OR (ID=2 AND NAME='zwei') "
                            "OR (ID=3 AND NAME='drei')")
                      .toInt(),
                  3);
    }

    // Runs one statement through Qt SQL; the text is final (no prefix marker).
    bool run(const QString& sql, QString* error = nullptr)
    {
        QSqlQuery q(m_db);
        const bool ok = q.exec(sql);
        if (!ok && error)
            *error = q.lastError().text();
        return ok;
    }
};

TEST_P(HostileInputTest, quotedStringsStayInsideTheirLiteral)
{
    const QString table = rawTable(QStringLiteral("HOSTILE"));
    int id = 0;
    for (const QString& text : hostileTexts()) {
        ++id;
        // The literal is built once and reused in the insert, the lookup and the update, so all
        // three statements must accept the same text.
        const QString literal = QuotedSqlString(text);
        // The literal is filled in last, so a "%" in it is never read as a marker by a later arg
        // call.
        const QString insert = QStringLiteral("INSERT INTO %1 (ID, S) VALUES (%2, %3)").arg(table).arg(id).arg(literal);
        QString error;
        ASSERT_TRUE(run(insert, &error)) << insert.toStdString() << "\n" << error.toStdString();

        QSqlQuery q(m_db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT S FROM %1 WHERE ID=%2").arg(table).arg(id)));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), expectedStored(text)) << "input: " << text.toStdString();

        // The same literal in a condition finds exactly that row.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE S=%2 AND ID=%3").arg(table, literal).arg(id)))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1) << "input: " << text.toStdString();

        // And in an update with the text in both the value and the condition.
        const QString update = QStringLiteral("UPDATE %1 SET S=%2 WHERE S=%2 AND ID=%3").arg(table, literal).arg(id);
        ASSERT_TRUE(run(update, &error)) << update.toStdString() << "\n" << error.toStdString();
    }
    // One row per text: each insert added exactly one row, and nothing removed any.
    EXPECT_EQ(scalarRaw("SELECT COUNT(*) FROM ~HOSTILE").toInt(), id);
    expectCanaryIntact();
}

TEST_P(HostileInputTest, numberAndDateLiteralsNeverCarryText)
{
    const QString table = rawTable(QStringLiteral("HOSTILE"));
    QStringList inputs = hostileTexts();
    // Ordinary numbers and dates join the hostile texts, together with inputs that hide a
    // statement after a valid start.
    inputs << "12" << "1.234" << "-7" << "3,5" << "01.02.2024" << "31.12.1899" << "" << "99.99.9999"
           << "01.01.'; DROP TABLE CANARY; --" << "1e5" << "0x1F" << "12; DROP TABLE CANARY";
    int id = 0;
    for (const QString& text : inputs) {
        // Each input yields five literals, one per function and variant; only whether each one
        // inserts without error is checked, not the stored value.
        const QList<QPair<const char*, QString>> literals = {
            {"NumberTextToSql", NumberTextToSql(text)},
            {"NumberTextToSql(null)", NumberTextToSql(text, true)},
            {"FloatTextToSql", FloatTextToSql(text)},
            {"FloatTextToSql(null)", FloatTextToSql(text, true)},
            {"DateTextToSqlLiteral", DateTextToSqlLiteral(text)},
        };
        for (const auto& [function, literal] : literals) {
            ++id;
            const QString insert =
                QStringLiteral("INSERT INTO %1 (ID, S) VALUES (%2, %3)").arg(table).arg(id).arg(literal);
            QString error;
            // EXPECT is used rather than ASSERT, so every failing function and input is reported
            // in one run.
            EXPECT_TRUE(run(insert, &error))
                << function << "(" << text.toStdString() << ") -> " << literal.toStdString() << "\n"
                << error.toStdString();
        }
    }
    // id counts the statements, so every literal must have inserted a row.
    EXPECT_EQ(scalarRaw("SELECT COUNT(*) FROM ~HOSTILE").toInt(), id);
    expectCanaryIntact();
}

} // namespace

TLP_INSTANTIATE_BACKENDS(HostileInputTest);
