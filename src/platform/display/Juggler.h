// The shared animation clock: tweens and delayed calls advance on it, driven by the stage's frames (or by
// hand in tests). Adding and removing during a step is safe; removal leaves values where they are.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"

namespace tarsel {

class DelayedCall;

class Juggler {
  public:
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable* object);
    void remove(const std::shared_ptr<Animatable>& object) { remove(object.get()); }
    bool contains(const Animatable* object) const;
    bool contains(const std::shared_ptr<Animatable>& object) const { return contains(object.get()); }
    // Removes every animatable of that target.
    void removeTweens(const void* target);
    template <class T>
    void removeTweens(const std::shared_ptr<T>& target) {
        removeTweens(static_cast<const void*>(target.get()));
    }
    bool containsTweens(const void* target) const;
    void purge();
    // `fn` after `seconds` of juggler time.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> fn, double seconds);

    void advanceTime(double seconds);
    double elapsedTime() const { return _elapsed; }
    size_t size() const;

  private:
    std::vector<std::shared_ptr<Animatable>> _objects;
    double _elapsed = 0;
};

}  // namespace tarsel
