#pragma once
// Starting, stopping and killing the private test servers of scripts/services
// from inside a test, and running their command-line clients.

#include <QString>
#include <QStringList>

namespace tlp::testing {

struct CommandResult
{
    bool ok = false;
    QString output;
};

// Runs a program to its end (at most two minutes); ok when it exited with 0.
CommandResult runCommand(const QString& program, const QStringList& args);

// scripts/services/<name> with the given arguments.
CommandResult runService(const QString& name, const QStringList& args);

// Ends the process whose id a pid file holds with SIGKILL and waits (at most
// five seconds) until it is gone.
bool killFromPidFile(const QString& pidFile);

// Sets the environment variables a server's DIR/env file names for this
// process; false when the file is missing.
bool adoptServiceEnvironment(const QString& dir);

} // namespace tlp::testing
