// The four stacked layers of a screen host, bottom to top: background, screen container (with the host's
// navigator), navigation, loading. The host adds them in code order, so the code is also the z-order; the
// loading layer is added only on a mobile platform. The editor set exists only on the web platform.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tarsel {

class ScreenBackgroundLayer;
class ScreenContainerLayer;
class ScreenLayer;
class ScreenNavigationLayer;

class ScreenLayerManager {
  public:
    static constexpr int32_t LAYER_BACKGROUND = 0;
    static constexpr int32_t LAYER_SCREEN = 1;
    static constexpr int32_t LAYER_NAVIGATION = 2;
    static constexpr int32_t LAYER_LOADING = 3;

    bool isEditor() const { return _isEditor; }
    // Shows the editor set (true) or hides it (false); true only where that set exists.
    void setIsEditor(bool value);

    // The normal set, and on a web platform the editor set. Once, right after construction.
    void init();
    void clear() {}

    std::shared_ptr<ScreenBackgroundLayer> getBackgroundLayer() const;
    std::shared_ptr<ScreenContainerLayer> getScreenContainerLayer() const;
    std::shared_ptr<ScreenNavigationLayer> getNavigationLayer() const;
    std::shared_ptr<ScreenLayer> getLoadingLayer() const;

    const std::vector<std::shared_ptr<ScreenLayer>>& layers() const { return _layers; }
    const std::vector<std::shared_ptr<ScreenLayer>>& layersEditor() const { return _layersEditor; }

  private:
    std::shared_ptr<ScreenLayer> layer(int32_t code) const;

    bool _isEditor = false;
    std::vector<std::shared_ptr<ScreenLayer>> _layers;
    std::vector<std::shared_ptr<ScreenLayer>> _layersEditor;
};

}  // namespace tarsel
