/*
 * Helpers that run the service scripts and their clients as child processes, stop a server by the
 * id in its pid file, and copy a server's exported variables into this process's environment.
 * runService only prefixes the scripts folder and hands over to runCommand, which blocks until the
 * child ends. adoptServiceEnvironment should follow a successful start, since it reads the env
 * file the server's folder holds.
 */
#include "Services.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace tlp::testing {

CommandResult runCommand(const QString& program, const QStringList& args)
{
    QProcess p;
    // Merged channels put stderr into the same output as stdout, so a failed run's messages show
    // up in output.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    CommandResult r;
    // A timeout also yields ok false, and output then holds only what was written so far.
    r.ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

CommandResult runService(const QString& name, const QStringList& args)
{
    return runCommand(QStringLiteral(TLP_SOURCE_DIR "/scripts/services/") + name, args);
}

bool killFromPidFile(const QString& pidFile)
{
    QFile f(pidFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const pid_t pid = pid_t(f.readAll().trimmed().toInt(&ok));
    // kill with 0 would signal this process's own group and a negative id whole groups, so only
    // ids above 1 are accepted.
    if (!ok || pid <= 1)
        return false;
    if (::kill(pid, SIGKILL) != 0)
        return false;
    QElapsedTimer t;
    t.start();
    // The signal-0 probe polls every 20 ms. True comes back even when the process outlives the
    // five seconds.
    while (::kill(pid, 0) == 0 && t.elapsed() < 5000)
        QThread::msleep(20);
    return true;
}

bool adoptServiceEnvironment(const QString& dir)
{
    QFile f(dir + QStringLiteral("/env"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        QByteArray line = raw.trimmed();
        if (line.startsWith("export "))
            line = line.mid(7);
        const int eq = line.indexOf('=');
        // A missing '=' (-1) or an empty name (0) skips the line.
        if (eq <= 0)
            continue;
        QByteArray value = line.mid(eq + 1).trimmed();
        // One pair of matching quotes is stripped, e.g. export FOO="5433" gives FOO=5433; escapes
        // inside are kept as written.
        if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        qputenv(line.left(eq).constData(), value);
    }
    return true;
}

} // namespace tlp::testing
