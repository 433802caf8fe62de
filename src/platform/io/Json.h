// JSON over nlohmann-json that never throws to its callers: parsing gives an optional, writing replaces
// invalid UTF-8, and the getters fall back to a default for a missing member or one of another type.
// Parsing refuses documents nested deeper than MAX_DEPTH, so nothing that copies, writes or compares a
// parsed value recurses deep enough to overflow the stack.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tarsel {

class Json {
  public:
    using Value = nlohmann::json;

    Json() = delete;

    // Arrays and objects inside one another; no document of this system comes near it.
    static constexpr int MAX_DEPTH = 128;

    // None for text that is not JSON or is nested deeper than MAX_DEPTH.
    static std::optional<Value> parse(const std::string& text);
    // Compact unless `indent` >= 0.
    static std::string stringify(const Value& value, int indent = -1);

    static std::string getString(const Value& object, const std::string& key,
                                 const std::string& fallback = "");
    static double getNumber(const Value& object, const std::string& key, double fallback = 0);
    static bool getBool(const Value& object, const std::string& key, bool fallback = false);
    // The member, read in place (valid while `object` is), or null when `object` is no object or lacks it.
    static const Value* get(const Value& object, const std::string& key);
};

}  // namespace tarsel
