#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace tarsel {

namespace {
uint64_t nextSubscriptionId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

EventDispatcher::EventDispatcher() : _alive(std::make_shared<bool>(true)) {}

EventDispatcher::~EventDispatcher() {
    *_alive = false;
}

Subscription EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    if (!listener) return {};
    Subscription sub{nextSubscriptionId()};
    _listeners.push_back({sub.id, type, std::make_shared<Listener>(std::move(listener))});
    return sub;
}

bool EventDispatcher::removeEventListener(Subscription& subscription) {
    if (!subscription) return false;
    auto it = std::find_if(_listeners.begin(), _listeners.end(),
                           [&](const Entry& e) { return e.id == subscription.id; });
    subscription = {};
    if (it == _listeners.end()) return false;
    _listeners.erase(it);
    return true;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (type.empty()) {
        _listeners.clear();
        return;
    }
    _listeners.erase(
        std::remove_if(_listeners.begin(), _listeners.end(), [&](const Entry& e) { return e.type == type; }),
        _listeners.end());
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(_listeners.begin(), _listeners.end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (!event.target()) event.setTarget(this);
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

bool EventDispatcher::invokeListeners(Event& event) {
    // Snapshot: listeners added during this dispatch wait for the next one; removed ones are skipped.
    std::vector<std::pair<uint64_t, std::shared_ptr<Listener>>> snapshot;
    for (const auto& e : _listeners) {
        if (e.type == event.type()) snapshot.emplace_back(e.id, e.fn);
    }
    if (snapshot.empty()) return true;
    std::weak_ptr<bool> alive = _alive;
    for (auto& [id, fn] : snapshot) {
        auto still = std::find_if(_listeners.begin(), _listeners.end(),
                                  [id = id](const Entry& e) { return e.id == id; });
        if (still == _listeners.end()) continue;
        event.setCurrentTarget(this);
        (*fn)(event);
        auto flag = alive.lock();
        if (!flag || !*flag) return false;
        if (event.isImmediatePropagationStopped()) break;
    }
    return true;
}

}  // namespace tarsel
