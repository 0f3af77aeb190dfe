// A MariaDB server that goes away in the middle of a run: every operation of
// the layer reports the driver's error through the message service and
// returns its failure value; nothing crashes or hangs. Runs its own server
// instance so the shared one stays up.

#include "support/QtPrinters.h"
#include "TestDatabase.h"

#include "db/DatabaseState.h"
#include "db/DbErrors.h"
#include "db/ParamStore.h"
#include "db/SqlRun.h"
#include "db/UserCheck.h"
#include "db/schema/HostSchema.h"

#include <QProcess>
#include <QProcessEnvironment>

using namespace tlp;
using namespace tlp::testing;

namespace {

class ServerLossTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto env = QProcessEnvironment::systemEnvironment();
        m_script = env.value("TLP_MARIADB_SCRIPT");
        m_dir = env.value("TLP_DB_SPARE_DIR");
        m_port = env.value("TLP_DB_SPARE_PORT");
        if (m_script.isEmpty() || m_dir.isEmpty() || m_port.isEmpty())
            GTEST_SKIP() << "no MariaDB server script (run through CTest)";
        ASSERT_TRUE(service({"start", m_dir, m_port})) << m_output.toStdString();
        setMessageService(&m_messages);
    }

    void TearDown() override
    {
        setMessageService(nullptr);
        if (!m_dir.isEmpty())
            service({"stop", m_dir});
        CurrentDatabaseType = TDatabaseType::dbtNone;
    }

    bool service(const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(m_script, args);
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        m_output = QString::fromLocal8Bit(p.readAll());
        return ok;
    }

    // The driver's text as the layer passes it on.
    bool recordedDriverError() const
    {
        for (const QString& text : m_messages.texts()) {
            if (text.contains("[ma-") || text.contains("Lost connection") || text.contains("gone away") ||
                text.contains("Can't connect"))
                return true;
        }
        return false;
    }

    QString m_script, m_dir, m_port, m_output;
    RecordingMessageService m_messages;
};

TEST_F(ServerLossTest, operationsReportTheDriversErrorAfterTheServerStopped)
{
    const MariaDbEnv env = MariaDbEnv::fromEnvironment();
    DbSettings settings;
    settings.iConnectionTimeout = 5;
    settings.iCommandTimeout = 10;
    CurrentDatabaseType = TDatabaseType::dbtMySQL;
    NormalizeTablePrefix({});
    const QString ado = QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};SERVER=127.0.0.1;PORT=%1;DATABASE=%2;"
                                       "USER=%3;PASSWORD=%4;OPTION=3")
                            .arg(m_port, env.database, env.user, env.password);
    AdoConnection connection;
    ASSERT_TRUE(connection.Open(ado, settings)) << connection.lastError().toStdString();
    QSqlDatabase db = connection.database();
    QString error;
    ASSERT_TRUE(HostSchema::create(db, SchemaDialect::MariaDB, {}, &error)) << error.toStdString();
    ASSERT_TRUE(HostSchema::loadSeed(db, SchemaDialect::MariaDB, {}, &error)) << error.toStdString();

    AdoQuery query(QStringLiteral("qry1Ado"), &connection);
    ASSERT_TRUE(OpenQueryLines(query, {"select count(*) as N from ~TALUSER"}));
    EXPECT_EQ(FieldAsInteger(query, "N"), 7);
    CloseAndClearQuery(query);
    EXPECT_TRUE(ParamExists(query, "MultiLager", "1"));
    ASSERT_EQ(m_messages.count(), 0);

    ASSERT_TRUE(service({"stop", m_dir})) << m_output.toStdString();

    EXPECT_THROW(OpenQueryLines(query, {"select KURZNAME from ~TALUSER"}), SilentAbort);
    EXPECT_FALSE(query.Active());
    EXPECT_TRUE(recordedDriverError()) << m_messages.texts().join("\n").toStdString();

    m_messages.clear();
    EXPECT_THROW(ExecSqlLines(query, {"update ~TALPARAM set PARAMINT1=1 where PARAMNAME='MultiLager'"}), SilentAbort);
    EXPECT_GE(m_messages.count(), 1);

    m_messages.clear();
    EXPECT_EQ(ReadParamText(query, "Etikett", "Hinweis", "vorgabe"), "");
    EXPECT_FALSE(ParamExists(query, "MultiLager", "1"));
    EXPECT_FALSE(WriteParamInt(query, "UploadQR", "Port", 21));
    EXPECT_GE(m_messages.count(), 3);

    m_messages.clear();
    EXPECT_FALSE(CheckAnmeldung(query, "MUELLER", "Lager#2024").passed);
    EXPECT_FALSE(query.Active());
}

// The server restarts under a running program: the next statement opens the
// connection once more, checks the user again, tells the user and goes on;
// a change is never sent twice; when the server stays away the message says
// that the new attempt failed, and a later statement tries again.
TEST_F(ServerLossTest, aLostConnectionIsOpenedOnceMoreForTheNextAction)
{
    const MariaDbEnv env = MariaDbEnv::fromEnvironment();
    DbSettings settings;
    settings.iConnectionTimeout = 5;
    settings.iCommandTimeout = 10;
    CurrentDatabaseType = TDatabaseType::dbtMySQL;
    NormalizeTablePrefix({});
    const QString ado = QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};SERVER=127.0.0.1;PORT=%1;DATABASE=%2;"
                                       "USER=%3;PASSWORD=%4;OPTION=3")
                            .arg(m_port, env.database, env.user, env.password);
    AdoConnection connection;
    ASSERT_TRUE(connection.Open(ado, settings)) << connection.lastError().toStdString();
    QSqlDatabase db = connection.database();
    QString error;
    ASSERT_TRUE(HostSchema::create(db, SchemaDialect::MariaDB, {}, &error)) << error.toStdString();
    ASSERT_TRUE(HostSchema::loadSeed(db, SchemaDialect::MariaDB, {}, &error)) << error.toStdString();

    QString password = QStringLiteral("demo");
    int checks = 0;
    QStringList notices;
    AdoConnection::Recovery recovery;
    recovery.checkUser = [&](AdoConnection& c) {
        ++checks;
        AdoQuery check(QStringLiteral("qryAnmeldung"), &c);
        return CheckAnmeldung(check, QStringLiteral("DEMO"), password).passed;
    };
    recovery.notice = [&](const QString& text) { notices << text; };
    connection.setRecovery(recovery);

    AdoQuery query(QStringLiteral("qry1Ado"), &connection);
    auto userCount = [&] {
        OpenQueryLines(query, {"select count(*) as N from ~TALUSER"});
        const int n = FieldAsInteger(query, "N");
        CloseAndClearQuery(query);
        return n;
    };
    ASSERT_EQ(userCount(), 7);

    // Restarted: the next read goes through on a new connection.
    ASSERT_TRUE(service({"restart", m_dir})) << m_output.toStdString();
    EXPECT_EQ(userCount(), 7);
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();
    EXPECT_EQ(checks, 1);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains(QStringLiteral("wiederhergestellt"))) << notices.first().toStdString();

    // A change that meets a lost connection is reported, not sent again; the
    // next statement reopens.
    ASSERT_TRUE(service({"restart", m_dir})) << m_output.toStdString();
    EXPECT_THROW(ExecSqlLines(query, {"update ~TALPARAM set PARAMINT1=9 where PARAMNAME='MultiLager'"}),
                 SilentAbort);
    EXPECT_EQ(notices.size(), 1);
    m_messages.clear();
    OpenQueryLines(query, {"select PARAMINT1 from ~TALPARAM where PARAMNAME='MultiLager'"});
    EXPECT_NE(FieldAsInteger(query, "PARAMINT1"), 9);
    EXPECT_EQ(notices.size(), 2);
    EXPECT_TRUE(ExecSqlLines(query, {"update ~TALPARAM set PARAMINT1=5 where PARAMNAME='MultiLager'"}));
    OpenQueryLines(query, {"select PARAMINT1 from ~TALPARAM where PARAMNAME='MultiLager'"});
    EXPECT_EQ(FieldAsInteger(query, "PARAMINT1"), 5);
    CloseAndClearQuery(query);
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();

    // The server stays away: the message says that the new attempt failed,
    // with the driver's reason.
    ASSERT_TRUE(service({"stop", m_dir})) << m_output.toStdString();
    m_messages.clear();
    EXPECT_THROW(OpenQueryLines(query, {"select KURZNAME from ~TALUSER"}), SilentAbort);
    EXPECT_TRUE(m_messages.texts().join("\n").contains("ein neuer Verbindungsversuch ist fehlgeschlagen"))
        << m_messages.texts().join("\n").toStdString();
    EXPECT_TRUE(recordedDriverError()) << m_messages.texts().join("\n").toStdString();
    EXPECT_FALSE(connection.Connected());
    // Back again: the next action tries once more.
    ASSERT_TRUE(service({"restart", m_dir})) << m_output.toStdString();
    m_messages.clear();
    EXPECT_EQ(userCount(), 7);
    EXPECT_EQ(m_messages.count(), 0) << m_messages.texts().join("\n").toStdString();
    EXPECT_EQ(notices.size(), 3);

    // The same user check as at the start: a user refused now gets no connection.
    password = QStringLiteral("anders");
    ASSERT_TRUE(service({"restart", m_dir})) << m_output.toStdString();
    m_messages.clear();
    EXPECT_THROW(userCount(), SilentAbort);
    EXPECT_TRUE(m_messages.texts().join("\n").contains("Anmeldung des Benutzers ist fehlgeschlagen"))
        << m_messages.texts().join("\n").toStdString();
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(notices.size(), 3);
}

} // namespace
