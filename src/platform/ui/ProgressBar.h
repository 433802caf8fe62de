// A bar filled in proportion to value between minimum and maximum, horizontal or vertical, with a
// background and a fill skin (and disabled forms of both) inside paddings.
#pragma once

#include <memory>

#include "platform/ui/Control.h"

namespace tarsel {

class ProgressBar : public Control {
  public:
    static constexpr const char* STYLE_KIND = "ProgressBar";
    std::string styleKind() const override { return STYLE_KIND; }
    enum class Direction { HORIZONTAL, VERTICAL };

    double minimum() const { return _min; }
    void setMinimum(double v);
    double maximum() const { return _max; }
    void setMaximum(double v);
    // Clamped to minimum..maximum.
    double value() const { return _value; }
    void setValue(double v);
    // 0..1.
    double ratio() const;
    Direction direction() const { return _direction; }
    void setDirection(Direction d) { assign(_direction, d, Invalidation::LAYOUT); }

    using Ptr = std::shared_ptr<DisplayObject>;
    void setBackgroundSkin(Ptr s) { assign(_background, s, Invalidation::SKIN); }
    void setBackgroundDisabledSkin(Ptr s) { assign(_backgroundDisabled, s, Invalidation::SKIN); }
    void setFillSkin(Ptr s) { assign(_fill, s, Invalidation::SKIN); }
    void setFillDisabledSkin(Ptr s) { assign(_fillDisabled, s, Invalidation::SKIN); }
    DisplayObject* currentFill() const { return _currentFill.get(); }
    DisplayObject* currentBackground() const { return _currentBackground.get(); }

  protected:
    void draw() override;

  private:
    void swap(Ptr& current, const Ptr& wanted, int index);

    double _min = 0, _max = 1, _value = 0;
    Direction _direction = Direction::HORIZONTAL;
    Ptr _background, _backgroundDisabled, _fill, _fillDisabled;
    Ptr _currentBackground, _currentFill;
    Point _backgroundStart{-1, -1}, _fillStart{-1, -1};
};

}  // namespace tarsel
