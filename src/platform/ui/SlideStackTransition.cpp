/*
 * Slides two screens side by side with one tween and keeps the stack of IDs that decides the side.
 * run() first ends a slide still under way, updates the stack, then either finishes at once or
 * hands a tween to the stage's juggler. Completion and cancel() both put the screens back at x 0,
 * but only completion calls done().
 */
#include "platform/ui/SlideStackTransition.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace tarsel {

SlideStackTransition::~SlideStackTransition() {
    cancel();
}

void SlideStackTransition::run(ScreenNavigator& navigator, const std::shared_ptr<DisplayObject>& oldScreen,
                               const std::string& /*oldID*/, const std::shared_ptr<DisplayObject>& newScreen,
                               const std::string& newID, std::function<void()> done) {
    cancel();
    auto found = std::find(_stack.begin(), _stack.end(), newID);
    _lastWasPop = found != _stack.end();
    if (_lastWasPop) {
        // The found screen stays as the top: going to A from A, B, C leaves A. Showing the current
        // top again also counts as a pop.
        _stack.erase(found + 1, _stack.end());
    } else if (!newID.empty()) {
        _stack.push_back(newID);
    }
    Stage* stage = navigator.stage();
    _width = navigator.actualWidth();
    if (!stage || _duration <= 0 || _width <= 0) {
        if (oldScreen) oldScreen->setX(0);
        if (newScreen) newScreen->setX(0);
        done();
        return;
    }
    // The new screen starts a screen's width away on the side it comes from.
    double sign = _lastWasPop ? -1 : 1;
    if (newScreen) newScreen->setX(sign * _width);
    if (oldScreen) oldScreen->setX(0);
    _old = oldScreen;
    _new = newScreen;
    _stageRef = stage->weak_from_this();

    // Weak references, so the tween keeps no screen alive.
    std::weak_ptr<DisplayObject> o = oldScreen, n = newScreen;
    double width = _width;
    auto progress = std::make_shared<double>(0);
    _tween = std::make_shared<Tween>(progress, _duration, _ease);
    _tween->animate([progress]() { return *progress; }, [progress](double v) { *progress = v; }, 1);
    _tween->onUpdate = [o, n, progress, width, sign]() {
        double p = *progress;
        // When pushing at width 320 and p 0.25, the new screen is at 240 and the old one at -80.
        if (auto s = n.lock()) s->setX(sign * width * (1 - p));
        if (auto s = o.lock()) s->setX(-sign * width * p);
    };
    _tween->onComplete = [this, o, n, done]() {
        if (auto s = o.lock()) s->setX(0);
        if (auto s = n.lock()) s->setX(0);
        // Cleared before done(), so a run() started from there finds nothing to cancel.
        _tween.reset();
        done();
    };
    stage->juggler().add(_tween);
}

void SlideStackTransition::cancel() {
    if (!_tween) return;
    if (auto st = _stageRef.lock()) {
        if (auto* stage = st->asStage()) stage->juggler().remove(_tween.get());
    }
    // onComplete holds a plain `this`, so it must not outlive the transition; the destructor
    // relies on this too.
    _tween->onComplete = nullptr;
    _tween->onUpdate = nullptr;
    _tween.reset();
    if (auto s = _old.lock()) s->setX(0);
    if (auto s = _new.lock()) s->setX(0);
}

}  // namespace tarsel
