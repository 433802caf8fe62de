/*
 * Shows a dialog on the stage held by StageReference, so callers need no stage of their own.
 * Without a stage the title is traced and onButton is never called.
 */
#include "app/StageAlert.h"

#include "base/utils/platform/StageReference.h"
#include "platform/core/Trace.h"
#include "platform/native/AlertDialog.h"

namespace tarsel {

void StageAlert::showAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, ButtonCallback onButton) {
    auto stage = StageReference::getStage();
    if (!stage) {
        trace("StageAlert - no native stage for: " + title);
        return;
    }
    AlertDialog::show(stage, title, message, buttons, std::move(onButton));
}

}  // namespace tarsel
