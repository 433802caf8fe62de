/*
 * Turns touch phases into one click, with `_isDown` carrying the press from one event to the next.
 * Only BEGAN sets it; leaving the bounds or ending the touch clears it, so an ENDED without a live
 * press dispatches nothing.
 */
#include "base/render/ClickImage.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace tarsel {

ClickImage::ClickImage(std::shared_ptr<Texture> texture) : Image(std::move(texture)) {
    _touchSub = addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(e); });
}

void ClickImage::onTouch(Event& event) {
    Touch* touch = static_cast<TouchEvent&>(event).getTouch(this);
    if (!touch) return;
    switch (touch->phase()) {
        case TouchPhase::BEGAN:
            if (!_isDown) _isDown = true;
            break;
        case TouchPhase::MOVED:
            if (_isDown) {
                Rectangle bounds = getBounds(stage());
                Point p = touch->getLocation(nullptr);
                // Coming back inside does not restore the press, since MOVED never sets the flag.
                if (!bounds.contains(p.x, p.y)) _isDown = false;
            }
            break;
        case TouchPhase::ENDED:
            if (_isDown) {
                // Cleared before dispatching, so listeners already see `isDown()` as false.
                _isDown = false;
                dispatchEventWith(Event::TRIGGERED, true);
            }
            break;
        default:
            break;
    }
}

void ClickImage::dispose() {
    removeEventListener(_touchSub);
    Image::dispose();
}

}  // namespace tarsel
