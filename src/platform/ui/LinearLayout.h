// Items in a row or a column, `gap` apart within the paddings; invisible items are skipped.
//
// Across the axis each item is aligned in the inner size (JUSTIFY stretches it), and a PercentLayoutData
// share of the axis it crosses is a percentage of that inner size. Along the axis, percentages share what
// the fixed items and gaps leave of an explicit size (scaled down when they add up past 100), and the
// alignment places the whole run when it is shorter than the view; a longer run starts at the padding so
// a scroller can reach all of it.
#pragma once

#include "platform/ui/PaddedLayout.h"

namespace tarsel {

class LinearLayout : public PaddedLayout {
  public:
    enum class Axis { HORIZONTAL, VERTICAL };
    explicit LinearLayout(Axis axis) : PaddedLayout(HorizontalAlign::LEFT, VerticalAlign::TOP), _axis(axis) {}

    Axis axis() const { return _axis; }
    double gap() const { return _gap; }
    void setGap(double v) { change(_gap, v); }

    LayoutBoundsResult layout(const std::vector<DisplayObject*>& items,
                              const ViewPortBounds& bounds) override;

  private:
    Axis _axis;
    double _gap = 0;
};

}  // namespace tarsel
