#include "base/userrights/UserRightsManager.h"

#include <utility>

#include "platform/core/Callback.h"

namespace tarsel {

struct UserRightsManager::Token {};

UserRightsManager& UserRightsManager::getInstance() {
    static UserRightsManager instance{Token{}};
    return instance;
}

UserRightsManager::UserRightsManager(Token) {}

void UserRightsManager::setSaveCallback(SaveCallback callback) {
    _onSaveCallback = std::move(callback);
}

void UserRightsManager::save() {
    // A copy, so a callback that replaces itself does not destroy the running function.
    SaveCallback callback = _onSaveCallback;
    invokeIf(callback);
}

}  // namespace tarsel
