/*
 * Ties a screen to its navigator through a weak pointer, so a screen never keeps its navigator
 * alive, and owner() gives nullptr once the navigator is gone.
 */
#include "platform/ui/IScreen.h"

#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/ui/ScreenNavigator.h"

namespace tarsel {

ScreenNavigator* IScreen::owner() const {
    return _owner.lock().get();
}

void IScreen::setOwner(const std::shared_ptr<ScreenNavigator>& owner, const std::string& id) {
    _owner = owner;
    _screenID = id;
}

void IScreen::clearOwner() {
    _owner.reset();
    _screenID.clear();
}

bool IScreen::handleBackButton() {
    if (!backButtonHandler) return false;
    // The handler may drop the last reference to the screen.
    std::shared_ptr<DisplayObject> keep;
    if (auto* self = dynamic_cast<DisplayObject*>(this)) keep = self->weak_from_this().lock();
    // Runs a copy, so a handler that clears or replaces backButtonHandler does not destroy itself
    // while it runs.
    auto handler = backButtonHandler;
    handler();
    return true;
}

bool IScreen::setScreenProperty(const std::string& name, const std::any&) {
    trace("Screen - unknown screen property " + name);
    return false;
}

}  // namespace tarsel
