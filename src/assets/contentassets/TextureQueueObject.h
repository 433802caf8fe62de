// One entry of a screen's texture preload list.
#pragma once

#include <cstdint>
#include <string>

namespace tarsel {

struct TextureQueueObject {
    TextureQueueObject(std::string name, std::string screenId, int32_t priority = 2)
        : name(std::move(name)), screenId(std::move(screenId)), priority(priority) {}

    std::string name;
    std::string screenId;
    int32_t priority;
};

}  // namespace tarsel
