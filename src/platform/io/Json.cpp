#include "platform/io/Json.h"

namespace tarsel {

std::optional<Json::Value> Json::parse(const std::string& text) {
    // The parser itself keeps its own stack; the callback sees each container open at its depth (the
    // number of containers around it) and drops the deep ones, so a refused document is never built.
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t event, Value&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= MAX_DEPTH) {
            tooDeep = true;
            return false;
        }
        return !tooDeep;
    };
    Value v = Value::parse(text, limit, /*allow_exceptions=*/false);
    if (tooDeep || v.is_discarded()) return std::nullopt;
    return v;
}

std::string Json::stringify(const Value& value, int indent) {
    return value.dump(indent, ' ', false, Value::error_handler_t::replace);
}

const Json::Value* Json::get(const Value& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string Json::getString(const Value& object, const std::string& key, const std::string& fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

double Json::getNumber(const Value& object, const std::string& key, double fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

bool Json::getBool(const Value& object, const std::string& key, bool fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace tarsel
