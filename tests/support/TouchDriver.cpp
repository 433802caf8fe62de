/*
 * Turns gestures into single touch events on the headless input; tap, drag and swipe are built
 * from down, move and up.
 */
#include "support/TouchDriver.h"

#include <algorithm>

#include "platform/core/Loop.h"

namespace tarsel::test {

void TouchDriver::down(double x, double y) {
    _input.touchBegin(x, y);
}

void TouchDriver::move(double x, double y) {
    _input.touchMove(x, y);
}

void TouchDriver::up(double x, double y) {
    _input.touchEnd(x, y);
}

void TouchDriver::hover(double x, double y) {
    _input.mouseMove(x, y);
}

void TouchDriver::tap(double x, double y) {
    down(x, y);
    up(x, y);
}

void TouchDriver::drag(double x0, double y0, double x1, double y1, int steps) {
    // At least one step, which also keeps the division below from dividing by zero.
    steps = std::max(1, steps);
    down(x0, y0);
    for (int i = 1; i <= steps; ++i) {
        // From x 0 to 100 in 5 steps the moves land on 20, 40, 60, 80 and 100.
        double t = double(i) / steps;
        move(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
    }
    up(x1, y1);
}

void TouchDriver::swipe(double x0, double y0, double x1, double y1, double durationMs, int steps) {
    steps = std::max(1, steps);
    down(x0, y0);
    for (int i = 1; i <= steps; ++i) {
        // Time passes before each move: 200 ms in 5 steps gives 40 ms each, and up follows the
        // last move at once. Without a loop this equals drag.
        if (_loop) _loop->advance(durationMs / steps);
        double t = double(i) / steps;
        move(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
    }
    up(x1, y1);
}

}  // namespace tarsel::test
