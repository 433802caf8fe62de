// Items in one row, left to right, `gap` apart within the paddings. `verticalAlign` places each item
// within the row's height (JUSTIFY stretches it); `horizontalAlign` places the whole row when it is
// narrower than the view. A PercentLayoutData height is a share of the row's height.
#pragma once

#include "platform/ui/Layout.h"

namespace tarsel {

class HorizontalLayout : public LinearLayout {
  public:
    LayoutBoundsResult layout(const std::vector<DisplayObject*>& items,
                              const ViewPortBounds& bounds) override;
};

}  // namespace tarsel
