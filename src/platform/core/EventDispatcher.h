// Listener registry by event type. Listeners are removed by the Subscription id that adding them gave;
// adding or removing listeners, or destroying the dispatcher, during a dispatch is safe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace tarsel {

struct Subscription {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Subscription& other) const { return id == other.id; }
};

using Listener = std::function<void(Event&)>;

class EventDispatcher {
  public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    Subscription addEventListener(const std::string& type, Listener listener);
    // Removes the listener and clears the id; false when it was not registered here.
    bool removeEventListener(Subscription& subscription);
    // Removes every listener of `type`, or every listener at all when `type` is empty.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;

    // Sets the target when unset and runs the listeners here. Display objects override it to bubble.
    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

  protected:
    // Runs this object's listeners of the event's type with this object as current target. Returns false
    // when a listener destroyed this dispatcher, so the caller must not touch it any more.
    bool invokeListeners(Event& event);

    // Dispatch in a tree of dispatchers: the target's listeners, then each ancestor's up `parent()`
    // from the nearest, until one stops the propagation. The chain is fixed before any listener runs and
    // kept alive to the end, the target too; an ancestor not held by a shared_ptr ends it.
    template <class Node>
    static void dispatchBubbling(Node& target, Event& event) {
        if (!event.target()) event.setTarget(&target);
        if (!event.bubbles() || !target.parent()) {
            target.invokeListeners(event);
            return;
        }
        std::vector<decltype(target.weak_from_this().lock())> chain;
        for (auto* o = target.parent(); o; o = o->parent()) {
            auto strong = o->weak_from_this().lock();
            if (!strong) break;
            chain.push_back(std::move(strong));
        }
        auto self = target.weak_from_this().lock();
        if (!target.invokeListeners(event)) return;
        for (auto& o : chain) {
            if (event.isPropagationStopped()) return;
            if (!static_cast<EventDispatcher&>(*o).invokeListeners(event)) return;
        }
    }

  private:
    struct Entry {
        uint64_t id;
        std::string type;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> _listeners;
    std::shared_ptr<bool> _alive;
};

}  // namespace tarsel
