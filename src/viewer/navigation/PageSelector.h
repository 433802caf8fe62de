// The article selector: a horizontal strip of the magazine's thumbnails, in index order, that slides up
// from below the screen and fades in on a tap on an article, and back down on the next. Choosing a
// thumbnail shows that article and closes the strip. Every change of its vertical position, each step of
// the slide included, goes to the container for the native text masks of every article.
#pragma once

#include <memory>

#include "base/render/SpriteBase.h"
#include "base/render/effect/RenderSlideEffect.h"
#include "platform/core/EventDispatcher.h"
#include "viewer/model/PageContainerModel.h"
#include "viewer/navigation/IPageSelectorController.h"

namespace tarsel {

class List;

class PageSelector : public SpriteBase {
  public:
    static constexpr uint32_t BACKGROUND_COLOR = 0x444444;
    // Design pixels (times the stage scale): the strip's height, the gap between thumbnails, the first
    // thumbnail's inset, and how far above the bottom edge the open strip stops.
    static constexpr double STRIP_HEIGHT = 165;
    static constexpr double THUMB_GAP = 25;
    static constexpr double THUMB_INSET_LEFT = 50;
    static constexpr double THUMB_INSET_TOP = 25;
    static constexpr double BOTTOM_MARGIN = 130;

    // The container is held weakly: it owns the layer that owns the selector.
    PageSelector(std::weak_ptr<IPageSelectorController> controller,
                 std::shared_ptr<PageContainerModel> model);

    // Opens a hidden, idle strip; asks a shown one to close.
    void toggle();
    // Closes an open strip; ignored while it slides unless forced.
    void close(bool force = false);
    bool isActive() const { return _isActive; }

    // Moves the strip and reports its position.
    void setY(double value) override;
    // Stops listening to the list and disposes it, then the base disposal.
    void dispose() override;

    const std::shared_ptr<PageContainerModel>& model() const { return _model; }
    // Null before set-up.
    const std::shared_ptr<List>& list() const { return _list; }
    const std::shared_ptr<RenderSlideEffect>& effect() const { return _effect; }

  protected:
    void onSetup() override;

  private:
    void onListChange(Event& event);

    std::weak_ptr<IPageSelectorController> _controller;
    std::shared_ptr<PageContainerModel> _model;
    std::shared_ptr<List> _list;
    Subscription _changeSub;
    std::shared_ptr<RenderSlideEffect> _effect;
    bool _isActive = false;
};

}  // namespace tarsel
