// Scripted pointer input for the headless back end: touches and the mouse fed to the stage, in stage
// coordinates, as the window back end would feed them: through the native stage, when there is one, whose
// hit areas take the pointer before the display list.
#pragma once

#include <memory>

#include "platform/display/Stage.h"

namespace tarsel {

class NativeStage;

class HeadlessInput {
  public:
    explicit HeadlessInput(std::weak_ptr<Stage> stage, std::weak_ptr<NativeStage> native = {})
        : _stage(std::move(stage)), _native(std::move(native)) {}

    // A finger (id 0 and up).
    void touchBegin(double x, double y, int id = 0);
    void touchMove(double x, double y, int id = 0);
    void touchEnd(double x, double y, int id = 0);
    // Began and ended in one place.
    void tap(double x, double y, int id = 0);
    // Began at the start, `steps` moves to the end, ended there.
    void drag(double fromX, double fromY, double toX, double toY, int steps = 5, int id = 0);

    // The mouse: a move without the button is a hover.
    void mouseDown(double x, double y);
    void mouseMove(double x, double y);
    void mouseUp(double x, double y);

  private:
    void touch(int id, TouchPhase phase, double x, double y);
    void mouse(MouseAction action, double x, double y);

    std::weak_ptr<Stage> _stage;
    std::weak_ptr<NativeStage> _native;
};

}  // namespace tarsel
