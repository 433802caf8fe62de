// The overlay layer above the articles of an opened magazine, bottom to top: the top bar, two invisible
// edge strips (previous and next article), the page indicator, the page-down button, the article selector
// and the lightbox. The viewer container drives it with its scroll and tap reports; it fades in from
// 1 s after its set-up. On "COREEVENT_CLOSE_PAGESELECTOR" (GPU stage) it hides the lightbox and closes the
// selector and the top bar, each only when idle.
//
// The children exist from the layer's set-up (its first addition to the stage); before it the operations
// that need them do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/render/SpriteBase.h"
#include "base/render/effect/RenderFadeEffect.h"
#include "platform/core/EventDispatcher.h"
#include "viewer/model/PageContainerModel.h"
#include "viewer/navigation/IPageDownButtonController.h"
#include "viewer/navigation/IPageNavigationLayerController.h"
#include "viewer/navigation/IPageSelectorController.h"
#include "viewer/navigation/ITopBarController.h"

namespace tarsel {

class ClickImage;
class PageDownButton;
class PageNavigationIndicator;
class PageSelector;
class Stage;
class Texture;
class TopBar;

class PageNavigationLayer : public SpriteBase {
  public:
    static constexpr const char* MARKETING_WEBSITE_TEXTURE = "website";
    static constexpr const char* MARKETING_FACEBOOK_TEXTURE = "facebook";
    static constexpr const char* MARKETING_NEWSLETTER_TEXTURE = "newsletter";
    static constexpr double LIGHTBOX_ALPHA = 0.5;

    // The viewer container in each of the roles that the layer and its children call; all held weakly
    // (the container owns the layer).
    struct Controllers {
        std::weak_ptr<IPageNavigationLayerController> layer;
        std::weak_ptr<ITopBarController> topBar;
        std::weak_ptr<IPageSelectorController> selector;
        std::weak_ptr<IPageDownButtonController> pageDown;
    };

    // `controller` implements every role of Controllers.
    template <class Container>
    PageNavigationLayer(const std::shared_ptr<Container>& controller,
                        std::shared_ptr<PageContainerModel> model)
        : PageNavigationLayer(Controllers{controller, controller, controller, controller}, std::move(model)) {
    }
    PageNavigationLayer(Controllers controllers, std::shared_ptr<PageContainerModel> model);
    ~PageNavigationLayer() override;

    // The magazine has loaded: the top bar gets its back button and the marketing buttons of the model.
    void onLoadCompleted();
    void onScrollStart(int32_t pageIdx, int32_t lastPageIdx);
    void onScroll(int32_t pageIdx, int32_t lastPageIdx);
    void onStopScrolling() {}
    // The indicator fades out; the page-down button hides on the last content page, else shows.
    void onScrollCompleted(int32_t pageIdx, int32_t lastPageIdx);
    // The article on screen has `count` pages: that many marks, the indicator faded in, the button shown.
    void changeNumPages(int32_t count);
    // A tap on an article: toggles the selector, then the top bar, each by its own state.
    void onClicked();
    void onTransitionCompleted() {}
    void showLoading() {}
    void showLightbox();
    void hideLightbox();
    // Closes the selector and the top bar at once, also in mid-animation.
    void closePageSelector();
    bool isPageSelectorOpen() const;
    void fadeFromStartToEnd(std::function<void()> onCompleted = {});
    void fadeFromEndToStart(std::function<void()> onCompleted = {});

    // Stops listening on the GPU stage, disposes the strips, the page-down button, the lightbox and the
    // fade effect, then the base disposal; the top bar, indicator and selector are let go undisposed.
    void dispose() override;

    const std::shared_ptr<PageContainerModel>& model() const { return _model; }
    // Null before set-up (and after dispose).
    const std::shared_ptr<TopBar>& topBar() const { return _topBar; }
    const std::shared_ptr<ClickImage>& prevStrip() const { return _prevStrip; }
    const std::shared_ptr<ClickImage>& nextStrip() const { return _nextStrip; }
    const std::shared_ptr<PageNavigationIndicator>& indicator() const { return _indicator; }
    const std::shared_ptr<PageDownButton>& pageDownButton() const { return _pageDownButton; }
    const std::shared_ptr<PageSelector>& selector() const { return _selector; }
    const std::shared_ptr<ClickImage>& lightbox() const { return _lightbox; }
    const std::shared_ptr<RenderFadeEffect>& effect() const { return _effect; }

  protected:
    void onSetup() override;
    void onSetupPost() override;

  private:
    std::shared_ptr<ClickImage> makeTappable(const std::shared_ptr<Texture>& texture,
                                             void (PageNavigationLayer::*onTap)(), Subscription& sub);
    void releaseTappable(std::shared_ptr<ClickImage>& image, Subscription& sub);
    void unhookStage();

    void onPrevStrip();
    void onNextStrip();
    void onLightbox();
    void onClosePageSelector();

    Controllers _controllers;
    std::shared_ptr<PageContainerModel> _model;
    std::shared_ptr<RenderFadeEffect> _effect;
    std::shared_ptr<TopBar> _topBar;
    std::shared_ptr<ClickImage> _prevStrip, _nextStrip, _lightbox;
    Subscription _prevSub, _nextSub, _lightboxSub;
    std::shared_ptr<PageNavigationIndicator> _indicator;
    std::shared_ptr<PageDownButton> _pageDownButton;
    std::shared_ptr<PageSelector> _selector;
    std::weak_ptr<Stage> _gpuStage;
    Subscription _closeSelectorSub;
};

}  // namespace tarsel
