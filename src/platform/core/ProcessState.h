// Process-wide state (singletons, static holders, global hooks) registers here how it returns to its
// state at start-up, so that one call brings the whole process back: a test that forgets a part can no
// longer leak it into the next one. Registration is meant for static initialisers, one per source file
// that owns such state.
#pragma once

namespace tarsel {

class ProcessState {
  public:
    ProcessState() = delete;

    using Reset = void (*)();
    // Gives true, so a file can register with `const bool registered = ProcessState::registerReset(...)`.
    static bool registerReset(Reset reset);
    // Runs every reset, the last registered first.
    static void resetAll();
};

}  // namespace tarsel
