// The decoded layout reply: the text of one "PT" element and the style it was laid out in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/io/Json.h"

namespace tarsel {

struct PageData {
    std::string DataXML;
    int32_t StyleID = 0;

    // Reads the decoded reply object. A missing or null "StyleID" is 0; none when the value is no object,
    // "DataXML" is missing or not a text, or "StyleID" is not a whole number that fits.
    static std::optional<PageData> fromJson(const Json::Value& value);
};

}  // namespace tarsel
