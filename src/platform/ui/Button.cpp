/*
 * Follows one touch at a time and turns it into a state and, when it ends inside the touch area, a
 * trigger. State and property changes only invalidate; `draw` later brings the skin, icon,
 * accessory and label up to date, measures them and lays them out. `_touchId` is negative while no
 * press is followed, and the scroller watches exist only during a press, so every path that ends a
 * press clears both.
 */
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Callback.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Scroller.h"

namespace tarsel {

namespace {

bool isHorizontal(IconPosition p) {
    return p == IconPosition::LEFT || p == IconPosition::RIGHT;
}

// Presence goes by width alone: a part of zero width gets no gap.
struct Part {
    double w = 0, h = 0;
    bool present() const { return w > 0; }
};

// Two parts together: `second` on `side` of `first`, `gap` apart (when both are there), each centred
// across the other. The size of the pair and where each part starts within it.
struct Pair {
    double w = 0, h = 0;
    Point first, second;
    Part part() const { return {w, h}; }
};

// With a first part of 40 by 20, a second of 10 by 10, side LEFT and gap 5, the pair is 55 by 20,
// the first starts at (15, 0) and the second at (0, 5).
Pair pairUp(Part first, Part second, IconPosition side, double gap) {
    if (!first.present() || !second.present()) gap = 0;
    Pair p;
    if (isHorizontal(side)) {
        p.w = first.w + gap + second.w;
        p.h = std::max(first.h, second.h);
        double fy = (p.h - first.h) / 2, sy = (p.h - second.h) / 2;
        p.first = {side == IconPosition::LEFT ? second.w + gap : 0, fy};
        p.second = {side == IconPosition::LEFT ? 0 : first.w + gap, sy};
    } else {
        p.w = std::max(first.w, second.w);
        p.h = first.h + gap + second.h;
        double fx = (p.w - first.w) / 2, sx = (p.w - second.w) / 2;
        p.first = {fx, side == IconPosition::TOP ? second.h + gap : 0};
        p.second = {sx, side == IconPosition::TOP ? 0 : first.h + gap};
    }
    return p;
}

// The gap laid out: an unbounded one takes the free room, never less than its minimum.
double resolvedGap(double gap, double minGap, double freeRoom) {
    return std::isinf(gap) ? std::max(minGap, freeRoom) : gap;
}

}  // namespace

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

void Button::setLabelFormatForState(const std::string& state, std::optional<TextFormat> f) {
    if (!claim(&_labelStateFormats)) return;
    if (f) {
        _labelStateFormats[state] = *f;
    } else {
        _labelStateFormats.erase(state);
    }
    invalidate(Invalidation::STYLES);
}

// The base class is updated first because `changeState` reads `isEnabled()`. Disabling in
// mid-press drops the touch, so its end does not trigger.
void Button::setIsEnabled(bool value) {
    Control::setIsEnabled(value);
    if (!value) {
        _touchId = -1;
        unwatchScrollers();
    }
    changeState(value ? ControlState::UP : ControlState::DISABLED);
}

void Button::initialize() {
    refreshLabelRenderer();
}

// Runs on initialization and on each draw, but replaces the renderer only when the wanted style
// name differs. The new one is not a child yet; `refreshLabel` adds it once there is text to show.
void Button::refreshLabelRenderer() {
    std::string wanted = _customLabelStyleName.empty() ? labelStyleName() : _customLabelStyleName;
    if (_labelRenderer && wanted == _labelRendererStyleName) return;
    if (_labelRenderer) {
        if (_labelRenderer->parent()) removeChild(_labelRenderer);
        _labelRenderer->dispose();
    }
    _labelRenderer = makeTextRenderer(wanted);
    _labelRendererStyleName = std::move(wanted);
}

// Returns the button itself and never a child, so the label, icon and skin do not become touch
// targets.
DisplayObject* Button::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    return touchArea().contains(local.x, local.y) ? this : nullptr;
}

// While the button is disabled, whatever state is asked for becomes the disabled one.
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
            // An event with neither a new touch nor a hover on the button ends the hover look.
            changeState(ControlState::UP);
        }
        return;
    }
    // The touch is found by its id among all touches of the event, so other fingers cannot move or
    // end this press.
    Touch* touch = nullptr;
    for (const auto& t : e.touches())
        if (t->id() == _touchId) touch = t.get();
    if (!touch) return;
    Point p = touch->getLocation(this);
    bool inside = touchArea().contains(p.x, p.y);
    if (touch->phase() == TouchPhase::MOVED) {
        changeState(inside || _keepDownStateOnRollOut ? ControlState::DOWN : ControlState::UP);
    } else if (touch->phase() == TouchPhase::ENDED) {
        // The press is fully closed before `trigger` runs, because listeners may change or drop
        // the button; nothing here touches it afterwards.
        _touchId = -1;
        unwatchScrollers();
        changeState(ControlState::UP);
        if (inside) trigger();
    }
}

// With `_touchId` cleared, the later end of the same finger takes the idle branch of `onTouch` and
// triggers nothing.
void Button::cancelTouch() {
    if (_touchId < 0) return;
    _touchId = -1;
    unwatchScrollers();
    changeState(ControlState::UP);
}

// Each scroller among the ancestors is watched, not just the nearest, since any of them may claim
// the drag. The listeners hold the button weakly, so a scroller does not keep it alive.
void Button::watchScrollers() {
    unwatchScrollers();
    const std::weak_ptr<Button> weak = self<Button>();
    for (DisplayObjectContainer* p = parent(); p; p = p->parent()) {
        auto* scroller = dynamic_cast<Scroller*>(p);
        if (!scroller) continue;
        Subscription sub = scroller->addEventListener(
            Scroller::SCROLL_START, weakLambda(weak, [](Button& b, Event&) { b.cancelTouch(); }));
        _scrollerWatches.push_back({scroller->weak_from_this(), sub});
    }
}

void Button::unwatchScrollers() {
    // A scroller may have gone during the press; its lock then fails and there is nothing to
    // remove.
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

// Chooses by the button's own state, not by `displayState()`, so states added by a subclass reach
// only a `StateSkin`. The result is null when the default skin is missing too.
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
            // The size is recorded once, before `layOutContent` stretches the skin; measuring a
            // stretched skin would keep the button from shrinking again. The entry stays when the
            // skin is swapped out and later returns.
            if (!_skinSizes.count(wanted)) _skinSizes[wanted] = {wanted->width(), wanted->height()};
            addChildAt(_currentSkin, 0);
        }
    }
    // The state is passed on even when the skin object is unchanged, since one `StateSkin` can
    // serve several states.
    std::string shown = displayState();
    if (auto* ss = dynamic_cast<StateSkin*>(_currentSkin.get())) ss->setState(shown);
    // Icon and accessory: above the skin, never taking touches, following the state they show.
    auto showPart = [&](Ptr& current, const Ptr& part) {
        if (current != part) {
            if (current) removeChild(current);
            current = part;
            if (current) {
                current->setTouchable(false);
                addChild(current);
            }
        }
        if (auto* ss = dynamic_cast<StateSkin*>(current.get())) ss->setState(shown);
    };
    showPart(_currentIcon, iconForState());
    showPart(_currentAccessory, _accessory);
}

// The label with the icon and the accessory: the one placed last stands against the pair of the other two.
struct Button::Content {
    // `object` is borrowed from the button's current icon or accessory and is null when there is
    // none.
    struct Placed {
        Part part;
        IconPosition side;
        double gap, minGap;
        DisplayObject* object;
    };
    Part label;
    Placed inner, outer;
};

// The order matters: the label is validated before its size is read, and the measurements are
// saved before the layout reads the actual size.
void Button::draw() {
    refreshLabelRenderer();
    refreshSkin();
    if (_currentSkin) _currentSkin->setTouchable(false);
    refreshLabel();
    const Content content = contentParts();
    measureContent(content);
    layOutContent(content);
}

void Button::refreshLabel() {
    _labelRenderer->setText(_label);
    _labelRenderer->setIsEnabled(isEnabled());
    if (_labelFormat) _labelRenderer->setTextFormat(*_labelFormat);
    if (_disabledLabelFormat) _labelRenderer->setDisabledTextFormat(_disabledLabelFormat);
    if (_selectedLabelFormat) _labelRenderer->setSelectedTextFormat(_selectedLabelFormat);
    for (const auto& [state, format] : _labelStateFormats)
        _labelRenderer->setTextFormatForState(state, format);
    _labelRenderer->setCurrentState(displayState());
    if (_label.empty()) {
        if (_labelRenderer->parent()) removeChild(_labelRenderer);
    } else if (!_labelRenderer->parent()) {
        addChild(_labelRenderer);
    }
    _labelRenderer->validate();
}

Button::Content Button::contentParts() const {
    const Part label{_label.empty() ? 0 : _labelRenderer->actualWidth(),
                     _label.empty() ? 0 : _labelRenderer->actualHeight()};
    const Part icon{_currentIcon ? _currentIcon->width() : 0, _currentIcon ? _currentIcon->height() : 0};
    const Part accessory{_currentAccessory ? _currentAccessory->width() : 0,
                         _currentAccessory ? _currentAccessory->height() : 0};
    // An unset accessory gap follows the main gap, so an infinite main gap makes this one infinite
    // as well.
    const double accessoryGap = std::isnan(_accessoryGap) ? _gap : _accessoryGap;
    const double minAccessoryGap = std::isnan(_minAccessoryGap) ? _minGap : _minAccessoryGap;
    const Content::Placed iconPart{icon, _iconPosition, _gap, _minGap, _currentIcon.get()};
    const Content::Placed accessoryPart{accessory, _accessoryPosition, accessoryGap, minAccessoryGap,
                                        _currentAccessory.get()};
    if (_layoutOrder == LayoutOrder::LABEL_ICON_ACCESSORY) return {label, iconPart, accessoryPart};
    return {label, accessoryPart, iconPart};
}

// Content within paddings at the bounded gaps, never below the skin's starting size.
void Button::measureContent(const Content& c) {
    // A free room of 0 reduces an infinite gap to its minimum: label 40, icon 10 and minimum gap 4
    // measure 54 across.
    const Pair first =
        pairUp(c.label, c.inner.part, c.inner.side, resolvedGap(c.inner.gap, c.inner.minGap, 0));
    const Pair all =
        pairUp(first.part(), c.outer.part, c.outer.side, resolvedGap(c.outer.gap, c.outer.minGap, 0));
    double w = all.w + paddingLeft() + paddingRight();
    double h = all.h + paddingTop() + paddingBottom();
    if (_currentSkin) {
        // The skin's size before the first stretch is its starting size.
        const Point& start = _skinSizes[_currentSkin.get()];
        w = std::max(w, start.x);
        h = std::max(h, start.y);
    }
    saveMeasurements(w, h);
}

void Button::layOutContent(const Content& c) {
    if (_currentSkin) {
        _currentSkin->setX(0);
        _currentSkin->setY(0);
        _currentSkin->setWidth(actualWidth());
        _currentSkin->setHeight(actualHeight());
    }
    const double innerW = actualWidth() - paddingLeft() - paddingRight();
    const double innerH = actualHeight() - paddingTop() - paddingBottom();
    auto room = [&](IconPosition side) { return isHorizontal(side) ? innerW : innerH; };
    auto along = [](IconPosition side, Part p) { return isHorizontal(side) ? p.w : p.h; };
    const Content::Placed& inner = c.inner;
    const Content::Placed& outer = c.outer;
    // Unbounded gaps take the room the measured content leaves, the outer one first.
    double innerGap = resolvedGap(inner.gap, inner.minGap, 0);
    double outerGap = resolvedGap(outer.gap, outer.minGap, 0);
    Pair first = pairUp(c.label, inner.part, inner.side, innerGap);
    // The outer gap is worked out with the inner one at its minimum. In a width of 200 with label
    // 40, icon 10, accessory 20 and both gaps infinite with minimum 4, it gets 200 - 54 - 20 =
    // 126.
    if (std::isinf(outer.gap))
        outerGap =
            resolvedGap(outer.gap, outer.minGap,
                        room(outer.side) - along(outer.side, first.part()) - along(outer.side, outer.part));
    if (std::isinf(inner.gap)) {
        // The outer part takes room from the inner gap only when both lie on the same axis. With
        // the widths above and a fixed outer gap of 5, 25 is taken and the inner gap becomes 200 -
        // 25 - 50 = 125.
        double taken = isHorizontal(inner.side) == isHorizontal(outer.side) && outer.part.present()
                           ? along(outer.side, outer.part) + outerGap
                           : 0;
        innerGap = resolvedGap(
            inner.gap, inner.minGap,
            room(inner.side) - taken - along(inner.side, c.label) - along(inner.side, inner.part));
    }
    // The pair is built again because the inner gap may have grown since the first attempt.
    first = pairUp(c.label, inner.part, inner.side, innerGap);
    const Pair all = pairUp(first.part(), outer.part, outer.side, outerGap);

    // Alignments other than CENTER and RIGHT start at the left padding. Content wider than the
    // inner area makes the centring offset negative, so it overflows equally on both sides.
    double x0 = paddingLeft();
    if (_hAlign == HorizontalAlign::CENTER) x0 += (innerW - all.w) / 2;
    if (_hAlign == HorizontalAlign::RIGHT) x0 += innerW - all.w;
    double y0 = paddingTop() + (innerH - all.h) / 2;
    // Offsets nest: the label and the inner part are placed within their pair, and that pair
    // within the whole. Rounding waits until the final sums so that errors do not add up.
    const Point firstAt{x0 + all.first.x, y0 + all.first.y};
    const Point innerAt{firstAt.x + first.second.x, firstAt.y + first.second.y};
    const Point outerAt{x0 + all.second.x, y0 + all.second.y};
    _labelRenderer->setX(std::round(firstAt.x + first.first.x));
    _labelRenderer->setY(std::round(firstAt.y + first.first.y));
    if (inner.object) {
        inner.object->setX(std::round(innerAt.x));
        inner.object->setY(std::round(innerAt.y));
    }
    if (outer.object) {
        outer.object->setX(std::round(outerAt.x));
        outer.object->setY(std::round(outerAt.y));
    }
}

void Button::dispose() {
    // Clearing the callback releases whatever it captured, which may include an owner of this
    // button.
    onTriggered = nullptr;
    unwatchScrollers();
    // With an empty label the renderer has no parent, so it is disposed here rather than as a
    // child.
    if (_labelRenderer && !_labelRenderer->parent()) _labelRenderer->dispose();
    Control::dispose();
}

}  // namespace tarsel
