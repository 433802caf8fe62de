// The hub's "MainScreen": a white panel screen that lays its children out side by side and scrolls
// sideways a whole page at a time. It is registered and never shown, and holds nothing.
#pragma once

#include "base/ui/screens/ScreenPanelBase.h"

namespace tarsel {

class PageMainScreen : public ScreenPanelBase {
  protected:
    void initialize() override;
};

}  // namespace tarsel
