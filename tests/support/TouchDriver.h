// Drives the stage like a finger through the headless back end's scripted input: tap, drag and swipe at
// stage points. Steps of a swipe are spread over virtual time when a loop is given, so velocity-based code
// sees real durations.
#pragma once

#include "platform/backend/headless/HeadlessInput.h"

namespace tarsel {
class Loop;
}

namespace tarsel::test {

class TouchDriver {
  public:
    explicit TouchDriver(HeadlessInput& input, Loop* loop = nullptr) : _input(input), _loop(loop) {}

    void down(double x, double y);
    void move(double x, double y);
    void up(double x, double y);
    // Down and up at one point.
    void tap(double x, double y);
    // Down at the start, `steps` moves to the end, up at the end; no time passes.
    void drag(double x0, double y0, double x1, double y1, int steps = 5);
    // As drag, spread over `durationMs` of loop time.
    void swipe(double x0, double y0, double x1, double y1, double durationMs = 200, int steps = 5);
    // The mouse over the stage without its button.
    void hover(double x, double y);

  private:
    HeadlessInput& _input;
    Loop* _loop;
};

}  // namespace tarsel::test
