/*
 * Runs one magazine viewer: it builds the layers, loads the model, makes one PageController per
 * article and moves between the articles. init prepares the navigator, overlays and pop-up
 * controller; loadData then leads through onLoadCompleted to createPages, which fills _screens and
 * _pageControllers in the same order. Navigation works on _screens and on the 1-based _curScrIdx,
 * while scroll and tap notices are passed to the overlays. In creator mode a loop runs instead: an
 * article reports its set-up, a timer waits, a screenshot is uploaded, and success moves on to the
 * next article until the last one is done.
 */
#include "viewer/controller/PageContainerController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "assets/screens/ScreenBackgroundLayer.h"
#include "assets/screens/ScreenContainerLayer.h"
#include "assets/screens/ScreenNavigationLayer.h"
#include "assets/screens/ScreenPopUpManager.h"
#include "base/command/CommandManager.h"
#include "base/ui/screens/ScreenBase.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/crypto/Base64.h"
#include "base/utils/crypto/GUIDGenerator.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "layout/popup/ComponentPopUpController.h"
#include "layout/popup/PopUpCommandArgs.h"
#include "platform/core/Callback.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "shell/corecom/CoreEvent.h"
#include "shell/webservice/WebServiceUrlUtil.h"
#include "viewer/controller/PageController.h"
#include "viewer/controller/ScreenshotUtil.h"
#include "viewer/controller/UploadData.h"
#include "viewer/model/PageContainerModel.h"
#include "viewer/model/PageModel.h"
#include "viewer/service/IPageService.h"

namespace tarsel {

// Only stores its arguments. The wiring waits for init, because shared_from_this needs an object
// that a shared_ptr already owns.
PageContainerController::PageContainerController(std::shared_ptr<PageContainerModel> model, bool isCreator,
                                                 std::string url, Callback onCompleted)
    : _model(std::move(model)),
      _isCreator(isCreator),
      _templateUrl(std::move(url)),
      _onCreateCompletedCallback(std::move(onCompleted)) {}

PageContainerController::~PageContainerController() {
    // A replaced viewer must not answer the newsletter events with its own, no longer visible, lightbox.
    if (auto stage = _gpuStage.lock()) {
        stage->removeEventListener(_closeNewsletterSub);
        stage->removeEventListener(_showNewsletterSub);
    }
}

// ---------------------------------------------------------------- Set-up

void PageContainerController::init(std::shared_ptr<IPageService> service, bool showFirstPageOnLoad) {
    // Only the first call counts. The view factories in _views have to be set before it, since a
    // missing one is skipped and not asked again. In creator mode the load starts at the very end,
    // when the navigator and overlays that createPages uses are in place.
    if (_isInitialized) return;
    _isInitialized = true;
    _service = std::move(service);
    _showFirstPageOnLoad = showFirstPageOnLoad;
    auto self = shared_from_this();
    if (_views.makeScreen) _view = _views.makeScreen(self, _model);

    _screenLayerManager.init();
    _screenLayerManager.setIsEditor(false);
    if (_view) {
        // Added from the back to the front: the navigation layer lies over the articles, and on
        // mobile the loading layer lies over both.
        _view->addChild(_screenLayerManager.getBackgroundLayer());
        _view->addChild(_screenLayerManager.getScreenContainerLayer());
        _view->addChild(_screenLayerManager.getNavigationLayer());
        if (Platform::isMobile()) _view->addChild(_screenLayerManager.getLoadingLayer());
    }

    _screenLayerManager.getScreenContainerLayer()->init();
    // Until this is set, addPanelScreen returns without registering anything and showViewFromID
    // shows no screen.
    _navigatorView = _screenLayerManager.getScreenContainerLayer()->navigator();

    if (_views.makeOverlays) _navigationLayer = _views.makeOverlays(self, _model);
    if (_navigationLayer && _navigationLayer->layer())
        _screenLayerManager.getNavigationLayer()->addChild(_navigationLayer->layer());

    auto popUp = std::make_shared<ComponentPopUpController>();
    popUp->init(_screenLayerManager.getNavigationLayer(),
                weakCallback(self, &PageContainerController::onPopUpClosed));
    _popUpController = popUp;

    if (auto stage = StageReference::getGpuStage()) {
        // Remembered so that the destructor removes the listeners from the stage they were added
        // to, even if StageReference has another one by then.
        _gpuStage = stage;
        _closeNewsletterSub = stage->addEventListener(
            CoreEvent::CLOSE_NEWSLETTER_POPUP,
            weakLambda(self, [](PageContainerController& c, Event&) { c.onCloseNewsletter(); }));
        _showNewsletterSub = stage->addEventListener(
            CoreEvent::SHOW_NEWSLETTER_POPUP,
            weakLambda(self, [](PageContainerController& c, Event&) { c.onShowNewsletter(); }));
    }

    // The creator mode walks the magazine by itself. Its load takes the loading mark like any other, so
    // the viewer screen's own request on its first appearance cannot start a second one over it.
    if (_isCreator) loadData({}, {});
}

void PageContainerController::addPanelScreen(const std::string& id,
                                             const std::shared_ptr<DisplayObject>& screen,
                                             const std::string& completeScreenID,
                                             TextureListFunction textureListFunction) {
    // Without a navigator or a screen nothing is registered, and the caller is not told.
    if (!_navigatorView || !screen) return;
    ScreenNavigatorItem item;
    item.screen = screen;
    // Ties the screen's COMPLETE event to the id of the screen given as its successor.
    item.events[Event::COMPLETE] = completeScreenID;
    // An id already in use is removed first, so the new screen takes the place of the old one.
    if (_navigatorView->hasScreen(id)) _navigatorView->removeScreen(id);
    _navigatorView->addScreenExt(id, std::move(item), std::move(textureListFunction));
}

void PageContainerController::addScreen(const std::string& id, const std::shared_ptr<DisplayObject>& screen,
                                        const std::string& completeScreenID,
                                        TextureListFunction textureListFunction) {
    addPanelScreen(id, screen, completeScreenID, std::move(textureListFunction));
}

// ---------------------------------------------------------------- Loading

void PageContainerController::loadData(Callback onCompleted, Callback onFailed) {
    // One load per viewer: a running, finished or failed one blocks the next.
    if (_isLoading || _isLoaded) return;
    // Set before the service is called, so that a load that finishes at once can clear it again in
    // onLoadCompleted.
    _isLoading = true;
    // Reading the index empties the model: the properties given before (the list's marketing
    // addresses for the top bar) would be lost with it.
    _givenProperties = _model ? _model->getProperties() : ItemRoot::Properties{};
    // A missing service takes the same way as a failed load, so the caller still gets onFailed.
    if (!_service) {
        onLoadFailed(onFailed);
        return;
    }
    // Both callbacks hold the controller weakly: if the viewer is gone when the load ends, neither
    // its pages are built nor the caller's callback is run.
    _service->load(
        _model,
        weakLambda(weak_from_this(),
                   [onCompleted](PageContainerController& c) { c.onLoadCompleted(onCompleted); }),
        weakLambda(weak_from_this(), [onFailed](PageContainerController& c) { c.onLoadFailed(onFailed); }));
}

void PageContainerController::onLoadCompleted(const Callback& onCompleted) {
    _isLoading = false;
    _isLoaded = true;
    if (_model) {
        // Puts back only what the index did not bring itself: for a key present in both, the
        // loaded property wins over the one given before.
        for (const auto& [key, property] : _givenProperties)
            if (property && !_model->existProperty(key)) _model->addProperty(property);
    }
    _givenProperties.clear();
    // The pages come before the caller's callback, so that callback can already navigate.
    createPages();
    invokeIf(onCompleted);
}

void PageContainerController::onLoadFailed(const Callback& onFailed) {
    // The mark stays: a failed viewer loads no more.
    trace("onLoadFailed");
    invokeIf(onFailed);
}

// Makes the article controllers in the order of the model. A null page is skipped, so a position
// in _screens can be lower than the page number less one; showViewFromIdx allows for that.
void PageContainerController::createPages() {
    auto self = shared_from_this();
    if (_model) {
        auto it = _model->getPageIterator();
        while (it.hasNext()) {
            auto page = it.next();
            if (!page) continue;
            // The creator mode lays every page out through the layout service.
            if (_isCreator) page->useTemplates = false;
            auto controller = std::make_shared<PageController>(self, page);
            // The first article that exists becomes the start screen, which need not be the first
            // entry of the index.
            if (_startScrID.empty()) _startScrID = controller->navigationId();
            controller->init();
            _pageControllers.push_back(controller);
            // Pushed together with the controller, so the same index in both lists means the same
            // article. The ids are page numbers as text, which showViewFromIdx relies on.
            _screens.push_back(controller->navigationId());
        }
    }
    // Told after the loop, when the articles are registered, and before the first one is shown.
    if (_navigationLayer) _navigationLayer->onLoadCompleted();
    if (_showFirstPageOnLoad && !_startScrID.empty()) showViewFromID(_startScrID);
}

// ---------------------------------------------------------------- Article navigation

void PageContainerController::showViewFromID(const std::string& id) {
    // Shows an id without touching _curScrIdx. Steps that gotoNextScreen and gotoPrevScreen should
    // count from go through showAt.
    trace("showViewFromID: " + id);
    if (_navigationLayer) _navigationLayer->showLoading();
    if (_navigatorView) _navigatorView->showScreen(id);
}

// The position is 1-based and not checked here: callers must keep it between 1 and the size of
// _screens, or the access below runs outside the list.
void PageContainerController::showAt(int32_t position) {
    _curScrIdx = position;
    showViewFromID(_screens[size_t(position - 1)]);
}

void PageContainerController::showViewFromIdx(int32_t index) {
    // The selector lists every entry of the index, also those whose article failed to load: its choice
    // names a page number, which is where the article stands in `screens` only when none is missing.
    auto found = std::find(_screens.begin(), _screens.end(), std::to_string(index + 1));
    // With the screens "1", "3" and "4", index 2 looks for "3", finds it at offset 1 and shows
    // position 2. Index 1 looks for "2", which is missing, and nothing happens.
    if (index < 0 || found == _screens.end()) return;
    showAt(int32_t(found - _screens.begin()) + 1);
}

// Starts from the given article and not from _curScrIdx. The offset p is 0-based and showAt is
// 1-based, so the next article is p + 2: from offset 0 that is position 2. The last article and an
// unknown id do nothing.
void PageContainerController::showNextPage(const std::string& screenId) {
    auto found = std::find(_screens.begin(), _screens.end(), screenId);
    if (found == _screens.end()) return;
    auto p = int32_t(found - _screens.begin());
    if (p + 1 < int32_t(_screens.size())) showAt(p + 2);
}

void PageContainerController::showPrevPage(const std::string& screenId) {
    auto found = std::find(_screens.begin(), _screens.end(), screenId);
    if (found == _screens.end()) return;
    auto p = int32_t(found - _screens.begin());
    // The 0-based offset of an article is also the 1-based position of the one before it: offset 2
    // leads to position 2. Offset 0 has none before it.
    if (p >= 1) showAt(p);
}

void PageContainerController::gotoNextScreen() {
    const auto n = int32_t(_screens.size());
    trace("Next screen cur: " + std::to_string(_curScrIdx) + ", nextIdx: " + std::to_string(_curScrIdx + 1) +
          ", len: " + std::to_string(n));
    // With three articles, position 3 would lead to 4, so the end is reached. For a reader nothing
    // happens; in creator mode this is where the finished run is reported.
    if (_curScrIdx + 1 > n) {
        if (_isCreator) sendCreateCompleted();
        return;
    }
    showAt(_curScrIdx + 1);
}

void PageContainerController::gotoPrevScreen() {
    const auto n = int32_t(_screens.size());
    trace("Prev screen cur: " + std::to_string(_curScrIdx) + ", prevIdx: " + std::to_string(_curScrIdx - 1) +
          ", len: " + std::to_string(n));
    // Positions start at 1, so from the first article there is no step back.
    if (_curScrIdx - 1 <= 0) return;
    showAt(_curScrIdx - 1);
}

void PageContainerController::showFirstPage() {
    if (_screens.empty()) return;
    showAt(1);
}

// Finds the article by the screen the navigator shows and not by _curScrIdx, since showViewFromID
// can change the screen without it. Controllers without a view are passed over.
void PageContainerController::pageDown() {
    if (!_navigatorView) return;
    const auto& active = _navigatorView->activeScreen();
    if (!active) return;
    for (const auto& controller : _pageControllers) {
        const auto& view = controller->view();
        if (view && view->screen() == active) {
            view->pageDown();
            return;
        }
    }
}

// ---------------------------------------------------------------- Commands

void PageContainerController::executeCommand(const std::shared_ptr<CommandArgs>& args,
                                             const std::shared_ptr<Sprite>& panel) {
    // Pop-up requests are handled here, because they need the panel and the overlays; other
    // commands go to the CommandManager.
    if (!args) return;
    if (auto popUpArgs = std::dynamic_pointer_cast<PopUpCommandArgs>(args)) {
        // Without a panel the pop-up opens nothing; darkening the viewer for it would leave a lightbox
        // over nothing.
        if (!panel || !_popUpController) return;
        if (_navigationLayer) {
            // The selector closes before the lightbox comes up, so it does not stay open behind
            // the pop-up. The lightbox goes again through onPopUpClosed.
            _navigationLayer->closePageSelector();
            _navigationLayer->showLightbox();
        }
        _popUpController->show(panel, *popUpArgs);
        return;
    }
    CommandManager::getInstance().executeCommand(*args);
}

void PageContainerController::executeCommand(const CommandArgs& args) {
    // The top bar's buttons carry no panel, so a pop-up request from there opens nothing.
    if (dynamic_cast<const PopUpCommandArgs*>(&args)) return;
    CommandManager::getInstance().executeCommand(args);
}

void PageContainerController::closePopUp() {
    // Closing reports back through the callback given in init, and that hides the lightbox.
    if (_popUpController) _popUpController->close();
    if (_isNewsletterActive) {
        // Cleared before the event goes out, so a listener that calls closePopUp again does not
        // send it a second time.
        _isNewsletterActive = false;
        dispatchOnStage(CoreEvent::CLOSE_POPUP);
    }
}

void PageContainerController::onPopUpClosed() {
    if (_navigationLayer) _navigationLayer->hideLightbox();
}

void PageContainerController::onShowNewsletter() {
    // No newsletter panel exists: the lightbox alone shows until it is tapped.
    _isNewsletterActive = true;
    if (_navigationLayer) _navigationLayer->showLightbox();
}

void PageContainerController::onCloseNewsletter() {
    if (_navigationLayer) _navigationLayer->hideLightbox();
}

// ---------------------------------------------------------------- Relays

void PageContainerController::onScrollStart(int32_t pageIndex, int32_t lastPageIndex) {
    if (_navigationLayer) _navigationLayer->onScrollStart(pageIndex, lastPageIndex);
}

void PageContainerController::onScroll(int32_t pageIndex, int32_t lastPageIndex) {
    // The overlays hear of each scroll step, while the page number event below is sent only when
    // the index changes: 2, 2, 3 after page 1 sends 2 and 3.
    if (_navigationLayer) _navigationLayer->onScroll(pageIndex, lastPageIndex);
    // One value for the whole viewer, not one per article.
    if (pageIndex != _prevPageIdx) {
        // Stored before the dispatch, so a listener that causes another onScroll with the same
        // index does not repeat the event.
        _prevPageIdx = pageIndex;
        dispatchOnStage(CoreEvent::PAGE_PAGENUMBER_CHANGED, pageIndex);
    }
    // Asked anew on each step, so the request to close is repeated for as long as the selector
    // stays open while scrolling.
    if (_navigationLayer && _navigationLayer->isPageSelectorOpen())
        dispatchOnStage(CoreEvent::CLOSE_PAGESELECTOR);
}

void PageContainerController::onStopScrolling() {
    if (_navigationLayer) _navigationLayer->onStopScrolling();
}

void PageContainerController::onScrollCompleted(int32_t pageIndex, int32_t lastPageIndex) {
    if (_navigationLayer) _navigationLayer->onScrollCompleted(pageIndex, lastPageIndex);
}

void PageContainerController::changeNumPages(int32_t count) {
    if (_navigationLayer) _navigationLayer->changeNumPages(count);
}

void PageContainerController::onClicked() {
    // The tap that opened the pop-up reaches the article too: it must not toggle the overlays.
    if (_popUpController && _popUpController->isOpen()) return;
    if (_navigationLayer) _navigationLayer->onClicked();
}

void PageContainerController::onTransitionCompleted() {
    if (_navigationLayer) _navigationLayer->onTransitionCompleted();
}

// ---------------------------------------------------------------- Creator mode

void PageContainerController::onSetupCompleted(const std::shared_ptr<DisplayObject>& screen,
                                               const std::shared_ptr<PageModel>& pageModel) {
    // Outside creator mode this does nothing, so reading a magazine never uploads.
    if (!_isCreator || !pageModel) return;
    // Screen and page are held weakly and looked up again when the timer fires. Another call
    // before that replaces both and starts the wait anew.
    _uploadScreen = screen;
    _uploadPage = pageModel;
    // The article's views settle (downloads, text) before the picture is taken.
    _uploadTimer = std::make_unique<Timer>(UPLOAD_DELAY_MS, 1);
    _uploadTimer->onTick = weakCallback(shared_from_this(), &PageContainerController::onUploadTimer);
    _uploadTimer->start();
}

void PageContainerController::onUploadTimer() {
    if (_uploadTimer) _uploadTimer->stop();
    auto page = _uploadPage.lock();
    // If the page is gone by now, nothing is uploaded, and the run does not go on by itself, since
    // the next step comes from a finished upload.
    if (!page) return;
    const auto& user = UserRightsManager::getInstance().userProperties();
    // The item id "ab1" gives "AB1_PAGE.JPG". Only the file name is changed to upper case; the
    // "ag" value in the address keeps the id as it is.
    std::string fileName = page->itemId + "_page.jpg";
    std::transform(fileName.begin(), fileName.end(), fileName.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    const std::string url =
        _templateUrl + "UploadImage.ashx?cg=" + UploadData::encodeQueryComponent(user.companyGuid) +
        "&ug=" + UploadData::encodeQueryComponent(user.userGuid) +
        "&mg=" + UploadData::encodeQueryComponent(user.contentGuid) +
        "&ag=" + UploadData::encodeQueryComponent(page->itemId) +
        "&fg=" + UploadData::encodeQueryComponent(GUIDGenerator::create()) + "&t=screenshot" +
        "&f=" + UploadData::encodeQueryComponent(fileName) + "&i=" + std::to_string(_screenshotPageIdx);
    // Raised once per upload after the address took the old value, so the "i" values follow the
    // order of the uploads, not the page numbers.
    ++_screenshotPageIdx;
    const auto bytes = ScreenshotUtil::takeScreenShot(_uploadScreen.lock());
    // Joined with commas and none at the ends: "a" and "b" give "a,b", and an empty list gives an
    // empty text.
    std::string templates;
    for (const auto& id : page->getPageTemplateList())
        templates += (templates.empty() ? "" : ",") + id;
    // Kept in a member so that the request object outlives this call.
    _upload = std::make_shared<UploadData>();
    _upload->post(url, {{"imageData", Base64::encodeByteArray(bytes)}, {"templates", templates}}, {},
                  weakCallback(shared_from_this(), &PageContainerController::onUploadCompleted),
                  weakCallback(shared_from_this(), &PageContainerController::onUploadFailed));
}

void PageContainerController::onUploadCompleted() {
    const auto n = double(_screens.size());
    // Rounds to the nearest whole number: article 2 of 3 gives 66.67, plus 0.5 and floored 67.
    // Without screens it says 100 instead of dividing by zero.
    const auto percent = n > 0 ? int32_t(std::floor(_curScrIdx / n * 100 + 0.5)) : 100;
    ScreenPopUpManager::getInstance().changeTextProgressBar("Completed: " + std::to_string(percent) + "%");
    // Comes after the progress text, since it moves _curScrIdx on and the text should count the
    // article just uploaded.
    gotoNextScreen();
}

void PageContainerController::onUploadFailed() {
    // The run stops here: no further article, no completion report.
    trace("Upload onFailedCallback.");
}

// Tells the web server that the magazine is done. Success and failure both end in
// _onCreateCompletedCallback, so whoever waits for the run is released either way but cannot tell
// the two apart.
void PageContainerController::sendCreateCompleted() {
    const std::string url =
        WebServiceUrlUtil::webServerUrl() + "/page/ProcessedCompleted?mg=" +
        UploadData::encodeQueryComponent(UserRightsManager::getInstance().userProperties().contentGuid);
    _upload = std::make_shared<UploadData>();
    // Traced even when the controller is gone; the report only while it lives.
    auto report = weakLambda(weak_from_this(),
                             [](PageContainerController& c) { invokeIf(c._onCreateCompletedCallback); });
    _upload->post(
        url, {}, {},
        [report] {
            trace("onCreateCompleted succes.");
            report();
        },
        [report] {
            trace("onCreateCompleted onFailedCallback.");
            report();
        });
}

void PageContainerController::updateTopBarMaskPosition(double x, double y) {
    // Goes to all articles and not only to the visible one, so an article shown later has the
    // position too.
    for (const auto& controller : _pageControllers)
        controller->updateTopBarMaskPosition(x, y);
}

void PageContainerController::updateMaskPosition(double x, double y) {
    for (const auto& controller : _pageControllers)
        controller->updateMaskPosition(x, y);
}

void PageContainerController::dispatchOnStage(const char* type, std::any data) {
    // The stage is looked up for each event; while there is none, the event is dropped.
    if (auto stage = StageReference::getGpuStage()) stage->dispatchEventWith(type, true, std::move(data));
}

}  // namespace tarsel
