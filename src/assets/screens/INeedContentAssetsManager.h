// The way a navigator or view could be handed the content-assets manager.
#pragma once

namespace tarsel {

class ContentAssetsManager;

class INeedContentAssetsManager {
  public:
    virtual ~INeedContentAssetsManager() = default;
    // The manager lives for the run; nullptr takes it away.
    virtual void setAssetsManager(ContentAssetsManager* manager) = 0;
};

}  // namespace tarsel
