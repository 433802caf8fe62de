// What a child tells the layout of its container: percentages of the container's free space, or anchors
// to the container's edges and centre. NaN means "not set".
#pragma once

#include <limits>

namespace tarsel {

class LayoutData {
  public:
    virtual ~LayoutData() = default;
};

// Percent width or height of the space the vertical and horizontal layouts leave (0..100).
class PercentLayoutData : public LayoutData {
  public:
    PercentLayoutData() = default;
    PercentLayoutData(double width, double height) : percentWidth(width), percentHeight(height) {}
    double percentWidth = std::numeric_limits<double>::quiet_NaN();
    double percentHeight = std::numeric_limits<double>::quiet_NaN();
};

// Distances from the container's edges, or offsets from its centre.
class AnchorLayoutData : public LayoutData {
  public:
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();
    double top = UNSET;
    double right = UNSET;
    double bottom = UNSET;
    double left = UNSET;
    double horizontalCenter = UNSET;
    double verticalCenter = UNSET;
    double percentWidth = UNSET;
    double percentHeight = UNSET;
};

}  // namespace tarsel
