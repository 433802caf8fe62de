// Items in one column, top to bottom, `gap` apart within the paddings. `horizontalAlign` places each item
// across the column (JUSTIFY stretches it to the column's width); `verticalAlign` places the whole column
// when it is shorter than the view. A PercentLayoutData width is a share of the column's width.
#pragma once

#include "platform/ui/Layout.h"

namespace tarsel {

class VerticalLayout : public LinearLayout {
  public:
    LayoutBoundsResult layout(const std::vector<DisplayObject*>& items,
                              const ViewPortBounds& bounds) override;
};

}  // namespace tarsel
