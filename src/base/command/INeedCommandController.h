// An object that sends its commands through a controller given to it.
#pragma once

#include <memory>

#include "base/command/ICommandController.h"

namespace tarsel {

class INeedCommandController {
  public:
    virtual ~INeedCommandController() = default;
    virtual void setCommandController(const std::shared_ptr<ICommandController>& controller) = 0;
};

}  // namespace tarsel
