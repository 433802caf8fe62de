#include "assets/screens/ScreenManager.h"

#include <any>
#include <exception>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureQueueObject.h"
#include "assets/screens/ScreenPopUpManager.h"
#include "base/ui/screens/ScreenBase.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/debug/DebugInfoManager.h"
#include "platform/core/CallStack.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

ScreenManager::ScreenManager() {
    // The kit tells its own listeners once a change has ended: the old screen is out, the new one in.
    _transitionCompleteSub = addEventListener(TRANSITION_COMPLETE, [this](Event& e) {
        onTransitionOutCompleted(e);
        onTransitionInCompleted(e);
    });
}

ScreenManager::~ScreenManager() = default;

void ScreenManager::showScreenWithCallback(const std::string& id, ShowScreenCallback callback) {
    _showScreenCallback = std::move(callback);
    showScreen(id);
}

std::shared_ptr<DisplayObject> ScreenManager::showScreen(
    const std::string& id, const std::shared_ptr<ScreenTransition>& /*ignored*/) {
    return showScreen(id);
}

std::shared_ptr<DisplayObject> ScreenManager::showScreen(const std::string& id) {
    notifyShowPopUp(!showScreenId.empty());
    _history.push_back(id);
    if (_history.size() > HISTORY_LIMIT) _history.erase(_history.begin());
    if (_contentAssetsManager) {
        trace("changeScreen call showScreen from: " + showScreenId + ", to: " + id +
              ", memoryAllocated: " + numberToString(_contentAssetsManager->getTextureMemoryAllocationMB()));
        _contentAssetsManager->clearTextureMemory(ContentAssetsManager::PRIORITY_LOW);
    }
    showScreenId = id;

    auto mapping = _textureMapping.find(id);
    if (!_contentAssetsManager || mapping == _textureMapping.end()) return showImmediately();
    auto list = mapping->second();
    if (list.empty()) return showImmediately();
    return preload(list);
}

std::shared_ptr<DisplayObject> ScreenManager::showImmediately() {
    // This request is on display before a waiting preload ends; that end has nothing left to show.
    _preloadShows = false;
    return showNow();
}

std::shared_ptr<DisplayObject> ScreenManager::preload(
    const std::vector<std::shared_ptr<TextureQueueObject>>& list) {
    for (const auto& obj : list)
        if (obj) _contentAssetsManager->registerTextureForQueue(*obj);
    _preloadShows = true;
    // The queue is shared: our run under way takes these entries too, and its end shows the newest id.
    if (_preloadRun != 0) return _currentScreen;

    const uint64_t run = _preloadRun = ++_lastPreloadRun;
    auto me = self<ScreenManager>();
    _contentAssetsManager->loadTextures(weakLambda(me,
                                                   [run](ScreenManager& manager, double ratio) {
                                                       if (ratio == 1) manager.onTexturesLoaded(run, false);
                                                   }),
                                        weakLambda(me, [run](ScreenManager& manager, const std::any&) {
                                            manager.onTexturesLoaded(run, true);
                                        }));
    // An empty queue ends inside the call, so this is the new screen then.
    return _currentScreen;
}

void ScreenManager::onTexturesLoaded(uint64_t run, bool failed) {
    if (run != _preloadRun) return;
    _preloadRun = 0;
    if (_preloadShows) {
        _preloadShows = false;
        showNow();
    }
    if (failed) trace("ScreenManager- onLoadFailed!");
}

std::shared_ptr<DisplayObject> ScreenManager::showNow() {
    if (_contentAssetsManager) {
        trace("showScreen onTexturesLoadCompleted screenId: " + showScreenId +
              ", memoryAllocated: " + numberToString(_contentAssetsManager->getTextureMemoryAllocationMB()));
    }
    if (showScreenId.empty()) return nullptr;
    std::string message;
    try {
        std::string error;
        std::shared_ptr<DisplayObject> shown = ScreenNavigator::showScreenOrFail(showScreenId, error);
        if (error.empty()) {
            _currentScreen = shown;
            ScreenPopUpManager::getInstance().updateStack();
            invokeIf(_showScreenCallback, shown);
            return shown;
        }
        message = error;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    trace("showScreen error: " + message);
    trace("callee: " + getCallee());
    DebugInfoManager::getInstance().addText("showScreen error: " + message);
    return _currentScreen;
}

std::string ScreenManager::getCallee(int callStackIndex) {
    // Counted from this function, as the stack helper counts from its caller.
    return CallStack::describeCaller(callStackIndex);
}

void ScreenManager::addScreenExt(const std::string& id, ScreenNavigatorItem item,
                                 TextureListFunction textureList) {
    addScreen(id, std::move(item));
    if (textureList) _textureMapping[id] = std::move(textureList);
}

void ScreenManager::showPreviousScreen() {
    if (_history.size() <= 1) return;
    _history.pop_back();
    showScreen(_history.back());
}

void ScreenManager::onTransitionInCompleted(Event& /*event*/) {
    ScreenPopUpManager::getInstance().closePopUp();
    // The screen that has just come in; a request queued behind the change is not in yet.
    if (auto* screen = dynamic_cast<ScreenBase*>(activeScreen().get())) screen->onSetupPost();
}

void ScreenManager::onTransitionOutCompleted(Event& /*event*/) {
    ScreenPopUpManager::getInstance().closePopUp();
}

void ScreenManager::notifyShowPopUp(bool useAlpha) {
    ScreenPopUpManager::getInstance().showPopUp(useAlpha);
}

void ScreenManager::dispose() {
    // A preload that ends later shows nothing.
    _preloadShows = false;
    removeEventListener(_transitionCompleteSub);
    ScreenNavigator::dispose();
}

}  // namespace tarsel
