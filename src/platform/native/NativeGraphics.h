// The drawing of a native sprite or shape: filled rectangles in the owner's coordinates. Rectangles of
// alpha 0 draw nothing but still take the pointer, which is how invisible hit areas are made.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"

namespace tarsel {

struct NativeFill {
    Rectangle rect;
    uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;    // 0..1
};

class NativeGraphics {
  public:
    // A rectangle with a negative width or height is normalised; NaN sizes and alpha are dropped to 0.
    void fillRect(double x, double y, double width, double height, uint32_t color, double alpha = 1);
    void clear() { _fills.clear(); }

    const std::vector<NativeFill>& fills() const { return _fills; }
    bool empty() const { return _fills.empty(); }
    // The union's bounding box, in the owner's coordinates; empty when nothing is filled.
    Rectangle bounds() const;
    // Whether a local point lies in one of the rectangles (edges included).
    bool contains(double x, double y) const;

  private:
    std::vector<NativeFill> _fills;
};

}  // namespace tarsel
