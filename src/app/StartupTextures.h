// The start-up's texture steps over the texture registry and its load queue: the icon atlas from the data
// folder, single start-up images, and the queued load.
//
// FIXME: the content-assets manager's texture facade takes these steps over once it exists here.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarsel {

class ContentAssetsManager;

class StartupTextures {
  public:
    StartupTextures() = delete;
    // Registers each atlas "<name>" from "icons/<name>.xml" and "icons/<name>.png" of the data folder; an
    // atlas without a readable document is skipped.
    static void loadTextureAtlasses(const std::vector<std::string>& names);
    static void registerTexture(ContentAssetsManager& cam, const std::string& name,
                                const std::string& screenId, int32_t priority);
    // Registers "image/<fileName>" of the data folder under its name without extension, and queues it.
    static void addImageToLoad(ContentAssetsManager& cam, const std::string& fileName);
    static void loadTextures(ContentAssetsManager& cam, std::function<void(double)> onProgress,
                             std::function<void(const std::any&)> onFailed);
};

}  // namespace tarsel
