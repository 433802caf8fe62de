// Named regions of one texture, read from an atlas document: root `TextureAtlas` (`imagePath`) with
// `SubTexture` children (`name`, `x`, `y`, `width`, `height`, in the texture's points).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/SubTexture.h"

namespace tarsel {

class TextureAtlas {
  public:
    // An unreadable document gives an atlas without regions (traced).
    TextureAtlas(std::shared_ptr<Texture> texture, const std::string& atlasXml = {});

    // The region of that name, or nullptr.
    std::shared_ptr<SubTexture> getTexture(const std::string& name) const;
    // Regions whose names start with `prefix`, sorted by name.
    std::vector<std::shared_ptr<SubTexture>> getTextures(const std::string& prefix = {}) const;
    std::vector<std::string> names(const std::string& prefix = {}) const;

    void addRegion(const std::string& name, const Rectangle& region);
    void removeRegion(const std::string& name);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const std::string& imagePath() const { return _imagePath; }

    // Disposes the atlas texture and with it every region.
    void dispose();

  private:
    std::shared_ptr<Texture> _texture;
    std::string _imagePath;
    std::map<std::string, std::shared_ptr<SubTexture>> _regions;
};

}  // namespace tarsel
