// Time source of the loop: real steady time for the app, virtual time that tests move by hand.
#pragma once

namespace tarsel {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since the clock was made.
    virtual double now() const = 0;
    virtual bool isVirtual() const { return false; }
};

class RealClock : public Clock {
  public:
    RealClock();
    double now() const override;

  private:
    double _origin;
};

class VirtualClock : public Clock {
  public:
    double now() const override { return _now; }
    bool isVirtual() const override { return true; }
    // Moves time forward; time never goes back.
    void setNow(double ms) {
        if (ms > _now) _now = ms;
    }
    void advance(double ms) { setNow(_now + ms); }

  private:
    double _now = 0;
};

}  // namespace tarsel
