/*
 * Keeps texture entries under text keys and answers texture lookups by finding the entry and
 * handing it the same key again, which an atlas entry uses to pick the region. One atlas entry may
 * sit under several keys, so a change made through one key shows through the others. Entries book
 * their own size on the shared memory counter, and their dispose() takes it off; dropping a key
 * alone leaves the counter as it was.
 */
#include "assets/contentassets/TextureManager.h"
#include "platform/core/ProcessState.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { TextureManager::purge(); });

}  // namespace

double TextureManager::totalMemoryAllocationMB = 0;

std::unordered_map<std::string, std::shared_ptr<TextureObject>>& TextureManager::registry() {
    static std::unordered_map<std::string, std::shared_ptr<TextureObject>> map;
    return map;
}

void TextureManager::addTextureObject(const std::shared_ptr<TextureObject>& obj) {
    if (!obj) return;
    if (registry().count(obj->name)) throw DuplicateTextureNameError(obj->name);
    registry()[obj->name] = obj;
}

std::shared_ptr<TextureObject> TextureManager::getTextureObject(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::shared_ptr<Texture> TextureManager::getSubTexture(const std::string& name) {
    auto obj = getTextureObject(name);
    return obj ? obj->getSubTexture(name) : nullptr;
}

std::shared_ptr<Texture> TextureManager::getTexture(const std::string& name) {
    auto obj = getTextureObject(name);
    return obj ? obj->getTexture(name) : nullptr;
}

std::shared_ptr<Texture> TextureManager::getTextureLOD(const std::string& name, int32_t width,
                                                       int32_t height) {
    auto obj = getTextureObject(name);
    return obj ? obj->getTextureLOD(name, width, height) : nullptr;
}

void TextureManager::removeTexture(const std::string& name) {
    if (auto obj = getTextureObject(name)) obj->dispose();
}

void TextureManager::removeTextureObject(const std::string& name) {
    auto obj = getTextureObject(name);
    if (!obj) return;
    obj->dispose();
    registry().erase(name);
}

void TextureManager::purge() {
    // Disposing comes first: emptying the map alone would leave the sizes on the counter, and
    // entries held elsewhere would keep their textures.
    clearTextureMemory(0);
    registry() = {};
}

void TextureManager::clearTextureMemory(int32_t priority) {
    for (auto& [key, obj] : registry()) {
        // An atlas is met once per key; after the first dispose() its size is 0, so nothing is
        // booked off twice.
        if (obj && obj->priority >= priority) obj->dispose();
    }
}

void TextureManager::addTextureAtlas(const std::string& name, const XmlDocPtr& xml) {
    auto obj = getTextureObject(name);
    if (!obj) return;
    obj->addAtlasDescription(xml);
    if (!xml) return;
    for (pugi::xml_node sub : xml->document_element().children("SubTexture")) {
        for (pugi::xml_attribute a : sub.attributes()) {
            // A sheet with regions a and b ends up under three keys that lead to one entry.
            if (std::string(a.name()) == "name") registry()[a.value()] = obj;
        }
    }
}

}  // namespace tarsel
