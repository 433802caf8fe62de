#include "shell/dialog/NativeDialogHandle.h"

#include <utility>

#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

NativeDialogHandle::NativeDialogHandle(std::shared_ptr<INativeAlert> alert) : _alert(std::move(alert)) {}

void NativeDialogHandle::init() {
    _isInitialized = true;
}

void NativeDialogHandle::showToast(const std::string&, int32_t) {}

void NativeDialogHandle::showInfo(const std::string& title, const std::string& body,
                                  DialogCallback onOKClicked, DialogCallback) {
    if (!_alert) {
        trace("NativeDialogHandle - no alert; dialog dropped: " + title);
        return;
    }
    // The callback travels with this alert alone, so a question's kept callbacks stay untouched.
    _alert->showAlert(title, body, {LABEL_OK},
                      [onOKClicked = std::move(onOKClicked)](int) { invokeIf(onOKClicked); });
}

void NativeDialogHandle::showDialogYesNo(const std::string& title, const std::string& body,
                                         DialogCallback onOKClicked, DialogCallback onCancelClicked) {
    if (_isDialogOpen) {
        trace("NativeDialogHandle - a question is open; question dropped: " + title);
        return;
    }
    if (!_alert) {
        trace("NativeDialogHandle - no alert; question dropped: " + title);
        return;
    }
    _isDialogOpen = true;
    _onOKClickedCallback = std::move(onOKClicked);
    _onCancelClickedCallback = std::move(onCancelClicked);
    _alert->showAlert(title, body, {LABEL_YES, LABEL_NO},
                      weakLambda(weak_from_this(), [](NativeDialogHandle& handle, int index) {
                          if (index == 0) {
                              handle.onYes();
                          } else {
                              handle.onNo();
                          }
                      }));
}

// Cleared before the kept callback runs, so the callback may ask a new question.
void NativeDialogHandle::onYes() {
    _isDialogOpen = false;
    DialogCallback callback = std::move(_onOKClickedCallback);
    _onCancelClickedCallback = nullptr;
    invokeIf(callback);
}

void NativeDialogHandle::onNo() {
    _isDialogOpen = false;
    DialogCallback callback = std::move(_onCancelClickedCallback);
    _onOKClickedCallback = nullptr;
    invokeIf(callback);
}

}  // namespace tarsel
