// Items placed by their AnchorLayoutData: distances from the view's edges (both edges of an axis set the
// size), offsets from its centre, or a percentage of its size. Items without anchors stay where they are.
// Unmeasured, the view takes the extent of the items.
#pragma once

#include "platform/ui/Layout.h"

namespace tarsel {

class AnchorLayout : public Layout {
  public:
    LayoutBoundsResult layout(const std::vector<DisplayObject*>& items,
                              const ViewPortBounds& bounds) override;
};

}  // namespace tarsel
