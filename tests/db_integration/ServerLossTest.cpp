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

} // namespace
