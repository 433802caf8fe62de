/*
 * Draws a placeholder as one tinted rectangle, which init builds from scratch on each call and
 * cleanUp lets go.
 */
#include "layout/view/LayoutComponentCanvas.h"

#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"

namespace tarsel {

LayoutComponentCanvas::LayoutComponentCanvas(std::shared_ptr<IPageController> controller,
                                             std::shared_ptr<LayoutPlaceholder> placeHolder,
                                             std::shared_ptr<IPageModel> model)
    : _controller(controller), _placeHolder(std::move(placeHolder)), _model(model) {}

void LayoutComponentCanvas::init() {
    if (!_placeHolder) return;
    // A repeated init replaces the earlier rectangle instead of laying a second one over it.
    if (_img) removeChild(_img);
    const double s = StageReference::appScale;
    _img = std::make_shared<Image>(TextureUtil::colorableTexture());
    // Keeps the low 24 bits, the RGB part: 0xFF336699 becomes 0x336699.
    _img->setColor(_placeHolder->color & 0xFFFFFF);
    // The height follows the horizontal scale too: the rectangle keeps its design proportions.
    _img->setWidth(_placeHolder->width * s);
    _img->setHeight(_placeHolder->height * s);
    _img->setX(0);
    _img->setY(0);
    addChild(_img);
}

void LayoutComponentCanvas::cleanUp() {
    // With the pointer empty, a later init has no old image to remove.
    _img.reset();
    SpriteBase::cleanUp();
}

}  // namespace tarsel
