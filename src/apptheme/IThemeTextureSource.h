// Where the control theme finds the application's own textures by name (the icon atlas): the
// content-assets manager, handed down by the app, which answers a missing name with its placeholder.
#pragma once

#include <memory>
#include <string>

namespace tarsel {

class Texture;

class IThemeTextureSource {
  public:
    virtual ~IThemeTextureSource() = default;
    virtual std::shared_ptr<Texture> getTexture(const std::string& name) = 0;
};

}  // namespace tarsel
