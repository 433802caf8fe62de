/*
 * Places an invisible clickable rectangle on the native stage and owns its sprite and click
 * subscription. `make` replaces an earlier area, and `release` undoes it, also on destruction.
 */
#include "base/render/NativeHitArea.h"

#include "base/utils/platform/StageReference.h"
#include "platform/native/NativeStage.h"

namespace tarsel {

NativeHitArea::~NativeHitArea() {
    release();
}

void NativeHitArea::make(double x, double y, double width, double height, std::function<void()> onClick) {
    release();
    _sprite = std::make_shared<NativeSprite>();
    // Fully transparent: it draws nothing and still takes the pointer.
    _sprite->graphics().fillRect(0, 0, width, height, 0x000000, 0);
    _sprite->setX(x);
    _sprite->setY(y);
    _clickSub = _sprite->addEventListener(NativeDisplayObject::CLICK,
                                          [onClick = std::move(onClick)](Event&) { onClick(); });
    // With no stage the sprite is still held, just not attached.
    if (auto native = StageReference::getStage()) native->addChild(_sprite);
}

void NativeHitArea::release() {
    // Makes repeated calls harmless, including the one `make` starts with.
    if (!_sprite) return;
    _sprite->removeEventListener(_clickSub);
    _sprite->removeFromParent();
    _sprite.reset();
    _clickSub = {};
}

}  // namespace tarsel
