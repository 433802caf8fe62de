// The screen hub: screens registered under text ids in the hub's navigator, shown by id, with "back"
// following the parent recorded each time an id is shown from another screen. It handles the page events
// for the main menu, back and log-out that bubble up to the GPU stage. At log-out it forgets everything of
// the company that signed out, so no road from the log-in screen leads back into it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "front/pagebase/IPageMainController.h"
#include "platform/core/EventDispatcher.h"

namespace tarsel {

class ICoreComController;
class ScreenLayerManager;
class Stage;

class PageMainController : public IPageMainController,
                           public std::enable_shared_from_this<PageMainController> {
  public:
    PageMainController();
    ~PageMainController() override;

    void init(const std::shared_ptr<DisplayObjectContainer>& root) override;
    void cleanUp() override;
    void addScreen(const std::string& scrID, const std::shared_ptr<DisplayObject>& screen,
                   const std::string& completeScreenID = "",
                   TextureListFunction textureListFunction = {}) override;
    // During a transition the replacement waits for its end, then takes over (and is shown when its id is
    // the current one).
    void addPanelScreen(const std::string& scrID, const std::shared_ptr<DisplayObject>& panelScreen,
                        const std::string& completeScreenID = "",
                        TextureListFunction textureListFunction = {}) override;
    void showMainScreen() override;
    void showLoginScreen() override;
    void showViewFromID(const std::string& scrID, std::function<void()> onCloseCallback = {}) override;
    bool isComponentActive() const override;
    void setTopBarVisibility(bool) override {}
    void setupTheme() override {}
    std::shared_ptr<ScreenNavigationLayer> getNavigaionLayer() const override;

    void registerComponent(const std::shared_ptr<ICoreComController>& component);
    void showViewFromIdx(int index);

    bool isInitialized() const { return _isInitialized; }
    const std::string& currentScreenID() const { return _currentScreenID; }
    const std::map<std::string, std::string>& parentScreenList() const { return _parentScreenList; }
    const std::vector<std::string>& screens() const { return _screens; }
    const std::shared_ptr<ScreenManager>& navigator() const { return _navigator; }
    const std::shared_ptr<ScreenLayerManager>& screenLayerManager() const { return _screenLayerManager; }

    // Runs after a log-out has forgotten the company's screens (the root list drops its content here).
    std::function<void()> onLoggedOut;

  private:
    struct PendingPanel {
        std::shared_ptr<DisplayObject> screen;
        std::string completeScreenID;
        TextureListFunction textureListFunction;
    };
    void registerItem(const std::string& scrID, const std::shared_ptr<DisplayObject>& screen,
                      const std::string& completeScreenID, TextureListFunction textureListFunction);
    void applyPendingPanels();
    void showParentScreen();
    void onLogOut();
    void forgetCompanyScreens();

    std::shared_ptr<ScreenLayerManager> _screenLayerManager;
    std::shared_ptr<ScreenManager> _navigator;
    std::string _currentScreenID;
    std::map<std::string, std::string> _parentScreenList;
    std::vector<std::string> _screens;
    bool _isInitialized = false;
    std::vector<std::shared_ptr<ICoreComController>> _components;
    std::map<std::string, PendingPanel> _pendingPanels;
    std::vector<std::string> _toForget;

    std::weak_ptr<Stage> _gpuStage;
    Subscription _mainMenuSub;
    Subscription _backSub;
    Subscription _logOutSub;
    Subscription _transitionSub;
};

}  // namespace tarsel
