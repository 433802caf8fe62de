#include "platform/display/DelayedCall.h"

#include <utility>

namespace tarsel {

DelayedCall::DelayedCall(std::function<void()> fn, double delay, int repeatCount)
    : _fn(std::move(fn)), _delay(delay > 0 ? delay : 0), _repeat(repeatCount) {}

void DelayedCall::reset(std::function<void()> fn, double delay) {
    _fn = std::move(fn);
    _delay = delay > 0 ? delay : 0;
    _current = 0;
    _done = 0;
}

bool DelayedCall::isComplete() const {
    return _repeat > 0 && _done >= _repeat;
}

void DelayedCall::advanceTime(double seconds) {
    if (isComplete()) return;
    _current += seconds;
    while (_current >= _delay && !isComplete()) {
        _current -= _delay;
        ++_done;
        auto fn = _fn;  // the call may reset or drop this object's function
        if (fn) fn();
        if (_delay <= 0) break;  // a zero delay fires once per step
    }
}

}  // namespace tarsel
