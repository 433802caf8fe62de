// Names of the events by which the viewer, its overlays and the content list's controller signal each
// other on the GPU stage. The type texts are the protocol: senders dispatch a plain bubbling event with one
// of them and listeners match on the text alone, so nobody needs to construct a CoreEvent.
#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace tarsel {

class CoreEvent : public Event {
  public:
    // Data: the new page index (int32_t).
    static constexpr const char* PAGE_PAGENUMBER_CHANGED = "COREEVENT_PAGE_PAGENUMBER_CHANGED";
    static constexpr const char* LIST_ITEM_SELECTED = "COREEVENT_LIST_ITEM_SELECTED";
    static constexpr const char* CLOSE_PAGESELECTOR = "COREEVENT_CLOSE_PAGESELECTOR";
    static constexpr const char* CLOSE_POPUP = "COREEVENT_CLOSE_POPUP";
    static constexpr const char* SHOW_NEWSLETTER_POPUP = "COREEVENT_SHOW_NEWSLETTER_POPUP";
    static constexpr const char* CLOSE_NEWSLETTER_POPUP = "COREEVENT_CLOSE_NEWSLETTER_POPUP";
    static constexpr const char* ENABLE_NEWSLETTER_POPUP = "COREEVENT_ENABLE_NEWSLETTER_POPUP";

    explicit CoreEvent(std::string type, bool bubbles = false, std::any data = {})
        : Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace tarsel
