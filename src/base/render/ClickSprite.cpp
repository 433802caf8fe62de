/*
 * Routes each touch event to the optional callbacks and keeps the press state in `_isDown`. An
 * event with no touch on this sprite goes to `_hoverEnded` alone; otherwise `_hover` runs first,
 * whatever the phase, and then the callback for that phase. Moves and ends count only after a
 * BEGAN seen here.
 */
#include "base/render/ClickSprite.h"

#include "platform/core/Callback.h"

namespace tarsel {

ClickSprite::ClickSprite(TouchCallback moved, TouchCallback down, TouchCallback up, TouchCallback hover,
                         TouchCallback hoverEnded)
    : _moved(std::move(moved)),
      _down(std::move(down)),
      _up(std::move(up)),
      _hover(std::move(hover)),
      _hoverEnded(std::move(hoverEnded)) {
    _touchSub =
        addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

void ClickSprite::onTouch(TouchEvent& event) {
    Touch* touch = event.getTouch(this);
    if (!touch) {
        invokeIf(_hoverEnded, event);
        return;
    }
    // A callback may drop the last reference to this sprite.
    auto keep = weak_from_this().lock();
    invokeIf(_hover, event);
    switch (touch->phase()) {
        case TouchPhase::BEGAN:
            if (_isDown) break;
            _isDown = true;
            invokeIf(_down, event);
            break;
        case TouchPhase::MOVED:
            if (_isDown) invokeIf(_moved, event);
            break;
        case TouchPhase::ENDED:
            if (!_isDown) break;
            invokeIf(_up, event);
            // `_up` still sees `isDown()` as true, while listeners of the triggered event see
            // false. `keep` also supplies that event's data.
            _isDown = false;
            dispatchEventWith(Event::TRIGGERED, true, std::static_pointer_cast<ClickSprite>(keep));
            break;
        default:
            break;
    }
}

void ClickSprite::dispose() {
    removeEventListener(_touchSub);
    SpriteBase::dispose();
}

}  // namespace tarsel
