/*
 * Keeps a value inside a range and draws it as a fill skin stretched over a background skin.
 * Setters clamp and invalidate; draw() then picks the skins for the enabled state, records their
 * starting sizes, measures, and sizes the fill from ratio().
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace tarsel {

void ProgressBar::setMinimum(double v) {
    _min = v;
    // Setting the value again clamps it to the new range. A value cut off this way does not come
    // back when the range widens later.
    setValue(_value);
    invalidate(Invalidation::DATA);
}

void ProgressBar::setMaximum(double v) {
    _max = v;
    setValue(_value);
    invalidate(Invalidation::DATA);
}

void ProgressBar::setValue(double v) {
    if (std::isnan(v)) return;
    // The ends may be given in reverse order; std::clamp needs the lower one first.
    double lo = std::min(_min, _max), hi = std::max(_min, _max);
    _value = std::clamp(v, lo, hi);
    invalidate(Invalidation::DATA);
}

double ProgressBar::ratio() const {
    // An empty range would divide by zero. A reversed range works: minimum 10, maximum 0 and value
    // 4 give -6 / -10 = 0.6.
    if (_max == _min) return 0;
    return std::clamp((_value - _min) / (_max - _min), 0.0, 1.0);
}

void ProgressBar::swap(Ptr& current, const Ptr& wanted, int index) {
    if (current == wanted) return;
    if (current) removeChild(current);
    current = wanted;
    if (current) {
        current->setTouchable(false);
        // Without a background the fill's index 1 exceeds the child count and becomes 0. A
        // background added later goes in at 0, below the fill.
        addChildAt(current, std::min(index, numChildren()));
    }
}

void ProgressBar::draw() {
    bool off = !isEnabled();
    swap(_currentBackground, off && _backgroundDisabled ? _backgroundDisabled : _background, 0);
    swap(_currentFill, off && _fillDisabled ? _fillDisabled : _fill, 1);
    // The size is read once, before the lines below stretch the skin; a negative x means not yet
    // read.
    if (_currentBackground && _backgroundStart.x < 0)
        _backgroundStart = {_currentBackground->width(), _currentBackground->height()};
    if (_currentFill && _fillStart.x < 0) _fillStart = {_currentFill->width(), _currentFill->height()};

    double w = std::max(_backgroundStart.x, 0.0), h = std::max(_backgroundStart.y, 0.0);
    saveMeasurements(w, h);
    if (_currentBackground) {
        _currentBackground->setX(0);
        _currentBackground->setY(0);
        _currentBackground->setWidth(actualWidth());
        _currentBackground->setHeight(actualHeight());
    }
    if (_currentFill) {
        double innerW = actualWidth() - paddingLeft() - paddingRight();
        double innerH = actualHeight() - paddingTop() - paddingBottom();
        double r = ratio();
        // The fill never gets smaller than its starting size, so at ratio 0 it has to be hidden
        // rather than shrunk.
        _currentFill->setVisible(r > 0);
        if (_direction == Direction::HORIZONTAL) {
            double minW = std::max(_fillStart.x, 0.0);
            _currentFill->setX(paddingLeft());
            _currentFill->setY(paddingTop());
            _currentFill->setHeight(innerH);
            _currentFill->setWidth(std::max(minW, innerW * r));
        } else {
            double minH = std::max(_fillStart.y, 0.0);
            double fh = std::max(minH, innerH * r);
            _currentFill->setX(paddingLeft());
            _currentFill->setWidth(innerW);
            _currentFill->setHeight(fh);
            // A vertical fill grows upwards from the bottom: inner height 100, top padding 5 and a
            // fill of 25 put it at y = 80.
            _currentFill->setY(paddingTop() + innerH - fh);
        }
    }
}

}  // namespace tarsel
