// A full screen shown by a ScreenNavigator: a layout group in the screen role (IScreen). The navigator
// sizes it to itself and sends it the four transition events.
#pragma once

#include <string>

#include "platform/ui/IScreen.h"
#include "platform/ui/LayoutGroup.h"

namespace tarsel {

class Screen : public LayoutGroup, public IScreen {
  public:
    static constexpr const char* STYLE_KIND = "Screen";
    std::string styleKind() const override { return STYLE_KIND; }
};

}  // namespace tarsel
