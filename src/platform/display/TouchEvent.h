// The bubbling "touch" event: every touch on the stage at that moment; ask for the ones on an object.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/display/Touch.h"

namespace tarsel {

class TouchEvent : public Event {
  public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches, bool shiftKey = false,
                        bool ctrlKey = false)
        : Event(TOUCH, true), _touches(std::move(touches)), _shift(shiftKey), _ctrl(ctrlKey) {}

    const std::vector<std::shared_ptr<Touch>>& touches() const { return _touches; }
    // The first touch on `target` or inside it, in `phase` when given; nullptr when none.
    Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<Touch*> getTouches(const DisplayObject* target,
                                   std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }
    bool shiftKey() const { return _shift; }
    bool ctrlKey() const { return _ctrl; }

  private:
    std::vector<std::shared_ptr<Touch>> _touches;
    bool _shift;
    bool _ctrl;
};

}  // namespace tarsel
