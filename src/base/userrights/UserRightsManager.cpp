#include "base/userrights/UserRightsManager.h"

#include <utility>

#include "platform/core/Callback.h"
#include "platform/core/ProcessState.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] {
    auto& rights = UserRightsManager::getInstance();
    rights.setSaveCallback({});
    rights.userProperties() = {};
});

}  // namespace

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
