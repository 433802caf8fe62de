#include "shell/storage/InProgramLog.h"

#include "platform/core/Trace.h"

namespace tarsel {

// FIXME: the in-program log (DebugInfoManager) and DebugLogger are not in this tree yet; until they are,
// their lines go to the trace output with a recognisable prefix.
void addDebugText(const std::string& line) {
    trace("DebugInfo - " + line);
}

void logPerfBegin(const std::string& label) {
    trace("[BEGIN] " + label);
}

void logPerfEnd() {
    trace("[END]");
}

}  // namespace tarsel
