// Observer list of an item. The same observer may be listed more than once; observers are held weakly,
// so one that is gone is skipped.
#pragma once

#include <memory>
#include <vector>

#include "base/item/IItemObservable.h"

namespace tarsel {

class ItemObservable : public IItemObservable {
  public:
    ItemObservable() = default;
    ItemObservable(const ItemObservable&) = delete;
    ItemObservable& operator=(const ItemObservable&) = delete;

    void registerObserver(const std::shared_ptr<IItemObserver>& observer) override;
    // Removes only the most recent registration of the observer.
    void unregisterObserver(const std::shared_ptr<IItemObserver>& observer) override;
    // Runs the most derived cleanUp.
    void dispose() override { cleanUp(); }
    // In registration order; observers added or removed meanwhile take effect on the next notification.
    void notifyObservers() override;
    void notifyObserversWithType(int32_t type) override;

    virtual void cleanUp();
    size_t numObservers() const { return _observers ? _observers->size() : 0; }

  private:
    // Made with the first observer: most items are never watched, and every item read from a document
    // carries this field.
    std::unique_ptr<std::vector<std::weak_ptr<IItemObserver>>> _observers;
};

}  // namespace tarsel
