// An optional component that the screen hub starts together with its layers and asks whether it is busy.
#pragma once

#include <memory>

namespace tarsel {

class DisplayObjectContainer;

class ICoreComController {
  public:
    virtual ~ICoreComController() = default;

    // Starts the component under the hub's navigation layer; keep it weakly if it must be kept.
    virtual void init(const std::shared_ptr<DisplayObjectContainer>& parent) = 0;
    // Whether the component is busy.
    virtual bool isActive() const = 0;
};

}  // namespace tarsel
