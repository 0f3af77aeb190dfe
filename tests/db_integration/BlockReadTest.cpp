// Results read through ODBC in blocks of rows give exactly what the Qt
// driver gives value by value: the same type, null state and value in every
// cell, for every kind of column the host tables use, across block borders.

#include "support/QtPrinters.h"
#include "TestDatabase.h"

#include "db/OdbcBlockReader.h"

#include <QSqlQuery>

using namespace tlp;
using namespace tlp::testing;

namespace {

class BlockReadTest : public HostDbTest
{
protected:
    void SetUp() override
    {
        HostDbTest::SetUp();
        if (!isMariaDb())
            GTEST_SKIP() << "the embedded database is read without ODBC";
    }
    void TearDown() override
    {
        AdoQuery::setOdbcBlockReads(true);
        HostDbTest::TearDown();
    }

    // Every cell of `sql`, read with or without blocks.
    QList<QVariant> readAll(const QString& sql, bool blocks)
    {
        AdoQuery::setOdbcBlockReads(blocks);
        AdoQuery q(QStringLiteral("qryProbe"), m_connection.get());
        q.SQL = QStringList{sql};
        q.Open();
        QList<QVariant> cells;
        for (int r = 0; r < q.RecordCount(); ++r)
            for (int c = 0; c < q.FieldCount(); ++c)
                cells.append(q.value(r, c));
        return cells;
    }

    // How the reader takes the result of `sql`, rows counted.
    OdbcBlockRead readDirect(const QString& sql, int* rows)
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        *rows = 0;
        return readOdbcBlocks(q, [rows](QVariant*) { ++*rows; });
    }

    void expectSameCells(const QString& sql)
    {
        const QList<QVariant> byValue = readAll(sql, false);
        const QList<QVariant> inBlocks = readAll(sql, true);
        ASSERT_EQ(byValue.size(), inBlocks.size()) << sql.toStdString();
        int differences = 0;
        for (qsizetype i = 0; i < byValue.size() && differences < 10; ++i) {
            const QVariant& a = byValue.at(i);
            const QVariant& b = inBlocks.at(i);
            if (a.metaType() != b.metaType() || a.isNull() != b.isNull() || a != b) {
                ++differences;
                ADD_FAILURE() << "cell " << i << ": " << a.typeName() << " " << a.toString().toStdString() << " / "
                              << b.typeName() << " " << b.toString().toStdString();
            }
        }
    }
};

// Rows with every kind of value, some 2,500 of them so that the blocks of
// the reader and of the query's own storage both end within the result.
TEST_P(BlockReadTest, EveryKindOfColumnReadsAsValueByValue)
{
    execRaw(QStringLiteral("DROP TABLE IF EXISTS BLOCKPROBE"));
    execRaw(QStringLiteral(
        "CREATE TABLE BLOCKPROBE (ID INT NOT NULL, I INT, S SMALLINT, T TINYINT, B BIT, BI BIGINT, "
        "UI INT UNSIGNED, D DECIMAL(12,2), F FLOAT, DB DOUBLE, V VARCHAR(12), C CHAR(6), "
        "DA DATE, DT DATETIME, DT3 DATETIME(3), TM TIME)"));
    QStringList rows;
    const QString texts[] = {QString(), QStringLiteral(""), QStringLiteral("  blank "), QStringLiteral("Größe Ä"),
                             QStringLiteral("ŁódźŻółć"), QStringLiteral("😀😀😀😀😀😀😀😀😀😀😀😀"),
                             QStringLiteral("apos'tro"), QStringLiteral("123456789012")};
    for (int i = 0; i < 2500; ++i) {
        const bool null = i % 7 == 3;
        const QString text = texts[i % 8];
        const QString v = text.isNull() || null ? QStringLiteral("NULL")
                                                : QLatin1Char('\'') + QString(text).replace(QStringLiteral("'"), QStringLiteral("''")) +
                                                      QLatin1Char('\'');
        const QString c = text.isNull() || null ? QStringLiteral("NULL")
                                                : QLatin1Char('\'') + QString(text.left(6)).replace(QStringLiteral("'"), QStringLiteral("''")) +
                                                      QLatin1Char('\'');
        auto n = [null](const QString& value) { return null ? QStringLiteral("NULL") : value; };
        rows << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16)")
                    .arg(i)
                    .arg(n(QString::number(i * 7919 - 1000000)))
                    .arg(n(QString::number(i % 65536 - 32768)))
                    .arg(n(QString::number(i % 256 - 128)))
                    .arg(n(QString::number(i % 2)))
                    .arg(n(QString::number(qint64(i) * 3037000499LL - 4000000000000LL)))
                    .arg(n(QString::number(quint32(i) * 1717987u)))
                    .arg(n(QString::number(i * 13.37 - 9999.5, 'f', 2)))
                    .arg(n(QString::number(i / 3.0 + 0.125, 'g', 6)))
                    .arg(n(QString::number(i * 1e-3 - 1.0 / 3, 'g', 17)))
                    .arg(v, c)
                    .arg(n(QStringLiteral("'%1-%2-%3'").arg(1900 + i % 200).arg(i % 12 + 1).arg(i % 28 + 1)))
                    .arg(n(QStringLiteral("'2024-02-29 %1:%2:%3'").arg(i % 24).arg(i % 60).arg(59 - i % 60)))
                    .arg(n(QStringLiteral("'1999-12-31 23:59:58.%1'").arg(i % 1000, 3, 10, QLatin1Char('0'))))
                    .arg(n(QStringLiteral("'%1:%2:%3'").arg(i % 24).arg(i % 60).arg(i % 60)));
        if (rows.size() == 500) {
            execRaw(QStringLiteral("INSERT INTO BLOCKPROBE VALUES ") + rows.join(u','));
            rows.clear();
        }
    }
    const QString sql = QStringLiteral("select * from BLOCKPROBE order by ID");
    int read = 0;
    EXPECT_EQ(readDirect(sql, &read), OdbcBlockRead::Done);
    EXPECT_EQ(read, 2500);
    expectSameCells(sql);
    // Empty and one-row results too.
    expectSameCells(QStringLiteral("select * from BLOCKPROBE where ID < 0"));
    expectSameCells(QStringLiteral("select * from BLOCKPROBE where ID = 3"));
}

// A memo column is read value by value, as the driver would cut it short in
// a block; so is the host's item data with its texts.
TEST_P(BlockReadTest, MemosAreLeftToTheQtDriver)
{
    int read = 0;
    const QString texts = QStringLiteral("select ARTNR, TEXT from %1 order by ARTNR, KURZNAME").arg(rawTable("MARTTEXT"));
    EXPECT_EQ(readDirect(texts, &read), OdbcBlockRead::NotTried);
    expectSameCells(texts);
    const QString items = QStringLiteral("select * from %1 E left outer join %2 M on M.ARTNR = E.ARTNR order by E.ARTNR, E.LFDNR")
                              .arg(rawTable("MARTEINZ"), rawTable("MART"));
    expectSameCells(items);
}

TLP_INSTANTIATE_BACKENDS(BlockReadTest);

} // namespace
