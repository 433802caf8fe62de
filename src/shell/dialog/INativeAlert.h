// The device's modal alert, as the dialog back end needs it. The app hands in the platform's in-window
// alert; tests hand in a fake that records requests and presses buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarsel {

class INativeAlert {
  public:
    using ButtonCallback = std::function<void(int index)>;

    virtual ~INativeAlert() = default;

    // Shows an alert with one or two labelled buttons and returns at once. The alert closes on any button;
    // `onButton` then runs with the button's index, later, as a loop task, never inside this call.
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, ButtonCallback onButton) = 0;
};

}  // namespace tarsel
