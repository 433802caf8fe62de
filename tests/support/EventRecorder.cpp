/*
 * Listeners added by listenOn() append each event to two parallel lists, plain types and labelled
 * entries, until the destructor takes them off their dispatchers.
 */
#include "support/EventRecorder.h"

#include <algorithm>

namespace tarsel::test {

EventRecorder::~EventRecorder() {
    // Targets are held weakly, so the recorder keeps none alive and skips those already gone.
    for (auto& b : _bindings)
        if (auto t = b.target.lock()) t->removeEventListener(b.sub);
}

void EventRecorder::listenOn(const std::shared_ptr<EventDispatcher>& target,
                             std::initializer_list<std::string> types, const std::string& label) {
    for (const auto& type : types) {
        // The callback checks this before touching `this`, in case it outlives the recorder.
        std::weak_ptr<bool> alive = _alive;
        auto sub = target->addEventListener(type, [this, alive, label](Event& e) {
            if (alive.expired()) return;
            _types.push_back(e.type());
            _entries.push_back(label.empty() ? e.type() : label + ":" + e.type());
        });
        _bindings.push_back({target, sub});
    }
}

std::vector<std::string> EventRecorder::types() const {
    return _types;
}

int EventRecorder::count(const std::string& type) const {
    return int(std::count(_types.begin(), _types.end(), type));
}

// The listeners stay, so recording goes on.
void EventRecorder::clear() {
    _types.clear();
    _entries.clear();
}

}  // namespace tarsel::test
