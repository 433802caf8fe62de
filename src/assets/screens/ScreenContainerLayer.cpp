/*
 * Creates the navigator, adds it as a child and gives it its transition.
 */
#include "assets/screens/ScreenContainerLayer.h"

#include "assets/screens/ScreenManager.h"
#include "platform/ui/SlideStackTransition.h"

namespace tarsel {

void ScreenContainerLayer::init() {
    _navigator = std::make_shared<ScreenManager>();
    addChild(_navigator);
    _transition = std::make_shared<SlideStackTransition>(TRANSITION_SECONDS);
    _navigator->setTransition(_transition);
    // Tells a later set-up to keep this navigator, so one made before the layer reaches the stage
    // survives.
    _isInitialized = true;
}

void ScreenContainerLayer::onSetup() {
    if (!_isInitialized) init();
}

void ScreenContainerLayer::clear() {
    removeChildren();
    onSetup();
}

}  // namespace tarsel
