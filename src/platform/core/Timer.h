// A timer on the current loop: `delay` ms between ticks, `repeatCount` ticks (0 = forever), then complete.
// Destroying the timer, or the timer's owner, inside a callback is safe.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Loop.h"

namespace tarsel {

class Timer {
  public:
    explicit Timer(double delayMs, int repeatCount = 0, Loop* loop = nullptr);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();
    bool running() const { return _running; }
    int currentCount() const { return _count; }
    double delay() const { return _delay; }
    void setDelay(double ms);
    int repeatCount() const { return _repeat; }
    void setRepeatCount(int count) { _repeat = count; }

    std::function<void()> onTick;
    std::function<void()> onComplete;

  private:
    void schedule();
    void fire();

    Loop* _loop;
    std::weak_ptr<void> _loopLife;
    double _delay;
    int _repeat;
    int _count = 0;
    bool _running = false;
    Loop::TimerId _pending = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace tarsel
