// Scripted pointer input for the headless back end: touches and the mouse fed to the stage, in stage
// coordinates, as the window back end would feed them.
#pragma once

#include <memory>

namespace tarsel {

class Stage;

class HeadlessInput {
  public:
    explicit HeadlessInput(std::weak_ptr<Stage> stage) : _stage(std::move(stage)) {}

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
    std::weak_ptr<Stage> _stage;
};

}  // namespace tarsel
