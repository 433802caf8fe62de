// The video view of the flowing layout: the article's next video in a cyan box, its thumbnail without a
// play icon. Nothing in the application lays pages out by flowing, so it is made only by the flowing
// factory set.
#pragma once

#include <cstdint>
#include <memory>

#include "layout/view/LayoutComponentVideoBase.h"

namespace tarsel {

class LayoutComponentVideo : public LayoutComponentVideoBase {
  public:
    static constexpr uint32_t BOX_COLOR = 0x00FFFF;

    LayoutComponentVideo(std::shared_ptr<IPageController> controller,
                         std::shared_ptr<LayoutPlaceholder> placeHolder, std::shared_ptr<IPageModel> model);

    // With no video left in the article the box does not react to taps.
    void init() override;
};

}  // namespace tarsel
