#include "platform/display/Stage.h"

#include <cmath>

#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/display/TouchEvent.h"

namespace tarsel {

Stage::Stage(double width, double height, uint32_t color) : _width(width), _height(height), _color(color) {}

Stage::~Stage() {
    detach();
}

void Stage::setStageSize(double width, double height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    noteChange();
    dispatchEventWith(Event::RESIZE, false, Point{width, height});
}

void Stage::setFrameRate(double fps) {
    if (!(fps > 0)) return;
    _frameRate = fps;
    if (_loop && !_loopLife.expired()) _loop->setFrameRate(fps);
}

// ---- Frames

void Stage::advanceTime(double seconds) {
    _juggler.advanceTime(seconds);
    broadcastToListeners(Event::ENTER_FRAME);
}

const RenderList& Stage::flatten() {
    // Nothing that draws changed since: the list stands.
    if (_flattened && _flattenedAt == DisplayChanges::count()) return _renderList;
    _flattened = true;
    _flattenedAt = DisplayChanges::count();
    _renderList.clear();
    _renderList.clearColor = _color;
    RenderState state;
    state.culls = true;
    state.cull = {0, 0, _width, _height};
    for (const auto& c : children())
        c->render(_renderList, state);
    return _renderList;
}

void Stage::nextFrame(double seconds) {
    if (!_started) return;
    advanceTime(seconds);
    flatten();
    if (_renderHandler) _renderHandler(_renderList);
}

void Stage::attach(Loop& loop) {
    detach();
    _loop = &loop;
    _loopLife = loop.lifeToken();
    _lastFrame = -1;
    loop.setFrameRate(_frameRate);
    loop.setFrameHandler(weakLambda(self<Stage>(), [&loop](Stage& s) {
        double now = loop.now();
        double dt = s._lastFrame < 0 ? 0 : (now - s._lastFrame) / 1000.0;
        s._lastFrame = now;
        s.nextFrame(dt);
    }));
}

void Stage::detach() {
    if (_loop && !_loopLife.expired()) _loop->setFrameHandler(nullptr);
    _loop = nullptr;
}

// ---- Touch

DisplayObject* Stage::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (local.x < 0 || local.y < 0 || local.x > _width || local.y > _height) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

std::weak_ptr<DisplayObject> Stage::targetAt(double x, double y) {
    DisplayObject* hit = hitTest({x, y});
    if (!hit) hit = this;
    return hit->weak_from_this();
}

double Stage::nowMs() const {
    return Loop::hasCurrent() ? Loop::current().now() : 0;
}

std::vector<std::shared_ptr<Touch>> Stage::touches() const {
    std::vector<std::shared_ptr<Touch>> out;
    for (const auto& [id, t] : _touches)
        out.push_back(t);
    return out;
}

void Stage::handleTouch(int id, TouchPhase phase, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    auto found = _touches.find(id);
    std::shared_ptr<Touch> touch = found == _touches.end() ? nullptr : found->second;
    bool pressed = touch && touch->phase() != TouchPhase::HOVER;
    // A move or end without a press, or a second begin, is not a press.
    if ((phase == TouchPhase::MOVED || phase == TouchPhase::ENDED || phase == TouchPhase::STATIONARY) &&
        !pressed) {
        return;
    }
    if (phase == TouchPhase::BEGAN && pressed) return;
    if (phase == TouchPhase::HOVER && pressed) return;

    std::weak_ptr<DisplayObject> previous;
    if (!touch) {
        touch = std::make_shared<Touch>(id);
        touch->resetPosition(x, y);
        _touches[id] = touch;
    } else {
        previous = touch->target() ? touch->target()->weak_from_this() : std::weak_ptr<DisplayObject>{};
        touch->setPosition(x, y);
    }
    double now = nowMs();
    for (auto& [otherId, other] : _touches) {
        if (other != touch && other->phase() != TouchPhase::HOVER) other->setPhase(TouchPhase::STATIONARY);
    }
    touch->setPhase(phase);
    touch->setTimestamp(now);
    if (phase == TouchPhase::BEGAN) {
        touch->resetPosition(x, y);
        touch->setTarget(targetAt(x, y));
        bool near = std::hypot(x - _lastTap.x, y - _lastTap.y) <= MULTITAP_DISTANCE;
        int count = (now - _lastTap.time <= MULTITAP_TIME_MS && near) ? _lastTap.count + 1 : 1;
        touch->setTapCount(count);
    } else if (phase == TouchPhase::HOVER) {
        touch->setTarget(targetAt(x, y));
    }
    dispatchTouches(touch, phase == TouchPhase::HOVER ? previous : std::weak_ptr<DisplayObject>{});
    if (phase == TouchPhase::ENDED) {
        _lastTap = {x, y, now, touch->tapCount()};
        _touches.erase(id);
    }
}

void Stage::dispatchTouches(const std::shared_ptr<Touch>& changed,
                            const std::weak_ptr<DisplayObject>& previous) {
    std::vector<std::shared_ptr<Touch>> all = touches();
    if (std::find(all.begin(), all.end(), changed) == all.end()) all.push_back(changed);
    std::shared_ptr<DisplayObject> target =
        changed->target() ? changed->target()->shared_from_this() : nullptr;
    if (target) {
        TouchEvent event(all);
        target->dispatchEvent(event);
    }
    // The object the hover left hears of it too, so it can tell that the pointer is gone.
    auto left = previous.lock();
    if (left && left != target) {
        bool ancestor = false;
        if (auto* c = left->asContainer(); c && target) ancestor = c->contains(target.get());
        if (!ancestor) {
            TouchEvent event(all);
            left->dispatchEvent(event);
        }
    }
}

void Stage::handleMouse(MouseAction action, double x, double y, SecondTouchKey key) {
    bool mirror = _simulateMultitouch && key == SecondTouchKey::HELD;
    double mx = _width - x, my = _height - y;
    switch (action) {
        case MouseAction::DOWN:
            if (_mouseDown) return;
            _mouseDown = true;
            handleTouch(0, TouchPhase::BEGAN, x, y);
            if (mirror) {
                _mirrorActive = true;
                handleTouch(1, TouchPhase::BEGAN, mx, my);
            }
            break;
        case MouseAction::MOVE:
            if (!_mouseDown) {
                handleTouch(0, TouchPhase::HOVER, x, y);
                break;
            }
            handleTouch(0, TouchPhase::MOVED, x, y);
            if (_mirrorActive && mirror) {
                handleTouch(1, TouchPhase::MOVED, mx, my);
            } else if (_mirrorActive) {
                _mirrorActive = false;
                auto t = _touches.find(1);
                if (t != _touches.end())
                    handleTouch(1, TouchPhase::ENDED, t->second->globalX(), t->second->globalY());
            }
            break;
        case MouseAction::UP:
            if (!_mouseDown) return;
            _mouseDown = false;
            handleTouch(0, TouchPhase::ENDED, x, y);
            if (_mirrorActive) {
                _mirrorActive = false;
                handleTouch(1, TouchPhase::ENDED, mx, my);
            }
            break;
    }
}

}  // namespace tarsel
