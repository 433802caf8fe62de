// The buttons the top bar is to show, in order; built from the magazine's marketing properties.
#pragma once

#include <vector>

#include "base/command/CommandButtonArgs.h"

namespace tarsel {

struct ButtonsCreateArgs {
    std::vector<CommandButtonArgs> buttons;
};

}  // namespace tarsel
