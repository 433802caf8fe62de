/*
 * Turns an XML document into named regions of one shared texture and looks them up by exact name
 * or by prefix. The constructor passes its entries to addRegion, the same way in that callers use
 * later, which makes each region from the texture and stores it in a map sorted by name. The
 * prefix queries depend on that sorting.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include "platform/core/Trace.h"

namespace tarsel {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const std::string& atlasXml)
    : _texture(std::move(texture)) {
    if (atlasXml.empty()) return;
    pugi::xml_document doc;
    if (!doc.load_string(atlasXml.c_str())) {
        trace("TextureAtlas - atlas document could not be read");
        return;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        trace("TextureAtlas - no TextureAtlas root");
        return;
    }
    _imagePath = root.attribute("imagePath").as_string();
    for (pugi::xml_node sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        // An entry without a name could not be looked up, so it is skipped. Missing numeric
        // attributes read as 0.
        if (name.empty()) continue;
        addRegion(name, {sub.attribute("x").as_double(), sub.attribute("y").as_double(),
                         sub.attribute("width").as_double(), sub.attribute("height").as_double()});
    }
}

std::shared_ptr<SubTexture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<SubTexture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<SubTexture>> out;
    // Names sharing a prefix are adjacent in the sorted map, so the first mismatch ends the walk.
    // With "a1", "b1", "b2", "c1" and prefix "b" it starts at "b1" and stops at "c1"; an empty
    // prefix matches every name.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> TextureAtlas::names(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto it = _regions.lower_bound(prefix); it != _regions.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region) {
    if (!_texture) return;
    // A name already present is replaced, so the last duplicate in a document wins; callers
    // holding the earlier region keep their shared pointer.
    _regions[name] = Texture::fromTexture(_texture, region);
}

void TextureAtlas::removeRegion(const std::string& name) {
    _regions.erase(name);
}

void TextureAtlas::dispose() {
    if (_texture) _texture->dispose();
}

}  // namespace tarsel
