/*
 * Keeps the styling functions in a map from kind to entry. Setters create an entry on demand,
 * while clearing and lookups go through find() and so add none; apply() runs whatever select()
 * picks.
 */
#include "platform/ui/StyleRegistry.h"

#include "platform/ui/Control.h"

namespace tarsel {

void StyleRegistry::setDefault(const std::string& kind, StyleFunction fn) {
    _kinds[kind].defaultFn = std::move(fn);
}

void StyleRegistry::setForName(const std::string& kind, const std::string& styleName, StyleFunction fn) {
    _kinds[kind].byName[styleName] = std::move(fn);
}

void StyleRegistry::clearDefault(const std::string& kind) {
    auto it = _kinds.find(kind);
    if (it != _kinds.end()) it->second.defaultFn = nullptr;
}

void StyleRegistry::clearForName(const std::string& kind, const std::string& styleName) {
    auto it = _kinds.find(kind);
    if (it != _kinds.end()) it->second.byName.erase(styleName);
}

bool StyleRegistry::hasDefault(const std::string& kind) const {
    auto it = _kinds.find(kind);
    return it != _kinds.end() && it->second.defaultFn;
}

bool StyleRegistry::hasName(const std::string& kind, const std::string& styleName) const {
    auto it = _kinds.find(kind);
    return it != _kinds.end() && it->second.byName.count(styleName) != 0;
}

// Returns a copy, so a function that clears or replaces its own entry while apply() runs it is not
// destroyed mid-call.
StyleFunction StyleRegistry::select(const Control& control) const {
    auto it = _kinds.find(control.styleKind());
    if (it == _kinds.end()) return {};
    for (const auto& name : control.styleNameList()) {
        auto f = it->second.byName.find(name);
        // An empty function stored under a name is passed over and the next name tried, although
        // hasName() still reports it.
        if (f != it->second.byName.end() && f->second) return f->second;
    }
    return it->second.defaultFn;
}

bool StyleRegistry::apply(Control& control) const {
    auto fn = select(control);
    if (!fn) return false;
    fn(control);
    return true;
}

}  // namespace tarsel
