/*
 * Shows one panel at a time inside a coloured frame with a close button. The first addPanel builds
 * the frame, and each call fits it around the given panel. A press on the button only asks the
 * controller to close; onClose, onOpenCompleted and removePanel are what tell the panel, provided
 * it implements the panel contract. The controller is locked at each use, and nothing is asked of
 * it once it is gone.
 */
#include "layout/popup/ComponentPopUp.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "base/utils/transformergpu/UtilsGpu.h"
#include "layout/popup/ComponentPopUpController.h"
#include "layout/popup/IComponentPopUpPanel.h"
#include "platform/core/Callback.h"
#include "platform/display/FragmentFilter.h"

namespace tarsel {

namespace {

IComponentPopUpPanel* asPanel(const std::shared_ptr<Sprite>& sprite) {
    // Casts across from the sprite to the interface. The result is null for a sprite without the
    // contract and for a null pointer, so callers may pass an empty _panel.
    return dynamic_cast<IComponentPopUpPanel*>(sprite.get());
}

}  // namespace

ComponentPopUp::ComponentPopUp(const std::shared_ptr<ComponentPopUpController>& controller)
    : _controller(controller) {}

void ComponentPopUp::setY(double value) {
    // The base moves the sprite first, so the masks are updated with the new y in place.
    SpriteBase::setY(value);
    if (auto c = _controller.lock()) c->updateMasks();
}

void ComponentPopUp::build() {
    // The background doubles as the "already built" mark, which keeps later panels from adding a
    // second frame.
    if (_imgBack) return;
    const double s = StageReference::appScale;
    const double m = StageReference::appScaleMobile();

    // Added first, so it lies behind everything else in the frame.
    _transLayer = std::make_shared<Image>(TextureUtil::transparentTexture());
    _transLayer->setWidth(FRAME_WIDTH * s);
    _transLayer->setHeight(FRAME_HEIGHT * s);
    addChild(_transLayer);

    _imgBack = std::make_shared<Image>(TextureUtil::colorableTexture());
    _imgBack->setWidth(FRAME_WIDTH * s);
    _imgBack->setHeight(FRAME_HEIGHT * s);
    addChild(_imgBack);

    _btnCloseSpr = std::make_shared<ClickSprite>(
        ClickSprite::TouchCallback{},
        weakLambda(self<ComponentPopUp>(), [](ComponentPopUp& p, TouchEvent& e) { p.onCloseDown(e); }));
    // Makes the touchable area larger than the icon: 64 x 64 against 20 x 20, in the same scale.
    auto area = std::make_shared<Image>(TextureUtil::transparentTexture());
    area->setWidth(64 * m);
    area->setHeight(64 * m);
    _btnCloseSpr->addChild(area);

    _btnClose = std::make_shared<ClickImage>(ContentAssetsManager::getInstance().getTexture(CLOSE_TEXTURE));
    _btnClose->setWidth(20 * m);
    _btnClose->setHeight(20 * m);
    _btnClose->setX(32 * s);
    _btnClose->setY(21 * m);
    _btnCloseSpr->addChild(_btnClose);
    _btnCloseSpr->setY(3 * m);
    addChild(_btnCloseSpr);
}

void ComponentPopUp::onCloseDown(TouchEvent& event) {
    // The press must not reach the lightbox under the frame as well.
    event.stopPropagation();
    if (auto c = _controller.lock()) c->close();
}

void ComponentPopUp::addPanel(const std::shared_ptr<Sprite>& panel) {
    if (!panel) return;
    build();
    const double s = StageReference::appScale;
    // Border thickness in whole pixels: a scale of 1.5 gives 7.5, cut to 7, and a panel 400 wide
    // then gets a frame of 414.
    const int32_t b = numberToInt(5 * s);
    _topBarHeight = b;

    // Passing the current panel again skips the removal and just refits the frame.
    if (_panel && _panel != panel) removeChild(_panel);
    _panel = panel;
    panel->setX(b);
    panel->setY(b);
    addChild(panel);

    if (IComponentPopUpPanel* contract = asPanel(panel)) _imgBack->setColor(contract->borderColor());
    _imgBack->setWidth(panel->width() + 2 * b);
    _imgBack->setHeight(panel->height() + 2 * b);

    // Measured from the frame's right edge, so the background must have its new width by now.
    _btnCloseSpr->setX(_imgBack->width() - 43 * s);
    // Centres the button on the top border. With a border of 5 and a button 64 high, y is -29.5,
    // so its area reaches above the frame.
    _btnCloseSpr->setY((b - _btnCloseSpr->height()) / 2);
    // The panel was added after the button and would otherwise cover it.
    UtilsGpu::sendToFront(*_btnCloseSpr);

    _transLayer->setWidth(_imgBack->width());
    // Follows the frame's width but reaches 100 scaled units below its lower edge.
    _transLayer->setHeight(_imgBack->height() + numberToInt(100 * s));

    setFilter(std::make_shared<DropShadowFilter>(10 * s, 0.785, 0x444444, 0.5, 1, 0.6));
}

void ComponentPopUp::removePanel() {
    // The field is emptied before the panel is told, so a callback that leads back here finds no
    // panel and returns.
    std::shared_ptr<Sprite> panel = std::move(_panel);
    _panel = nullptr;
    if (!panel) return;
    if (IComponentPopUpPanel* contract = asPanel(panel)) contract->onCloseCompleted();
    // Checked only now, since the panel's callback may already have taken it out of the frame.
    if (panel->parent() == this) removeChild(panel);
}

void ComponentPopUp::onClose() {
    if (IComponentPopUpPanel* contract = asPanel(_panel)) contract->onClose();
}

void ComponentPopUp::onOpenCompleted() {
    if (IComponentPopUpPanel* contract = asPanel(_panel)) contract->onOpenCompleted();
}

void ComponentPopUp::cleanUp() {
    // Both buttons are null when no panel was ever added, because the frame is built on demand.
    if (_btnCloseSpr) _btnCloseSpr->dispose();
    if (_btnClose) _btnClose->dispose();
    _panel = nullptr;
    SpriteBase::cleanUp();
}

}  // namespace tarsel
