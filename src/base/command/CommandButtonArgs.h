// A command together with the looks of the button that sends it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/command/CommandArgs.h"

namespace tarsel {

class CommandButtonArgs : public CommandArgs {
  public:
    explicit CommandButtonArgs(int32_t type = -1, std::string value = "")
        : CommandArgs(type, std::move(value)) {}

    std::string name;
    std::string textureName;
    // Design pixels.
    int32_t width = 0;
    int32_t height = 0;
};

}  // namespace tarsel
