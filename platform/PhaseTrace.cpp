/*
 * Writes one trace line per phase, when tracing is on, with a monotonic timestamp and the figure
 * of the installed counter.
 */
#include "platform/PhaseTrace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace tlp {

namespace {

std::atomic<unsigned long long (*)()> g_counter{nullptr};

bool traceOn()
{
    // Read once on the first call; only the exact value "1" turns tracing on, and later changes to
    // the variable have no effect.
    static const bool on = [] {
        const char* value = std::getenv("TALOMIR_PHASE_TRACE");
        return value && std::strcmp(value, "1") == 0;
    }();
    return on;
}

} // namespace

void setPhaseTraceCounter(unsigned long long (*counter)())
{
    g_counter = counter;
}

void tracePhase(const char* phase)
{
    if (!traceOn())
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 12 s and 345678901 ns give 12345678 µs.
    const long long us = static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    const auto counter = g_counter.load();
    std::fprintf(stderr, "[TRACE] %lld %s %llu\n", us, phase, counter ? counter() : 0ULL);
}

} // namespace tlp
