#include "platform/display/Juggler.h"

#include <algorithm>

#include "platform/display/DelayedCall.h"

namespace tarsel {

void Juggler::add(std::shared_ptr<Animatable> object) {
    if (!object || contains(object.get())) return;
    _objects.push_back(std::move(object));
}

void Juggler::remove(const Animatable* object) {
    // Slots are cleared, not erased, so that a step in progress keeps its places.
    for (auto& o : _objects) {
        if (o.get() == object) o.reset();
    }
}

bool Juggler::contains(const Animatable* object) const {
    if (!object) return false;
    return std::any_of(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == object; });
}

void Juggler::removeTweens(const void* target) {
    if (!target) return;
    for (auto& o : _objects) {
        if (o && o->target() == target) o.reset();
    }
}

bool Juggler::containsTweens(const void* target) const {
    if (!target) return false;
    return std::any_of(_objects.begin(), _objects.end(),
                       [&](const auto& o) { return o && o->target() == target; });
}

void Juggler::purge() {
    for (auto& o : _objects)
        o.reset();
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> fn, double seconds) {
    auto call = std::make_shared<DelayedCall>(std::move(fn), seconds);
    add(call);
    return call;
}

size_t Juggler::size() const {
    return size_t(std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return bool(o); }));
}

void Juggler::advanceTime(double seconds) {
    if (!(seconds > 0)) seconds = 0;
    _elapsed += seconds;
    // Objects added during this step wait for the next one.
    size_t count = _objects.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Animatable> o = _objects[i];
        if (!o) continue;
        o->advanceTime(seconds);
        if (o->isComplete() && i < _objects.size() && _objects[i] == o) _objects[i].reset();
    }
    _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
}

}  // namespace tarsel
