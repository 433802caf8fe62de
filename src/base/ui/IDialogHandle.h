// A dialog back end. Every show call returns at once: the answer arrives later through the callbacks, on
// the event thread, never inside the show call itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tarsel {

// A dialog answer callback; an empty one is skipped.
using DialogCallback = std::function<void()>;

class IDialogHandle {
  public:
    static constexpr int32_t DEFAULT_TOAST_TIME = 5000;

    virtual ~IDialogHandle() = default;

    // Prepares the back end; DialogManager::init calls it.
    virtual void init() = 0;
    // A short notice shown for `time` milliseconds.
    virtual void showToast(const std::string& body, int32_t time) = 0;
    // An information dialog; `onOKClicked` runs when the user confirms it.
    virtual void showInfo(const std::string& title, const std::string& body, DialogCallback onOKClicked,
                          DialogCallback onCancelClicked) = 0;
    // A yes/no question: `onOKClicked` on yes, `onCancelClicked` on no.
    virtual void showDialogYesNo(const std::string& title, const std::string& body,
                                 DialogCallback onOKClicked, DialogCallback onCancelClicked) = 0;
};

}  // namespace tarsel
