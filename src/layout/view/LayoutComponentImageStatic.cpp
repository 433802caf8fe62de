/*
 * Shows the image that the placeholder itself carries, where the flowing view takes the article's
 * next one. init converts the data and requests the file; onPictureShown then adds the zoom button
 * and the link.
 */
#include "layout/view/LayoutComponentImageStatic.h"

#include "base/render/effect/RenderEffectConstants.h"
#include "base/utils/platform/StageReference.h"
#include "layout/content/ImageAdapter.h"
#include "layout/view/PlaceholderBox.h"
#include "platform/core/Callback.h"

namespace tarsel {

void LayoutComponentImageStatic::init() {
    makeBox(BOX_TINT);
    if (!_placeHolder) return;
    // Data of another type, or none, gives null here, and the box stays without a picture.
    _imgData = std::dynamic_pointer_cast<PHDataImage>(_placeHolder->data);
    if (!_imgData) return;
    // The zoom panel takes the placeholder's shape as the image's.
    _imgData->width = _placeHolder->width;
    _imgData->height = _placeHolder->height;
    // Has to follow the two size assignments, so that the converted model carries the
    // placeholder's shape.
    setImageModel(ImageAdapter::Convert(*_imgData));
    requestFile(_imgData->fileItem, _imgData->fillRect, "LayoutComponentImageStatic");
}

void LayoutComponentImageStatic::onPictureShown() {
    if (_placeHolder->canZoom) {
        auto request = std::make_shared<PopUpCommandArgs>();
        request->setEffectType(RenderEffectConstants::EFFECT_TYPE_SLIDE_UP);
        addZoomButton(std::move(request));
    }
    // Picture and web button open the same address; the test on _imgWeb prevents a second button.
    if (!_imgData->linkUrl.empty() && !_imgWeb) {
        const double s = StageReference::appScale;
        makePictureALink(_imgData->linkUrl);
        // Bottom left, level with the zoom button: at a scale of 2 and a box height of 400 it sits
        // at 20, 316.
        _imgWeb = makeButton(WEB_TEXTURE, 10 * s, scaleRect().height - 32 * s - 10 * s);
        std::string url = _imgData->linkUrl;
        _imgWebSub = _imgWeb->addEventListener(
            Event::TRIGGERED, weakLambda(self<LayoutComponentImageStatic>(),
                                         [url](LayoutComponentImageStatic& v, Event&) { v.openLink(url); }));
    }
}

void LayoutComponentImageStatic::cleanUp() {
    PlaceholderBox::release(_imgWeb, _imgWebSub);
    LayoutComponentImageBase::cleanUp();
}

}  // namespace tarsel
