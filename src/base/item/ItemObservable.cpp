#include "base/item/ItemObservable.h"

namespace tarsel {

void ItemObservable::registerObserver(const std::shared_ptr<IItemObserver>& observer) {
    if (!_observers) _observers = std::make_unique<std::vector<std::weak_ptr<IItemObserver>>>();
    _observers->push_back(observer);
}

void ItemObservable::unregisterObserver(const std::shared_ptr<IItemObserver>& observer) {
    if (!_observers) return;
    for (auto it = _observers->rbegin(); it != _observers->rend(); ++it) {
        if (it->lock() == observer) {
            _observers->erase(std::next(it).base());
            return;
        }
    }
}

void ItemObservable::notifyObservers() {
    if (!_observers) return;
    const auto observers = *_observers;
    for (const auto& weak : observers)
        if (auto o = weak.lock()) o->update(*this);
}

void ItemObservable::notifyObserversWithType(int32_t type) {
    if (!_observers) return;
    const auto observers = *_observers;
    for (const auto& weak : observers)
        if (auto o = weak.lock()) o->updateWithType(*this, type);
}

void ItemObservable::cleanUp() {
    if (_observers) _observers->clear();
}

}  // namespace tarsel
