// What every show/hide effect shares: the show run (`tween`), the fade's hide run (`tweenOut`), one slot
// for the pending callback, and the end handlers. Runs go on the shared animation clock (the GPU stage's
// juggler) with ease-out.
//
// An end handler acts only for the run that is still current in its slot, so an older run that ends late
// never stops a newer one. A disposed or destroyed effect calls nothing.
#pragma once

#include <functional>
#include <memory>

#include "base/render/effect/IRenderEffect.h"

namespace tarsel {

class DisplayObject;
class Stage;
class Tween;

class RenderTweenEffectBase : public IRenderEffect {
  public:
    explicit RenderTweenEffectBase(const std::shared_ptr<DisplayObject>& target);
    ~RenderTweenEffectBase() override;
    RenderTweenEffectBase(const RenderTweenEffectBase&) = delete;
    RenderTweenEffectBase& operator=(const RenderTweenEffectBase&) = delete;

    double delay() const override { return _delay; }
    void setDelay(double seconds) override { _delay = seconds; }
    double time() const override { return _time; }
    void setTime(double seconds) override { _time = seconds; }
    // The slide's hide run; negative: it lasts `time`.
    double timeOut() const { return _timeOut; }
    void setTimeOut(double seconds) { _timeOut = seconds; }

    // Takes both runs off the clock and forgets them; a pending callback is not called.
    void dispose() override;
    bool isComplete() const override;

    std::shared_ptr<DisplayObject> target() const { return _target.lock(); }
    const std::shared_ptr<Tween>& tween() const { return _tween; }
    const std::shared_ptr<Tween>& tweenOut() const { return _tweenOut; }

  protected:
    enum class Slot { SHOW, HIDE };

    // End of the run in `tween`: off the clock, then the pending callback (the slot is cleared first, so
    // the callback may start another run).
    void onCompleted();
    // The same for `tweenOut`.
    void onCompletedOut();
    void storeCallback(Callback callback) { _onCompletedCallback = std::move(callback); }

    // A new ease-out tween of the target over `seconds` after `delay`, stored in the slot (an older run
    // there leaves the clock first) and put on the clock; the caller adds its properties in `build`.
    void run(Slot slot, double seconds, const std::function<void(Tween&)>& build);

  private:
    void removeFromClock(const std::shared_ptr<Tween>& tween);
    void runEnded(Slot slot, const Tween* which);

    std::shared_ptr<Tween> _tween;
    std::shared_ptr<Tween> _tweenOut;
    std::weak_ptr<DisplayObject> _target;
    Callback _onCompletedCallback;
    double _delay = 0;
    double _time = 1;
    double _timeOut = -1;
    std::weak_ptr<Stage> _clockStage;
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace tarsel
