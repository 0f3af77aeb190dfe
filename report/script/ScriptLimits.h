#pragma once
// The bounds of a template script's run: a runaway loop or recursion ends
// the script in bounded time instead of hanging the program.

#include <QtGlobal>

namespace tlp::report::script {

struct ScriptLimits
{
    qint64 statements = 10'000'000; // per report run
    qint64 loopRounds = 2'000'000;  // per report run, all loops together
    int callDepth = 64;             // routines and event handlers inside each other
};

} // namespace tlp::report::script
