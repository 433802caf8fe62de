// The viewer's navigation layer (top bar, edge strips, page indicator, page-down button, article selector
// and lightbox) as the viewer container drives it. The layer of the viewer (PageNavigationLayer) answers
// these through a thin adapter made by the views' factory.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"

namespace tarsel {

class IViewerOverlays {
  public:
    virtual ~IViewerOverlays() = default;

    // The layer itself, added to the navigation layer of the viewer's stack.
    virtual std::shared_ptr<DisplayObject> layer() const = 0;

    // The magazine has loaded: the top bar gets its marketing buttons.
    virtual void onLoadCompleted() = 0;
    virtual void showLoading() = 0;
    virtual void onScrollStart(int32_t pageIdx, int32_t lastPageIdx) = 0;
    virtual void onScroll(int32_t pageIdx, int32_t lastPageIdx) = 0;
    virtual void onStopScrolling() = 0;
    virtual void onScrollCompleted(int32_t pageIdx, int32_t lastPageIdx) = 0;
    virtual void changeNumPages(int32_t count) = 0;
    // Toggles the article selector and the top bar.
    virtual void onClicked() = 0;
    virtual void onTransitionCompleted() = 0;

    virtual void showLightbox() = 0;
    virtual void hideLightbox() = 0;
    // Closes the selector and the top bar at once, even in mid-animation.
    virtual void closePageSelector() = 0;
    virtual bool isPageSelectorOpen() const = 0;
};

}  // namespace tarsel
