/*
 * Copies a placeholder's info-box record into a new model, replacing a missing width or height
 * with a share of the container.
 */
#include "layout/content/InfoBoxAdapter.h"

#include "base/utils/platform/StageReference.h"

namespace tarsel {

std::shared_ptr<InfoBoxModel> InfoBoxAdapter::Convert(const PHDataInfoBox& val) {
    // Each side falls back on its own, and the cast drops the fraction: with a container 1023
    // wide, a width of 0 becomes 511, while a negative width passes unchanged.
    auto model = std::make_shared<InfoBoxModel>();
    // Only 0 means "no size given": half the container's width, two thirds of its height.
    model->setWidth(val.width != 0 ? val.width
                                   : static_cast<int32_t>(StageReference::containerWidth() / 2.0));
    model->setHeight(val.height != 0 ? val.height
                                     : static_cast<int32_t>(StageReference::containerHeight() / 1.5));
    model->setTitle(val.title);
    model->setText(val.text);
    model->setIsFixedSize(val.isFixedSize);
    model->setBackgroundColor(val.backgroundColor);
    model->setFontColor(val.fontColor);
    model->setAlign(val.align);
    model->setPopUpType(val.popUpType);
    return model;
}

}  // namespace tarsel
