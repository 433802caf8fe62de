// The process-wide texture registry: text keys to entries, where every region name of an atlas leads to
// the atlas's entry too, and a memory counter of what the entries hold on the GPU.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "assets/contentassets/TextureObject.h"

namespace tarsel {

// "Duplicate texture name: " + the key.
class DuplicateTextureNameError : public std::runtime_error {
  public:
    explicit DuplicateTextureNameError(const std::string& name)
        : std::runtime_error("Duplicate texture name: " + name), key(name) {}
    std::string key;
};

class TextureManager {
  public:
    TextureManager() = delete;

    // Megabytes of every texture the registry holds.
    static double totalMemoryAllocationMB;

    // Throws DuplicateTextureNameError when the key is taken (also by an atlas region name).
    static void addTextureObject(const std::shared_ptr<TextureObject>& obj);
    static std::shared_ptr<TextureObject> getTextureObject(const std::string& name);
    static std::shared_ptr<Texture> getSubTexture(const std::string& name);
    static std::shared_ptr<Texture> getTexture(const std::string& name);
    static std::shared_ptr<Texture> getTextureLOD(const std::string& name, int32_t width, int32_t height);
    // Disposes the entry; it stays registered.
    static void removeTexture(const std::string& name);
    // Disposes the entry and drops this one key; other keys of an atlas still lead to the emptied entry.
    static void removeTextureObject(const std::string& name);
    static void purge();
    // Disposes every entry of that priority or lower (a higher number).
    static void clearTextureMemory(int32_t priority);
    // Makes the entry of `name` an atlas and maps each region name to it, taking over existing keys.
    static void addTextureAtlas(const std::string& name, const XmlDocPtr& xml);

    static size_t keyCount() { return registry().size(); }

  private:
    static std::unordered_map<std::string, std::shared_ptr<TextureObject>>& registry();
};

}  // namespace tarsel
