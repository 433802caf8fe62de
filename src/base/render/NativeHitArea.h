// An invisible rectangle on the native stage over a button drawn on the display list: it takes the
// pointer before any native text can, draws nothing, and runs `onClick` on a click. It leaves the native
// stage with its listener when released or destroyed, so no invisible button outlives its view.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace tarsel {

class NativeSprite;

class NativeHitArea {
  public:
    NativeHitArea() = default;
    ~NativeHitArea();
    NativeHitArea(const NativeHitArea&) = delete;
    NativeHitArea& operator=(const NativeHitArea&) = delete;

    // Replaces an earlier area by one of `width` x `height` at (`x`, `y`) on the native stage, visible.
    void make(double x, double y, double width, double height, std::function<void()> onClick);
    void release();
    // nullptr when none is made.
    const std::shared_ptr<NativeSprite>& sprite() const { return _sprite; }

  private:
    std::shared_ptr<NativeSprite> _sprite;
    Subscription _clickSub;
};

}  // namespace tarsel
