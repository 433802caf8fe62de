/*
 * Computes the scaled box of a placeholder, makes the tinted image that fills it, and takes such
 * an image down again.
 */
#include "layout/view/PlaceholderBox.h"

#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"

namespace tarsel {

Rectangle PlaceholderBox::rectOf(const LayoutPlaceholder* placeHolder) {
    const double s = StageReference::appScale;
    const double w = placeHolder ? placeHolder->width * s : 0;
    const double h = placeHolder ? placeHolder->height * s : 0;
    return {0, 0, w, h};
}

std::shared_ptr<ClickImage> PlaceholderBox::make(const Rectangle& rect, uint32_t tint) {
    auto img = std::make_shared<ClickImage>(TextureUtil::colorableTexture());
    img->setColor(tint);
    img->setWidth(rect.width);
    img->setHeight(rect.height);
    return img;
}

void PlaceholderBox::release(std::shared_ptr<ClickImage>& img, Subscription& tapSub) {
    // A null image was never made or is already released, so clean-up may run twice.
    if (!img) return;
    img->removeEventListener(tapSub);
    // Cleared along with the image, so the caller keeps no subscription to a disposed object.
    tapSub = {};
    img->dispose();
    img.reset();
}

}  // namespace tarsel
