/*
 * Steps a set of getter and setter pairs from start to end values as time is fed in through
 * advanceTime. The animate overloads only register pairs; the first step that outlasts the delay
 * samples the start values, and that step and later ones write eased values and run the callbacks.
 * Register properties before that first step, because the start values are read just once.
 */
#include "platform/display/Tween.h"

#include <algorithm>

#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"

namespace tarsel {

void Tween::animate(std::function<double()> getter, std::function<void(double)> setter, double endValue) {
    if (!getter || !setter) return;
    // The 0 is a placeholder until advanceTime reads the real start value.
    _properties.push_back({std::move(getter), std::move(setter), 0, endValue});
}

void Tween::animate(const std::string& property, double endValue) {
    using D = DisplayObject;
    struct Accessor {
        const char* name;
        double (D::*get)() const;
        void (D::*set)(double);
    };
    static const Accessor plain[] = {
        {"x", &D::x, &D::setX},
        {"y", &D::y, &D::setY},
        {"alpha", &D::alpha, &D::setAlpha},
        {"scaleX", &D::scaleX, &D::setScaleX},
        {"scaleY", &D::scaleY, &D::setScaleY},
        {"scale", &D::scale, &D::setScale},
        {"rotation", &D::rotation, &D::setRotation},
        {"pivotX", &D::pivotX, &D::setPivotX},
        {"pivotY", &D::pivotY, &D::setPivotY},
    };
    // Held weakly so that a running tween does not keep its target alive; the getters give 0 once
    // it is gone.
    std::weak_ptr<D> weak = _display;
    for (const Accessor& a : plain) {
        if (property == a.name) {
            animate(
                [weak, get = a.get]() {
                    auto s = weak.lock();
                    return s ? ((*s).*get)() : 0.0;
                },
                weakCallback(weak, a.set), endValue);
            return;
        }
    }
    if (property == "width" || property == "height") {
        bool w = property == "width";
        animate(
            [weak, w]() {
                auto s = weak.lock();
                return s ? (w ? s->width() : s->height()) : 0.0;
            },
            weakLambda(weak, [w](D& s, double v) { w ? s.setWidth(v) : s.setHeight(v); }), endValue);
        return;
    }
    trace("Tween - unknown property " + property);
}

void Tween::moveTo(double x, double y) {
    animate("x", x);
    animate("y", y);
}

void Tween::setDelay(double seconds) {
    // Written so that NaN, like a negative delay, becomes 0.
    _delay = seconds > 0 ? seconds : 0;
}

double Tween::progress() const {
    // A tween of zero length counts as finished, which also avoids dividing by zero; it jumps to
    // its end values on its first step.
    double r = _time > 0 ? std::clamp(_current / _time, 0.0, 1.0) : 1;
    return applyTransition(_transition, r);
}

void Tween::advanceTime(double seconds) {
    // The negated comparison rejects NaN as well as negative steps.
    if (_complete || !(seconds >= 0)) return;
    if (_delay > 0) {
        // Time left over from the delay goes into the tween: a delay of 0.3 and a step of 0.5
        // leave 0.2 to animate.
        double used = std::min(_delay, seconds);
        _delay -= used;
        seconds -= used;
        if (_delay > 0) return;
    }
    if (!_started) {
        _started = true;
        for (auto& p : _properties)
            p.start = p.get();
        // Callbacks may drop the tween from the juggler; the juggler holds it for the whole step.
        invokeIf(onStart);
    }
    // Capped so that a long last step ends at full progress, not beyond it.
    _current = std::min(_time, _current + seconds);
    double eased = progress();
    for (auto& p : _properties)
        p.set(p.start + (p.end - p.start) * eased);
    invokeIf(onUpdate);
    if (_current >= _time) {
        // Set before the callback, so onComplete sees a finished tween and a nested advanceTime
        // returns at once.
        _complete = true;
        invokeIf(onComplete);
    }
}

}  // namespace tarsel
