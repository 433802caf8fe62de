// Something the juggler moves forward in time.
#pragma once

namespace tarsel {

class Animatable {
  public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // Finished animatables leave the juggler after the step in which they finish.
    virtual bool isComplete() const = 0;
    // The object it animates, for Juggler::removeTweens; nullptr when none.
    virtual const void* target() const { return nullptr; }
};

}  // namespace tarsel
