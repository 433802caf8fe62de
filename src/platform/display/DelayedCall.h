// Calls a function after a delay on the juggler.
#pragma once

#include <functional>

#include "platform/display/Animatable.h"

namespace tarsel {

// Calls a function after a delay, `repeatCount` times (0 = until removed).
class DelayedCall : public Animatable {
  public:
    DelayedCall(std::function<void()> fn, double delay, int repeatCount = 1);

    void advanceTime(double seconds) override;
    bool isComplete() const override;
    int repeatCount() const { return _repeat; }
    void setRepeatCount(int count) { _repeat = count; }
    void reset(std::function<void()> fn, double delay);

  private:
    std::function<void()> _fn;
    double _delay;
    double _current = 0;
    int _repeat;
    int _done = 0;
};

}  // namespace tarsel
