// The screen-navigation requests that views raise and the screen hub answers on the GPU stage. They bubble
// only when the sender asks; every sender does.
#pragma once

#include <any>
#include <string>

#include "platform/core/Event.h"

namespace tarsel {

class PageEvent : public Event {
  public:
    static constexpr const char* SCREEN_MAINMENU = "PE_SCREEN_MAINMENU";
    static constexpr const char* SCREEN_BACK = "PE_SCREEN_BACK";
    static constexpr const char* SCREEN_LOGOUT = "PE_SCREEN_LOGOUT";

    explicit PageEvent(std::string type, bool bubbles = false, std::any data = {})
        : Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace tarsel
