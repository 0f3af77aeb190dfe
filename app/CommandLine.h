#pragma once
// The command line the host ERP starts the program with.

#include <QStringList>

namespace tlp {

struct RunContext;

// Clears the fields the command line fills (the record keys, user, password,
// INI name, mode flags and the automatic print).
void ClearCommandLineFields(RunContext& ctx);

// Reads the switches from `args` (without the program name) into `ctx`.
// Every argument is matched upper-cased against every switch by its
// beginning; values are cut from the argument as typed, from a fixed
// position and to a maximum length. Later arguments win; unknown ones are
// ignored.
void ParseCommandLine(const QStringList& args, RunContext& ctx);

// True when `args` carry the switch /UNATTENDED (any case).
bool HasUnattendedSwitch(const QStringList& args);

// The usage text that --help prints: the host's switches, the exit status.
QString CommandLineUsage();

// Integer value of a switch: a decimal number, otherwise 0.
int SwitchValueToInt(const QString& value);

} // namespace tlp
