/*
 * Builds the bar in two layers: images on the GPU display list and touch areas on the native
 * stage. onSetup fixes the scale and height first, since icon sizes, insets and hit areas derive
 * from them. A touch becomes a bubbling PageEvent from the bar. Because the touch areas are not
 * children of the bar, setVisible and cleanUp must pass visibility and removal on to them.
 */
#include "front/pagebase/TopBar.h"

#include <cmath>

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/theme/ThemeManager.h"
#include "base/ui/screens/PageEvent.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/display/Image.h"
#include "platform/native/NativeSprite.h"

namespace tarsel::front {

namespace {

constexpr double BACK_SIZE = 64;
constexpr double SIGN_OUT_SIZE = 56;

}  // namespace

void TopBar::onSetup() {
    _appScale = StageReference::appScaleMobile();
    // Cut to a whole number, not rounded: a scale of 1.256 gives 125.
    _topBarHeight = static_cast<int32_t>(std::trunc(100 * _appScale));

    const ThemeManager::Tint tint = ThemeManager::getInstance().headerBarTint();
    _background = std::make_shared<Image>(TextureUtil::colorableTexture());
    _background->setColor(tint.color);
    _background->setAlpha(tint.alpha);
    _background->setWidth(StageReference::containerWidth());
    _background->setHeight(_topBarHeight);
    addChildAt(_background, 0);

    // Outside preview mode the bar is only its background; the icons and touch sprites stay null.
    if (!StageReference::isPreviewMode()) return;
    _imgBack = addIcon(TEXTURE_BACK, BACK_SIZE * _appScale, Edge::LEFT);
    makeHitArea(_btnBack, *_imgBack, PageEvent::SCREEN_BACK);
    _imgSignOut = addIcon(TEXTURE_SIGN_OUT, SIGN_OUT_SIZE * _appScale, Edge::RIGHT);
    makeHitArea(_btnSignOut, *_imgSignOut, PageEvent::SCREEN_LOGOUT);
}

std::shared_ptr<Image> TopBar::addIcon(const char* textureName, double size, Edge edge) {
    // A texture the manager does not hold comes back as its placeholder, drawn at the same size.
    auto icon = std::make_shared<Image>(ContentAssetsManager::getInstance().getTexture(textureName));
    icon->setWidth(size);
    icon->setHeight(size);
    // The same inset serves the top and the side. With a height of 100 and a size of 56 it is 22,
    // so on a container 1000 wide a right-hand icon gets x = 1000 - 56 - 22 = 922.
    const double inset = (_topBarHeight - size) / 2;
    icon->setX(edge == Edge::RIGHT ? StageReference::containerWidth() - size - inset : inset);
    icon->setY(inset);
    addChild(icon);
    return icon;
}

void TopBar::makeHitArea(NativeHitArea& area, Image& icon, const char* eventType) {
    // Read once, so the icon must already be placed and added to the bar.
    const Point at = icon.localToGlobal({0, 0});
    // Held for the dispatch: a listener may drop the screen that holds the bar.
    area.make(at.x, at.y, icon.width(), icon.height(),
              weakLambda(weak_from_this(), [eventType](DisplayObject& bar) {
                  PageEvent event(eventType, true);
                  bar.dispatchEvent(event);
              }));
    // The bar may have been hidden before its set-up, when there was no sprite to hide.
    area.sprite()->setVisible(visible());
}

void TopBar::setVisible(bool value) {
    SpriteBase::setVisible(value);
    for (NativeHitArea* area : {&_btnBack, &_btnSignOut})
        if (area->sprite()) area->sprite()->setVisible(value);
}

void TopBar::cleanUp() {
    _btnBack.release();
    _btnSignOut.release();
    SpriteBase::cleanUp();
}

}  // namespace tarsel::front
