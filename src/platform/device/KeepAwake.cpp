/*
 * Holds one flag and mirrors it to SDL's screen saver setting; until SDL's video subsystem is
 * initialised only the flag changes, so apply() must follow.
 */
#include "platform/device/KeepAwake.h"

#include <SDL.h>

namespace tarsel {

namespace {
bool& flag() {
    static bool f = false;
    return f;
}
}  // namespace

void KeepAwake::setEnabled(bool enabled) {
    flag() = enabled;
    apply();
}

bool KeepAwake::enabled() {
    return flag();
}

void KeepAwake::apply() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (flag()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace tarsel
