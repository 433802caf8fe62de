// One level of detail of a registry entry: a texture made for one placeholder size, keyed by that size cut
// to whole numbers.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Texture.h"

namespace tarsel {

struct TextureLOD {
    TextureLOD(std::shared_ptr<Texture> tex, int32_t w, int32_t h)
        : texture(std::move(tex)), width(w), height(h) {}

    std::shared_ptr<Texture> texture;
    int32_t width;
    int32_t height;
};

}  // namespace tarsel
