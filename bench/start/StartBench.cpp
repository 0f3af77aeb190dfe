// Start-to-printed benchmark: the real program as the host starts it for one
// article label with /AUTOPRINT /UNATTENDED, on the demo installation with
// its SQLite file and with the same data on a MariaDB server reached through
// ODBC, printing to a CUPS queue. Each run is timed from the moment the
// process is started to its exit (by then the spooler has accepted the job),
// split into the phases the program reports with TALOMIR_PHASE_TRACE=1. A
// third case starts the program as a clerk's click does (without /AUTOPRINT
// and /UNATTENDED) and times it to the first paint of its window.
//
//   start_bench PROGRAM [RUNS]
//
// The queue comes from CUPS_SERVER and TLP_CUPS_QUEUE / TLP_CUPS_OUT, the
// server from the environment scripts/services/mariadb writes (TLP_DB_DSN,
// ODBCINI, ...); bench/start/run.sh does all of it.
#include "DemoInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

using namespace tlp;

namespace {

constexpr double kTargetMs = 300;

long long nowUs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

struct Phase
{
    QString name;
    long long at = 0;           // microseconds of the monotonic clock
    long long statements = -1;  // database statements sent up to here
};

struct Run
{
    int exitCode = -1;
    QList<Phase> phases; // "start", the program's phases, "exit"
    QString stderrText;

    double totalMs() const { return double(phases.last().at - phases.first().at) / 1000; }
    // Milliseconds from the start to the first phase of that name; -1 when missing.
    double msTo(const QString& name) const
    {
        for (const Phase& p : phases)
            if (p.name == name)
                return double(p.at - phases.first().at) / 1000;
        return -1;
    }
};

// Starts the program and collects its phase lines until it ends, or, with
// `stopAt`, until it reports that phase (then it is ended: an interactive
// start waits for a person). A program silent for 30 s is ended.
Run runProgram(const QString& program, const QStringList& args, const QString& stopAt = QString())
{
    Run run;
    QList<QByteArray> argBytes;
    argBytes.append(QFile::encodeName(program));
    for (const QString& a : args)
        argBytes.append(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const long long start = nowUs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    const QByteArray stopLine = stopAt.isEmpty() ? QByteArray() : " " + stopAt.toUtf8() + " ";
    QByteArray err;
    bool stopped = false;
    for (;;) {
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        char buffer[4096];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        err.append(buffer, n);
        if (!stopLine.isEmpty() && !stopped && err.contains(stopLine) &&
            err.indexOf('\n', err.indexOf(stopLine)) >= 0) {
            stopped = true;
            kill(pid, SIGTERM);
        }
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const long long end = nowUs();
    if (stopped)
        run.exitCode = 0;
    else
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

    run.stderrText = QString::fromUtf8(err);
    run.phases.append({QStringLiteral("start"), start, 0});
    for (const QString& line : run.stderrText.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("[TRACE] ")))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() >= 3)
            run.phases.append({parts.at(2), parts.at(1).toLongLong(),
                               parts.size() >= 4 ? parts.at(3).toLongLong() : -1});
    }
    if (!stopped)
        run.phases.append({QStringLiteral("exit"), end, run.phases.last().statements});
    return run;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The phases of the runs with the median time each took since the one before,
// and the median, minimum and maximum of the whole runs.
void report(const QList<Run>& runs)
{
    // Phases as the first run names them; runs with another sequence are
    // left out of the table (not of the totals).
    const QList<Phase>& first = runs.first().phases;
    std::printf("  %-24s %9s %9s %11s\n", "phase (median)", "took ms", "at ms", "statements");
    for (qsizetype i = 1; i < first.size(); ++i) {
        QList<double> took, at;
        for (const Run& r : runs) {
            if (r.phases.size() != first.size() || r.phases.at(i).name != first.at(i).name)
                continue;
            took.append(double(r.phases.at(i).at - r.phases.at(i - 1).at) / 1000);
            at.append(double(r.phases.at(i).at - r.phases.first().at) / 1000);
        }
        const long long statements = first.at(i).statements - first.at(i - 1).statements;
        std::printf("  %-24s %9.1f %9.1f", qPrintable(first.at(i).name), median(took), median(at));
        if (first.at(i).statements >= 0 && first.at(i - 1).statements >= 0)
            std::printf(" %11lld", statements);
        std::printf("\n");
    }
}

void minMedMax(const char* what, QList<double> ms, bool withTarget)
{
    std::sort(ms.begin(), ms.end());
    std::printf("  %-26s min %6.0f  median %6.0f  max %6.0f ms", what, ms.first(), median(ms), ms.last());
    if (withTarget)
        std::printf("  (target < %.0f ms: %s)", kTargetMs, median(ms) < kTargetMs ? "ok" : "MISSED");
    std::printf("\n");
}

QStringList pdfs(const QDir& out)
{
    return out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// Waits until `count` new PDF files have arrived and are complete.
bool waitForJobs(const QDir& out, const QStringList& before, int count)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        QStringList fresh;
        for (const QString& name : pdfs(out))
            if (!before.contains(name))
                fresh.append(name);
        bool complete = fresh.size() >= count;
        for (const QString& name : fresh)
            complete = complete && QFileInfo(out.filePath(name)).size() > 0;
        if (complete)
            return true;
        QThread::msleep(100);
    }
    return false;
}

struct Case
{
    const char* title;
    testing::DemoBackend backend;
    bool autoPrint;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? qMax(1, atoi(argv[2])) : 10;
    const QString queue = qEnvironmentVariable("TLP_CUPS_QUEUE");
    const QDir out(qEnvironmentVariable("TLP_CUPS_OUT"));
    if (queue.isEmpty() || !out.exists()) {
        std::fprintf(stderr, "no CUPS queue (TLP_CUPS_QUEUE, TLP_CUPS_OUT)\n");
        return 2;
    }
    qputenv("TALOMIR_PHASE_TRACE", "1");

    const Case cases[] = {
        {"SQLite, /AUTOPRINT: start to exit", testing::DemoBackend::SQLite, true},
        {"MariaDB, /AUTOPRINT: start to exit", testing::DemoBackend::MariaDb, true},
        {"MariaDB, interactive: start to window painted", testing::DemoBackend::MariaDb, false},
    };
    int status = 0;
    bool traced = true;
    for (const Case& c : cases) {
        if (!c.autoPrint && !traced) {
            std::printf("%s: skipped, the program reports no phases\n\n", c.title);
            continue;
        }
        testing::DemoInstallation demo;
        if (!demo.create(c.backend)) {
            std::fprintf(stderr, "%s: set-up failed: %s\n", c.title, qPrintable(demo.error()));
            return 1;
        }
        const QStringList cfg = {QStringLiteral("labLetztesEtikett=Artikel-Etikett 62x29.fr3"),
                                 QStringLiteral("labLetzterDruckerEtiketten=") + queue};
        QStringList args = demo.commandLine(
            {QStringLiteral("/ARTETI"), QStringLiteral("/ARTNR=LED-200"), QStringLiteral("/LFDNR=3")});
        // The interactive start is ended once its window is painted.
        const QString stopAt = c.autoPrint ? QString() : QStringLiteral("window-painted");
        if (c.autoPrint)
            args << QStringLiteral("/AUTOPRINT") << QStringLiteral("/UNATTENDED");

        const QStringList before = pdfs(out);
        QList<Run> done;
        // One run first, not counted: it brings files and libraries into the cache.
        for (int i = 0; i <= runs; ++i) {
            demo.writeCfg(cfg);
            Run r = runProgram(program, args, stopAt);
            if (r.exitCode != 0) {
                std::fprintf(stderr, "%s: exit code %d\n%s\n", c.title, r.exitCode, qPrintable(r.stderrText));
                return 1;
            }
            if (i > 0)
                done.append(r);
        }
        traced = done.first().phases.size() > 2;
        std::printf("%s, %d runs\n", c.title, runs);
        if (traced)
            report(done);
        QList<double> totals, painted;
        for (const Run& r : done) {
            totals.append(r.totalMs());
            painted.append(r.msTo(QStringLiteral("window-painted")));
        }
        if (c.autoPrint) {
            minMedMax("start to exit:", totals, c.backend == testing::DemoBackend::MariaDb);
            if (c.backend == testing::DemoBackend::MariaDb && median(totals) >= kTargetMs)
                status = 3;
            if (!waitForJobs(out, before, runs + 1)) {
                std::fprintf(stderr, "%s: not every job arrived in %s\n", c.title, qPrintable(out.path()));
                return 1;
            }
            std::printf("  jobs printed by the queue: %d\n", runs + 1);
        } else {
            minMedMax("start to window painted:", painted, true);
            if (median(painted) >= kTargetMs)
                status = 3;
        }
        std::printf("\n");
    }
    return status;
}
