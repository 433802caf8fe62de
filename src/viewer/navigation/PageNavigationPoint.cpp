#include "viewer/navigation/PageNavigationPoint.h"

#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/Image.h"

namespace tarsel {

PageNavigationPoint::PageNavigationPoint() {
    // Only a picture: the strip at the left edge takes the touches there.
    setTouchable(false);
}

void PageNavigationPoint::onSetup() {
    const double size = SIZE * StageReference::appScale;
    _dot = std::make_shared<Image>(TextureUtil::colorableTexture());
    _dot->setColor(COLOR);
    _dot->setWidth(size);
    _dot->setHeight(size);
    addChild(_dot);
    paint();
}

void PageNavigationPoint::setSelected(bool value) {
    _selected = value;
    paint();
}

void PageNavigationPoint::paint() {
    if (_dot) _dot->setAlpha(_selected ? ALPHA_SELECTED : ALPHA_UNSELECTED);
}

}  // namespace tarsel
