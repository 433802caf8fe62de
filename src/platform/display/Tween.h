// Moves properties of one target from their values at the tween's start to end values over `time`
// seconds, after an optional delay. Properties are read when the tween starts (after its delay), so a
// value changed meanwhile is where it starts from. A target that is gone makes the steps do nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <type_traits>

#include "platform/core/Callback.h"
#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Transition.h"

namespace tarsel {

class Tween : public Animatable {
  public:
    template <class T>
    Tween(const std::shared_ptr<T>& target, double time, Transition transition = Transition::LINEAR)
        : _key(static_cast<const void*>(target.get())), _time(time > 0 ? time : 0), _transition(transition) {
        if constexpr (std::is_base_of_v<DisplayObject, T>) _display = target;
    }

    // ---- Properties of a display-object target: "x", "y", "alpha", "scaleX", "scaleY", "scale",
    // "rotation", "width", "height", "pivotX", "pivotY". An unknown name is ignored (traced).
    void animate(const std::string& property, double endValue);
    void moveTo(double x, double y);
    void fadeTo(double alpha) { animate("alpha", alpha); }
    void scaleTo(double scale) { animate("scale", scale); }
    // ---- Any property with a getter and a setter.
    void animate(std::function<double()> getter, std::function<void(double)> setter, double endValue);
    template <class O, class U>
    void animate(const std::shared_ptr<O>& object, double (U::*getter)() const, void (U::*setter)(double),
                 double endValue) {
        static_assert(std::is_base_of_v<U, O>, "the accessors must belong to the object");
        std::weak_ptr<O> weak = object;
        animate(
            [weak, getter]() {
                auto s = weak.lock();
                return s ? ((*s).*getter)() : 0.0;
            },
            weakCallback(weak, setter), endValue);
    }

    double delay() const { return _delay; }
    void setDelay(double seconds);
    double totalTime() const { return _time; }
    double currentTime() const { return _current; }
    // Eased progress, 0..1.
    double progress() const;
    Transition transition() const { return _transition; }

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    // Runs once, on the step that reaches the end.
    std::function<void()> onComplete;

    void advanceTime(double seconds) override;
    bool isComplete() const override { return _complete; }
    const void* target() const override { return _key; }

  private:
    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double start = 0;
        double end = 0;
    };

    const void* _key;
    std::weak_ptr<DisplayObject> _display;
    double _time;
    Transition _transition;
    double _delay = 0;
    double _current = 0;
    bool _started = false;
    bool _complete = false;
    std::vector<Property> _properties;
};

}  // namespace tarsel
