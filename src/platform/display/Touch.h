// One finger or the mouse on the stage. The mouse is touch 0; motion without a button is a hover.
#pragma once

#include <memory>

#include "platform/display/Geometry.h"

namespace tarsel {

class DisplayObject;

enum class TouchPhase { HOVER, BEGAN, MOVED, STATIONARY, ENDED };

class Touch {
  public:
    explicit Touch(int id) : _id(id) {}

    int id() const { return _id; }
    TouchPhase phase() const { return _phase; }
    double globalX() const { return _globalX; }
    double globalY() const { return _globalY; }
    double previousGlobalX() const { return _previousGlobalX; }
    double previousGlobalY() const { return _previousGlobalY; }
    int tapCount() const { return _tapCount; }
    double timestamp() const { return _timestamp; }
    // The object hit when the touch began (for a hover: the object under it); nullptr once it is gone.
    DisplayObject* target() const { return _target.lock().get(); }

    // Position in `space` (nullptr: stage coordinates).
    Point getLocation(DisplayObject* space) const;
    Point getPreviousLocation(DisplayObject* space) const;
    Point getMovement(DisplayObject* space) const;
    // True when the target is `object` or lies inside it.
    bool isTouching(const DisplayObject* object) const;

    // Set by the stage.
    void setPhase(TouchPhase phase) { _phase = phase; }
    void setPosition(double x, double y) {
        _previousGlobalX = _globalX, _previousGlobalY = _globalY;
        _globalX = x, _globalY = y;
    }
    void resetPosition(double x, double y) {
        _globalX = _previousGlobalX = x;
        _globalY = _previousGlobalY = y;
    }
    void setTapCount(int count) { _tapCount = count; }
    void setTimestamp(double ms) { _timestamp = ms; }
    void setTarget(std::weak_ptr<DisplayObject> target) { _target = std::move(target); }

  private:
    int _id;
    TouchPhase _phase = TouchPhase::HOVER;
    double _globalX = 0, _globalY = 0;
    double _previousGlobalX = 0, _previousGlobalY = 0;
    int _tapCount = 0;
    double _timestamp = 0;
    std::weak_ptr<DisplayObject> _target;
};

}  // namespace tarsel
