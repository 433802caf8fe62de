// The dialog back end over the device's alert: information dialogs with "OK" (each one shown), and
// yes/no questions with "YES" and "NO", one at a time. Short notices are not shown at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ui/IDialogHandle.h"
#include "shell/dialog/INativeAlert.h"

namespace tarsel {

class NativeDialogHandle : public IDialogHandle, public std::enable_shared_from_this<NativeDialogHandle> {
  public:
    static constexpr const char* LABEL_OK = "OK";
    static constexpr const char* LABEL_YES = "YES";
    static constexpr const char* LABEL_NO = "NO";

    // Without an alert every dialog is dropped with a trace line.
    explicit NativeDialogHandle(std::shared_ptr<INativeAlert> alert);

    void init() override;
    void showToast(const std::string& body, int32_t time = DEFAULT_TOAST_TIME) override;
    // `onCancelClicked` is never run: the dialog has one button.
    void showInfo(const std::string& title, const std::string& body, DialogCallback onOKClicked,
                  DialogCallback onCancelClicked) override;
    // Dropped (with a trace line) while another question is open: its callbacks then never run.
    void showDialogYesNo(const std::string& title, const std::string& body, DialogCallback onOKClicked,
                         DialogCallback onCancelClicked) override;

    bool isInitialized() const { return _isInitialized; }
    bool isDialogOpen() const { return _isDialogOpen; }

  private:
    void onYes();
    void onNo();

    std::shared_ptr<INativeAlert> _alert;
    bool _isInitialized = false;
    bool _isDialogOpen = false;
    DialogCallback _onOKClickedCallback;
    DialogCallback _onCancelClickedCallback;
};

}  // namespace tarsel
