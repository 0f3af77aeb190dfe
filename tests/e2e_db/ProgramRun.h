#pragma once
// Runs the built program as the host starts it, in the unattended mode, and
// the small file helpers the end-to-end tests share.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tlp::e2e {

struct ProgramRun
{
    int exitCode = -1; // -1: crashed or did not end in time
    QString err;       // standard error: messages, protocol lines, exit reason

    // "[FEHLER] ..." or "[WARNUNG] ..." lines, the messages a user would have seen.
    bool hasErrorOrWarning() const;
    // The start sequence ran, i.e. the main window was shown.
    bool windowShown() const;
    // Exit code and standard error, for assertion messages.
    std::string describe() const;
};

// Runs the program with `args` (plus /UNATTENDED) in `workDir`; ODBC and
// other settings come from the test's environment.
ProgramRun runProgram(const QStringList& args, const QString& workDir);

// INI text with Windows line ends from lines without them.
QByteArray iniText(const QStringList& lines);

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

// Occurrences of `needle` in `haystack`.
int countOf(const QByteArray& haystack, const QByteArray& needle);

} // namespace tlp::e2e
