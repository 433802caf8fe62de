// Placement of a container's items: one base for every layout of the kit (layout groups, view ports of
// scroll containers and lists, item renderers). A layout is given the items and the bounds the container
// offers (an explicit size, or limits to measure within) and moves and sizes the items; it answers with
// the size of the content and the size the container should take. A change of a layout property
// dispatches "change" so the containers that use it lay out again.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/ui/Button.h"  // HorizontalAlign, VerticalAlign

namespace tarsel {

class DisplayObject;

struct ViewPortBounds {
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    // Where the items start within the container.
    double x = 0;
    double y = 0;
    // NaN: measure the content.
    double explicitWidth = NONE;
    double explicitHeight = NONE;
    double minWidth = 0;
    double minHeight = 0;
    double maxWidth = std::numeric_limits<double>::infinity();
    double maxHeight = std::numeric_limits<double>::infinity();
};

struct LayoutBoundsResult {
    // The extent of the items, paddings included (what a scroller scrolls over).
    double contentWidth = 0;
    double contentHeight = 0;
    // The size the container takes.
    double viewPortWidth = 0;
    double viewPortHeight = 0;
};

class Layout : public EventDispatcher {
  public:
    virtual LayoutBoundsResult layout(const std::vector<DisplayObject*>& items,
                                      const ViewPortBounds& bounds) = 0;

    // Validates a control so its size is known; other objects are measured as they are.
    static void validateItem(DisplayObject* item);
    // The explicit size when set, else the measured one clamped to the limits.
    static double resolve(double explicitValue, double measured, double minValue, double maxValue) {
        if (!std::isnan(explicitValue)) return explicitValue;
        return std::min(std::max(measured, minValue), maxValue);
    }

  protected:
    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = value;
        dispatchEventWith(Event::CHANGE);
    }
};

}  // namespace tarsel
