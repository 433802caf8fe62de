/*
 * Turns touches, throws and calls from code into one pair of scroll positions and keeps the view
 * port and the scroll bars in step with it. Position changes go through applyScrollPosition, which
 * moves the content before it dispatches SCROLL. A drag runs from onTouch to finishDrag, which
 * picks a resting place and leaves the motion to animateTo. draw measures the view port and
 * derives the range for the positions. Listeners may stop or restart scrolling inside a dispatch,
 * so state is set before events go out and outdated tweens are recognised by their address.
 */
#include "platform/ui/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Callback.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "platform/ui/SimpleScrollBar.h"

namespace tarsel {

namespace {

// Moves within this many ms of the release decide the throw's velocity.
constexpr double VELOCITY_WINDOW_MS = 100;
constexpr double BAR_THICKNESS = 4;
constexpr double BAR_MIN_LENGTH = 12;

int pageCountFor(double page, double max) {
    // Written as negations so that NaN, too, gives a single page.
    if (!(page > 0) || !(max > 0)) return 1;
    // A page of 100 with max 250 gives ceil(2.5) + 1 = 4 pages, at 0, 100, 200 and 250. The 1e-9
    // keeps a quotient that lies a rounding error above a whole number from adding a page.
    return int(std::ceil(max / page - 1e-9)) + 1;
}

// The page whose snap position (i * page, the last one at max) lies nearest `position`.
int nearestPage(double position, double page, double max) {
    int count = pageCountFor(page, max);
    if (count == 1) return 0;
    // With page 100 and max 250, position 230 lies between page 2 at 200 and page 3 at 250; 30
    // against 20 picks page 3. A tie goes to the lower page.
    int low = std::clamp(int(std::floor(position / page)), 0, count - 1);
    int high = std::min(low + 1, count - 1);
    double lowPos = std::min(low * page, max), highPos = std::min(high * page, max);
    return std::abs(position - lowPos) <= std::abs(highPos - position) ? low : high;
}

}  // namespace

Scroller::Scroller() {
    addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        if (auto* te = dynamic_cast<TouchEvent*>(&e)) onTouch(*te);
    });
}

Scroller::~Scroller() {
    // The view port is shared and may outlive the scroller, so the listener is taken off it here.
    if (_viewPort) _viewPort->removeEventListener(_viewPortSub);
}

void Scroller::initialize() {}

void Scroller::setViewPort(std::shared_ptr<ViewPort> viewPort) {
    if (viewPort == _viewPort) return;
    if (_viewPort) {
        // Unsubscribe before _viewPortSub is overwritten below, or the old view port would go on
        // invalidating this scroller.
        _viewPort->removeEventListener(_viewPortSub);
        DisplayObjectContainer::removeChild(_viewPort.get());
    }
    _viewPort = std::move(viewPort);
    if (_viewPort) {
        // Inserted low in the child list: above the skin if that is attached, and below scroll
        // bars added earlier.
        DisplayObjectContainer::addChildAt(_viewPort,
                                           _backgroundSkin && _backgroundSkin->parent() == this ? 1 : 0);
        // The content changed its size on its own (an item grew): measure the range again.
        _viewPortSub = _viewPort->addEventListener(
            Control::RESIZE, weakLambda(self<Scroller>(), [](Scroller& scroller, Event&) {
                scroller.invalidate(Invalidation::SIZE);
            }));
    }
    invalidate(Invalidation::SIZE);
}

void Scroller::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    setBackgroundChild(_backgroundSkin, std::move(skin));
}

// ---- Pages

double Scroller::pageWidth() const {
    // Until the first draw the visible width is 0, which makes pageCountFor report one page.
    return std::isnan(_pageWidth) ? _visibleWidth : _pageWidth;
}

double Scroller::pageHeight() const {
    return std::isnan(_pageHeight) ? _visibleHeight : _pageHeight;
}

int Scroller::pageIndex(double position, double page, double max) const {
    // Clamped first, so a view pulled past an elastic edge still reports the first or last page.
    return nearestPage(std::clamp(position, 0.0, std::max(max, 0.0)), page, max);
}

int Scroller::horizontalPageIndex() const {
    return pageIndex(_hsp, pageWidth(), _maxH);
}

int Scroller::verticalPageIndex() const {
    return pageIndex(_vsp, pageHeight(), _maxV);
}

int Scroller::horizontalPageCount() const {
    return pageCountFor(pageWidth(), _maxH);
}

int Scroller::verticalPageCount() const {
    return pageCountFor(pageHeight(), _maxV);
}

double Scroller::snapPosition(double position, double page, double max) const {
    // Without a usable page size there is nothing to snap to, and the position is just kept in
    // range.
    if (!(page > 0)) return std::clamp(position, 0.0, max);
    return std::min(nearestPage(position, page, max) * page, max);
}

void Scroller::scrollToPageIndex(int horizontalIndex, int verticalIndex, double duration) {
    double h = _hsp, v = _vsp;
    if (horizontalIndex >= 0) {
        // An index past the end goes to the last page, whose position is cut to the end of the
        // range: with page 100 and max 250, index 3 scrolls to 250, not 300.
        int i = std::min(horizontalIndex, horizontalPageCount() - 1);
        h = std::min(i * pageWidth(), _maxH);
    }
    if (verticalIndex >= 0) {
        int i = std::min(verticalIndex, verticalPageCount() - 1);
        v = std::min(i * pageHeight(), _maxV);
    }
    scrollToPosition(h, v, duration);
}

// ---- Positions

void Scroller::setHorizontalScrollPosition(double v) {
    // NaN and infinities are ignored. The value is not clamped here; a full pass of draw brings it
    // into range when the view is at rest.
    if (std::isfinite(v)) applyScrollPosition(v, _vsp);
}

void Scroller::setVerticalScrollPosition(double v) {
    if (std::isfinite(v)) applyScrollPosition(_hsp, v);
}

void Scroller::scrollToPosition(double horizontal, double vertical, double duration) {
    double h = std::isnan(horizontal) ? _hsp : std::clamp(horizontal, 0.0, _maxH);
    double v = std::isnan(vertical) ? _vsp : std::clamp(vertical, 0.0, _maxV);
    if (!(duration > 0)) {
        // Read before the move, because SCROLL listeners may change the state. A jump ends a
        // running scroll and so owes it a SCROLL_COMPLETE, except during a drag, which completes
        // on release.
        bool wasScrolling = _isScrolling || resumeStoppedScroll();
        stopAnimation();
        applyScrollPosition(h, v);
        if (wasScrolling && !_dragging) completeScroll();
        return;
    }
    animateTo(h, v, duration);
}

void Scroller::stopScrolling() {
    stopAnimation();
    // With the id dropped, further moves of the same finger are ignored: onTouch now waits for a
    // touch that begins.
    _touchId = -1;
    _dragging = false;
    _samples.clear();
    // Leaves a mark that lets a scroll started later in the same dispatch continue this one.
    // Outside a dispatch the stop is final.
    if (_isScrolling && _scrollDispatchDepth > 0) _stoppedInScroll = true;
    _isScrolling = false;
    refreshScrollBars();
}

bool Scroller::resumeStoppedScroll() {
    if (!_stoppedInScroll) return false;
    _stoppedInScroll = false;
    _isScrolling = true;
    refreshScrollBars();
    return true;
}

void Scroller::applyScrollPosition(double h, double v) {
    if (h == _hsp && v == _vsp) return;
    _hsp = h, _vsp = v;
    // View port and bars are updated first, so listeners of SCROLL see them at the new position.
    placeViewPort();
    refreshScrollBars();
    // A listener may drop the last reference to the scroller.
    auto keep = weak_from_this().lock();
    ++_scrollDispatchDepth;
    dispatchEventWith(SCROLL);
    // Listeners can scroll again and nest dispatches; the mark left by stopScrolling expires when
    // the outermost one returns.
    if (--_scrollDispatchDepth == 0) _stoppedInScroll = false;
}

void Scroller::placeViewPort() {
    if (!_viewPort) return;
    // Rounding affects just where the view port is drawn. The stored positions keep their
    // fractions, so slow drags and tweens do not lose movement.
    double h = _snapToPixels ? std::round(_hsp) : _hsp;
    double v = _snapToPixels ? std::round(_vsp) : _vsp;
    _viewPort->setX(insetLeft() - h);
    // With a top inset of 50, a covered band of 50 and a scroll position of 30, y is 50 - 50 - 30
    // = -30.
    _viewPort->setY(insetTop() - viewPortCoveredTop() - v);
    _viewPort->setScrollPosition(_hsp, _vsp);
}

void Scroller::startScroll() {
    // A running or resumed scroll has already announced itself, so no second SCROLL_START goes
    // out.
    if (_isScrolling || resumeStoppedScroll()) return;
    _isScrolling = true;
    refreshScrollBars();
    dispatchEventWith(SCROLL_START);
}

void Scroller::completeScroll() {
    if (!_isScrolling) return;
    // Cleared before the dispatch, so a listener that starts another scroll gets a proper new one,
    // and nothing here undoes it.
    _isScrolling = false;
    refreshScrollBars();
    dispatchEventWith(SCROLL_COMPLETE);
}

bool Scroller::canScrollHorizontally() const {
    return _hPolicy == ScrollPolicy::ON || (_hPolicy == ScrollPolicy::AUTO && _maxH > 0);
}

bool Scroller::canScrollVertically() const {
    return _vPolicy == ScrollPolicy::ON || (_vPolicy == ScrollPolicy::AUTO && _maxV > 0);
}

// ---- Animation

void Scroller::stopAnimation() {
    if (!_tween) return;
    if (auto* s = stage()) s->juggler().remove(_tween.get());
    _tween.reset();
}

void Scroller::animateTo(double h, double v, double durationSeconds) {
    stopAnimation();
    Stage* own = stage();
    // With no stage to run a tween, no duration or no distance, the scroll ends at once. A drag
    // released exactly at its resting place comes this way to its SCROLL_COMPLETE; resuming a
    // stopped scroll first lets that one complete as well.
    if (!own || !(durationSeconds > 0) || (h == _hsp && v == _vsp)) {
        resumeStoppedScroll();
        applyScrollPosition(h, v);
        completeScroll();
        return;
    }
    startScroll();
    auto me = self<Scroller>();
    auto tween = std::make_shared<Tween>(me, durationSeconds, Transition::EASE_OUT);
    std::weak_ptr<Scroller> weak = me;
    // Used for comparison only. Capturing the shared pointer in the tween's own callbacks would
    // make the tween keep itself alive.
    const Tween* raw = tween.get();
    // A stopped tween may still sit in another juggler; its steps must not move this scroller.
    if (h != _hsp) {
        tween->animate(
            [weak]() {
                auto s = weak.lock();
                return s ? s->_hsp : 0.0;
            },
            weakLambda(me,
                       [raw](Scroller& s, double x) {
                           if (s._tween.get() == raw) s.applyScrollPosition(x, s._vsp);
                       }),
            h);
    }
    if (v != _vsp) {
        tween->animate(
            [weak]() {
                auto s = weak.lock();
                return s ? s->_vsp : 0.0;
            },
            weakLambda(me,
                       [raw](Scroller& s, double y) {
                           if (s._tween.get() == raw) s.applyScrollPosition(s._hsp, y);
                       }),
            v);
    }
    tween->onComplete = weakLambda(me, [raw](Scroller& s) {
        if (s._tween.get() != raw) return;
        // Reset before completing: a SCROLL_COMPLETE listener may start a new animation, and a
        // later reset would throw away that one.
        s._tween.reset();
        s.completeScroll();
    });
    _tween = tween;
    own->juggler().add(tween);
}

void Scroller::throwTarget(double position, double velocity, double& target, double& durationMs) const {
    target = position;
    durationMs = 0;
    // A rate of 1 would make the logarithm 0 and the divisions below meaningless; the clamp keeps
    // logRate negative.
    double rate = std::clamp(_decelerationRate, 0.5, 0.99999);
    if (!(std::abs(velocity) > MINIMUM_VELOCITY)) return;
    double logRate = std::log(rate);
    // Speed after t ms is |velocity| * rate^t, solved here for the t at which it falls to
    // MINIMUM_VELOCITY. At 1 px/ms and rate 0.998 that is ln(0.02) / ln(0.998), about 1954 ms.
    durationMs = std::log(MINIMUM_VELOCITY / std::abs(velocity)) / logRate;
    // The integral of that speed over the duration: in the same example (0.02 - 1) / ln(0.998),
    // about 490 px.
    target = position + velocity * (std::pow(rate, durationMs) - 1) / logRate;
}

// ---- Touch

void Scroller::onTouch(TouchEvent& e) {
    if (!isEnabled() || _interactionMode == ScrollInteractionMode::MOUSE) return;
    // One finger is followed at a time; others are ignored until its id is released.
    if (_touchId < 0) {
        Touch* t = e.getTouch(this, TouchPhase::BEGAN);
        if (!t) return;
        _touchId = t->id();
        _touchStart = t->getLocation(this);
        _startH = _hsp, _startV = _vsp;
        _samples = {{t->timestamp(), _hsp, _vsp}};
        if (_tween) {
            // A finger on a moving view catches it: the drag goes on from here.
            stopAnimation();
            // No minimum distance is needed here, and _isScrolling is still set, so the drag
            // carries on the same scroll without another SCROLL_START.
            _dragging = true;
            _dragH = canScrollHorizontally(), _dragV = canScrollVertically();
        }
        return;
    }
    Touch* touch = nullptr;
    for (const auto& t : e.touches())
        if (t->id() == _touchId) touch = t.get();
    if (!touch) return;
    if (touch->phase() == TouchPhase::MOVED) {
        Point p = touch->getLocation(this);
        double dx = p.x - _touchStart.x, dy = p.y - _touchStart.y;
        if (!_dragging) {
            // Distance counts only along an axis that can scroll, so a sideways swipe over a
            // vertical list does not start a drag.
            bool h = canScrollHorizontally() && std::abs(dx) >= _minimumDragDistance;
            bool v = canScrollVertically() && std::abs(dy) >= _minimumDragDistance;
            if (!h && !v) return;
            _dragging = true;
            // Once either axis passes the threshold, both scrollable axes follow the finger. The
            // choice is fixed for the whole drag, even if the range changes meanwhile.
            _dragH = canScrollHorizontally(), _dragV = canScrollVertically();
            // Start from here, so the content does not jump by the drag distance.
            _touchStart = p, dx = dy = 0;
            _startH = _hsp, _startV = _vsp;
            _samples = {{touch->timestamp(), _hsp, _vsp}};
            startScroll();
            // A listener may have stopped the scrolling.
            if (!_dragging) return;
        }
        // The content follows the finger, so a move to the left (negative dx) raises the position.
        double rawH = _dragH ? _startH - dx : _hsp;
        double rawV = _dragV ? _startV - dy : _vsp;
        auto elastic = [this](double raw, double max) {
            // With elasticity 0.33, a finger 30 px past the start shows the content at -9.9, and
            // 30 px past the end at max + 9.9. Without elastic edges it stops at the edge.
            if (raw < 0) return _hasElasticEdges ? raw * _elasticity : 0.0;
            if (raw > max) return _hasElasticEdges ? max + (raw - max) * _elasticity : max;
            return raw;
        };
        // Samples hold the undamped positions, so velocity follows the finger even past an edge.
        // Recorded before the move, because a SCROLL listener may call stopScrolling, which clears
        // them.
        _samples.push_back({touch->timestamp(), rawH, rawV});
        applyScrollPosition(_dragH ? elastic(rawH, _maxH) : _hsp, _dragV ? elastic(rawV, _maxV) : _vsp);
    } else if (touch->phase() == TouchPhase::ENDED) {
        _touchId = -1;
        if (_dragging) finishDrag(touch->timestamp());
    }
}

void Scroller::finishDrag(double now) {
    _dragging = false;
    double vh = 0, vv = 0;
    // Finds the oldest sample still inside the window. If the finger has rested longer than that,
    // there is none, and the release has no velocity.
    auto first = std::find_if(_samples.begin(), _samples.end(),
                              [&](const Sample& s) { return s.time >= now - VELOCITY_WINDOW_MS; });
    if (first != _samples.end() && !_samples.empty()) {
        const Sample& last = _samples.back();
        // Measured up to the release, not to the last move, so a short rest slows the throw.
        // Samples of 40 px at 60 ms and 100 px at 120 ms, released at 150 ms, give 60 / 90 = 0.67
        // px/ms.
        double dt = now - first->time;
        if (dt > 0) vh = (last.h - first->h) / dt, vv = (last.v - first->v) / dt;
    }
    _samples.clear();

    double duration = 0;
    // Finds the resting place of one axis and raises the shared duration when that axis has to
    // move. Both axes run in one tween, so the longer time wins.
    auto settle = [&](double position, double start, double velocity, double max, double page, bool active) {
        if (!active) return position;
        // Past an edge the velocity is ignored and the view returns to that edge.
        if (position < 0 || position > max) {
            duration = std::max(duration, _elasticSnapDuration * 1000);
            return std::clamp(position, 0.0, max);
        }
        double target = position, ms = 0;
        throwTarget(position, velocity, target, ms);
        if (_snapToPages) {
            if (_maxPagesPerThrow > 0 && page > 0) {
                // The limit counts from the page where the drag began, not from where it was
                // released. With page 100, a start at 200 and one page per throw, the target is
                // held between 100 and 300 before snapping.
                double from = std::min(nearestPage(start, page, max) * page, max);
                double reach = _maxPagesPerThrow * page;
                double limited = std::clamp(target, from - reach, from + reach);
                // A throw cut short settles like a page turn, not over the whole throw's time.
                if (limited != target) target = limited, ms = 0;
            }
            target = snapPosition(target, page, max);
            // A snap lasts at least the page duration, so a release without velocity, whose ms is
            // 0, still glides to its page.
            ms = std::max(ms, _pageThrowDuration * 1000);
        } else {
            target = std::clamp(target, 0.0, max);
        }
        if (target != position) duration = std::max(duration, ms);
        return target;
    };
    double h = settle(_hsp, _startH, vh, _maxH, pageWidth(), _dragH);
    double v = settle(_vsp, _startV, vv, _maxV, pageHeight(), _dragV);
    animateTo(h, v, duration / 1000);
}

// ---- Layout

void Scroller::refreshScrollRange() {
    if (!_viewPort) {
        _maxH = _maxV = 0;
        return;
    }
    _maxH = std::max(0.0, _viewPort->actualWidth() - _visibleWidth);
    // The covered band does not count as scrollable content: a view port 500 high with a band of
    // 40 and a visible height of 300 scrolls by 160.
    _maxV = std::max(0.0, _viewPort->actualHeight() - viewPortCoveredTop() - _visibleHeight);
}

void Scroller::draw() {
    // When nothing but SCROLL is invalid, the measuring is skipped and the placing at the end is
    // enough.
    if (isInvalid(~Invalidation::SCROLL) || !_viewPort || _viewPort->isInvalid()) {
        beforeViewPortValidation();
        double padH = insetLeft() + insetRight(), padV = insetTop() + insetBottom();
        double cover = viewPortCoveredTop();
        double measuredW = padH, measuredH = padV - cover;
        if (_viewPort) {
            // First pass: an UNSET size leaves that dimension to the view port, whose measured
            // size then feeds the scroller's own.
            _viewPort->setVisibleWidth(std::isnan(explicitWidth()) ? UNSET : explicitWidth() - padH);
            _viewPort->setVisibleHeight(std::isnan(explicitHeight()) ? UNSET
                                                                     : explicitHeight() - padV + cover);
            _viewPort->validate();
            measuredW += _viewPort->actualWidth();
            measuredH += _viewPort->actualHeight();
        }
        saveMeasurements(measuredW, measuredH);
        // Second pass: the visible area follows from the size the scroller ended up with, and the
        // view port is validated against it. The range is computed after this, since the view
        // port's size may have changed again.
        _visibleWidth = std::max(0.0, actualWidth() - padH);
        _visibleHeight = std::max(0.0, actualHeight() - padV);
        if (_viewPort) {
            _viewPort->setVisibleWidth(_visibleWidth);
            _viewPort->setVisibleHeight(_visibleHeight + cover);
            _viewPort->validate();
        }
        refreshScrollRange();
        fitBackgroundChild(_backgroundSkin);
        if (_clipContent) {
            setClipRect(Rectangle{0, 0, actualWidth(), actualHeight()});
        } else {
            setClipRect(std::nullopt);
        }
        // At rest, a range that shrank pulls the position back inside it.
        if (!_isScrolling && !_dragging) {
            double h = std::clamp(_hsp, 0.0, _maxH), v = std::clamp(_vsp, 0.0, _maxV);
            if (h != _hsp || v != _vsp) applyScrollPosition(h, v);
        }
    }
    // Placed in every pass, because an inset can change while the scroll positions stay the same,
    // and applyScrollPosition would then do nothing.
    placeViewPort();
    refreshScrollBars();
}

void Scroller::setHorizontalScrollBarFactory(ScrollBarFactory factory) {
    if (!assignAlways(_hBarFactory, std::move(factory), Invalidation::STYLES)) return;
    // The old factory's bar goes; refreshFactoryBar asks the new factory for one at the next
    // scroll.
    dropFactoryBar(_hScrollBar, _hBarFade);
}

void Scroller::setVerticalScrollBarFactory(ScrollBarFactory factory) {
    if (!assignAlways(_vBarFactory, std::move(factory), Invalidation::STYLES)) return;
    dropFactoryBar(_vScrollBar, _vBarFade);
}

void Scroller::dropFactoryBar(std::shared_ptr<SimpleScrollBar>& bar, std::shared_ptr<Tween>& fade) {
    // The fade is taken off the juggler before the bar it animates is disposed.
    if (fade) {
        if (auto* s = stage()) s->juggler().remove(fade.get());
        fade.reset();
    }
    if (!bar) return;
    if (bar->parent() == this) DisplayObjectContainer::removeChild(bar.get());
    bar->dispose();
    bar.reset();
}

void Scroller::refreshScrollBars() {
    bool on = _barMode != ScrollBarDisplayMode::NONE;
    // The test for a range above 0 also protects refreshPlainBar, which divides by it.
    bool wantH = on && _hPolicy != ScrollPolicy::OFF && _maxH > 0;
    bool wantV = on && _vPolicy != ScrollPolicy::OFF && _maxV > 0;
    if (_vBarFactory) {
        refreshFactoryBar(_vScrollBar, _vBarFade, _vBarFactory, false, wantV);
    } else {
        // Plain bars vanish as soon as scrolling ends, so _isScrolling is part of the condition.
        // Factory bars check it themselves, because they fade out first.
        refreshPlainBar(_vBar, false, wantV && _isScrolling);
    }
    if (_hBarFactory) {
        refreshFactoryBar(_hScrollBar, _hBarFade, _hBarFactory, true, wantH);
    } else {
        refreshPlainBar(_hBar, true, wantH && _isScrolling);
    }
}

void Scroller::refreshPlainBar(std::shared_ptr<Quad>& q, bool horizontal, bool wanted) {
    if (!wanted) {
        if (q) q->setVisible(false);
        return;
    }
    if (!q) {
        q = std::make_shared<Quad>(BAR_THICKNESS, BAR_THICKNESS, 0x000000);
        q->setAlpha(0.5);
        // Touches pass through the bar to the content below it.
        q->setTouchable(false);
    }
    if (q->parent() != this) DisplayObjectContainer::addChild(q);
    q->setVisible(true);
    if (horizontal) {
        double content = _visibleWidth + _maxH;
        // The bar's share of the track is the visible share of the content. With 200 visible and a
        // range of 600, the content is 800 and the bar 200 * 200 / 800 = 50 long; at position 300
        // it sits 0.5 * (200 - 50) = 75 along the track.
        double len = std::max(BAR_MIN_LENGTH, _visibleWidth * _visibleWidth / content);
        // Clamped so that the bar stays on its track while the content is pulled past an edge.
        double ratio = std::clamp(_hsp / _maxH, 0.0, 1.0);
        q->readjustSize(len, BAR_THICKNESS);
        q->setX(insetLeft() + ratio * (_visibleWidth - len));
        q->setY(actualHeight() - BAR_THICKNESS - 2);
    } else {
        double content = _visibleHeight + _maxV;
        double len = std::max(BAR_MIN_LENGTH, _visibleHeight * _visibleHeight / content);
        double ratio = std::clamp(_vsp / _maxV, 0.0, 1.0);
        q->readjustSize(BAR_THICKNESS, len);
        q->setX(actualWidth() - BAR_THICKNESS - 2);
        q->setY(insetTop() + ratio * (_visibleHeight - len));
    }
}

void Scroller::refreshFactoryBar(std::shared_ptr<SimpleScrollBar>& bar, std::shared_ptr<Tween>& fade,
                                 const ScrollBarFactory& factory, bool horizontal, bool wanted) {
    auto stopFade = [&] {
        if (!fade) return;
        if (auto* s = stage()) s->juggler().remove(fade.get());
        fade.reset();
    };
    if (!wanted) {
        stopFade();
        if (bar) bar->setVisible(false);
        return;
    }
    if (!bar) {
        // At rest no bar is created, so a view that is never scrolled never calls its factory.
        if (!_isScrolling) return;
        bar = factory();
        if (!bar) return;
        // The direction first: the theme styles the bar by it when it initialises.
        bar->setDirection(horizontal ? SimpleScrollBar::Direction::HORIZONTAL
                                     : SimpleScrollBar::Direction::VERTICAL);
        bar->setTouchable(false);
        bar->setVisible(false);
    }
    if (bar->parent() != this) DisplayObjectContainer::addChild(bar);
    bar->setMinimum(0);
    bar->setMaximum(horizontal ? _maxH : _maxV);
    bar->setPage(horizontal ? _visibleWidth : _visibleHeight);
    bar->setValue(horizontal ? _hsp : _vsp);
    if (horizontal) {
        bar->setWidth(_visibleWidth);
    } else {
        bar->setHeight(_visibleHeight);
    }
    // Validated before it is placed, because the lines below read its width and height.
    bar->validate();
    bar->setX(horizontal ? insetLeft() : actualWidth() - bar->width());
    bar->setY(horizontal ? actualHeight() - bar->height() : insetTop());

    if (_isScrolling) {
        // Scrolling again during a fade cancels it and restores full opacity.
        stopFade();
        bar->setAlpha(1);
        bar->setVisible(true);
        return;
    }
    // Refreshes also happen at rest, from draw for instance; a fade already under way must not
    // start over.
    if (!bar->visible() || fade) return;
    Stage* s = stage();
    if (!s || !(_hideBarDuration > 0)) {
        bar->setVisible(false);
        return;
    }
    fade = std::make_shared<Tween>(bar, _hideBarDuration, Transition::LINEAR);
    fade->fadeTo(0);
    // The scroller owns the fade, so a strong reference back to it from the callback would form a
    // cycle.
    std::weak_ptr<SimpleScrollBar> weakBar = bar;
    std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
    const Tween* raw = fade.get();
    bool isH = horizontal;
    fade->onComplete = [weakBar, weakSelf, raw, isH] {
        auto self = std::static_pointer_cast<Scroller>(weakSelf.lock());
        if (!self) return;
        // Looked up through the locked scroller, as the `fade` reference refers to its member and
        // could dangle by then. The address check ignores a fade that has since been replaced.
        auto& f = isH ? self->_hBarFade : self->_vBarFade;
        if (f.get() != raw) return;
        f.reset();
        if (auto b = weakBar.lock()) b->setVisible(false);
    };
    s->juggler().add(fade);
}

DisplayObject* Scroller::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    bool inside = local.x >= 0 && local.y >= 0 && local.x <= actualWidth() && local.y <= actualHeight();
    // Clipped content cannot be touched outside the area; unclipped content can.
    if (!inside && _clipContent) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    // Empty spots inside the area hit the scroller itself, so a drag can begin between the items.
    return inside ? this : nullptr;
}

void Scroller::dispose() {
    // Tweens, factory bars and the view port's listener are released before the base class
    // disposes the rest.
    stopAnimation();
    dropFactoryBar(_hScrollBar, _hBarFade);
    dropFactoryBar(_vScrollBar, _vBarFade);
    if (_viewPort) _viewPort->removeEventListener(_viewPortSub);
    Control::dispose();
}

}  // namespace tarsel
