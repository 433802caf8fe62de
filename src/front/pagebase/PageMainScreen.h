// The hub's "MainScreen": a plain white panel screen that is registered and never shown.
#pragma once

#include "base/ui/screens/ScreenPanelBase.h"

namespace tarsel {

class PageMainScreen : public ScreenPanelBase {
  protected:
    void initialize() override;
};

}  // namespace tarsel
