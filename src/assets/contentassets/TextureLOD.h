// One level of detail of a registry entry: a texture made for one placeholder size, keyed by that size cut
// to whole numbers.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Texture.h"

namespace tarsel {

struct TextureLOD {
    TextureLOD(std::shared_ptr<Texture> texture, int32_t width, int32_t height)
        : texture(std::move(texture)), width(width), height(height) {}

    std::shared_ptr<Texture> texture;
    int32_t width;
    int32_t height;
};

}  // namespace tarsel
