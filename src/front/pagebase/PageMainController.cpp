/*
 * Keeps the navigator's registered screens in step with the hub's own records: the ids in order of
 * registration, the current id and the parent of each id shown. Showing a screen updates the
 * records first and then asks the navigator; "back" reads the parent map. Changes that would
 * disturb a running transition are parked in _pendingPanels and _toForget, and the navigator's
 * TRANSITION_COMPLETE event applies them. The controller must already be owned by a shared_ptr
 * when init runs, because its listeners are bound through weak_from_this.
 */
#include "front/pagebase/PageMainController.h"

#include "assets/screens/ScreenBackgroundLayer.h"
#include "assets/screens/ScreenContainerLayer.h"
#include "assets/screens/ScreenLayerManager.h"
#include "assets/screens/ScreenNavigationLayer.h"
#include "base/ui/screens/PageEvent.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "front/pagebase/PageMainConstants.h"
#include "front/pagebase/PageMainScreen.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "shell/corecom/ICoreComController.h"

namespace tarsel {

PageMainController::PageMainController() = default;

// The transition listener is removed here and not in cleanUp, so parked changes are still applied
// after a separate cleanUp call.
PageMainController::~PageMainController() {
    cleanUp();
    if (_navigator) _navigator->removeEventListener(_transitionSub);
}

void PageMainController::init(const std::shared_ptr<DisplayObjectContainer>& root) {
    _screenLayerManager = std::make_shared<ScreenLayerManager>();
    _screenLayerManager->init();
    _screenLayerManager->setIsEditor(false);
    // Children added later lie above earlier ones, so the order is background, screens, navigation
    // and, on mobile, loading on top.
    if (root) {
        root->addChild(_screenLayerManager->getBackgroundLayer());
        root->addChild(_screenLayerManager->getScreenContainerLayer());
        root->addChild(_screenLayerManager->getNavigationLayer());
        if (Platform::isMobile()) root->addChild(_screenLayerManager->getLoadingLayer());
    }
    auto container = _screenLayerManager->getScreenContainerLayer();
    // Off the stage the layer has made no navigator yet.
    if (container && !container->navigator()) container->init();
    _navigator = container ? container->navigator() : nullptr;
    if (_navigator) {
        _transitionSub = _navigator->addEventListener(
            ScreenNavigator::TRANSITION_COMPLETE,
            weakLambda(weak_from_this(), [](PageMainController& c, Event&) { c.applyPendingPanels(); }));
    }
    // Must follow the navigator's set-up: without a navigator, addPanelScreen records the id and
    // drops the screen.
    addPanelScreen(PageMainConstants::SCREEN_MAIN_ID, std::make_shared<PageMainScreen>());
    // Only components registered before this point are initialised, so registerComponent belongs
    // before init.
    for (auto& component : _components)
        component->init(getNavigaionLayer());

    auto gpu = StageReference::getGpuStage();
    // Kept weakly, so that cleanUp removes the listeners from this same stage without the
    // controller prolonging its life.
    _gpuStage = gpu;
    if (!gpu) return;
    auto weak = weak_from_this();
    _mainMenuSub = gpu->addEventListener(PageEvent::SCREEN_MAINMENU,
                                         weakLambda(weak, [](PageMainController& c, Event& e) {
                                             // Stops the event here, so listeners further along do
                                             // not act on the same request.
                                             e.stopImmediatePropagation();
                                             c.setTopBarVisibility(true);
                                             c.showMainScreen();
                                         }));
    _backSub =
        gpu->addEventListener(PageEvent::SCREEN_BACK, weakLambda(weak, [](PageMainController& c, Event& e) {
                                  e.stopImmediatePropagation();
                                  c.setTopBarVisibility(true);
                                  c.showParentScreen();
                              }));
    _logOutSub =
        gpu->addEventListener(PageEvent::SCREEN_LOGOUT, weakLambda(weak, [](PageMainController& c, Event& e) {
                                  e.stopImmediatePropagation();
                                  c.setTopBarVisibility(false);
                                  c.onLogOut();
                              }));
}

void PageMainController::cleanUp() {
    if (auto gpu = _gpuStage.lock()) {
        gpu->removeEventListener(_mainMenuSub);
        gpu->removeEventListener(_backSub);
        gpu->removeEventListener(_logOutSub);
    }
}

// The caller must have checked that _navigator is set and removed any screen held under the same
// id.
void PageMainController::registerItem(const std::string& scrID, const std::shared_ptr<DisplayObject>& screen,
                                      const std::string& completeScreenID,
                                      TextureListFunction textureListFunction) {
    ScreenNavigatorItem item;
    item.screen = screen;
    item.events[Event::COMPLETE] = completeScreenID;
    _navigator->addScreenExt(scrID, std::move(item), std::move(textureListFunction));
}

void PageMainController::addScreen(const std::string& scrID, const std::shared_ptr<DisplayObject>& screen,
                                   const std::string& completeScreenID,
                                   TextureListFunction textureListFunction) {
    // Recorded even without a navigator and without a check for duplicates: registering A, B and A
    // again gives three entries, and showViewFromIdx(2) shows A.
    _screens.push_back(scrID);
    if (!_navigator) return;
    // A panel still waiting under this id is older than this screen and would otherwise replace it
    // when the transition ends.
    _pendingPanels.erase(scrID);
    if (_navigator->hasScreen(scrID)) _navigator->removeScreen(scrID);
    registerItem(scrID, screen, completeScreenID, std::move(textureListFunction));
}

void PageMainController::addPanelScreen(const std::string& scrID,
                                        const std::shared_ptr<DisplayObject>& panelScreen,
                                        const std::string& completeScreenID,
                                        TextureListFunction textureListFunction) {
    _screens.push_back(scrID);
    if (!_navigator) return;
    // Only the replacement of an existing id has to wait; a new id is registered at once, even
    // during a transition.
    if (_navigator->hasScreen(scrID)) {
        if (_navigator->isTransitionActive()) {
            trace("is in transtion...");
            // The navigator holds one screen per id; the new one takes over when the transition ends.
            _pendingPanels[scrID] = {panelScreen, completeScreenID, std::move(textureListFunction)};
            return;
        }
        _navigator->removeScreen(scrID);
    }
    _pendingPanels.erase(scrID);
    registerItem(scrID, panelScreen, completeScreenID, std::move(textureListFunction));
}

// Runs at each transition end. Removals come first, then the waiting panels, then at most one
// showScreen call. If another transition is already running, everything stays parked for the next
// end.
void PageMainController::applyPendingPanels() {
    if (!_navigator || _navigator->isTransitionActive()) return;
    // The list is taken out before the work, so an id queued meanwhile waits for the next
    // transition's end.
    auto forget = std::move(_toForget);
    _toForget.clear();
    for (const auto& id : forget) {
        // An id that is on view again keeps its screen, and one already gone is passed over.
        if (id != _navigator->activeScreenID() && _navigator->hasScreen(id)) _navigator->removeScreen(id);
    }
    if (_pendingPanels.empty()) return;
    auto pending = std::move(_pendingPanels);
    _pendingPanels.clear();
    bool showCurrent = false;
    for (auto& [id, panel] : pending) {
        if (_navigator->hasScreen(id)) _navigator->removeScreen(id);
        registerItem(id, panel.screen, panel.completeScreenID, std::move(panel.textureListFunction));
        // showViewFromID returns without showing while a replacement waits, so the current id has
        // to be shown from here, after the new screen is registered.
        if (id == _currentScreenID) showCurrent = true;
    }
    if (showCurrent) _navigator->showScreen(_currentScreenID);
}

// Records the road for "back". From an empty start, showing A and then B stores A's parent as ""
// and B's as A, so "back" from B gives A. Showing the current id again leaves its parent alone;
// otherwise it would become its own parent.
void PageMainController::showViewFromID(const std::string& scrID, std::function<void()>) {
    if (scrID != _currentScreenID) {
        _parentScreenList[scrID] = _currentScreenID;
        _currentScreenID = scrID;
    }
    if (!_navigator) return;
    // A replacement still waiting for the transition's end is shown once it is registered.
    if (_pendingPanels.count(scrID) && _navigator->isTransitionActive()) return;
    _navigator->showScreen(scrID);
}

void PageMainController::showMainScreen() {
    _isInitialized = true;
    // Emptied first so that the main screen's parent becomes "", which ends the chain: "back" does
    // not lead from it to the screen left behind.
    _currentScreenID = "";
    showViewFromID(StageReference::screenMainName);
}

void PageMainController::showLoginScreen() {
    showViewFromID(PageMainConstants::SCREEN_LOGIN_ID);
}

// Sets the current id directly instead of calling showViewFromID, which would record the screen
// being left as the parent of the one returned to. With no parent, or an empty one, it falls back
// to the main screen.
void PageMainController::showParentScreen() {
    auto it = _parentScreenList.find(_currentScreenID);
    if (it != _parentScreenList.end() && !it->second.empty()) {
        _currentScreenID = it->second;
        if (_navigator) _navigator->showScreen(_currentScreenID);
        return;
    }
    setTopBarVisibility(false);
    showMainScreen();
}

// The order matters: the screens and parents are forgotten before the log-in screen is shown, so
// its recorded parent is "". onLoggedOut runs last, when the hub's records are already cleared.
void PageMainController::onLogOut() {
    auto& rights = UserRightsManager::getInstance();
    rights.userProperties().companyGuid = "";
    rights.save();
    _isInitialized = false;
    forgetCompanyScreens();
    showLoginScreen();
    if (onLoggedOut) onLoggedOut();
}

// Keeps the ids of the fixed screens, in their order, and drops the rest from _screens. Screens
// off view leave the navigator now; the active one is queued in _toForget.
void PageMainController::forgetCompanyScreens() {
    UserRightsManager::getInstance().userProperties().contentGuid = "";
    _parentScreenList.clear();
    _pendingPanels.clear();
    // What the log-in screen may lead back to: nothing of the company that signed out.
    _currentScreenID = "";
    std::vector<std::string> kept;
    for (const auto& id : _screens) {
        bool fixed = id == PageMainConstants::SCREEN_MAIN_ID || id == PageMainConstants::SCREEN_LOGIN_ID ||
                     id == PageMainConstants::SCREEN_REGISTER_ID || id == StageReference::screenMainName;
        if (fixed) {
            kept.push_back(id);
        } else if (_navigator && _navigator->hasScreen(id)) {
            // The screen on view slides out first and goes when the transition ends.
            if (_navigator->activeScreenID() == id)
                _toForget.push_back(id);
            else
                _navigator->removeScreen(id);
        }
    }
    _screens = std::move(kept);
}

bool PageMainController::isComponentActive() const {
    for (const auto& c : _components)
        if (c && c->isActive()) return true;
    return false;
}

std::shared_ptr<ScreenNavigationLayer> PageMainController::getNavigaionLayer() const {
    return _screenLayerManager ? _screenLayerManager->getNavigationLayer() : nullptr;
}

void PageMainController::registerComponent(const std::shared_ptr<ICoreComController>& component) {
    _components.push_back(component);
}

// The index counts registrations, and log-out shortens the list, so an index is not a lasting
// handle. One out of range is ignored.
void PageMainController::showViewFromIdx(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _screens.size()) return;
    showViewFromID(_screens[static_cast<size_t>(index)]);
}

}  // namespace tarsel
