// Brings the process back to its start-up state when a test starts and again when it ends: every
// singleton, static holder and global hook that registered a reset (see platform/core/ProcessState.h).
// Every fixture that touches process-wide state holds one, as its first member.
#pragma once

#include "platform/core/ProcessState.h"

namespace tarsel::test {

class ProcessStateGuard {
  public:
    ProcessStateGuard() { ProcessState::resetAll(); }
    ~ProcessStateGuard() { ProcessState::resetAll(); }
    ProcessStateGuard(const ProcessStateGuard&) = delete;
    ProcessStateGuard& operator=(const ProcessStateGuard&) = delete;
};

}  // namespace tarsel::test
