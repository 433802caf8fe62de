// A dialog back end that records what it is asked to show and keeps each information dialog's OK, so a
// test can answer it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ui/IDialogHandle.h"

namespace tarsel::test {

class RecordingDialogs : public IDialogHandle {
  public:
    struct Info {
        std::string title;
        std::string body;
        DialogCallback onOK;
    };

    void init() override {}
    void showToast(const std::string&, int32_t) override {}
    void showInfo(const std::string& title, const std::string& body, DialogCallback onOKClicked,
                  DialogCallback) override {
        infos.push_back({title, body, std::move(onOKClicked)});
    }
    void showDialogYesNo(const std::string&, const std::string&, DialogCallback, DialogCallback) override {}

    // Answers the last information dialog with OK.
    void ok() {
        if (!infos.empty() && infos.back().onOK) infos.back().onOK();
    }

    std::vector<Info> infos;
};

}  // namespace tarsel::test
