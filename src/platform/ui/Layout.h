// Placement of a container's items. A layout is given the items and the bounds the container offers
// (an explicit size or limits to measure within) and moves and sizes the items; it answers with the
// size of the content and the size the view port should take. A change of a layout property dispatches
// "change" so the containers that use it lay out again.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/ui/Button.h"  // HorizontalAlign, VerticalAlign

namespace tarsel {

class DisplayObject;

struct ViewPortBounds {
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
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
    double contentWidth = 0;
    double contentHeight = 0;
    double viewPortWidth = 0;
    double viewPortHeight = 0;
};

class Layout : public EventDispatcher {
  public:
    virtual LayoutBoundsResult layout(const std::vector<DisplayObject*>& items,
                                      const ViewPortBounds& bounds) = 0;

  protected:
    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = value;
        dispatchEventWith(Event::CHANGE);
    }
    // Validates a control so its size is known; other objects are measured as they are.
    static void validateItem(DisplayObject* item);
    // The explicit size when set, else the measured one clamped to the limits.
    static double resolve(double explicitValue, double measured, double minValue, double maxValue) {
        if (!std::isnan(explicitValue)) return explicitValue;
        return std::min(std::max(measured, minValue), maxValue);
    }
};

// Gap and paddings shared by the vertical and horizontal layouts.
class LinearLayout : public Layout {
  public:
    double gap() const { return _gap; }
    void setGap(double v) { change(_gap, v); }
    double paddingTop() const { return _paddingTop; }
    void setPaddingTop(double v) { change(_paddingTop, v); }
    double paddingRight() const { return _paddingRight; }
    void setPaddingRight(double v) { change(_paddingRight, v); }
    double paddingBottom() const { return _paddingBottom; }
    void setPaddingBottom(double v) { change(_paddingBottom, v); }
    double paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(double v) { change(_paddingLeft, v); }
    void setPadding(double all) {
        setPaddingTop(all), setPaddingRight(all), setPaddingBottom(all), setPaddingLeft(all);
    }
    HorizontalAlign horizontalAlign() const { return _hAlign; }
    void setHorizontalAlign(HorizontalAlign a) { change(_hAlign, a); }
    VerticalAlign verticalAlign() const { return _vAlign; }
    void setVerticalAlign(VerticalAlign a) { change(_vAlign, a); }

  protected:
    double _gap = 0;
    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    HorizontalAlign _hAlign = HorizontalAlign::LEFT;
    VerticalAlign _vAlign = VerticalAlign::TOP;
};

}  // namespace tarsel
