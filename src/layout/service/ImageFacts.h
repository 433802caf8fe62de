// The image-service message: one image that the flowing layout placed, with the placeholder it went into.
// The members go out under their own names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/io/Json.h"

namespace tarsel {

struct ImageFacts {
    // The image's own size and orientation code.
    int32_t width = 0;
    int32_t height = 0;
    int32_t orientation = 0;
    // Its level-of-detail file name.
    std::optional<std::string> fileName;
    // The style id of the last template the layout service sent for the article; 0 when none came.
    int32_t styleId = 0;
    // Design pixels, after a placeholder of size 0 was given the container's size.
    int32_t placeHolderWidth = 0;
    int32_t placeHolderHeight = 0;
    std::optional<std::string> companyGuid;
    std::optional<std::string> contentGuid;
};

// Unset texts go out as null.
void to_json(Json::Value& json, const ImageFacts& facts);

}  // namespace tarsel
