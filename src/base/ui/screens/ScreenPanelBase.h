// The counterpart of ScreenBase over the kit's panel screen (a screen with a header). The navigator never
// calls its `onSetupPost`.
#pragma once

#include "base/ui/screens/ScreenHooks.h"
#include "platform/ui/PanelScreen.h"

namespace tarsel {

class ScreenPanelBase : public ScreenHooks<PanelScreen> {};

}  // namespace tarsel
