// Items in one row, left to right. See LinearLayout: `verticalAlign` places each item within the row's
// height (JUSTIFY stretches it), `horizontalAlign` places the whole row when it is narrower than the view.
#pragma once

#include "platform/ui/LinearLayout.h"

namespace tarsel {

class HorizontalLayout : public LinearLayout {
  public:
    HorizontalLayout() : LinearLayout(Axis::HORIZONTAL) {}
};

}  // namespace tarsel
