#include "layout/content/ImageAdapter.h"

namespace tarsel {

std::shared_ptr<ImageModel> ImageAdapter::Convert(const PHDataImage& val) {
    auto model = std::make_shared<ImageModel>();
    // Already the template's level-of-detail name. Zoom stays off: the static view asks its placeholder.
    model->fileItem()->fileName = val.fileItem->fileName;
    model->setWidth(val.width);
    model->setHeight(val.height);
    model->setOrientation(val.orientation);
    model->setCredits(val.credits);
    model->setCaption(val.caption);
    model->setLinkUrl(val.linkUrl);
    model->setFillRect(val.fillRect);
    return model;
}

}  // namespace tarsel
