/*
 * Passes each name straight to the manager, which must outlive this object.
 */
#include "app/ContentAssetsTextureSource.h"

#include "assets/contentassets/ContentAssetsManager.h"

namespace tarsel {

std::shared_ptr<Texture> ContentAssetsTextureSource::getTexture(const std::string& name) {
    return _manager.getTexture(name);
}

}  // namespace tarsel
