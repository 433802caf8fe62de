/*
 * Chooses an image by the placeholder's shape and hands its file to the base, which calls
 * onPictureShown once the texture is in the box.
 */
#include "layout/view/LayoutComponentImage.h"

namespace tarsel {

void LayoutComponentImage::init() {
    makeBox(BOX_TINT);
    std::shared_ptr<IPageModel> model = _model.lock();
    if (!_placeHolder || !model) return;
    std::shared_ptr<IImageModel> next;
    // The comparison is exact: 300 x 300 asks for a square image, 301 x 300 already for a
    // landscape one.
    if (_placeHolder->width == _placeHolder->height)
        next = model->getNextImageSquare();
    else if (_placeHolder->width > _placeHolder->height)
        next = model->getNextImageLandscape();
    else
        next = model->getNextImagePortrait();
    auto image = std::dynamic_pointer_cast<ImageModel>(next);
    if (!image) return;
    if (_placeHolder->linkedID > 0) model->addLinkedImage(_placeHolder->linkedID, image);
    image->setCanZoom(_placeHolder->canZoom);
    // Must precede the request, because onPictureShown reads this model.
    setImageModel(image);
    requestFile(image->fileItem(), image->fillRect(), "LayoutComponentImage");
    if (!image->linkUrl().empty()) makePictureALink(image->linkUrl());
}

void LayoutComponentImage::onPictureShown() {
    if (imgModel()->canZoom()) addZoomButton(std::make_shared<PopUpCommandArgs>());
}

}  // namespace tarsel
