// Told when an observed item changes.
#pragma once

#include <cstdint>

namespace tarsel {

class IItemObservable;

class IItemObserver {
  public:
    virtual ~IItemObserver() = default;
    virtual void update(IItemObservable& observable) = 0;
    virtual void updateWithType(IItemObservable& observable, int32_t type) = 0;
};

}  // namespace tarsel
