// What the fuzz targets share: the input as text, a check that stops the run (as a crash does, so
// libFuzzer keeps the input) when a reader breaks a promise of its own, and no trace lines (readers of
// broken input trace a lot; writing them would only slow the run).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Trace.h"

namespace tarsel::fuzz {

inline const bool TRACES_OFF = [] {
    setTraceSink([](const std::string&) {});
    return true;
}();

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

}  // namespace tarsel::fuzz

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::tarsel::fuzz::fail(#condition, __FILE__, __LINE__))
