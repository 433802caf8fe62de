/*
 * Holds a header bar, a bottom bar and a back button for the layer, each of which may be missing.
 * Adding a bar replaces the remembered one, and the visibility calls reach only what is
 * remembered.
 */
#include "assets/screens/ScreenNavigationLayer.h"

#include "base/command/CommandButton.h"
#include "base/utils/platform/Platform.h"
#include "platform/core/Trace.h"

namespace tarsel {

// Only forgets the bars and the button; taking them out of the layer is left to clear, which does
// so before calling this.
void ScreenNavigationLayer::onSetup() {
    trace("ScreenNavigationLayer - onSetup");
    isMasterPageInitialized = false;
    isTopBarInitialized = false;
    isBottomBarInitialized = false;
    _headerBar.reset();
    _bottomBar.reset();
    _backCmdButton.reset();
}

void ScreenNavigationLayer::clear() {
    trace("ScreenNavigationLayer - clear");
    removeChildren();
    onSetup();
}

void ScreenNavigationLayer::setBackButtonVisibility(bool value) {
    if (_backCmdButton) _backCmdButton->setVisible(value);
}

std::shared_ptr<DisplayObject> ScreenNavigationLayer::addHeaderBar(std::shared_ptr<DisplayObject> child) {
    trace("ScreenNavigationLayer - addHeaderBar");
    // The initialized flag is set only on a mobile platform. Elsewhere the earlier bar is removed
    // first, so the layer holds one header at a time.
    if (Platform::isMobile()) {
        isTopBarInitialized = true;
    } else if (_headerBar) {
        removeChild(_headerBar);
    }
    _headerBar = child;
    addChild(child);
    return child;
}

std::shared_ptr<DisplayObject> ScreenNavigationLayer::addBottomBar(std::shared_ptr<DisplayObject> child) {
    trace("ScreenNavigationLayer - addBottomBar");
    if (Platform::isMobile()) {
        isBottomBarInitialized = true;
    } else if (_bottomBar) {
        removeChild(_bottomBar);
    }
    _bottomBar = child;
    addChild(child);
    return child;
}

// Where earlier bars stay in the layer, this changes only the latest header and the latest bottom
// bar.
void ScreenNavigationLayer::setVisibility(bool value) {
    if (_headerBar) _headerBar->setVisible(value);
    if (_bottomBar) _bottomBar->setVisible(value);
}

}  // namespace tarsel
