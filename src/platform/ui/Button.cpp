#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Callback.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Scroller.h"

namespace tarsel {

Button::Button() {
    addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        if (auto* te = dynamic_cast<TouchEvent*>(&e)) onTouch(*te);
    });
}

Button::~Button() {
    unwatchScrollers();
}

void Button::setLabel(const std::string& label) {
    if (label == _label) return;
    _label = label;
    invalidate(Invalidation::DATA);
}

void Button::setIsEnabled(bool value) {
    Control::setIsEnabled(value);
    if (!value) {
        _touchId = -1;
        unwatchScrollers();
    }
    changeState(value ? ControlState::UP : ControlState::DISABLED);
}

void Button::initialize() {
    _labelRenderer = makeTextRenderer();
    _labelRenderer->addStyleName(DEFAULT_CHILD_STYLE_NAME_LABEL);
    _labelRenderer->initializeNow();
}

DisplayObject* Button::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    return touchArea().contains(local.x, local.y) ? this : nullptr;
}

void Button::changeState(const std::string& state) {
    std::string s = isEnabled() ? state : std::string(ControlState::DISABLED);
    if (s == _state) return;
    _state = s;
    invalidate(Invalidation::STATE);
}

void Button::onTouch(TouchEvent& e) {
    if (!isEnabled()) return;
    if (_touchId < 0) {
        if (Touch* t = e.getTouch(this, TouchPhase::BEGAN)) {
            // The finger catches a moving scroller; that is no press.
            if (insideMovingScroller()) return;
            _touchId = t->id();
            changeState(ControlState::DOWN);
            watchScrollers();
        } else if (Touch* h = e.getTouch(this, TouchPhase::HOVER)) {
            (void)h;
            changeState(ControlState::HOVER);
        } else {
            changeState(ControlState::UP);
        }
        return;
    }
    Touch* touch = nullptr;
    for (const auto& t : e.touches())
        if (t->id() == _touchId) touch = t.get();
    if (!touch) return;
    Point p = touch->getLocation(this);
    bool inside = touchArea().contains(p.x, p.y);
    if (touch->phase() == TouchPhase::MOVED) {
        changeState(inside ? ControlState::DOWN : ControlState::UP);
    } else if (touch->phase() == TouchPhase::ENDED) {
        _touchId = -1;
        unwatchScrollers();
        changeState(ControlState::UP);
        if (inside) trigger();
    }
}

void Button::cancelTouch() {
    if (_touchId < 0) return;
    _touchId = -1;
    unwatchScrollers();
    changeState(ControlState::UP);
}

void Button::watchScrollers() {
    unwatchScrollers();
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    for (DisplayObjectContainer* p = parent(); p; p = p->parent()) {
        auto* scroller = dynamic_cast<Scroller*>(p);
        if (!scroller) continue;
        Subscription sub = scroller->addEventListener(Scroller::SCROLL_START, [weak](Event&) {
            if (auto self = weak.lock()) static_cast<Button&>(*self).cancelTouch();
        });
        _scrollerWatches.push_back({scroller->weak_from_this(), sub});
    }
}

void Button::unwatchScrollers() {
    for (auto& w : _scrollerWatches)
        if (auto s = w.scroller.lock()) s->removeEventListener(w.sub);
    _scrollerWatches.clear();
}

bool Button::insideMovingScroller() const {
    for (const DisplayObjectContainer* p = parent(); p; p = p->parent())
        if (auto* scroller = dynamic_cast<const Scroller*>(p); scroller && scroller->isScrolling())
            return true;
    return false;
}

void Button::trigger() {
    // The slot may destroy the button's owner; keep the button alive through both calls.
    auto self = weak_from_this().lock();
    dispatchEventWith(Event::TRIGGERED);
    invokeIf(onTriggered, *this);
}

DisplayObject* Button::skinForState() const {
    const Ptr* chosen = nullptr;
    if (_state == ControlState::DOWN) chosen = &_downSkin;
    if (_state == ControlState::HOVER) chosen = &_hoverSkin;
    if (_state == ControlState::DISABLED) chosen = &_disabledSkin;
    if (_state == ControlState::UP) chosen = &_upSkin;
    if (chosen && *chosen) return chosen->get();
    return _defaultSkin.get();
}

void Button::refreshSkin() {
    DisplayObject* wanted = skinForState();
    if (_currentSkin.get() != wanted) {
        if (_currentSkin) removeChild(_currentSkin);
        _currentSkin.reset();
        if (wanted) {
            _currentSkin = wanted->shared_from_this();
            if (!_skinSizes.count(wanted)) _skinSizes[wanted] = {wanted->width(), wanted->height()};
            addChildAt(_currentSkin, 0);
        }
    }
    if (auto* ss = dynamic_cast<StateSkin*>(_currentSkin.get())) ss->setState(_state);
    if (_currentIcon != _defaultIcon) {
        if (_currentIcon) removeChild(_currentIcon);
        _currentIcon = _defaultIcon;
        if (_currentIcon) {
            _currentIcon->setTouchable(false);
            addChild(_currentIcon);
        }
    }
    if (auto* ss = dynamic_cast<StateSkin*>(_currentIcon.get())) ss->setState(_state);
}

void Button::draw() {
    refreshSkin();
    if (_currentSkin) _currentSkin->setTouchable(false);

    _labelRenderer->setText(_label);
    _labelRenderer->setIsEnabled(isEnabled());
    if (_labelFormat) _labelRenderer->setTextFormat(*_labelFormat);
    if (_disabledLabelFormat) _labelRenderer->setDisabledTextFormat(_disabledLabelFormat);
    if (_label.empty()) {
        if (_labelRenderer->parent()) removeChild(_labelRenderer);
    } else if (!_labelRenderer->parent()) {
        addChild(_labelRenderer);
    }
    _labelRenderer->validate();

    // ---- Measure: content within paddings, never below the skin's starting size.
    double lw = _label.empty() ? 0 : _labelRenderer->actualWidth();
    double lh = _label.empty() ? 0 : _labelRenderer->actualHeight();
    double iw = _currentIcon ? _currentIcon->width() : 0;
    double ih = _currentIcon ? _currentIcon->height() : 0;
    double gap = (lw > 0 && iw > 0) ? std::max(_gap, _minGap) : 0;
    bool horizontal = _iconPosition == IconPosition::LEFT || _iconPosition == IconPosition::RIGHT;
    double cw = horizontal ? lw + gap + iw : std::max(lw, iw);
    double ch = horizontal ? std::max(lh, ih) : lh + gap + ih;
    double w = cw + paddingLeft() + paddingRight();
    double h = ch + paddingTop() + paddingBottom();
    if (_currentSkin) {
        // The skin's size before the first stretch is its starting size.
        const Point& start = _skinSizes[_currentSkin.get()];
        w = std::max(w, start.x);
        h = std::max(h, start.y);
    }
    saveMeasurements(w, h);

    // ---- Lay out
    if (_currentSkin) {
        _currentSkin->setX(0);
        _currentSkin->setY(0);
        _currentSkin->setWidth(actualWidth());
        _currentSkin->setHeight(actualHeight());
    }
    double innerW = actualWidth() - paddingLeft() - paddingRight();
    double innerH = actualHeight() - paddingTop() - paddingBottom();
    double x0 = paddingLeft();
    if (_hAlign == HorizontalAlign::CENTER) x0 += (innerW - cw) / 2;
    if (_hAlign == HorizontalAlign::RIGHT) x0 += innerW - cw;
    double y0 = paddingTop() + (innerH - ch) / 2;
    double lx = x0, ly = y0 + (ch - lh) / 2, ix = x0, iy = y0 + (ch - ih) / 2;
    switch (_iconPosition) {
        case IconPosition::LEFT:
            lx = x0 + iw + gap;
            break;
        case IconPosition::RIGHT:
            ix = x0 + lw + gap;
            break;
        case IconPosition::TOP:
            ix = x0 + (cw - iw) / 2, iy = y0, lx = x0 + (cw - lw) / 2, ly = y0 + ih + gap;
            break;
        case IconPosition::BOTTOM:
            lx = x0 + (cw - lw) / 2, ly = y0, ix = x0 + (cw - iw) / 2, iy = y0 + lh + gap;
            break;
    }
    _labelRenderer->setX(std::round(lx));
    _labelRenderer->setY(std::round(ly));
    if (_currentIcon) {
        _currentIcon->setX(std::round(ix));
        _currentIcon->setY(std::round(iy));
    }
}

void Button::dispose() {
    onTriggered = nullptr;
    unwatchScrollers();
    if (_labelRenderer && !_labelRenderer->parent()) _labelRenderer->dispose();
    Control::dispose();
}

}  // namespace tarsel
