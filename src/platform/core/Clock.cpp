#include "platform/core/Clock.h"

#include <chrono>

namespace tarsel {

namespace {
double steadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RealClock::RealClock() : _origin(steadyMs()) {}

double RealClock::now() const {
    return steadyMs() - _origin;
}

}  // namespace tarsel
