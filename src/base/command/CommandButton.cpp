#include "base/command/CommandButton.h"

namespace tarsel {

CommandButton::CommandButton(int32_t type) : _type(type) {
    _triggeredSub = addEventListener(Event::TRIGGERED, [this](Event& e) {
        // Only its own taps, not those of a tappable child bubbling through.
        if (e.target() != this) return;
        if (auto controller = _controller.lock()) controller->executeCommand(_type);
    });
}

void CommandButton::setCommandController(const std::shared_ptr<ICommandController>& controller) {
    _controller = controller;
}

void CommandButton::dispose() {
    removeEventListener(_triggeredSub);
    ClickSprite::dispose();
}

}  // namespace tarsel
