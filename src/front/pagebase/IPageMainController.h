// The screen hub as the controllers of the front screens see it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/screens/ScreenManager.h"

namespace tarsel {

class DisplayObject;
class DisplayObjectContainer;
class ScreenNavigationLayer;

class IPageMainController {
  public:
    using TextureListFunction = ScreenManager::TextureListFunction;
    virtual ~IPageMainController() = default;

    // PageMainController builds its layers and navigator here; before that, its add and show calls
    // only record ids.
    virtual void init(const std::shared_ptr<DisplayObjectContainer>& root) = 0;
    virtual void cleanUp() = 0;
    // An id already registered is replaced by the new screen. In PageMainController,
    // completeScreenID is stored as the target of the screen's COMPLETE event and may be empty.
    virtual void addScreen(const std::string& scrID, const std::shared_ptr<DisplayObject>& screen,
                           const std::string& completeScreenID = "",
                           TextureListFunction textureListFunction = {}) = 0;
    virtual void addPanelScreen(const std::string& scrID, const std::shared_ptr<DisplayObject>& panelScreen,
                                const std::string& completeScreenID = "",
                                TextureListFunction textureListFunction = {}) = 0;
    virtual void showMainScreen() = 0;
    virtual void showLoginScreen() = 0;
    // PageMainController takes onCloseCallback but does not keep or run it, so callers cannot wait
    // on it there.
    virtual void showViewFromID(const std::string& scrID, std::function<void()> onCloseCallback = {}) = 0;
    virtual bool isComponentActive() const = 0;
    virtual void setTopBarVisibility(bool visible) = 0;
    virtual void setupTheme() = 0;
    // PageMainController returns null until init has made the layer manager.
    virtual std::shared_ptr<ScreenNavigationLayer> getNavigaionLayer() const = 0;
};

}  // namespace tarsel
