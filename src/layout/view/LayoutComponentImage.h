// The image view of the flowing layout: the box (cyan until its picture arrives) shows the article's next
// image of the placeholder's shape, registered under the placeholder's linked id for its caption and
// credit views. A linked image opens its address when tapped; a zoom opens the picture fading in, centred.
#pragma once

#include <memory>

#include "layout/view/LayoutComponentImageBase.h"

namespace tarsel {

class LayoutComponentImage : public LayoutComponentImageBase {
  public:
    static constexpr uint32_t BOX_TINT = 0x00FFFF;

    using LayoutComponentImageBase::LayoutComponentImageBase;

    void init() override;

    // None when the article had no image of the shape left.
    const std::shared_ptr<ImageModel>& imageModel() const { return imgModel(); }

  protected:
    void onPictureShown() override;
};

}  // namespace tarsel
