// The sliding stack transition: the navigator's screens form a stack. Showing a screen that is not on
// the stack pushes it: it slides in from the right while the old one slides out to the left. Showing one
// that is on the stack pops back to it: it slides in from the left. The slide lasts `duration` seconds
// (0.4 by default) with ease-out on the stage's juggler; without a stage it ends at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Transition.h"
#include "platform/ui/ScreenNavigator.h"

namespace tarsel {

class Tween;

class SlideStackTransition : public ScreenTransition {
  public:
    explicit SlideStackTransition(double duration = 0.4, Transition ease = Transition::EASE_OUT)
        : _duration(duration), _ease(ease) {}
    ~SlideStackTransition() override;

    void run(ScreenNavigator& navigator, const std::shared_ptr<DisplayObject>& oldScreen,
             const std::string& oldID, const std::shared_ptr<DisplayObject>& newScreen,
             const std::string& newID, std::function<void()> done) override;
    void cancel() override;

    double duration() const { return _duration; }
    const std::vector<std::string>& stack() const { return _stack; }
    void clearStack() { _stack.clear(); }
    // True when the last change went back down the stack.
    bool lastWasPop() const { return _lastWasPop; }

  private:
    double _duration;
    Transition _ease;
    std::vector<std::string> _stack;
    bool _lastWasPop = false;
    std::shared_ptr<Tween> _tween;
    std::weak_ptr<DisplayObject> _stageRef;
    std::weak_ptr<DisplayObject> _old, _new;
    double _width = 0;
};

}  // namespace tarsel
