/*
 * Collects pairs of sub-path and texture name in one process-wide list and hands them out as file
 * names or as bare names. Callers add entries first and read the lists later; the registered reset
 * takes the instance back to the state of a new run.
 */
#include "base/theme/ButtonBackgroundLayerManager.h"
#include "platform/core/ProcessState.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED =
    ProcessState::registerReset([] { ButtonBackgroundLayerManager::getInstance().reset(); });

}  // namespace

// Defined only in this source file, so code elsewhere cannot create one to pass to the
// constructor.
struct ButtonBackgroundLayerManager::Token {};

ButtonBackgroundLayerManager& ButtonBackgroundLayerManager::getInstance() {
    // Built on the first call, so it exists whenever the reset above asks for it.
    static ButtonBackgroundLayerManager instance{Token{}};
    return instance;
}

ButtonBackgroundLayerManager::ButtonBackgroundLayerManager(Token) {}

void ButtonBackgroundLayerManager::addTextureName(const std::string& subPath,
                                                  const std::string& textureName) {
    // Duplicates are not checked: a pair added twice is listed twice.
    auto element = std::make_unique<ElementData>();
    element->subPath = subPath;
    element->setLayerTextureName(textureName);
    _list.push_back(std::move(element));
}

std::vector<std::string> ButtonBackgroundLayerManager::textureFileNameList() const {
    std::vector<std::string> list;
    // The parts are joined without a separator, so "a/" and "b" give "a/b", but "a" and "b" give
    // "ab".
    for (const auto& e : _list)
        if (!e->layerTextureName().empty()) list.push_back(e->subPath + e->layerTextureName());
    return list;
}

std::vector<std::string> ButtonBackgroundLayerManager::textureNameList() const {
    std::vector<std::string> list;
    // The same filter and order as textureFileNameList, so equal indexes in both lists mean the
    // same entry while nothing is added between the calls.
    for (const auto& e : _list)
        if (!e->layerTextureName().empty()) list.push_back(e->layerTextureName());
    return list;
}

}  // namespace tarsel
