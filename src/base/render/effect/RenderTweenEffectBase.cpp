#include "base/render/effect/RenderTweenEffectBase.h"

#include "base/utils/platform/StageReference.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace tarsel {

RenderTweenEffectBase::RenderTweenEffectBase(const std::shared_ptr<DisplayObject>& target)
    : _target(target) {}

RenderTweenEffectBase::~RenderTweenEffectBase() {
    dispose();
}

void RenderTweenEffectBase::dispose() {
    removeFromClock(_tween);
    removeFromClock(_tweenOut);
    _tween.reset();
    _tweenOut.reset();
    _onCompletedCallback = nullptr;
}

bool RenderTweenEffectBase::isComplete() const {
    return !_tween || _tween->isComplete();
}

void RenderTweenEffectBase::onCompleted() {
    removeFromClock(_tween);
    if (_onCompletedCallback) {
        Callback callback = std::move(_onCompletedCallback);
        _onCompletedCallback = nullptr;
        callback();
    }
}

void RenderTweenEffectBase::onCompletedOut() {
    removeFromClock(_tweenOut);
    if (_onCompletedCallback) {
        Callback callback = std::move(_onCompletedCallback);
        _onCompletedCallback = nullptr;
        callback();
    }
}

void RenderTweenEffectBase::removeFromClock(const std::shared_ptr<Tween>& tween) {
    if (!tween) return;
    if (auto stage = _clockStage.lock()) stage->juggler().remove(tween.get());
}

void RenderTweenEffectBase::runEnded(Slot slot, const Tween* which) {
    // Only the run still held in its slot may end it; an older one finishing late is ignored.
    if (slot == Slot::SHOW) {
        if (_tween.get() == which) onCompleted();
    } else {
        if (_tweenOut.get() == which) onCompletedOut();
    }
}

void RenderTweenEffectBase::run(Slot slot, double seconds, const std::function<void(Tween&)>& build) {
    std::shared_ptr<Tween>& held = slot == Slot::SHOW ? _tween : _tweenOut;
    // The older run only leaves the clock: its end handler may be the one running now, and the check in
    // runEnded keeps it from acting later.
    removeFromClock(held);

    auto tween = std::make_shared<Tween>(_target.lock(), seconds, Transition::EASE_OUT);
    tween->setDelay(_delay);
    build(*tween);
    std::weak_ptr<char> alive = _alive;
    const Tween* raw = tween.get();
    tween->onComplete = [this, alive, slot, raw]() {
        // The effect may be gone; `alive` dies with it.
        if (alive.expired()) return;
        runEnded(slot, raw);
    };
    held = tween;

    std::shared_ptr<Stage> stage = StageReference::getGpuStage();
    if (!stage) {
        if (auto t = _target.lock())
            if (Stage* own = t->stage()) stage = own->self<Stage>();
    }
    _clockStage = stage;
    if (stage) {
        stage->juggler().add(tween);
    } else {
        // No clock to run on: the run ends at once.
        tween->advanceTime(_delay + seconds);
    }
}

}  // namespace tarsel
