// A mask on the native stage that clips native text, so overlays and pop-ups of the viewer can cover it.
// The viewer implements it; the registry in StageReference lets the pop-up reach every live mask.
#pragma once

#include <cstdint>

#include "platform/display/Geometry.h"

namespace tarsel {

class INativeMask {
  public:
    virtual ~INativeMask() = default;

    // The viewer's top bar now ends at stage point (x, y): the visible area's upper edge follows it.
    virtual void updateTopBarMaskPosition(double x, double y) = 0;
    // A panel rising from the bottom now begins at stage point (x, y): the lower edge follows it.
    virtual void updateMaskPosition(double x, double y) = 0;
    // A stage rectangle in which the masked content stays visible; returns its id.
    virtual int32_t addVisibleRectangle(const Rectangle& rect) = 0;
    // Removes every visible rectangle and restores the full height.
    virtual void removeVisibleRectangles() = 0;
    virtual void removeVisibleRectangle(int32_t id) = 0;
};

}  // namespace tarsel
