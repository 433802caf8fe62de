/*
 * The public calls end in touch() or mouse(), which hand the event to at most one receiver: the
 * native stage while it lives, otherwise the display list's stage. Both are held weakly, so input
 * sent after they are gone does nothing.
 */
#include "platform/backend/headless/HeadlessInput.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/native/NativeStage.h"

namespace tarsel {

void HeadlessInput::touch(int id, TouchPhase p, double x, double y) {
    if (auto n = _native.lock()) {
        n->handleTouch(id, p, x, y);
    } else if (auto s = _stage.lock()) {
        s->handleTouch(id, p, x, y);
    }
}

void HeadlessInput::mouse(MouseAction a, double x, double y) {
    if (auto n = _native.lock()) {
        n->handleMouse(a, x, y);
    } else if (auto s = _stage.lock()) {
        s->handleMouse(a, x, y);
    }
}

void HeadlessInput::touchBegin(double x, double y, int id) {
    touch(id, TouchPhase::BEGAN, x, y);
}

void HeadlessInput::touchMove(double x, double y, int id) {
    touch(id, TouchPhase::MOVED, x, y);
}

void HeadlessInput::touchEnd(double x, double y, int id) {
    touch(id, TouchPhase::ENDED, x, y);
}

void HeadlessInput::tap(double x, double y, int id) {
    touchBegin(x, y, id);
    touchEnd(x, y, id);
}

void HeadlessInput::drag(double fromX, double fromY, double toX, double toY, int steps, int id) {
    // A count below one still gives one move, straight to the end. With 5 steps from x 0 to 100
    // the moves land at 20, 40, 60, 80 and 100, and the touch ends at 100 as well.
    steps = std::max(1, steps);
    touchBegin(fromX, fromY, id);
    for (int i = 1; i <= steps; ++i) {
        double f = double(i) / steps;
        touchMove(fromX + (toX - fromX) * f, fromY + (toY - fromY) * f, id);
    }
    touchEnd(toX, toY, id);
}

void HeadlessInput::mouseDown(double x, double y) {
    mouse(MouseAction::DOWN, x, y);
}

void HeadlessInput::mouseMove(double x, double y) {
    mouse(MouseAction::MOVE, x, y);
}

void HeadlessInput::mouseUp(double x, double y) {
    mouse(MouseAction::UP, x, y);
}

}  // namespace tarsel
