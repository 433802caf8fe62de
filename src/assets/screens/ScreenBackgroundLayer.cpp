/*
 * Shows backgrounds with two stacked images. A change is always prepared on the upper image, which
 * is made transparent and faded in; when the fade completes, its texture and colour are copied to
 * the lower one. The lower image therefore keeps the last completed background visible while the
 * next one appears. At most one fade is held at a time, and starting another drops the one before.
 */
#include "assets/screens/ScreenBackgroundLayer.h"

#include "base/item/BackgroundItem.h"
#include "base/render/ScrollImage.h"
#include "base/utils/FileUtil.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace tarsel {

// The stage's juggler may still hold the tween, so it is taken out before the layer goes.
ScreenBackgroundLayer::~ScreenBackgroundLayer() {
    stopFade();
}

void ScreenBackgroundLayer::setEditorSize(int32_t width, int32_t height, double scale) {
    _isEditor = true;
    _editorWidth = width;
    _editorHeight = height;
    _editorScale = scale;
}

// The index fixes the stacking: 0 for the lower image, 1 for the upper, which must cover it.
std::shared_ptr<ScrollImage> ScreenBackgroundLayer::makeImage(uint32_t color, int index) {
    auto image = std::make_shared<ScrollImage>(TextureUtil::colorableTexture());
    image->setColor(color);
    image->setBlendMode(BlendMode::NONE);
    addChildAt(image, index);
    return image;
}

void ScreenBackgroundLayer::onSetup() {
    _backgroundImage = makeImage(0x000000, 0);
    _backgroundImage2 = makeImage(0xFF0000, 1);
    _backgroundImage2->setAlpha(0);
    _isInitialized = false;
}

// The old images are detached first so that the new pair takes indexes 0 and 1. Set-up also clears
// the initialised flag, so init has to be called again to give the new images their width and the
// white tint.
void ScreenBackgroundLayer::clear() {
    stopFade();
    removeChildren();
    onSetup();
}

void ScreenBackgroundLayer::init(int32_t conWidth, int32_t conHeight,
                                 std::function<void()> onContainerClicked) {
    // Also keeps a second click listener from being hooked to the same images.
    if (_isInitialized) return;
    if (!_backgroundImage) _backgroundImage = makeImage(0xFFFFFF, 0);
    if (!_backgroundImage2) _backgroundImage2 = makeImage(0xFFFFFF, 1);
    const uint32_t white = toColor("0xFFFFFF");
    for (auto* image : {&_backgroundImage, &_backgroundImage2}) {
        (*image)->setColor(white);
        (*image)->setWidth(conWidth);
        (*image)->setHeight(conHeight);
        (*image)->setBlendMode(BlendMode::NONE);
        if (Platform::isWeb() && onContainerClicked)
            (*image)->addEventListener(Event::TRIGGERED,
                                       [onContainerClicked](Event&) { onContainerClicked(); });
    }
    _backgroundImage2->setAlpha(0);
    _isInitialized = true;
    fadeUpperIn(INIT_FADE_SECONDS);
}

void ScreenBackgroundLayer::changeBackground(const BackgroundItem& backgroundItem,
                                             const std::shared_ptr<Texture>& backTex) {
    if (!_backgroundImage || !_backgroundImage2) return;
    std::string key =
        FileUtil::getNameFromFileName(backgroundItem.fileItem ? backgroundItem.fileItem->fileName : "");
    // The key is the name derived from the file name, not the texture, so a new texture under the
    // same name is swapped in without a fade. An item without a file is keyed by the empty file
    // name.
    bool changed = key != _oldTexName;
    _backgroundImage2->setAlpha(changed ? 0 : 1);
    // Without a texture the upper image keeps the one it has, and only tint and height change.
    if (backTex) _backgroundImage2->setTexture(backTex);
    double height = StageReference::containerHeight();
    if (backgroundItem.useCustomBackgroundColor()) {
        _backgroundImage2->setColor(toColor(backgroundItem.backgroundColor));
        // A container height of 1000 gives 1150 here, on mobile with a custom colour only.
        if (Platform::isMobile()) height += MOBILE_EXTRA_HEIGHT;
    } else {
        // The tint stays on the image between calls, so the colour of an earlier item has to be
        // overwritten.
        _backgroundImage2->setColor(0xFFFFFF);
    }
    _backgroundImage2->setHeight(height);
    if (changed) fadeUpperIn(CHANGE_FADE_SECONDS);
    _oldTexName = key;
}

void ScreenBackgroundLayer::fadeUpperIn(double seconds) {
    stopFade();
    std::shared_ptr<Stage> stage = StageReference::getGpuStage();
    auto tween = std::make_shared<Tween>(_backgroundImage2, seconds, Transition::EASE_OUT);
    tween->fadeTo(1);
    const Tween* raw = tween.get();
    tween->onComplete = weakLambda(self<ScreenBackgroundLayer>(), [raw](ScreenBackgroundLayer& layer) {
        // Compares addresses only and never dereferences raw, so a tween that has since been
        // replaced cannot complete the current fade.
        if (layer._fadeTweenIn.get() == raw) layer.onFadeCompleted();
    });
    // Must be stored before the tween can advance: without a stage it runs to its end a few lines
    // below, and the completion check compares against this field.
    _fadeTweenIn = tween;
    _clockStage = stage;
    if (stage) {
        stage->juggler().add(tween);
    } else {
        tween->advanceTime(seconds);
    }
}

void ScreenBackgroundLayer::stopFade() {
    if (!_fadeTweenIn) return;
    // The stage is remembered from the start of the fade, because the tween must leave the juggler
    // it was added to. If that stage is gone, dropping the pointer is enough.
    if (auto stage = _clockStage.lock()) stage->juggler().remove(_fadeTweenIn.get());
    _fadeTweenIn.reset();
}

void ScreenBackgroundLayer::onFadeCompleted() {
    stopFade();
    if (!_backgroundImage || !_backgroundImage2) return;
    // From here both images look alike, so the next change can make the upper one transparent
    // without a visible jump.
    _backgroundImage->setTexture(_backgroundImage2->texture());
    _backgroundImage->setColor(_backgroundImage2->color());
}

}  // namespace tarsel
