// Items in one column, top to bottom. See LinearLayout: `horizontalAlign` places each item across the
// column (JUSTIFY stretches it), `verticalAlign` places the whole column when it is shorter than the view.
#pragma once

#include "platform/ui/LinearLayout.h"

namespace tarsel {

class VerticalLayout : public LinearLayout {
  public:
    VerticalLayout() : LinearLayout(Axis::VERTICAL) {}
};

}  // namespace tarsel
