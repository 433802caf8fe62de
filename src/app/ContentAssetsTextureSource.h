// The control theme's texture look-up answered by the content-assets manager, whose misses give its 1 x 1
// placeholder: the theme depends only on the interface, the app hands it this.
#pragma once

#include <memory>
#include <string>

#include "apptheme/IThemeTextureSource.h"

namespace tarsel {

class ContentAssetsManager;

class ContentAssetsTextureSource : public IThemeTextureSource {
  public:
    explicit ContentAssetsTextureSource(ContentAssetsManager& manager) : _manager(manager) {}
    std::shared_ptr<Texture> getTexture(const std::string& name) override;

  private:
    ContentAssetsManager& _manager;
};

}  // namespace tarsel
