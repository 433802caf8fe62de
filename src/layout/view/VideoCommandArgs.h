// The arguments of a video view's pop-up request and of the play and stop commands its player panel
// sends. Being a PopUpCommandArgs, it opens the pop-up when handed to the article controller (with the
// pop-up defaults: fade in place, centred); handed to the command manager it is an ordinary command.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "layout/popup/PopUpCommandArgs.h"

namespace tarsel {

class VideoCommandArgs : public PopUpCommandArgs {
  public:
    explicit VideoCommandArgs(int32_t type = -1, std::string value = "")
        : PopUpCommandArgs(type, std::move(value)) {}
};

}  // namespace tarsel
