// An item that observers can watch.
#pragma once

#include <cstdint>
#include <memory>

#include "base/item/IItemObserver.h"

namespace tarsel {

class IItemObservable {
  public:
    virtual ~IItemObservable() = default;
    virtual void registerObserver(const std::shared_ptr<IItemObserver>& observer) = 0;
    virtual void unregisterObserver(const std::shared_ptr<IItemObserver>& observer) = 0;
    virtual void dispose() = 0;
    virtual void notifyObservers() = 0;
    virtual void notifyObserversWithType(int32_t type) = 0;
};

}  // namespace tarsel
