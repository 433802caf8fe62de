// The paddings and the alignment of the items' block that the vertical, horizontal and tiled layouts share;
// each kind starts from its own default alignment.
#pragma once

#include "platform/ui/Layout.h"

namespace tarsel {

class PaddedLayout : public Layout {
  public:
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
    PaddedLayout(HorizontalAlign h, VerticalAlign v) : _hAlign(h), _vAlign(v) {}

    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    HorizontalAlign _hAlign;
    VerticalAlign _vAlign;
};

}  // namespace tarsel
