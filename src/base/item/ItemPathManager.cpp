#include "base/item/ItemPathManager.h"

namespace tarsel {

ItemPathManager& ItemPathManager::getInstance() {
    static ItemPathManager instance;
    return instance;
}

std::optional<std::string> ItemPathManager::getPath(int32_t useType) const {
    const auto it = _paths.find(useType);
    if (it == _paths.end()) return std::nullopt;
    return it->second;
}

}  // namespace tarsel
