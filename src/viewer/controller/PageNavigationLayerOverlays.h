// The viewer's overlay layer (PageNavigationLayer) in the shape the viewer container drives.
#pragma once

#include <memory>

#include "viewer/controller/IViewerOverlays.h"
#include "viewer/navigation/PageNavigationLayer.h"

namespace tarsel {

// Adapts the overlay layer to the interface the container calls, by handing each call to the
// wrapped layer with its arguments unchanged. It keeps no state beyond the shared pointer, so
// whether the selector is open is always asked of the layer itself. The layer must not be null,
// since the calls use it unchecked.
class PageNavigationLayerOverlays : public IViewerOverlays {
  public:
    explicit PageNavigationLayerOverlays(std::shared_ptr<PageNavigationLayer> layer)
        : _layer(std::move(layer)) {}

    // The wrapper is separate from what is displayed: this returns the wrapped layer itself, seen
    // as a display object.
    std::shared_ptr<DisplayObject> layer() const override { return _layer; }
    // The same object with its concrete type, for callers that need more than the interface
    // offers.
    const std::shared_ptr<PageNavigationLayer>& navigationLayer() const { return _layer; }

    void onLoadCompleted() override { _layer->onLoadCompleted(); }
    void showLoading() override { _layer->showLoading(); }
    void onScrollStart(int32_t p, int32_t l) override { _layer->onScrollStart(p, l); }
    void onScroll(int32_t p, int32_t l) override { _layer->onScroll(p, l); }
    void onStopScrolling() override { _layer->onStopScrolling(); }
    void onScrollCompleted(int32_t p, int32_t l) override { _layer->onScrollCompleted(p, l); }
    void changeNumPages(int32_t count) override { _layer->changeNumPages(count); }
    void onClicked() override { _layer->onClicked(); }
    void onTransitionCompleted() override { _layer->onTransitionCompleted(); }
    void showLightbox() override { _layer->showLightbox(); }
    void hideLightbox() override { _layer->hideLightbox(); }
    void closePageSelector() override { _layer->closePageSelector(); }
    bool isPageSelectorOpen() const override { return _layer->isPageSelectorOpen(); }

  private:
    std::shared_ptr<PageNavigationLayer> _layer;
};

}  // namespace tarsel
