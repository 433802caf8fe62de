// Marker of the content-assets manager, for those that are handed one.
#pragma once

namespace tarsel {

class IContentAssetsManager {
  public:
    virtual ~IContentAssetsManager() = default;
};

}  // namespace tarsel
