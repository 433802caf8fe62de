// A view that reports the touches on it to optional callbacks and dispatches a bubbling "triggered" event
// (data: the sprite, as std::shared_ptr<ClickSprite>) when a press that began on it ends, wherever the
// finger went meanwhile.
#pragma once

#include <any>
#include <functional>

#include "base/render/SpriteBase.h"
#include "platform/display/TouchEvent.h"

namespace tarsel {

class ClickSprite : public SpriteBase {
  public:
    using TouchCallback = std::function<void(TouchEvent&)>;

    explicit ClickSprite(TouchCallback moved = {}, TouchCallback down = {}, TouchCallback up = {},
                         TouchCallback hover = {}, TouchCallback hoverEnded = {});

    // A free slot for the owner.
    std::any data;
    bool isDown() const { return _isDown; }

    void dispose() override;

  protected:
    // Runs from onSetup.
    virtual void init() {}
    void onSetup() override { init(); }

  private:
    void onTouch(TouchEvent& event);

    TouchCallback _moved, _down, _up, _hover, _hoverEnded;
    Subscription _touchSub;
    bool _isDown = false;
};

}  // namespace tarsel
