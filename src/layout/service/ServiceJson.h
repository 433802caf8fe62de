// The JSON form the layout and image services expect of a text that may be unset: null.
#pragma once

#include <optional>
#include <string>

#include "platform/io/Json.h"

namespace tarsel {

inline Json::Value textOrNull(const std::optional<std::string>& text) {
    return text ? Json::Value(*text) : Json::Value();
}

}  // namespace tarsel
