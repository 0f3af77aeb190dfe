#pragma once
// A table in an in-memory SQLite database and a query over it, for tests of
// grids and the list window.

#include "db/AdoQuery.h"
#include "db/DatabaseState.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace tlp::testing {

class ListTable
{
public:
    ListTable()
        : m_name(QStringLiteral("list-") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        CurrentDatabaseType = TDatabaseType::dbtSQLite;
        CurrentTablePrefix.clear();
        query.setObjectName(QStringLiteral("qryListe"));
        query.setConnectionName(m_name);
    }
    ~ListTable()
    {
        query.Close();
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    void exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // Rows 1..n of a table with the given column definitions, each filled by `row`.
    void fill(const QString& columns, int n, const std::function<QString(int)>& row)
    {
        exec(QStringLiteral("CREATE TABLE LISTE (") + columns + QLatin1Char(')'));
        exec(QStringLiteral("BEGIN"));
        for (int i = 1; i <= n; ++i)
            exec(QStringLiteral("INSERT INTO LISTE VALUES (") + row(i) + QLatin1Char(')'));
        exec(QStringLiteral("COMMIT"));
    }

    void open(const QString& sql = QStringLiteral("SELECT * FROM LISTE"))
    {
        query.SQL = QStringList{sql};
        query.Open();
        query.First();
    }

    AdoQuery query;

private:
    QString m_name;
};

} // namespace tlp::testing
