/*
 * Splits pointer input between the native tree and the display list's stage, and sends keys and
 * text to the focused object or to the stage itself. A press that lands on a native object records
 * it in _owners under the touch id, and that entry, not what lies under the pointer, decides who
 * gets the later moves and the release. _mouseOnGpu does the same for a mouse press that went to
 * the display list. The focus, the touch owners and the display list's stage are held weakly and
 * looked up at each use, so none of them is kept alive from here.
 */
#include "platform/native/NativeStage.h"

#include <cmath>

#include "platform/core/Loop.h"

namespace tarsel {

NativeStage::NativeStage(double width, double height)
    : _width(width), _height(height), _fullScreenWidth(width), _fullScreenHeight(height) {}

NativeStage::~NativeStage() {
    detach();
}

// ---- Size and settings

void NativeStage::setStageSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0) return;
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    dispatchEventWith(Event::RESIZE, false, Point{width, height});
}

void NativeStage::setFullScreenSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0) return;
    _fullScreenWidth = width;
    _fullScreenHeight = height;
}

void NativeStage::setFrameRate(double fps) {
    if (!(fps > 0) || !std::isfinite(fps)) return;
    _frameRate = fps;
    // _loop is a plain pointer; the token tells whether the loop still exists before it is used.
    if (_loop && !_loopLife.expired()) _loop->setFrameRate(fps);
}

void NativeStage::setOrientation(StageOrientation orientation) {
    if (orientation == _orientation) return;
    _orientation = orientation;
    dispatchEventWith(ORIENTATION_CHANGE);
}

void NativeStage::setIdleMode(IdleMode mode) {
    if (mode == _idleMode) return;
    _idleMode = mode;
    if (_keepAwake) _keepAwake(mode == IdleMode::KEEP_AWAKE);
}

void NativeStage::setKeepAwakeHandler(std::function<void(bool)> handler) {
    _keepAwake = std::move(handler);
    if (_keepAwake) _keepAwake(_idleMode == IdleMode::KEEP_AWAKE);
}

void NativeStage::setActive(bool active) {
    if (active == _active) return;
    _active = active;
    dispatchEventWith(active ? Event::ACTIVATE : Event::DEACTIVATE);
}

void NativeStage::attach(Loop& loop) {
    _loop = &loop;
    _loopLife = loop.lifeToken();
    loop.setFrameRate(_frameRate);
}

void NativeStage::detach() {
    _loop = nullptr;
    _loopLife.reset();
}

// ---- Pointer

NativeDisplayObject* NativeStage::hitTarget(const Point& p) {
    if (!visible()) return nullptr;
    // With mouseEnabled on, a hit on a shape placed directly on the stage comes back as the stage
    // and so ends as nullptr below.
    NativeDisplayObject* hit = NativeSprite::hitTarget(p);
    // The stage itself never takes the pointer: what no native object takes belongs to the display list.
    return hit == this ? nullptr : hit;
}

namespace {

void sendPointer(NativeDisplayObject& target, const char* type, int id, double x, double y) {
    Point local = target.globalToLocal({x, y});
    Event event(type, true, NativePointer{id, x, y, local.x, local.y});
    target.dispatchEvent(event);
}

}  // namespace

void NativeStage::releaseFocusOutside(const Point& p) {
    auto focused = _focus.lock();
    if (!focused || focused->stage() != this) return;
    NativeDisplayObject* hit = hitTarget(p);
    if (hit == focused.get()) return;
    if (auto* sprite = focused->asSprite(); sprite && hit && sprite->contains(hit)) return;
    // Cleared first: code run by releaseFocus then finds no focus, and a new one it sets is not
    // wiped afterwards.
    _focus.reset();
    focused->releaseFocus();
}

void NativeStage::pointerBegan(int id, double x, double y) {
    releaseFocusOutside({x, y});
    // Hit-tested again: focus-out listeners may have changed what lies under the pointer.
    NativeDisplayObject* hit = hitTarget({x, y});
    if (!hit) return;
    auto target = hit->shared_from_this();
    // Recorded before the event goes out, so ownsTouch is already true for listeners, and the
    // entry remains even if the target is destroyed later.
    _owners[id] = target;
    sendPointer(*target, MOUSE_DOWN, id, x, y);
}

void NativeStage::pointerEnded(int id, double x, double y) {
    auto found = _owners.find(id);
    if (found == _owners.end()) return;
    // Locked for the rest of the call, so listeners of the up event cannot destroy the object
    // before the click is decided.
    auto began = found->second.lock();
    _owners.erase(found);
    std::shared_ptr<NativeDisplayObject> ended;
    if (NativeDisplayObject* hit = hitTarget({x, y})) ended = hit->shared_from_this();
    if (ended) sendPointer(*ended, MOUSE_UP, id, x, y);
    // A click needs the touch to end on the object it began on, or on something inside it, while that
    // object is still on this stage.
    if (!began || !ended || began->stage() != this) return;
    auto* sprite = began->asSprite();
    // Pressed on sprite A and released on a child inside it, the child gets MOUSE_UP and A gets
    // CLICK; released on a separate B, only B hears MOUSE_UP.
    if (ended == began || (sprite && sprite->contains(ended.get()))) sendPointer(*began, CLICK, id, x, y);
}

void NativeStage::handleTouch(int id, TouchPhase phase, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    bool owned = ownsTouch(id);
    switch (phase) {
        case TouchPhase::BEGAN:
            if (owned) return;
            pointerBegan(id, x, y);
            if (ownsTouch(id)) return;
            break;
        case TouchPhase::MOVED:
        case TouchPhase::STATIONARY:
            // Moves of an owned touch end here: no native event is sent and the display list does
            // not see them.
            if (owned) return;
            break;
        case TouchPhase::ENDED:
            if (owned) {
                pointerEnded(id, x, y);
                return;
            }
            break;
        case TouchPhase::HOVER:
            if (hitTarget({x, y})) return;
            break;
    }
    if (auto gpu = gpuStage()) gpu->handleTouch(id, phase, x, y);
}

void NativeStage::handleMouse(MouseAction action, double x, double y, SecondTouchKey key) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    auto gpu = gpuStage();
    switch (action) {
        case MouseAction::DOWN:
            if (ownsTouch(0) || _mouseOnGpu) return;
            pointerBegan(0, x, y);
            if (ownsTouch(0)) return;
            _mouseOnGpu = true;
            break;
        case MouseAction::MOVE:
            if (ownsTouch(0)) return;
            // Once a press belongs to the display list, its drag goes there even across native
            // objects.
            if (!_mouseOnGpu && hitTarget({x, y})) return;  // hovering a native hit area
            break;
        case MouseAction::UP:
            if (ownsTouch(0)) {
                pointerEnded(0, x, y);
                return;
            }
            // A release whose press went to neither side is dropped.
            if (!_mouseOnGpu) return;
            _mouseOnGpu = false;
            break;
    }
    if (gpu) gpu->handleMouse(action, x, y, key);
}

// ---- Keys and text

NativeDisplayObject* NativeStage::focus() const {
    auto f = _focus.lock();
    // An object that has left this stage does not count, but the link stays: put back while still
    // alive, it has the focus again.
    return f && f->stage() == this ? f.get() : nullptr;
}

void NativeStage::setFocus(const std::shared_ptr<NativeDisplayObject>& object) {
    _focus = object;
}

void NativeStage::handleKey(KeyAction action, const NativeKeyEvent& key) {
    Event event(action == KeyAction::DOWN ? KEY_DOWN : KEY_UP, true, key);
    NativeDisplayObject* target = focus();
    // The extra reference keeps the target alive while its listeners run; shared_from_this
    // requires the stage to be owned by a shared_ptr.
    auto keep = target ? target->shared_from_this() : shared_from_this();
    keep->dispatchEvent(event);
}

void NativeStage::handleTextInput(const std::string& text) {
    if (text.empty()) return;
    Event event(TEXT_INPUT, true, text);
    NativeDisplayObject* target = focus();
    auto keep = target ? target->shared_from_this() : shared_from_this();
    keep->dispatchEvent(event);
}

// ---- Drawing

void NativeStage::render(RenderList& out) {
    NativeRenderContext context(out);
    // The base class is spelled out because the render declared in this class hides the inherited
    // overload.
    NativeDisplayObject::render(context, Matrix{}, 1, ClipRegion::unbounded());
}

}  // namespace tarsel
