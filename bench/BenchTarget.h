// How every benchmark ends: its measure against its target as a ratio, then "target met" or "target
// missed". A missed target is news, not an error: the exit status stays 0 so that scripts/bench runs them
// all; only a crash or an error (a failed request, a picture that would not encode) exits otherwise.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/core/Trace.h"

namespace bench {

// Set when a run could not measure what it should; main then exits 1.
inline bool errorSeen = false;

inline void skipWithError(benchmark::State& state, const char* message) {
    errorSeen = true;
    state.SkipWithError(message);
}

// `ratio` is the measure over its bound (lower is better). Prints one line and says whether it was met.
inline bool reportTarget(const char* what, double ratio, double target, bool strictlyBelow = false) {
    const bool met = strictlyBelow ? ratio < target : ratio <= target;
    std::printf("%s: ratio %.2f (target %s %.2f) %s\n", what, ratio, strictlyBelow ? "<" : "<=", target,
                met ? "target met" : "target missed");
    return met;
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ends one manually timed iteration that began at `start`: records its time, keeps the best in `best`
// and returns it. Call it before any check of the result, so that the checks are not timed.
inline double endIteration(benchmark::State& state, double& best,
                           std::chrono::steady_clock::time_point start) {
    const double t = secondsSince(start);
    best = std::min(best, t);
    state.SetIterationTime(t);
    return t;
}

// Runs the registered benchmarks with the app's traces silenced: a whole app traces a lot, and printing
// it would be timed too.
inline void runSilenced(int* argc, char** argv) {
    tarsel::setTraceSink([](const std::string&) {});
    benchmark::Initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarsel::setTraceSink({});
}

// The best time of `rounds` runs of `f`: the machine is shared, and the best run is the least disturbed.
template <class F>
double bestSeconds(int rounds, F f) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, secondsSince(start));
    }
    return best;
}

}  // namespace bench
