/*
 * Builds a picture inside a sprite that turns about its own middle, driven by a repeating timer.
 * Set-up creates the picture and the timer together, opening and closing only start and stop that
 * timer, and clean-up releases both. The built-in ring bitmap is drawn separately, pixel by pixel,
 * and set-up does not use it.
 */
#include "assets/screens/LoadingPopUp.h"

#include <cmath>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/screens/LoadingSpinner.h"
#include "base/render/Bitmap.h"
#include "base/render/BitmapData.h"
#include "platform/core/Callback.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace tarsel {

std::shared_ptr<Bitmap> LoadingPopUp::getBitmap(const std::string& name) {
    if (name != LOADINGIMAGE_NAME) return nullptr;
    // A grey ring with one dark quarter, so that turning shows.
    constexpr int side = 64;
    auto data = BitmapData::create(side, side, true, 0x00000000);
    if (!data) return nullptr;
    // The centre is 31.5, between two pixels, so dx and dy are never 0 and each pixel falls
    // clearly into one quarter.
    const double c = (side - 1) / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            double dx = x - c, dy = y - c;
            double r = std::sqrt(dx * dx + dy * dy);
            // Keeps radii from 19.2 to 30.72; the rest stays transparent. Pixel (50, 12) has dx
            // 18.5, dy -19.5 and r about 26.9, so it lies in the ring and, being right of and
            // above the centre, is dark.
            if (r < side * 0.3 || r > side * 0.48) continue;
            bool dark = dx > 0 && dy < 0;
            data->setPixel32(x, y, dark ? 0xFF444444 : 0xFFBBBBBB);
        }
    }
    return std::make_shared<Bitmap>(data);
}

LoadingPopUp::LoadingPopUp() : _preloader(std::make_shared<Sprite>()) {}

LoadingPopUp::~LoadingPopUp() = default;

void LoadingPopUp::onSetup() {
    addChild(_preloader);
    // The manager has to be set before set-up runs; without it no timer exists either, which is
    // why opening and closing test for one.
    if (!_contentAssetsManager) return;
    // The manager's own placeholder stands in when the picture is missing.
    _bgImg = std::make_shared<Image>(_contentAssetsManager->getTexture(TEXTURE_NAME));
    _preloader->addChild(_bgImg);
    // The pivot is the picture's middle and is placed at 56.5, 56.5, the centre of the box.
    // Without it the picture would swing round its corner.
    _preloader->setPivotX(_bgImg->width() / 2);
    _preloader->setPivotY(_bgImg->height() / 2);
    _preloader->setX(BOX_SIDE / 2);
    _preloader->setY(BOX_SIDE / 2);
    _updateTimer = std::make_unique<Timer>(LoadingSpinner::TICK_MS, 0);
    _updateTimer->onTick = weakLambda(self<LoadingPopUp>(), [](LoadingPopUp& popUp) {
        // The picture is released before the preloader in clean-up, so testing it also guards the
        // preloader used below.
        if (popUp._bgImg)
            popUp._preloader->setRotation(popUp._preloader->rotation() + LoadingSpinner::TURN_PER_TICK);
    });
    _updateTimer->start();
}

void LoadingPopUp::onOpen() {
    if (_updateTimer) _updateTimer->start();
}

void LoadingPopUp::onClose() {
    if (_updateTimer) _updateTimer->stop();
}

void LoadingPopUp::cleanUp() {
    if (_updateTimer) _updateTimer->stop();
    _updateTimer.reset();
    if (_preloader) _preloader->removeChildren();
    _bgImg.reset();
    _preloader.reset();
    SpriteBase::cleanUp();
}

}  // namespace tarsel
