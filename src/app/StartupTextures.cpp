/*
 * Stateless helpers that fill the static TextureManager registry and the load queue owned by the
 * ContentAssetsManager passed in. Atlases and images enter the registry under a bare name, and the
 * queue then refers to them by that name. The register calls therefore come first, and
 * loadTextures afterwards runs the queue and hands both callbacks on.
 */
#include "app/StartupTextures.h"

#include <pugixml.hpp>

#include "assets/contentassets/AssetFetcher.h"
#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "platform/core/Trace.h"
#include "platform/io/Files.h"

namespace tarsel {

void StartupTextures::loadTextureAtlasses(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        std::optional<std::string> text = Files::readData("icons/" + name + ".xml");
        auto doc = std::make_shared<pugi::xml_document>();
        if (!text || !doc->load_buffer(text->data(), text->size())) {
            trace("StartupTextures - no atlas document for " + name);
            continue;
        }
        // A texture object already held under this name is kept, not replaced; the atlas document
        // is handed over either way.
        if (!TextureManager::getTextureObject(name)) {
            auto obj = std::make_shared<TextureObject>(
                name, ".png", std::string(AssetFetcher::DATA_PREFIX) + "icons/" + name + ".png");
            obj->isAtlas = true;
            obj->hasAlpha = true;
            TextureManager::addTextureObject(obj);
        }
        TextureManager::addTextureAtlas(name, doc);
    }
}

void StartupTextures::registerTexture(ContentAssetsManager& cam, const std::string& name,
                                      const std::string& screenId, int32_t priority) {
    cam.texQLoader().registerTexture(name, screenId, priority);
}

void StartupTextures::addImageToLoad(ContentAssetsManager& cam, const std::string& fileName) {
    // Splits at the last dot: "a.b.jpg" gives the name "a.b" and the extension ".jpg". Without a
    // dot the whole file name is the name and the extension is empty.
    auto dot = fileName.rfind('.');
    std::string name = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    std::string extension = dot == std::string::npos ? "" : fileName.substr(dot);
    if (!TextureManager::getTextureObject(name)) {
        TextureManager::addTextureObject(std::make_shared<TextureObject>(
            name, extension, std::string(AssetFetcher::DATA_PREFIX) + "image/" + fileName));
    }
    // Queued even when the name was registered before; the earlier entry then stays in the
    // registry.
    cam.texQLoader().registerTexture(name, "Theme", 0);
}

void StartupTextures::loadTextures(ContentAssetsManager& cam, std::function<void(double)> onProgress,
                                   std::function<void(const std::any&)> onFailed) {
    cam.texQLoader().loadTextures(std::move(onProgress), std::move(onFailed));
}

}  // namespace tarsel
