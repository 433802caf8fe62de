/*
 * Reads typed values out of a key-to-variant map, treating an empty slot like a missing key. The
 * typed getters go through find(), so that rule holds for them as well.
 */
#include "platform/ui/StyleRecord.h"

namespace tarsel {

bool StyleRecord::empty() const {
    for (const auto& [key, value] : _values) {
        // slot() leaves an empty entry behind when asked for a new key, so the map's size alone
        // would not tell.
        if (!std::holds_alternative<std::monostate>(value)) return false;
    }
    return true;
}

const StyleRecord::Value* StyleRecord::find(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end() || std::holds_alternative<std::monostate>(it->second)) return nullptr;
    return &it->second;
}

double StyleRecord::number(const std::string& key, double fallback) const {
    // Types must match exactly: a stored bool or text gives the fallback, not a converted number.
    const double* v = get<double>(key);
    return v ? *v : fallback;
}

std::string StyleRecord::text(const std::string& key, const std::string& fallback) const {
    const std::string* v = get<std::string>(key);
    return v ? *v : fallback;
}

bool StyleRecord::flag(const std::string& key, bool fallback) const {
    const bool* v = get<bool>(key);
    return v ? *v : fallback;
}

std::shared_ptr<DisplayObject> StyleRecord::displayObject(const std::string& key) const {
    const auto* v = get<std::shared_ptr<DisplayObject>>(key);
    return v ? *v : nullptr;
}

std::vector<std::string> StyleRecord::keys() const {
    std::vector<std::string> out;
    // The map is ordered, so the keys come out sorted by text, not in the order they were set.
    for (const auto& [key, value] : _values) {
        if (!std::holds_alternative<std::monostate>(value)) out.push_back(key);
    }
    return out;
}

}  // namespace tarsel
