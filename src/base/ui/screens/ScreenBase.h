// The base of the program's full screens over the kit's plain screen; the program's navigator calls its
// `onSetupPost` after every completed transition in.
#pragma once

#include "base/ui/screens/ScreenHooks.h"
#include "platform/ui/Screen.h"

namespace tarsel {

class ScreenBase : public ScreenHooks<Screen> {};

}  // namespace tarsel
