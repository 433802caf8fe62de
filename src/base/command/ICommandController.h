// A controller that acts on a bare command code.
#pragma once

#include <cstdint>

namespace tarsel {

class ICommandController {
  public:
    virtual ~ICommandController() = default;
    virtual void executeCommand(int32_t type) = 0;
};

}  // namespace tarsel
