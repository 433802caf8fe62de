// The tappable box the image and video views show for their placeholder: a tinted rectangle of the
// placeholder's size until its picture arrives.
#pragma once

#include <cstdint>
#include <memory>

#include "base/render/ClickImage.h"
#include "layout/model/LayoutPlaceholder.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace tarsel {

class PlaceholderBox {
  public:
    PlaceholderBox() = delete;

    // The placeholder's width x height times appScale at (0, 0), stage pixels; empty without one.
    static Rectangle rectOf(const LayoutPlaceholder* placeHolder);
    // A box of that size in `tint`.
    static std::shared_ptr<ClickImage> make(const Rectangle& rect, uint32_t tint);
    // Removes the image's tap handler, disposes it and lets it go.
    static void release(std::shared_ptr<ClickImage>& img, Subscription& tapSub);
};

}  // namespace tarsel
