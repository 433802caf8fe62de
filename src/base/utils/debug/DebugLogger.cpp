/*
 * Times a stretch of work by keeping a label and a start time in static fields and tracing a line
 * at each end. A second begin before the end overwrites both, so nested stretches are not timed
 * separately. While usePerfLogging is off, both calls return at once.
 */
#include "base/utils/debug/DebugLogger.h"

#include <chrono>

#include "base/utils/ValueConvert.h"
#include "platform/core/Trace.h"

namespace tarsel {

namespace {
// Taken during static initialisation, that is at program start.
const auto programStart = std::chrono::steady_clock::now();

std::string seconds(int64_t ms) {
    return numberToString(ms * 0.001);
}
}  // namespace

bool DebugLogger::usePerfLogging = true;
std::string DebugLogger::_text;
int32_t DebugLogger::_start = 0;
std::function<int32_t()> DebugLogger::_timeSource;

int32_t DebugLogger::now() {
    if (_timeSource) return _timeSource();
    auto elapsed = std::chrono::steady_clock::now() - programStart;
    return int32_t(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void DebugLogger::setTimeSource(std::function<int32_t()> source) {
    _timeSource = std::move(source);
}

void DebugLogger::LogPerfBegin(const std::string& txt) {
    if (!usePerfLogging) return;
    _text = txt;
    _start = now();
    trace("[BEGIN] " + _text + ", time: " + seconds(_start));
}

void DebugLogger::LogPerfEnd() {
    if (!usePerfLogging) return;
    int32_t t = now();
    // Widened to 64 bits before subtracting, so the difference cannot overflow. A start of 1500
    // and an end of 4000 give 2500 ms, that is 2.5 seconds.
    trace("[END] " + _text + ", time: " + seconds(t) + ", elapsed: " + seconds(int64_t(t) - _start));
}

}  // namespace tarsel
