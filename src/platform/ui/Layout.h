// Layouts place the children of a layout group. Percent layout data on a child takes that share of the
// space left along the layout's axis (or of the inner width or height across it), when the group's size
// is known.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/ui/Button.h"

namespace tarsel {

struct LayoutBounds {
    double explicitWidth = std::numeric_limits<double>::quiet_NaN();
    double explicitHeight = std::numeric_limits<double>::quiet_NaN();
    double maxWidth = std::numeric_limits<double>::infinity();
    double maxHeight = std::numeric_limits<double>::infinity();
};

class Layout {
  public:
    virtual ~Layout() = default;
    // Places `items` and returns the size the group needs (its paddings included).
    virtual Point layout(const std::vector<std::shared_ptr<DisplayObject>>& items,
                         const LayoutBounds& bounds) = 0;
};

// Children in a row or a column with a gap, paddings and alignments.
class LinearLayout : public Layout {
  public:
    enum class Axis { HORIZONTAL, VERTICAL };
    explicit LinearLayout(Axis axis) : _axis(axis) {}

    double gap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    void setPadding(double all) { paddingTop = paddingRight = paddingBottom = paddingLeft = all; }

    Point layout(const std::vector<std::shared_ptr<DisplayObject>>& items,
                 const LayoutBounds& bounds) override;

  private:
    Axis _axis;
};

class VerticalLayout : public LinearLayout {
  public:
    VerticalLayout() : LinearLayout(Axis::VERTICAL) {}
};

class HorizontalLayout : public LinearLayout {
  public:
    HorizontalLayout() : LinearLayout(Axis::HORIZONTAL) {}
};

}  // namespace tarsel
