// Drives the stage like a finger (the mouse as touch 0): tap, drag and swipe at stage points. Steps of a
// swipe are spread over virtual time when a loop is given, so velocity-based code sees real durations.
#pragma once

#include "platform/display/Stage.h"

namespace tarsel {
class Loop;
}

namespace tarsel::test {

class TouchDriver {
  public:
    explicit TouchDriver(Stage& stage, Loop* loop = nullptr) : _stage(stage), _loop(loop) {}

    void down(double x, double y);
    void move(double x, double y);
    void up(double x, double y);
    // Down and up at one point.
    void tap(double x, double y);
    // Down at the start, `steps` moves to the end, up at the end; no time passes.
    void drag(double x0, double y0, double x1, double y1, int steps = 5);
    // As drag, spread over `durationMs` of loop time.
    void swipe(double x0, double y0, double x1, double y1, double durationMs = 200, int steps = 5);
    // A pointer over the stage without contact.
    void hover(double x, double y);

  private:
    Stage& _stage;
    Loop* _loop;
};

}  // namespace tarsel::test
