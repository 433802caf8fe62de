#include "base/ui/DialogManager.h"

#include <utility>

#include "platform/core/ProcessState.h"
#include "platform/core/Trace.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { DialogManager::getInstance().cleanUp(); });

}  // namespace

struct DialogManager::Token {};

DialogManager& DialogManager::getInstance() {
    static DialogManager instance{Token{}};
    return instance;
}

DialogManager::DialogManager(Token) {}

void DialogManager::init(std::shared_ptr<IDialogHandle> handle) {
    if (!handle) {
        trace("DialogManager - init without a dialog back end ignored");
        return;
    }
    _handle = std::move(handle);
    // Held locally: the back end's init may itself call back into the facade.
    auto keep = _handle;
    keep->init();
}

void DialogManager::cleanUp() {
    _handle.reset();
}

void DialogManager::showToast(const std::string& body, int32_t time) {
    auto handle = _handle;
    if (!handle) {
        trace("DialogManager - no dialog back end, toast dropped: " + body);
        return;
    }
    handle->showToast(body, time);
}

void DialogManager::showInfo(const std::string& title, const std::string& body, DialogCallback onOKClicked,
                             DialogCallback onCancelClicked) {
    auto handle = _handle;
    if (!handle) {
        trace("DialogManager - no dialog back end, info dropped: " + title);
        return;
    }
    handle->showInfo(title, body, std::move(onOKClicked), std::move(onCancelClicked));
}

void DialogManager::showDialogYesNo(const std::string& title, const std::string& body,
                                    DialogCallback onOKClicked, DialogCallback onCancelClicked) {
    auto handle = _handle;
    if (!handle) {
        trace("DialogManager - no dialog back end, question dropped: " + title);
        return;
    }
    handle->showDialogYesNo(title, body, std::move(onOKClicked), std::move(onCancelClicked));
}

}  // namespace tarsel
