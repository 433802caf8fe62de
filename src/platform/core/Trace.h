// Diagnostic trace lines: "ClassName - what happened". No levels; tests may redirect them.
#pragma once

#include <functional>
#include <string>

namespace tarsel {

using TraceSink = std::function<void(const std::string&)>;

// Writes one diagnostic line to the current sink (standard error unless replaced).
void trace(const std::string& line);

// Replaces the sink and returns the previous one; an empty sink restores standard error.
TraceSink setTraceSink(TraceSink sink);

}  // namespace tarsel
