/*
 * Stores the navigator a screen belongs to as a weak reference with the screen's id, and supplies
 * the default answers for the back key and for properties.
 */
#include "platform/ui/Screen.h"

#include "platform/core/Trace.h"
#include "platform/ui/ScreenNavigator.h"

namespace tarsel {

ScreenNavigator* Screen::owner() const {
    return _owner.lock().get();
}

void Screen::setOwner(const std::shared_ptr<ScreenNavigator>& owner, const std::string& id) {
    _owner = owner;
    _screenID = id;
}

void Screen::clearOwner() {
    _owner.reset();
    _screenID.clear();
}

bool Screen::handleBackButton() {
    if (!backButtonHandler) return false;
    // Holds the screen alive in case the handler releases it.
    auto keep = weak_from_this().lock();
    backButtonHandler();
    return true;
}

bool Screen::setScreenProperty(const std::string& name, const std::any&) {
    trace("Screen - unknown screen property " + name);
    return false;
}

}  // namespace tarsel
