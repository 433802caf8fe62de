// A show/hide animation of one display object: `start` shows it, `reverse` hides it; each callback runs at
// most once, when its run ends or when the opposite call cuts the run short. Times are in seconds.
#pragma once

#include <functional>

namespace tarsel {

class IRenderEffect {
  public:
    using Callback = std::function<void()>;

    virtual ~IRenderEffect() = default;

    virtual void onSetup() = 0;
    virtual void onSetupPost() = 0;
    virtual void dispose() = 0;
    // Whether the show run has finished (the slide reports its latest run of either direction).
    virtual bool isComplete() const = 0;
    virtual void start(Callback callback = {}) = 0;
    virtual void reverse(Callback callback = {}) = 0;

    virtual double delay() const = 0;
    virtual void setDelay(double seconds) = 0;
    virtual double time() const = 0;
    virtual void setTime(double seconds) = 0;
};

}  // namespace tarsel
