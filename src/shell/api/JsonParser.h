// Unwraps the reply shape whose "data" member holds a JSON text (the sign-in and registration replies).
#pragma once

#include <optional>
#include <string>

#include "platform/io/Json.h"

namespace tarsel {

class JsonParser {
  public:
    JsonParser() = delete;

    // The JSON value inside "data"; an empty "data" gives an empty object. None (never an exception) for
    // text that is not JSON, a "data" that is missing, not a text or not JSON, and for the inner text null.
    static std::optional<Json::Value> parse(const std::string& text);
};

}  // namespace tarsel
