/*
 * Runs the built program under test with its arguments plus /UNATTENDED on the offscreen Qt
 * platform, and returns its exit code and standard error as a ProgramRun. The other helpers read
 * that captured text for error, warning and protocol markers, or build, read, write and search
 * file contents for the end-to-end tests. exitCode is set only when the program ended normally
 * within the time limit.
 */
#include "ProgramRun.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace tlp::e2e {

bool ProgramRun::hasErrorOrWarning() const
{
    return err.contains(QLatin1String("[FEHLER]")) || err.contains(QLatin1String("[WARNUNG]"));
}

bool ProgramRun::windowShown() const
{
    return err.contains(QLatin1String("[PROTOKOLL] Form Show..."));
}

std::string ProgramRun::describe() const
{
    return "exit code " + std::to_string(exitCode) + ", standard error:\n" + err.toStdString();
}

ProgramRun runProgram(const QStringList& args, const QString& workDir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the main window be created and shown without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(TLP_PROGRAM), QStringList(args) << QStringLiteral("/UNATTENDED"));
    ProgramRun r;
    // When the program never starts, err holds only the reason and exitCode stays -1.
    if (!p.waitForStarted(10000)) {
        r.err = QStringLiteral("program did not start: ") + p.errorString();
        return r;
    }
    // Longer than any connection time-out the runs can meet.
    if (!p.waitForFinished(90000)) {
        // After a kill the short wait lets the process end before its status and output are read;
        // err then starts with the time-out note.
        p.kill();
        p.waitForFinished(5000);
        r.err = QStringLiteral("program did not end in time\n");
    }
    // A crash or a time-out leaves exitCode at -1; the non-empty err from the time-out branch is
    // what blocks it here.
    if (p.exitStatus() == QProcess::NormalExit && r.err.isEmpty())
        r.exitCode = p.exitCode();
    r.err += QString::fromUtf8(p.readAllStandardError());
    return r;
}

QByteArray iniText(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // False when the file cannot be opened or when fewer bytes than given were written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

int countOf(const QByteArray& haystack, const QByteArray& needle)
{
    return int(haystack.count(needle));
}

} // namespace tlp::e2e
