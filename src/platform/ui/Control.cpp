/*
 * Turns property changes into flags and redraws once per frame while any flag is set. Setters go
 * through `claim`, which tells user values from styling values by the field's address, then
 * through `invalidate`, which starts a frame listener once the control is initialised and on a
 * stage. The listener calls `validate`, which runs `draw` and stops listening when nothing is left
 * to redraw.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/Theme.h"

namespace tarsel {

Control::Control() {
    // Listeners on the control itself die with it, so they may hold `this`.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        initializeNow();
        if (_invalid) scheduleFrame();
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { unscheduleFrame(); });
}

Control::~Control() = default;

// ---- Styling

void Control::addStyleName(const std::string& name) {
    // Styles are applied once, during initialisation, so a name added later restyles nothing by
    // itself.
    if (!hasStyleName(name)) _styleNames.push_back(name);
}

void Control::removeStyleName(const std::string& name) {
    _styleNames.erase(std::remove(_styleNames.begin(), _styleNames.end(), name), _styleNames.end());
}

bool Control::hasStyleName(const std::string& name) const {
    return std::find(_styleNames.begin(), _styleNames.end(), name) != _styleNames.end();
}

void Control::storeStyleValue(const std::string& key, StyleRecord::Value value) {
    auto& slot = _styleRecord.slot(key);
    // The slot's address is the key here, so a claim holds only while the record keeps that slot
    // in place.
    if (!claim(&slot)) return;
    slot = std::move(value);
    invalidate(Invalidation::STYLES);
}

bool Control::claim(const void* field) {
    // Styling only asks and never records, so a later styling value can still replace an earlier
    // one.
    if (_applyingStyles) return _userSet.count(field) == 0;
    _userSet.insert(field);
    return true;
}

void Control::setBackgroundChild(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> skin) {
    // Keep the old skin before `assign` overwrites the slot, or it could not be removed.
    auto old = slot;
    if (!assign(slot, skin, Invalidation::SKIN)) return;
    if (old) DisplayObjectContainer::removeChild(old.get());
    if (slot) {
        slot->setTouchable(false);
        DisplayObjectContainer::addChildAt(slot, 0);
    }
}

void Control::fitBackgroundChild(const std::shared_ptr<DisplayObject>& skin) {
    if (!skin) return;
    skin->setX(0);
    skin->setY(0);
    skin->setWidth(actualWidth());
    skin->setHeight(actualHeight());
}

void Control::applyStyles() {
    _applyingStyles = true;
    if (_styleProvider) {
        _styleProvider(*this);
    } else if (auto* theme = Theme::current()) {
        theme->styles().apply(*this);
    }
    _applyingStyles = false;
}

// ---- Life cycle

void Control::initializeNow() {
    if (_initialized || _initializing) return;
    _initializing = true;
    initialize();
    applyStyles();
    _initializing = false;
    // Must precede `invalidate`, which schedules a frame only for an initialised control.
    _initialized = true;
    invalidate(Invalidation::ALL);
}

void Control::invalidate(uint32_t flags) {
    if (_validating) {
        // Flags raised inside `draw` wait here, since `validate` overwrites `_invalid` afterwards
        // and would lose them.
        _delayedInvalid |= flags;
        return;
    }
    _invalid |= flags;
    if (_initialized && stage()) scheduleFrame();
}

void Control::validate() {
    initializeNow();
    if (!_invalid || _validating) return;
    _validating = true;
    draw();
    _validating = false;
    _invalid = _delayedInvalid;
    _delayedInvalid = 0;
    if (!_invalid) unscheduleFrame();
}

void Control::scheduleFrame() {
    if (_frameSub) return;
    _frameSub = addEventListener(Event::ENTER_FRAME, [this](Event&) { validate(); });
}

void Control::unscheduleFrame() {
    if (_frameSub) removeEventListener(_frameSub);
}

void Control::setIsEnabled(bool value) {
    assign(_isEnabled, value, Invalidation::STATE);
}

// ---- Size

void Control::setWidth(double value) {
    // NaN skips the save, so the old actual size stays until `draw` measures again.
    if (assign(_explicitWidth, value, Invalidation::SIZE) && !std::isnan(value)) {
        saveMeasurements(value, _actualHeight);
    }
}

void Control::setHeight(double value) {
    if (assign(_explicitHeight, value, Invalidation::SIZE) && !std::isnan(value)) {
        saveMeasurements(_actualWidth, value);
    }
}

// Each axis saves on its own: from 0x0 with no limits, `setSize(100, 50)` dispatches RESIZE for
// 100x0, then for 100x50.
void Control::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

// Sides are claimed one by one: if the user set left to 10, a theme's `setPadding(4)` changes the
// other three only.
void Control::setPadding(double all) {
    setPaddingTop(all);
    setPaddingRight(all);
    setPaddingBottom(all);
    setPaddingLeft(all);
}

bool Control::saveMeasurements(double width, double height, double minWidth, double minHeight) {
    // An explicit size skips the limits. For a measured one the maximum wins: width 50, minimum 80
    // and maximum 60 give 60.
    double w = std::isnan(_explicitWidth) ? std::max({width, minWidth, _minWidth}) : _explicitWidth;
    double h = std::isnan(_explicitHeight) ? std::max({height, minHeight, _minHeight}) : _explicitHeight;
    if (std::isnan(_explicitWidth)) w = std::min(w, _maxWidth);
    if (std::isnan(_explicitHeight)) h = std::min(h, _maxHeight);
    if (w == _actualWidth && h == _actualHeight) return false;
    _actualWidth = w;
    _actualHeight = h;
    dispatchEventWith(RESIZE, false, Point{w, h});
    return true;
}

Rectangle Control::touchArea() const {
    double w = std::max(_actualWidth, _minTouchWidth);
    // The growth is split evenly on both sides: a 30x20 control with a 44x44 minimum gives x -7, y
    // -12.
    double h = std::max(_actualHeight, _minTouchHeight);
    return {(_actualWidth - w) / 2, (_actualHeight - h) / 2, w, h};
}

void Control::setLayoutData(std::shared_ptr<LayoutData> data) {
    _layoutData = std::move(data);
    invalidate(Invalidation::LAYOUT);
    if (auto* p = dynamic_cast<Control*>(parent())) p->invalidate(Invalidation::LAYOUT);
}

void Control::dispose() {
    unscheduleFrame();
    Sprite::dispose();
}

}  // namespace tarsel
