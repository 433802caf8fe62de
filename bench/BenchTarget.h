// How every benchmark ends: its measure against its target as a ratio, then "target met" or "target
// missed". A missed target is news, not an error: the exit status stays 0 so that scripts/bench runs them
// all; only a crash or an error (a failed request, a picture that would not encode) exits otherwise.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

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

}  // namespace bench
