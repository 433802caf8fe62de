// A skin image that shows a texture per control state ("up", "down", "hover", "disabled", and the
// selected forms "upAndSelected", "downAndSelected", "disabledAndSelected", plus "focused" and "error").
// A state without a texture of its own shows the selected texture for selected states, else the up
// texture. With a scale-9 grid it keeps its corners when the control stretches it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/Image.h"

namespace tarsel {

namespace ControlState {
constexpr const char* UP = "up";
constexpr const char* DOWN = "down";
constexpr const char* HOVER = "hover";
constexpr const char* DISABLED = "disabled";
constexpr const char* UP_AND_SELECTED = "upAndSelected";
constexpr const char* DOWN_AND_SELECTED = "downAndSelected";
constexpr const char* DISABLED_AND_SELECTED = "disabledAndSelected";
constexpr const char* FOCUSED = "focused";
constexpr const char* ERROR = "error";
}  // namespace ControlState

// Something that changes its look with the state of the control it skins.
class StateSkin {
  public:
    virtual ~StateSkin() = default;
    virtual void setState(const std::string& state) = 0;
};

class ImageSkin : public Image, public StateSkin {
  public:
    explicit ImageSkin(std::shared_ptr<Texture> upTexture);

    void setTextureForState(const std::string& state, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> textureForState(const std::string& state) const;
    // Used by selected states that have no texture of their own.
    void setSelectedTexture(std::shared_ptr<Texture> texture);

    const std::string& state() const { return _state; }
    void setState(const std::string& state) override;

  private:
    std::shared_ptr<Texture> _up;
    std::shared_ptr<Texture> _selected;
    std::map<std::string, std::shared_ptr<Texture>> _byState;
    std::string _state = ControlState::UP;
};

}  // namespace tarsel
