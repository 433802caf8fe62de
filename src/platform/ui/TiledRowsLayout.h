// Items as tiles of one size (the largest item's; square with `useSquareTiles`) in rows that fill the
// view's width, `horizontalGap` and `verticalGap` apart within the paddings. `horizontalAlign` and
// `verticalAlign` place the grid in the view when it is smaller; `tileHorizontalAlign` and
// `tileVerticalAlign` place each item in its tile (JUSTIFY stretches it). With horizontal paging the
// rows that fit the view's height make a page and pages follow each other one view width apart.
#pragma once

#include "platform/ui/PaddedLayout.h"

namespace tarsel {

enum class TiledPaging { NONE, HORIZONTAL };

class TiledRowsLayout : public PaddedLayout {
  public:
    TiledRowsLayout() : PaddedLayout(HorizontalAlign::CENTER, VerticalAlign::TOP) {}
    double horizontalGap() const { return _hGap; }
    void setHorizontalGap(double v) { change(_hGap, v); }
    double verticalGap() const { return _vGap; }
    void setVerticalGap(double v) { change(_vGap, v); }
    void setGap(double v) { setHorizontalGap(v), setVerticalGap(v); }
    HorizontalAlign tileHorizontalAlign() const { return _tileHAlign; }
    void setTileHorizontalAlign(HorizontalAlign a) { change(_tileHAlign, a); }
    VerticalAlign tileVerticalAlign() const { return _tileVAlign; }
    void setTileVerticalAlign(VerticalAlign a) { change(_tileVAlign, a); }
    bool useSquareTiles() const { return _square; }
    void setUseSquareTiles(bool v) { change(_square, v); }
    TiledPaging paging() const { return _paging; }
    void setPaging(TiledPaging p) { change(_paging, p); }

    LayoutBoundsResult layout(const std::vector<DisplayObject*>& items,
                              const ViewPortBounds& bounds) override;

  private:
    double _hGap = 0, _vGap = 0;
    HorizontalAlign _tileHAlign = HorizontalAlign::CENTER;
    VerticalAlign _tileVAlign = VerticalAlign::MIDDLE;
    bool _square = true;
    TiledPaging _paging = TiledPaging::NONE;
};

}  // namespace tarsel
