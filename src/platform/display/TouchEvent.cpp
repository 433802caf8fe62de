/*
 * Filters the event's touches by phase and object, leaving the walk up the parents to
 * Touch::isTouching, so a null target matches nothing.
 */
#include "platform/display/TouchEvent.h"

namespace tarsel {

Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    for (const auto& t : _touches) {
        if ((!phase || t->phase() == *phase) && t->isTouching(target)) return t.get();
    }
    return nullptr;
}

// The pointers are borrowed: they stay valid while the event or another shared pointer holds the
// touches.
std::vector<Touch*> TouchEvent::getTouches(const DisplayObject* target,
                                           std::optional<TouchPhase> phase) const {
    std::vector<Touch*> out;
    for (const auto& t : _touches) {
        if ((!phase || t->phase() == *phase) && t->isTouching(target)) out.push_back(t.get());
    }
    return out;
}

}  // namespace tarsel
