#include "viewer/navigation/PageDownButton.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/render/ClickImage.h"
#include "base/utils/FileUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"

namespace tarsel {

PageDownButton::PageDownButton(std::weak_ptr<IPageDownButtonController> controller)
    : _controller(std::move(controller)) {}

PageDownButton::~PageDownButton() {
    if (_effect) _effect->dispose();
}

void PageDownButton::onSetup() {
    _effect = std::make_shared<RenderFadeEffect>(shared_from_this());
    _effect->setDelay(0);
    _effect->setTime(FADE_SECONDS);
    _effect->onSetup();
    // No fade-in of its own: it stays transparent until the first show().
    setAlpha(0);

    const double size = ICON_SIZE * StageReference::appScaleMobile();
    _button = std::make_shared<ClickImage>(
        ContentAssetsManager::getInstance().getTexture(FileUtil::getNameFromFileName(TEXTURE_FILE)));
    _button->setWidth(size);
    _button->setHeight(size);
    _triggeredSub = _button->addEventListener(
        Event::TRIGGERED,
        weakLambda(self<PageDownButton>(), [](PageDownButton& b, Event&) { b.onTriggered(); }));
    addChild(_button);
}

void PageDownButton::onTriggered() {
    if (auto controller = _controller.lock()) controller->pageDown();
}

void PageDownButton::show() {
    if (_effect) _effect->start();
}

void PageDownButton::hide() {
    fadeOut(FADE_SECONDS);
}

void PageDownButton::hideFast() {
    fadeOut(FADE_FAST_SECONDS);
}

void PageDownButton::fadeOut(double seconds) {
    if (!_effect) return;
    _effect->setDelay(0);
    _effect->setTime(seconds);
    // The fade's reverse jumps to full opacity first; every scroll that ends on the last page hides the
    // button again, and a hidden button must not flash up each time. The run reads its start value when it
    // begins, so it goes down from where the button stands.
    const double from = alpha();
    _effect->reverse();
    setAlpha(from);
}

void PageDownButton::dispose() {
    if (_effect) _effect->dispose();
    if (_button) {
        _button->removeEventListener(_triggeredSub);
        _button->dispose();
    }
    SpriteBase::dispose();
}

}  // namespace tarsel
