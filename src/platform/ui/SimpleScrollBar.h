// A thin scroll bar: a thumb (a button without a label) that shows where the view lies in the content
// and how much of it is seen. It only shows; scrolling stays the scroller's. The thumb carries
// `customThumbStyleName` when set, else the child style name below, so a theme can skin each direction.
//
// `page` is the visible length, `minimum`..`maximum` the scroll range. A value past either end (an
// elastic drag) shrinks the thumb by the distance past it, down to the thumb's own starting length.
// An unstyled thumb is a thin translucent black bar.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Control.h"

namespace tarsel {

class Button;

class SimpleScrollBar : public Control {
  public:
    static constexpr const char* STYLE_KIND = "SimpleScrollBar";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_THUMB = "tarsel-simple-scroll-bar-thumb";
    std::string styleKind() const override { return STYLE_KIND; }

    enum class Direction { HORIZONTAL, VERTICAL };

    SimpleScrollBar();
    ~SimpleScrollBar() override;

    // Set it before the bar initialises: the theme styles each direction its own way.
    Direction direction() const { return _direction; }
    void setDirection(Direction d) { assign(_direction, d, Invalidation::SIZE); }

    double minimum() const { return _minimum; }
    void setMinimum(double v) { setData(_minimum, v); }
    double maximum() const { return _maximum; }
    void setMaximum(double v) { setData(_maximum, v); }
    double value() const { return _value; }
    void setValue(double v) { setData(_value, v); }
    double page() const { return _page; }
    void setPage(double v) { setData(_page, v); }

    const std::string& customThumbStyleName() const { return _customThumbStyleName; }
    void setCustomThumbStyleName(const std::string& name);
    using ThumbFactory = std::function<std::shared_ptr<Button>()>;
    // Empty: a plain Button.
    void setThumbFactory(ThumbFactory factory);

    // nullptr before the first validation.
    const std::shared_ptr<Button>& thumb() const { return _thumb; }

    DisplayObject* hitTest(const Point&) override { return nullptr; }
    void dispose() override;

  protected:
    void draw() override;

  private:
    void setData(double& field, double v) {
        if (field == v) return;
        field = v;
        invalidate(Invalidation::DATA);
    }
    void buildThumb();

    Direction _direction = Direction::VERTICAL;
    double _minimum = 0, _maximum = 0, _value = 0, _page = 0;
    std::string _customThumbStyleName;
    ThumbFactory _thumbFactory;
    std::shared_ptr<Button> _thumb;
    bool _thumbDirty = true;
    // The thumb's starting size: its least length and its thickness.
    double _thumbMinLength = 0, _thumbThickness = 0;
};

}  // namespace tarsel
