/*
 * Builds the stacked layers of a screen host and hands them out by code. On the web a second,
 * editor set is built in parallel, and the editor flag decides which set the getters read. Before
 * init the getters return nullptr.
 */
#include "assets/screens/ScreenLayerManager.h"

#include "assets/screens/ScreenBackgroundLayer.h"
#include "assets/screens/ScreenContainerLayer.h"
#include "assets/screens/ScreenLoadingLayer.h"
#include "assets/screens/ScreenNavigationLayer.h"
#include "base/utils/platform/Platform.h"

namespace tarsel {

void ScreenLayerManager::setIsEditor(bool value) {
    _isEditor = value;
    for (auto& layer : _layersEditor)
        layer->setVisible(value);
}

// The push order is the lookup index, so it must agree with the LAYER_ codes in both sets; the
// getters cast without a check at run time.
void ScreenLayerManager::init() {
    _layers.push_back(std::make_shared<ScreenBackgroundLayer>());
    _layers.push_back(std::make_shared<ScreenContainerLayer>());
    _layers.push_back(std::make_shared<ScreenNavigationLayer>());
    _layers.push_back(std::make_shared<ScreenLoadingLayer>());
    if (Platform::isWeb()) {
        _layersEditor.push_back(std::make_shared<ScreenBackgroundLayer>(true));
        _layersEditor.push_back(std::make_shared<ScreenContainerLayer>(true));
        _layersEditor.push_back(std::make_shared<ScreenNavigationLayer>(true));
        _layersEditor.push_back(std::make_shared<ScreenLayer>(true));
    }
}

std::shared_ptr<ScreenLayer> ScreenLayerManager::layer(int32_t code) const {
    // Off the web the editor set is empty, so the normal layers are used even with the flag on.
    // With four layers, code 4 or -1 gives nullptr.
    const auto& set = _isEditor && !_layersEditor.empty() ? _layersEditor : _layers;
    if (code < 0 || size_t(code) >= set.size()) return nullptr;
    return set[size_t(code)];
}

std::shared_ptr<ScreenBackgroundLayer> ScreenLayerManager::getBackgroundLayer() const {
    return std::static_pointer_cast<ScreenBackgroundLayer>(layer(LAYER_BACKGROUND));
}

std::shared_ptr<ScreenContainerLayer> ScreenLayerManager::getScreenContainerLayer() const {
    return std::static_pointer_cast<ScreenContainerLayer>(layer(LAYER_SCREEN));
}

std::shared_ptr<ScreenNavigationLayer> ScreenLayerManager::getNavigationLayer() const {
    return std::static_pointer_cast<ScreenNavigationLayer>(layer(LAYER_NAVIGATION));
}

// Returns the base type because the editor set holds a plain ScreenLayer here, which a cast to
// ScreenLoadingLayer would misread.
std::shared_ptr<ScreenLayer> ScreenLayerManager::getLoadingLayer() const {
    return layer(LAYER_LOADING);
}

}  // namespace tarsel
