// What a scroller scrolls: a control that is told the visible size (NaN: measure the content) and
// measures itself to its content, at least the visible size. The scroller moves it to show its scroll
// position.
#pragma once

#include "platform/ui/Control.h"

namespace tarsel {

class ViewPort : public Control {
  public:
    static constexpr const char* STYLE_KIND = "ViewPort";
    std::string styleKind() const override { return STYLE_KIND; }

    // Virtual, so a view port can keep its own rules for the sizes the scroller gives it.
    virtual double visibleWidth() const { return _visibleWidth; }
    virtual void setVisibleWidth(double v) {
        if (!sameValue(_visibleWidth, v)) _visibleWidth = v, invalidate(Invalidation::SIZE);
    }
    virtual double visibleHeight() const { return _visibleHeight; }
    virtual void setVisibleHeight(double v) {
        if (!sameValue(_visibleHeight, v)) _visibleHeight = v, invalidate(Invalidation::SIZE);
    }
    // The natural size of the content, which may be below the visible size.
    double contentWidth() const { return _contentWidth; }
    double contentHeight() const { return _contentHeight; }

    double horizontalScrollPosition() const { return _hsp; }
    double verticalScrollPosition() const { return _vsp; }
    // Views that show only what is visible redraw on scroll; the others only store it (or move what
    // they show, overriding this).
    virtual void setScrollPosition(double h, double v) {
        if (h == _hsp && v == _vsp) return;
        _hsp = h, _vsp = v;
        if (requiresMeasurementOnScroll()) invalidate(Invalidation::SCROLL);
    }
    virtual bool requiresMeasurementOnScroll() const { return false; }

  protected:
    // Stores the content size and measures the view port to it, at least the visible size.
    void saveContentSize(double width, double height) {
        _contentWidth = width, _contentHeight = height;
        double w = std::isnan(_visibleWidth) ? width : std::max(width, _visibleWidth);
        double h = std::isnan(_visibleHeight) ? height : std::max(height, _visibleHeight);
        saveMeasurements(w, h);
    }

  private:
    static bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
    double _visibleWidth = UNSET, _visibleHeight = UNSET;
    double _contentWidth = 0, _contentHeight = 0;
    double _hsp = 0, _vsp = 0;
};

}  // namespace tarsel
