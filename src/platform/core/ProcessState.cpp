#include "platform/core/ProcessState.h"

#include <vector>

namespace tarsel {

namespace {

// A function-local static, so registrations from other files' static initialisers find it ready.
std::vector<ProcessState::Reset>& resets() {
    static std::vector<ProcessState::Reset> all;
    return all;
}

}  // namespace

bool ProcessState::registerReset(Reset reset) {
    if (reset) resets().push_back(reset);
    return true;
}

void ProcessState::resetAll() {
    const auto all = resets();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        (*it)();
}

}  // namespace tarsel
