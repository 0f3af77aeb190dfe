#pragma once
// Timestamps of the phases of a run (start-up, connection, loading, printing)
// on standard error, for the start-to-printed benchmark. Off unless the
// environment sets TALOMIR_PHASE_TRACE=1; then each call writes one line
// "[TRACE] <microseconds of the monotonic clock> <phase> <statements>", which
// the benchmark sets against the moment it started the process. The last
// figure is what the counter set with setPhaseTraceCounter() reports (the
// database statements sent so far), 0 without one.

namespace tlp {

void tracePhase(const char* phase);
void setPhaseTraceCounter(unsigned long long (*counter)());

} // namespace tlp
