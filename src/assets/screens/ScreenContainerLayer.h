// Layer 1 of a screen host: holds the host's navigator with the sliding stack transition of 0.4 s. The
// navigator is made on set-up unless an explicit `init` made one already; every explicit `init` makes a
// new one (the magazine container calls it while still off the stage).
#pragma once

#include <memory>

#include "assets/screens/ScreenLayer.h"

namespace tarsel {

class ScreenManager;
class SlideStackTransition;

class ScreenContainerLayer : public ScreenLayer {
  public:
    static constexpr double TRANSITION_SECONDS = 0.4;

    explicit ScreenContainerLayer(bool isEditor = false) : ScreenLayer(isEditor) {}

    void init();
    bool isInitialized() const { return _isInitialized; }
    // nullptr before init.
    const std::shared_ptr<ScreenManager>& navigator() const { return _navigator; }
    const std::shared_ptr<SlideStackTransition>& transition() const { return _transition; }
    // Detaches the navigator with the other children; being initialised, the layer builds none anew.
    void clear() override;

  protected:
    void onSetup() override;

  private:
    std::shared_ptr<SlideStackTransition> _transition;
    std::shared_ptr<ScreenManager> _navigator;
    bool _isInitialized = false;
};

}  // namespace tarsel
