#pragma once
// The private vsftpd servers of the test run (scripts/services/vsftpd), as
// the CTest fixture describes them in the environment: six set-ups sharing
// one account and one upload root. The account and its password (new at
// every start) come from the env file the start wrote.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace tlp::testing {

struct FtpServers
{
    int plain = 0, explicitTls = 0, implicitTls = 0, wrongName = 0, noRename = 0, noDelete = 0;
    QString user, password, caFile, root, logs;

    bool available() const { return plain > 0 && !root.isEmpty() && !password.isEmpty(); }

    static FtpServers fromEnvironment()
    {
        FtpServers s;
        const int base = qEnvironmentVariableIntValue("TLP_FTP_PORT");
        const QString dir = qEnvironmentVariable("TLP_FTP_DIR");
        if (base <= 0 || dir.isEmpty())
            return s;
        s.plain = base;
        s.explicitTls = base + 1;
        s.implicitTls = base + 2;
        s.wrongName = base + 3;
        s.noRename = base + 4;
        s.noDelete = base + 5;
        QFile env(dir + QStringLiteral("/env"));
        if (env.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : env.readAll().split('\n')) {
                const QString l = QString::fromUtf8(line);
                if (l.startsWith(QLatin1String("TLP_FTP_USER=")))
                    s.user = l.section(u'=', 1);
                else if (l.startsWith(QLatin1String("TLP_FTP_PASSWORD=")))
                    s.password = l.section(u'=', 1);
            }
        }
        s.caFile = dir + QStringLiteral("/tls/ca.crt");
        s.root = dir + QStringLiteral("/root");
        s.logs = dir + QStringLiteral("/log");
        return s;
    }

    // Logins the set-up's log has recorded so far.
    int logins(const QString& setup) const
    {
        QFile log(logs + u'/' + setup + QStringLiteral(".log"));
        if (!log.open(QIODevice::ReadOnly))
            return -1;
        return int(log.readAll().count("OK LOGIN"));
    }

    // A fresh folder below the upload root that the account may write to.
    QString makeFolder(const QString& name) const
    {
        const QString path = root + u'/' + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                        QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                        QFileDevice::WriteOther | QFileDevice::ExeOther);
        return path;
    }
};

} // namespace tlp::testing
