#include "platform/core/Timer.h"

namespace tarsel {

Timer::Timer(double delayMs, int repeatCount, Loop* loop)
    : _loop(loop ? loop : &Loop::current()), _delay(delayMs >= 0 ? delayMs : 0), _repeat(repeatCount) {
    _loopLife = _loop->lifeToken();
}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (_running) return;
    _running = true;
    schedule();
}

void Timer::stop() {
    _running = false;
    if (_pending) {
        if (!_loopLife.expired()) _loop->clearTimeout(_pending);
        _pending = 0;
    }
}

void Timer::reset() {
    stop();
    _count = 0;
}

void Timer::setDelay(double ms) {
    _delay = ms >= 0 ? ms : 0;
    if (_running) {
        stop();
        start();
    }
}

void Timer::schedule() {
    if (_loopLife.expired()) return;
    std::weak_ptr<char> alive = _alive;
    _pending = _loop->setTimeout(_delay, [this, alive] {
        if (alive.expired()) return;
        _pending = 0;
        fire();
    });
}

void Timer::fire() {
    std::weak_ptr<char> alive = _alive;
    ++_count;
    const bool last = _repeat > 0 && _count >= _repeat;
    if (!last) schedule();
    if (last) _running = false;
    if (onTick) {
        auto tick = onTick;
        tick();
        if (alive.expired()) return;
    }
    if (last && onComplete) {
        auto done = onComplete;
        done();
    }
}

}  // namespace tarsel
