// A touch button that runs its command code through a controller on every completed tap. It draws
// nothing itself: its owner adds the looks as children. The controller is held weakly (it owns the
// button's screen, not the other way round).
#pragma once

#include <cstdint>
#include <memory>

#include "base/command/INeedCommandController.h"
#include "base/render/ClickSprite.h"

namespace tarsel {

class CommandButton : public ClickSprite, public INeedCommandController {
  public:
    explicit CommandButton(int32_t type);

    void setCommandController(const std::shared_ptr<ICommandController>& controller) override;
    int32_t commandType() const { return _type; }
    // Kept and reported only: a tap runs the command whatever its value.
    bool enable = true;

    void dispose() override;

  protected:
    void init() override {}

  private:
    int32_t _type;
    std::weak_ptr<ICommandController> _controller;
    Subscription _triggeredSub;
};

}  // namespace tarsel
