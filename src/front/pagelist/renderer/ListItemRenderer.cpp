/*
 * Lays out a text row as wide as the container. The constructor sets scaled default measures,
 * which the theme's row record may replace during initialization, before the labels are sized from
 * them. Each data commit makes the background, separator and arrow anew and places the labels
 * again, depending on whether there is a subtitle.
 */
#include "front/pagelist/renderer/ListItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/theme/ThemeManager.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {

// Factors 0.8 and 0.9 give 0.8 on a tablet and 1.2 on other devices; from 1 upwards both get the
// same.
double ListItemRenderer::rowScale() {
    double scale = std::min(StageReference::appScale, StageReference::appScaleV());
    if (!Platform::isTablet() && scale < 1) scale *= 1.5;
    return scale;
}

ListItemRenderer::ListItemRenderer() {
    _scale = rowScale();
    ITEMRENDERER_WIDTH = StageReference::containerWidth();
    ITEMRENDERER_HEIGHT = static_cast<int32_t>(std::trunc(ITEMRENDERER_HEIGHT_INIT * _scale));
    posX = POSX_INIT * _scale;
    posY = POSY_INIT * _scale;
}

void ListItemRenderer::initialize() {
    ListItemRendererBase::initialize();
    if (const auto& theme = ThemeManager::getInstance().getCurrentTheme()) {
        if (const auto& row = theme->listItemRenderer()) {
            // A theme indent is taken unscaled and only when positive; otherwise the scaled
            // default stays.
            if (row->fontData.positionX > 0) posX = row->fontData.positionX;
            // The smaller factor keeps the enlargement off tablets out of a theme height: with
            // appScaleV 0.8 and a row factor of 1.2, a height of 80 becomes 64, not 96.
            ITEMRENDERER_HEIGHT =
                static_cast<int32_t>(std::trunc(row->height * std::min(StageReference::appScaleV(), _scale)));
        }
    }
    const double w = ITEMRENDERER_WIDTH;
    const double h = ITEMRENDERER_HEIGHT;
    _itemLabel = makeTextRenderer();
    _itemLabel->setWordWrap(true);
    _itemLabel->setSize(w, h);
    _itemLabel->setX(posX);
    _itemLabel->setY(posY);
    _itemLabelSubTitle = makeTextRenderer();
    _itemLabelSubTitle->setWordWrap(true);
    _itemLabelSubTitle->setSize(w, h);
    _itemLabelSubTitle->setX(posX);
    _itemLabelSubTitle->setY(posY + 0.4 * h);
    addChild(_itemLabel);
    addChild(_itemLabelSubTitle);
    applyFonts();
}

TextFormat ListItemRenderer::fontOf(double size) const {
    TextFormat f;
    f.font = "Arial";
    f.size = size;
    f.color = textColor;
    f.align = TextAlign::LEFT;
    return f;
}

// Needs both labels, so initialization calls it only after making them. Subclasses can override it
// to set other fonts.
void ListItemRenderer::applyFonts() {
    _itemLabel->setTextFormat(fontOf(std::trunc(18 * _scale)));
    _itemLabelSubTitle->setTextFormat(fontOf(14 * _scale));
}

void ListItemRenderer::commitData() {
    const auto item = entry();
    if (!item) return;
    const double w = ITEMRENDERER_WIDTH;
    const double h = ITEMRENDERER_HEIGHT;
    const double s = _scale;

    // The former quad goes first, or a reused row would gather one more with each commit.
    if (_imgBack) removeChild(_imgBack.get());
    _imgBack = std::make_shared<Quad>(w, h, 0xFFFFFF);
    addChild(_imgBack);

    if (_imgSeperator) removeChild(_imgSeperator.get());
    _imgSeperator = std::make_shared<Quad>(0.95 * w, 2 * s, 0x888888);
    _imgSeperator->setX((w - 0.95 * w) / 2);
    _imgSeperator->setY(h - 4 * s);
    addChild(_imgSeperator);

    // The new background was added after the labels, so they are added again to lie above it.
    addChild(_itemLabel);
    _itemLabel->setText(item->title);
    // Back to the base position first, since the row may last have shown an entry without a
    // subtitle, which shifts the title.
    _itemLabel->setX(posX);
    _itemLabel->setY(posY);
    const std::string& subtitle = item->getPropertyValue("subtitle");
    if (!subtitle.empty()) {
        _itemLabelSubTitle->setText(subtitle);
        _itemLabelSubTitle->setVisible(true);
        addChild(_itemLabelSubTitle);
    } else {
        _itemLabelSubTitle->setVisible(false);
        _itemLabel->setX(posX + 10 * s);
        _itemLabel->setY(posY + 15 * s);
    }
    // Text colour is a public field read when the format is made, so a change since the last
    // commit shows here.
    applyFonts();

    if (_imgIconRight) removeChild(_imgIconRight.get());
    _imgIconRight = std::make_shared<Image>(ContentAssetsManager::getInstance().getTexture("arrow_right"));
    _imgIconRight->setColor(textColor);
    const double aw = std::trunc(12 * s);
    const double ah = std::trunc(20.5 * s);
    _imgIconRight->setWidth(aw);
    _imgIconRight->setHeight(ah);
    // At factor 1 and width 400 the arrow is 12 wide and starts at 363, leaving 25 to its right.
    _imgIconRight->setX(w - aw - 25 * s);
    _imgIconRight->setY((h - ah) / 2);
    addChild(_imgIconRight);
}

}  // namespace tarsel
