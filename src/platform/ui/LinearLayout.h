// Items in a row or a column, `gap` apart within the paddings; invisible items are skipped.
//
// Across the axis each item is aligned in the inner size (JUSTIFY stretches it), and a PercentLayoutData
// share of the axis it crosses is a percentage of that inner size. Along the axis, percentages share what
// the fixed items and gaps leave of an explicit size (scaled down when they add up past 100), and the
// alignment places the whole run when it is shorter than the view; a longer run starts at the padding so
// a scroller can reach all of it.
#pragma once

#include "platform/ui/Layout.h"

namespace tarsel {

class LinearLayout : public Layout {
  public:
    enum class Axis { HORIZONTAL, VERTICAL };
    explicit LinearLayout(Axis axis) : _axis(axis) {}

    Axis axis() const { return _axis; }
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

    LayoutBoundsResult layout(const std::vector<DisplayObject*>& items,
                              const ViewPortBounds& bounds) override;

  private:
    Axis _axis;
    double _gap = 0;
    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    HorizontalAlign _hAlign = HorizontalAlign::LEFT;
    VerticalAlign _vAlign = VerticalAlign::TOP;
};

}  // namespace tarsel
