// Marker interface of the command manager, for code that wants to be handed one.
#pragma once

namespace tarsel {

class ICommandManager {
  public:
    virtual ~ICommandManager() = default;
};

}  // namespace tarsel
