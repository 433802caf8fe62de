/*
 * Picks the texture for the current state; each setter applies the state again, so a new texture
 * shows at once.
 */
#include "platform/ui/ImageSkin.h"

namespace tarsel {

ImageSkin::ImageSkin(std::shared_ptr<Texture> upTexture) : Image(upTexture), _up(std::move(upTexture)) {}

void ImageSkin::setTextureForState(const std::string& state, std::shared_ptr<Texture> texture) {
    // The up texture is also the fallback for other states, so both places are updated.
    if (state == ControlState::UP) _up = texture;
    _byState[state] = std::move(texture);
    setState(_state);
}

void ImageSkin::setSelectedTexture(std::shared_ptr<Texture> texture) {
    _selected = std::move(texture);
    setState(_state);
}

std::shared_ptr<Texture> ImageSkin::textureForState(const std::string& state) const {
    auto it = _byState.find(state);
    // A null entry counts as no texture, so setting null brings back the fallback.
    if (it != _byState.end() && it->second) return it->second;
    bool selected = state.find("Selected") != std::string::npos;
    if (selected && _selected) return _selected;
    return _up;
}

void ImageSkin::setState(const std::string& state) {
    _state = state;
    auto tex = textureForState(state);
    if (tex != texture()) setTexture(tex);
}

}  // namespace tarsel
