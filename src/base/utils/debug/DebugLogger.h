// Timing lines for one stretch of work, to the diagnostic output (not to the in-program log).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tarsel {

class DebugLogger {
  public:
    DebugLogger() = delete;

    static bool usePerfLogging;

    // "[BEGIN] " + txt + ", time: " + seconds since the program started.
    static void LogPerfBegin(const std::string& txt);
    // "[END] " + the remembered text + ", time: " + now + ", elapsed: " + since the last begin.
    static void LogPerfEnd();

    // Milliseconds since the program started; tests replace it (empty restores the real one).
    static void setTimeSource(std::function<int32_t()> source);

  private:
    static int32_t now();

    static std::string _text;
    static int32_t _start;
    static std::function<int32_t()> _timeSource;
};

}  // namespace tarsel
