#include "assets/screens/LoadingSpinner.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/render/effect/RenderFadeEffect.h"
#include "base/utils/ImageUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { LoadingSpinner::textureSource = {}; });

}  // namespace

std::function<std::shared_ptr<Texture>(const std::string&)> LoadingSpinner::textureSource;

std::shared_ptr<Texture> LoadingSpinner::lookUpTexture(const std::string& name) {
    if (!textureSource) return ContentAssetsManager::getInstance().getTexture(name);
    std::shared_ptr<Texture> texture = textureSource(name);
    return texture ? texture : ContentAssetsManager::fallbackTexture();
}

LoadingSpinner::LoadingSpinner() : _preloader(std::make_shared<Sprite>()) {
    // Only a picture: screens leave it over their controls, transparent and turning, and a tap must reach
    // what lies beneath whatever the angle.
    setTouchable(false);
}

LoadingSpinner::~LoadingSpinner() = default;

void LoadingSpinner::onSetup() {
    addChild(_preloader);
    auto side = int32_t(BOX_SIDE * StageReference::appScale);
    _bgImg = std::make_shared<Image>(lookUpTexture(TEXTURE_NAME));
    ImageUtil::resizeImageAndKeepAspect(*_bgImg, side, side);
    _preloader->addChild(_bgImg);
    // Turns about its middle, which sits at the centre of the box.
    _preloader->setPivotX(_bgImg->width() / 2);
    _preloader->setPivotY(_bgImg->height() / 2);
    _preloader->setX(side / 2.0);
    _preloader->setY(side / 2.0);

    _effect = std::make_unique<RenderFadeEffect>(_preloader);
    _effect->setTime(FADE_SECONDS);
    _effect->onSetup();

    _updateTimer = std::make_unique<Timer>(TICK_MS, 0);
    _updateTimer->onTick = weakLambda(self<LoadingSpinner>(), [](LoadingSpinner& spinner) {
        if (spinner._bgImg) spinner._preloader->setRotation(spinner._preloader->rotation() + TURN_PER_TICK);
    });
    _updateTimer->start();
}

void LoadingSpinner::onOpen() {
    if (!_updateTimer) return;
    _effect->start();
    if (!_updateTimer->running()) _updateTimer->start();
}

void LoadingSpinner::onClose() {
    if (!_updateTimer) return;
    _effect->reverse(
        weakLambda(self<LoadingSpinner>(), [](LoadingSpinner& spinner) { spinner.onFadedOut(); }));
}

void LoadingSpinner::onFadedOut() {
    // The callback also runs when a later onOpen or onClose cuts the fade-out short; only a fade-out that
    // reached its end stops the turning.
    const auto& out = _effect ? _effect->tweenOut() : nullptr;
    if (out && out->isComplete() && _updateTimer) _updateTimer->stop();
}

void LoadingSpinner::cleanUp() {
    if (_updateTimer) _updateTimer->stop();
    _updateTimer.reset();
    if (_effect) _effect->dispose();
    if (_preloader) _preloader->removeChildren();
    _bgImg.reset();
    _preloader.reset();
    SpriteBase::cleanUp();
}

}  // namespace tarsel
