/*
 * Builds an icon tile whose measures are fixed in the constructor from the smaller of the two
 * stage factors. Initialization sets up a transparent backing, an icon with a placeholder texture
 * and a label; each data commit then swaps in the entry's texture and title and places both again.
 */
#include "front/pagelist/renderer/IconListItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/utils/ImageUtil.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {

IconListItemRenderer::IconListItemRenderer() {
    // With factors 1.5 and 1.25 the smaller wins: the tile is 240 wide, the icon box 120, and the
    // box starts at x = 60.
    _scale = std::min(StageReference::appScale, StageReference::appScaleV());
    ITEMRENDERER_WIDTH = static_cast<int32_t>(std::trunc(ITEMRENDERER_WIDTH_INIT * _scale));
    ITEMRENDERER_HEIGHT = static_cast<int32_t>(std::trunc(ITEMRENDERER_HEIGHT_INIT * _scale));
    _iconBox = ICON_SIZE * _scale;
}

// Asked again at each placement, so a changed orientation takes effect with the next commit.
double IconListItemRenderer::iconTop() const {
    return (StageReference::isLandscapeMode() ? 50 : 40) * _scale;
}

void IconListItemRenderer::initialize() {
    ListItemRendererBase::initialize();
    _back = std::make_shared<Quad>(ITEMRENDERER_WIDTH, ITEMRENDERER_HEIGHT, 0xFFFFFF);
    _back->setAlpha(0);
    addChild(_back);
    _icon = std::make_shared<Image>(TextureUtil::transparentTexture());
    _icon->setWidth(_iconBox);
    _icon->setHeight(_iconBox);
    _icon->setX((ITEMRENDERER_WIDTH - _iconBox) / 2);
    _icon->setY(iconTop());
    addChild(_icon);
    _label = makeTextRenderer();
    _label->setWordWrap(true);
    _label->setWidth(ITEMRENDERER_WIDTH);
    TextFormat f;
    f.font = "Arial";
    f.size = 18 * _scale;
    f.color = 0xFF0000;
    f.align = TextAlign::CENTER;
    _label->setTextFormat(f);
    addChild(_label);
    _labelMargin = std::trunc(8 * _scale + 5);
    placeLabel();
}

void IconListItemRenderer::placeLabel() {
    _label->setX(0);
    _label->setY(iconTop() + _iconBox + _labelMargin * _scale);
}

void IconListItemRenderer::commitData() {
    const auto item = entry();
    // Without an entry, or before the icon exists, the tile stays as it is.
    if (!item || !_icon) return;
    _icon->setTexture(ContentAssetsManager::getInstance().getTexture(item->getPropertyValue("icon")));
    // The image still has the size of its former texture, so it takes the new one's before being
    // fitted with its aspect kept.
    _icon->readjustSize();
    _icon->setColor(0x0000FF);
    ImageUtil::resizeImageAndKeepAspect(*_icon, static_cast<int32_t>(_iconBox),
                                        static_cast<int32_t>(_iconBox));
    _icon->setX((ITEMRENDERER_WIDTH - _iconBox) / 2);
    _icon->setY(iconTop());
    _label->setText(item->title);
    placeLabel();
}

}  // namespace tarsel
