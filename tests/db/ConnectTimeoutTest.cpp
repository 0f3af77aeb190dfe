// A server that accepts the connection and never answers must not hang the
// open beyond the connection time-out.

#include "support/QtPrinters.h"
#include "RecordingMessages.h"
#include "db/AdoConnection.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tlp;

// Runs only when the MariaDB ODBC library is at that path and Qt's QODBC driver exists. The
// temporary odbcinst.ini maps the driver name used in the connection string to that library, and
// ODBCSYSINI and ODBCINI point unixODBC at the temporary folder for the rest of the process.
TEST(DbConnectTimeout, SilentServerFailsWithinTheConnectionTimeout)
{
    const QString driver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so");
    if (!QFile::exists(driver) || !QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        GTEST_SKIP() << "MariaDB ODBC driver not installed";
    QTemporaryDir dir;
    QFile ini(dir.filePath("odbcinst.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[MySQL ODBC 3.51 Driver]\nDriver=" + driver.toLocal8Bit() + "\n");
    ini.close();
    qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
    qputenv("ODBCINI", dir.filePath("odbc.ini").toLocal8Bit());

    // Listening without ever accepting: the kernel completes the handshake,
    // nobody sends the greeting.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    // Binding to port 0 lets the kernel pick a free loopback port, which getsockname reads back.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(silent, 4), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const int port = ntohs(addr.sin_port);

    test::RecordingMessages msgs;
    DbSettings s;
    // With 2 s time-outs the open must fail well inside the 20 s bound. It must also leave an
    // error text and keep "pw;" out of the masked string.
    s.iConnectionTimeout = 2;
    s.iCommandTimeout = 2;
    AdoConnection connection;
    QElapsedTimer timer;
    timer.start();
    const bool opened = connection.Open(
        QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};SERVER=127.0.0.1;PORT=%1;DATABASE=V;USER=u;PASSWORD=pw;OPTION=3;")
            .arg(port),
        s);
    EXPECT_FALSE(opened);
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_FALSE(connection.lastError().isEmpty());
    EXPECT_FALSE(connection.maskedConnectionString().contains("pw;"));
    ::close(silent);
}
