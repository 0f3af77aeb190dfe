/*
 * Builds a SQLite host database in a temporary directory through a raw Qt connection, then reopens
 * it through MakeADOConnectionString the way the program does and binds query to that connection.
 * SetUp creates MART, TALUSER and TALPARAM with a few rows that hold NULLs and blank-padded texts,
 * closes and drops the raw connection, and sets the SQLite type and the empty prefix before
 * connecting. count reads one integer from a statement run on the program's connection.
 */
#pragma once
// A temporary SQLite database opened through the program's own connection
// step, with the few host tables the tests need.

#include "RecordingMessages.h"
#include "db/AdoConnection.h"
#include "db/AdoQuery.h"
#include "db/DatabaseState.h"

#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tlp::test {

class SqliteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(dir.isValid());
        {
            const QString name = QStringLiteral("setup");
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(dir.filePath(QStringLiteral("host.db")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            const char* statements[] = {
                "CREATE TABLE MART (ARTNR VARCHAR(20), BEZ VARCHAR(40), PREIS NUMERIC(10,2), MENGE INTEGER, "
                "DATUM DATE, AKTIV SMALLINT, NOTIZ TEXT)",
                "INSERT INTO MART VALUES ('A1', 'Leiter', 12.5, 3, '2024-01-31', 1, 'eins')",
                "INSERT INTO MART VALUES ('A2', 'Kabel', 0.99, NULL, '2023-12-24', 0, NULL)",
                "INSERT INTO MART VALUES ('B1', '  Box  ', NULL, 7, NULL, NULL, 'drei')",
                "CREATE TABLE TALUSER (KURZNAME VARCHAR(10), NACHNAME VARCHAR(30), VORNAME VARCHAR(30), "
                "PASSWORT VARCHAR(30), FILIALE INTEGER)",
                "INSERT INTO TALUSER VALUES ('MUELLER', ' Müller', 'Hans ', 'geheim', 1)",
                "INSERT INTO TALUSER VALUES ('LEER', NULL, NULL, '', 1)",
                "INSERT INTO TALUSER VALUES ('O´HARA', 'Hara', 'Tom', 'x', 1)",
                "CREATE TABLE TALPARAM (PARAMNAME VARCHAR(30), PARAMVARIANTE VARCHAR(30), PARAMTEXT1 VARCHAR(250), "
                "PARAMINT1 INTEGER)",
                "INSERT INTO TALPARAM VALUES ('MultiLager', '1', NULL, NULL)",
                "INSERT INTO TALPARAM VALUES ('UploadQR', 'Server', ' ftp.example ', 21)",
            };
            for (const char* s : statements)
                ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s;
            db.close();
        }
        // By now the block has destroyed db and q, as Qt expects before a connection is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));

        CurrentDatabaseType = TDatabaseType::dbtSQLite;
        CurrentTablePrefix.clear();
        settings.strIniFile = dir.filePath(QStringLiteral("vantor.ini"));
        settings.strDatabaseName = QStringLiteral("host.db");
        const ConnectResult r = MakeADOConnectionString(connection, settings);
        ASSERT_TRUE(r.connected) << connection.lastError().toStdString();
        query.setObjectName(QStringLiteral("qry1Ado"));
        query.setConnection(&connection);
    }

    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        CurrentDatabaseType = TDatabaseType::dbtNone;
    }

    int count(const QString& sql)
    {
        QSqlQuery q(connection.database());
        q.exec(sql);
        // Returns -1 when the statement fails or gives no row, so an error never passes for a
        // count of zero.
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Members are destroyed in reverse order: query before connection, and the temporary
    // directory, with host.db in it, last.
    QTemporaryDir dir;
    RecordingMessages msgs;
    DbSettings settings;
    AdoConnection connection;
    AdoQuery query;
};

} // namespace tlp::test
