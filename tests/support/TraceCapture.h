// Collects trace lines for the life of the object (and keeps them off standard error).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Trace.h"

namespace tarsel::test {

class TraceCapture {
  public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    // True when some line contains `text`.
    bool contains(const std::string& text) const;
    void clear() { _lines.clear(); }

  private:
    std::vector<std::string> _lines;
    TraceSink _previous;
};

}  // namespace tarsel::test
