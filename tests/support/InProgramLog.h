// The in-program log as tests see it: emptied by the fixture, read as text.
#pragma once

#include <string>

#include "base/utils/debug/DebugInfo.h"
#include "base/utils/debug/DebugInfoManager.h"

namespace tarsel::test {

inline std::string inProgramLog() {
    return DebugInfoManager::getInstance().getDebugInfo()->log();
}

inline size_t inProgramLogCount(const std::string& text) {
    const std::string log = inProgramLog();
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++n;
    return n;
}

}  // namespace tarsel::test
