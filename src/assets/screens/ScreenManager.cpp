#include "assets/screens/ScreenManager.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <exception>

#include "assets/screens/ScreenPopUpManager.h"
#include "base/ui/screens/ScreenBase.h"
#include "base/utils/debug/DebugInfoManager.h"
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
    showScreenId = id;
    // FIXME: the texture preload before a show needs the content-assets manager's texture queue; nothing
    // hands this navigator a manager, so every screen is shown at once.
    return showNow();
}

std::shared_ptr<DisplayObject> ScreenManager::showNow() {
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
    constexpr int MAX_FRAMES = 32;
    void* frames[MAX_FRAMES];
    int count = backtrace(frames, MAX_FRAMES);
    // Frame 0 is this function.
    if (callStackIndex < 0 || callStackIndex >= count) return "";
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols) return "";
    std::string frame = symbols[callStackIndex];
    std::free(symbols);

    // "binary(mangled+0x1f) [0x...]": a class and method when the symbol can be demangled.
    size_t open = frame.find('('), plus = frame.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return frame;
    std::string mangled = frame.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !demangled) return frame;
    std::string name = demangled;
    std::free(demangled);
    name = name.substr(0, name.find('('));
    size_t sep = name.rfind("::");
    if (sep == std::string::npos) return frame;
    std::string method = name.substr(sep + 2);
    std::string cls = name.substr(0, sep);
    if (size_t inner = cls.rfind("::"); inner != std::string::npos) cls = cls.substr(inner + 2);
    return cls + "." + method + "()";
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
    removeEventListener(_transitionCompleteSub);
    ScreenNavigator::dispose();
}

}  // namespace tarsel
