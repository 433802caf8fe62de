/*
 * Fills a button from a list item and turns taps into selection. A press clears `_tapCancelled`,
 * the owner's callback sets it, and `trigger` selects only if it is still clear.
 */
#include "platform/ui/DefaultListItemRenderer.h"

#include "platform/core/Callback.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/List.h"

namespace tarsel {

DefaultListItemRenderer::DefaultListItemRenderer() {
    // Runs after the button's own listener: a new press is a tap again until the list scrolls.
    addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        auto* te = dynamic_cast<TouchEvent*>(&e);
        if (te && te->getTouch(this, TouchPhase::BEGAN)) _tapCancelled = false;
    });
}

void DefaultListItemRenderer::setOwner(List* owner) {
    _state.setOwner(owner, weakLambda(self<DefaultListItemRenderer>(),
                                      [](DefaultListItemRenderer& r, Event&) { r._tapCancelled = true; }));
}

void DefaultListItemRenderer::setData(const std::any& data) {
    _state.data = data;
    if (labelFunction) {
        setLabel(labelFunction(data));
    } else if (const auto* text = std::any_cast<std::string>(&data)) {
        setLabel(*text);
    } else {
        // Clears the previous item's text when the new data is not a std::string, which includes a
        // plain `const char*`.
        setLabel("");
    }
}

void DefaultListItemRenderer::setIsSelected(bool selected) {
    if (selected == _isSelected) return;
    _isSelected = selected;
    invalidate(Invalidation::STATE | Invalidation::SKIN);
    // Sent after the field is updated, so listeners read the new selection.
    dispatchEventWith(Event::CHANGE);
}

const Button::Ptr& DefaultListItemRenderer::iconForState() const {
    return _isSelected && _selectedIcon ? _selectedIcon : defaultIcon();
}

std::string DefaultListItemRenderer::skinState() const {
    return _isSelected ? currentState() + "AndSelected" : currentState();
}

void DefaultListItemRenderer::trigger() {
    List* list = owner();
    // The flag also stops a tap when the scrolling has already ended by the time of the release.
    if (_tapCancelled || (list && list->isScrolling())) return;
    // Holds a reference so that a listener run by `Button::trigger` cannot destroy the renderer
    // before `setIsSelected`.
    auto self = weak_from_this().lock();
    Button::trigger();
    setIsSelected(true);
}

void DefaultListItemRenderer::dispose() {
    setOwner(nullptr);
    Button::dispose();
}

}  // namespace tarsel
