// The dialog facade: any code can show a notice, an information dialog or a yes/no question without
// knowing the device. Calls are forwarded unchanged to the back end that start-up hands to init; until
// then they are dropped (with a trace line, so lost messages are visible).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ui/IDialogHandle.h"

namespace tarsel {

class DialogManager {
    struct Token;

  public:
    static DialogManager& getInstance();
    explicit DialogManager(Token);
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;

    // Keeps `handle` and calls its init. A null handle is ignored: the facade keeps what it had.
    void init(std::shared_ptr<IDialogHandle> handle);
    // The back end in use, or nullptr.
    const std::shared_ptr<IDialogHandle>& handle() const { return _handle; }
    // Drops the back end; calls are dropped again until the next init.
    void cleanUp();

    void showToast(const std::string& body, int32_t time = IDialogHandle::DEFAULT_TOAST_TIME);
    void showInfo(const std::string& title, const std::string& body, DialogCallback onOKClicked = {},
                  DialogCallback onCancelClicked = {});
    void showDialogYesNo(const std::string& title, const std::string& body, DialogCallback onOKClicked,
                         DialogCallback onCancelClicked);

  private:
    std::shared_ptr<IDialogHandle> _handle;
};

}  // namespace tarsel
