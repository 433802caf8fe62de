// The device's alert for the dialog back end: the native stage's in-window alert dialog.
#pragma once

#include "shell/dialog/INativeAlert.h"

namespace tarsel {

class StageAlert : public INativeAlert {
  public:
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, ButtonCallback onButton) override;
};

}  // namespace tarsel
