// The background layers of bar buttons, as (folder, texture name) pairs, whose files a theme lists
// with its own texture files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/theme/elements/ElementData.h"

namespace tarsel {

class ButtonBackgroundLayerManager {
    struct Token;

  public:
    static ButtonBackgroundLayerManager& getInstance();
    explicit ButtonBackgroundLayerManager(Token);
    ButtonBackgroundLayerManager(const ButtonBackgroundLayerManager&) = delete;
    ButtonBackgroundLayerManager& operator=(const ButtonBackgroundLayerManager&) = delete;

    void addTextureName(const std::string& subPath, const std::string& textureName);
    // New lists; entries with an empty texture name are kept but not listed.
    std::vector<std::string> textureFileNameList() const;
    std::vector<std::string> textureNameList() const;

    // Back to empty (a new run, or a test).
    void reset() { _list.clear(); }

  private:
    std::vector<std::unique_ptr<ElementData>> _list;
};

}  // namespace tarsel
