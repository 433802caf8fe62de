// The base of the program's own views: built once on the first addition to the stage (onSetup, then
// onSetupPost), laid out again on every resize of the GPU stage until cleanUp, released by cleanUp.
// Make views with std::make_shared; the resize listener reaches the view through a weak pointer.
#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace tarsel {

class Stage;

class SpriteBase : public Sprite {
  public:
    SpriteBase();
    ~SpriteBase() override;

    // Stops following resizes and removes every child without disposing it; overrides release their own
    // listeners, timers and children first and call this last. Safe to call more than once, and before
    // the GPU stage exists.
    virtual void cleanUp();
    // cleanUp, then the display object's own disposal.
    void dispose() override;

    bool isSetUp() const { return _setUp; }

  protected:
    virtual void onSetup() {}
    virtual void onSetupPost() {}
    // The new size is read from StageReference.
    virtual void onLayout() {}

  private:
    void onAddedToStage();
    void unhookResize();

    Subscription _addedSub;
    Subscription _removedSub;
    Subscription _resizeSub;
    std::weak_ptr<Stage> _resizeStage;
    bool _setUp = false;
};

}  // namespace tarsel
