// The page-down button at the lower left of the viewer: a tap pages the article on screen one page down.
// It fades in while there is a page below and out on the last content page. Hiding is only a fade: the
// transparent button still takes taps at its place.
#pragma once

#include <memory>

#include "base/render/SpriteBase.h"
#include "base/render/effect/RenderFadeEffect.h"
#include "platform/core/EventDispatcher.h"
#include "viewer/navigation/IPageDownButtonController.h"

namespace tarsel {

class ClickImage;

class PageDownButton : public SpriteBase {
  public:
    static constexpr const char* TEXTURE_FILE = "PageDown_128x128.png";
    static constexpr double ICON_SIZE = 64;
    static constexpr double FADE_SECONDS = 3;
    static constexpr double FADE_FAST_SECONDS = 1;

    // The container is held weakly: it owns the layer that owns the button.
    explicit PageDownButton(std::weak_ptr<IPageDownButtonController> controller);
    ~PageDownButton() override;

    // Fades in from the alpha it stands at; a running fade-out is cut short first.
    void show();
    // Fades out over 3 s from the alpha it stands at.
    void hide();
    // The same over 1 s.
    void hideFast();
    // Disposes the effect and the button image (with its handler), then the base disposal.
    void dispose() override;

    // Null before set-up.
    const std::shared_ptr<ClickImage>& button() const { return _button; }
    const std::shared_ptr<RenderFadeEffect>& effect() const { return _effect; }

  protected:
    void onSetup() override;

  private:
    void fadeOut(double seconds);
    void onTriggered();

    std::weak_ptr<IPageDownButtonController> _controller;
    std::shared_ptr<ClickImage> _button;
    Subscription _triggeredSub;
    std::shared_ptr<RenderFadeEffect> _effect;
};

}  // namespace tarsel
