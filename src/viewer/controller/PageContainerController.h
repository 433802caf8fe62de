// One opened magazine. It owns what the user then sees: the viewer screen with a layer stack and a
// navigator of its own (every article screen registered under its page number), the overlay layer and
// the article pop-up. It loads the magazine once through its service, makes one article controller per
// loaded article in index order, moves between the articles, runs commands, and relays scrolls, taps and
// overlay positions between the article screens, the overlays and the articles' native text masks.
//
// Ownership: whoever opened the magazine keeps the controller (the list controller, until the same
// magazine is opened again); the hub keeps its screen. The controller holds its screen, overlays, pop-up
// and article controllers; everything that calls back up holds it weakly. Its stage listeners go with it.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/screens/ScreenLayerManager.h"
#include "assets/screens/ScreenManager.h"
#include "base/item/ItemRoot.h"
#include "layout/popup/IComponentPopUpController.h"
#include "platform/core/EventDispatcher.h"
#include "viewer/controller/PageContainerViews.h"
#include "viewer/navigation/IPageDownButtonController.h"
#include "viewer/navigation/IPageNavigationLayerController.h"
#include "viewer/navigation/IPageSelectorController.h"
#include "viewer/navigation/ITopBarController.h"
#include "viewer/screen/IPageContainerScreenController.h"

namespace tarsel {

class DisplayObject;
class IPageService;
class PageContainerModel;
class PageController;
class PageModel;
class ScreenBase;
class Sprite;
class Stage;
class Timer;
class UploadData;

class PageContainerController : public IPageContainerScreenController,
                                public IPageNavigationLayerController,
                                public ITopBarController,
                                public IPageSelectorController,
                                public IPageDownButtonController,
                                public std::enable_shared_from_this<PageContainerController> {
  public:
    using Callback = std::function<void()>;
    using TextureListFunction = ScreenManager::TextureListFunction;
    // Between an article's build and its screenshot in the creator mode.
    static constexpr double UPLOAD_DELAY_MS = 5000;

    // `isCreator`, `url` and `onCompleted` belong to the creator mode, which the application never starts.
    explicit PageContainerController(std::shared_ptr<PageContainerModel> model, bool isCreator = false,
                                     std::string url = "", Callback onCompleted = {});
    ~PageContainerController() override;
    PageContainerController(const PageContainerController&) = delete;
    PageContainerController& operator=(const PageContainerController&) = delete;

    // The makers of the screens; set before init. The viewer's own are set from the start.
    void setViews(PageContainerViews views) { _views = std::move(views); }
    const PageContainerViews& views() const { return _views; }

    // Builds the screen, its layers, the overlays and the pop-up. Once.
    void init(std::shared_ptr<IPageService> service, bool showFirstPageOnLoad = false);
    std::shared_ptr<ScreenBase> getView() const { return _view; }
    // Once: a second call while loading, after a load, or after a failed one does nothing.
    void loadData(Callback onCompleted, Callback onFailed) override;

    void addPanelScreen(const std::string& id, const std::shared_ptr<DisplayObject>& screen,
                        const std::string& completeScreenID, TextureListFunction textureListFunction = {});
    void addScreen(const std::string& id, const std::shared_ptr<DisplayObject>& screen,
                   const std::string& completeScreenID, TextureListFunction textureListFunction = {});

    // ---- Article navigation
    void showViewFromID(const std::string& id);
    // The article of the selector's entry at that 0-based position of the index (page number index + 1);
    // nothing for an entry whose article did not load.
    void showViewFromIdx(int32_t index) override;
    // The article after / before the one of that id, when there is one.
    void showNextPage(const std::string& screenId);
    void showPrevPage(const std::string& screenId);
    // The edge strips: the article after / before the current position.
    void gotoNextScreen() override;
    void gotoPrevScreen() override;
    void showFirstPage();
    // The page-down button: the shown article scrolls to its next page.
    void pageDown() override;

    // ---- Commands
    // A pop-up request (PopUpCommandArgs) with its panel closes the selector and the top bar, darkens
    // the viewer and opens the panel in the pop-up; any other command goes to the command manager.
    void executeCommand(const std::shared_ptr<CommandArgs>& args,
                        const std::shared_ptr<Sprite>& panel = nullptr);
    // The top bar's buttons.
    void executeCommand(const CommandArgs& args) override;
    // A tap on the lightbox.
    void closePopUp() override;

    // ---- Relays from the article controllers
    void onScrollStart(int32_t pageIndex, int32_t lastPageIndex);
    void onScroll(int32_t pageIndex, int32_t lastPageIndex);
    void onStopScrolling();
    void onScrollCompleted(int32_t pageIndex, int32_t lastPageIndex);
    void changeNumPages(int32_t count);
    void onClicked();
    void onTransitionCompleted();
    void onSetupCompleted(const std::shared_ptr<DisplayObject>& screen,
                          const std::shared_ptr<PageModel>& pageModel);

    // ---- Overlay positions, to the native text masks of every article
    void updateTopBarMaskPosition(double x, double y) override;
    void updateMaskPosition(double x, double y) override;

    // ---- State
    const std::shared_ptr<PageContainerModel>& model() const { return _model; }
    bool isLoading() const { return _isLoading; }
    bool isCreator() const { return _isCreator; }
    const std::vector<std::string>& screens() const { return _screens; }
    const std::vector<std::shared_ptr<PageController>>& pageControllers() const { return _pageControllers; }
    int32_t curScrIdx() const { return _curScrIdx; }
    const std::string& startScrID() const { return _startScrID; }
    int32_t prevPageIdx() const { return _prevPageIdx; }
    int32_t screenshotPageIdx() const { return _screenshotPageIdx; }
    bool isNewsletterActive() const { return _isNewsletterActive; }
    ScreenLayerManager& screenLayerManager() { return _screenLayerManager; }
    const std::shared_ptr<ScreenManager>& navigatorView() const { return _navigatorView; }
    const std::shared_ptr<IViewerOverlays>& navigationLayer() const { return _navigationLayer; }
    const std::shared_ptr<IComponentPopUpController>& popUpController() const { return _popUpController; }

  private:
    void onLoadCompleted(const Callback& onCompleted);
    void onLoadFailed(const Callback& onFailed);
    void createPages();
    // Shows the article at that 1-based position of `screens` and makes it the current one.
    void showAt(int32_t position);
    void onPopUpClosed();
    void onShowNewsletter();
    void onCloseNewsletter();
    void dispatchOnStage(const char* type, std::any data = {});
    void onUploadTimer();
    void onUploadCompleted();
    void onUploadFailed();
    void sendCreateCompleted();

    std::shared_ptr<PageContainerModel> _model;
    std::shared_ptr<ScreenBase> _view;
    std::shared_ptr<IPageService> _service;
    PageContainerViews _views = PageContainerViews::standard();
    bool _isLoading = false;
    ItemRoot::Properties _givenProperties;
    bool _isLoaded = false;
    bool _isInitialized = false;
    ScreenLayerManager _screenLayerManager;
    std::shared_ptr<ScreenManager> _navigatorView;
    std::shared_ptr<IViewerOverlays> _navigationLayer;
    std::shared_ptr<IComponentPopUpController> _popUpController;
    std::vector<std::string> _screens;
    std::vector<std::shared_ptr<PageController>> _pageControllers;
    int32_t _curScrIdx = 1;
    std::string _startScrID;
    bool _showFirstPageOnLoad = false;
    int32_t _prevPageIdx = -1;
    bool _isNewsletterActive = false;

    // Creator mode (screenshot uploads); never started by the application.
    bool _isCreator = false;
    std::string _templateUrl;
    Callback _onCreateCompletedCallback;
    int32_t _screenshotPageIdx = 0;
    std::unique_ptr<Timer> _uploadTimer;
    std::weak_ptr<DisplayObject> _uploadScreen;
    std::weak_ptr<PageModel> _uploadPage;
    std::shared_ptr<UploadData> _upload;

    std::weak_ptr<Stage> _gpuStage;
    Subscription _closeNewsletterSub;
    Subscription _showNewsletterSub;
};

}  // namespace tarsel
