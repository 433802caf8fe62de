// A loop on virtual time for tests: `loop.advance(15000)` runs five 3000 ms retries in microseconds.
#pragma once

#include <memory>

#include "platform/core/Loop.h"

namespace tarsel::test {

class VirtualLoop {
  public:
    VirtualLoop() : _clock(std::make_shared<VirtualClock>()), _loop(_clock) { _loop.makeCurrent(); }

    Loop& loop() { return _loop; }
    VirtualClock& clock() { return *_clock; }
    double now() const { return _clock->now(); }
    void advance(double ms) { _loop.advance(ms); }
    void runUntilIdle(double limitMs = 600000) { _loop.runUntilIdle(limitMs); }

  private:
    std::shared_ptr<VirtualClock> _clock;
    Loop _loop;
};

}  // namespace tarsel::test
