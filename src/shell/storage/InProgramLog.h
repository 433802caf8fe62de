// The in-program log and the timing lines, reached through these three functions only, so that wiring the
// log's own manager in touches one file.
#pragma once

#include <string>

namespace tarsel {

// Appends one line to the in-program log.
void addDebugText(const std::string& line);
// Starts and ends the one measured stretch of the performance log.
void logPerfBegin(const std::string& label);
void logPerfEnd();

}  // namespace tarsel
