/*
 * Draws a thumb whose length and place stand for the visible part of a scroll range. Setters only
 * store values and invalidate; the work happens in draw(), which builds the thumb when it is
 * missing or marked dirty, reports the bar's natural size, then sizes and places the thumb.
 * buildThumb() must run first, because it measures the two thumb sizes that the layout uses.
 */
#include "platform/ui/SimpleScrollBar.h"

#include <algorithm>

#include "platform/display/Quad.h"
#include "platform/ui/Button.h"

namespace tarsel {

namespace {
// The unstyled thumb: the look of the kit's plain bars.
constexpr double PLAIN_THICKNESS = 4;
constexpr double PLAIN_MIN_LENGTH = 12;
}  // namespace

SimpleScrollBar::SimpleScrollBar() {
    setTouchable(false);
}

SimpleScrollBar::~SimpleScrollBar() = default;

void SimpleScrollBar::setCustomThumbStyleName(const std::string& name) {
    // A style name is given to the thumb only in buildThumb(), so a changed name needs a new
    // thumb.
    if (assign(_customThumbStyleName, name, Invalidation::STYLES)) _thumbDirty = true;
}

void SimpleScrollBar::setThumbFactory(ThumbFactory factory) {
    // Functions cannot be compared, so setting the same factory again also rebuilds the thumb.
    _thumbFactory = std::move(factory);
    _thumbDirty = true;
    invalidate(Invalidation::STYLES);
}

void SimpleScrollBar::buildThumb() {
    // The old thumb is disposed before the factory runs, so the factory must return a new button
    // at every call.
    if (_thumb) {
        removeChild(_thumb);
        _thumb->dispose();
    }
    _thumb = _thumbFactory ? _thumbFactory() : nullptr;
    if (!_thumb) _thumb = std::make_shared<Button>();
    _thumb->addStyleName(_customThumbStyleName.empty() ? DEFAULT_CHILD_STYLE_NAME_THUMB
                                                       : _customThumbStyleName);
    _thumb->setTouchable(false);
    addChild(_thumb);
    // Initialising comes after the style name is added, so that styling can see it, and before the
    // skin check, which must know whether styling gave a skin.
    _thumb->initializeNow();
    if (!_thumb->defaultSkin()) {
        bool horizontal = _direction == Direction::HORIZONTAL;
        auto quad = std::make_shared<Quad>(horizontal ? PLAIN_MIN_LENGTH : PLAIN_THICKNESS,
                                           horizontal ? PLAIN_THICKNESS : PLAIN_MIN_LENGTH, 0x000000);
        quad->setAlpha(0.5);
        _thumb->setDefaultSkin(quad);
    }
    _thumb->validate();
    bool horizontal = _direction == Direction::HORIZONTAL;
    _thumbMinLength = horizontal ? _thumb->actualWidth() : _thumb->actualHeight();
    _thumbThickness = horizontal ? _thumb->actualHeight() : _thumb->actualWidth();
    _thumbDirty = false;
}

void SimpleScrollBar::draw() {
    if (_thumbDirty || !_thumb) buildThumb();
    bool horizontal = _direction == Direction::HORIZONTAL;
    double padAlong = horizontal ? paddingLeft() + paddingRight() : paddingTop() + paddingBottom();
    double padAcross = horizontal ? paddingTop() + paddingBottom() : paddingLeft() + paddingRight();
    double along = padAlong + _thumbMinLength, across = padAcross + _thumbThickness;
    saveMeasurements(horizontal ? along : across, horizontal ? across : along);

    double track = std::max(0.0, (horizontal ? actualWidth() : actualHeight()) - padAlong);
    double thickness = std::max(0.0, (horizontal ? actualHeight() : actualWidth()) - padAcross);
    double range = _maximum - _minimum;
    double length = track;
    // Range plus page is the whole content. With track 100, range 300 and page 100 the thumb is
    // 100 * 100 / 400 = 25 long; without a range or page it fills the track.
    if (range > 0 && _page > 0) length = track * _page / (range + _page);
    // The overshoot is taken off unscaled: at 10 below the minimum a length of 25 becomes 15.
    if (_value < _minimum) length -= _minimum - _value;
    if (range >= 0 && _value > _maximum) length -= _value - _maximum;
    // The track limit is applied last, so a track of 8 beats a least length of 12 and the offset
    // cannot go negative.
    length = std::min(track, std::max(length, _thumbMinLength));
    double ratio = range > 0 ? std::clamp((_value - _minimum) / range, 0.0, 1.0) : 0;
    double offset = ratio * (track - length);

    if (horizontal) {
        _thumb->setSize(length, thickness);
        _thumb->setX(paddingLeft() + offset);
        _thumb->setY(paddingTop());
    } else {
        _thumb->setSize(thickness, length);
        _thumb->setX(paddingLeft());
        _thumb->setY(paddingTop() + offset);
    }
    _thumb->validate();
}

void SimpleScrollBar::dispose() {
    if (_thumb) _thumb->dispose();
    Control::dispose();
}

}  // namespace tarsel
