// One entry of a screen's texture preload list.
#pragma once

#include <cstdint>
#include <string>

namespace tarsel {

struct TextureQueueObject {
    TextureQueueObject(std::string texName, std::string screen, int32_t rank = 2)
        : name(std::move(texName)), screenId(std::move(screen)), priority(rank) {}

    std::string name;
    std::string screenId;
    int32_t priority;
};

}  // namespace tarsel
