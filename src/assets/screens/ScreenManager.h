// The program's screen navigator over the kit's: every request, direct or from a screen's event map,
// goes through showScreen, which records it in `history`, shows the screen under a guard that logs a
// failure and keeps the previous screen, and tells a ScreenBase after each transition in (onSetupPost).
// A request for "" is recorded and shows nothing. Once handed the content-assets manager, every request
// first releases the low-priority textures, and a screen registered with a texture list is shown only
// after the manager's texture queue has loaded that list (or failed to); without a manager every show
// happens inside the call.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/screens/INeedContentAssetsManager.h"
#include "platform/ui/ScreenNavigator.h"

namespace tarsel {

struct TextureQueueObject;

class ScreenManager : public ScreenNavigator, public INeedContentAssetsManager {
  public:
    using ShowScreenCallback = std::function<void(const std::shared_ptr<DisplayObject>&)>;
    // The textures a screen wants loaded before it is shown.
    using TextureListFunction = std::function<std::vector<std::shared_ptr<TextureQueueObject>>()>;
    // Oldest requests fall out of `history` beyond this many.
    static constexpr size_t HISTORY_LIMIT = 64;

    ScreenManager();
    ~ScreenManager() override;

    void setAssetsManager(ContentAssetsManager* manager) override { _contentAssetsManager = manager; }

    // `callback` (empty clears it) runs after every successful show until replaced.
    void showScreenWithCallback(const std::string& id, ShowScreenCallback callback = {});
    // The new screen when shown at once, nullptr for "", the previous screen when the show fails or waits
    // for its textures. A request made while a preload waits leaves that preload to show the newest id.
    std::shared_ptr<DisplayObject> showScreen(const std::string& id) override;
    // The transition is the navigator's own; the second argument is ignored.
    std::shared_ptr<DisplayObject> showScreen(const std::string& id,
                                              const std::shared_ptr<ScreenTransition>& ignored);
    // The caller `callStackIndex` frames up, as "Class.method()" where the frame names one.
    static std::string getCallee(int callStackIndex = 3);
    void changeScreen(const std::string& /*screenId*/) {}
    void addScreenExt(const std::string& id, ScreenNavigatorItem item, TextureListFunction textureList = {});
    void clearHistory() { _history.clear(); }
    void showPreviousScreen();

    void dispose() override;

    // The id of the latest request; "" before the first and after a request for "".
    std::string showScreenId;
    const std::vector<std::string>& history() const { return _history; }
    const std::shared_ptr<DisplayObject>& currentScreen() const { return _currentScreen; }
    const ShowScreenCallback& showScreenCallback() const { return _showScreenCallback; }
    ContentAssetsManager* contentAssetsManager() const { return _contentAssetsManager; }
    // Whether a show waits for the texture queue.
    bool isPreloading() const { return _preloadRun != 0 && _preloadShows; }

  protected:
    virtual void onTransitionInCompleted(Event& event);
    virtual void onTransitionOutCompleted(Event& event);
    // Forwards to the pop-up manager (which does nothing with it).
    virtual void notifyShowPopUp(bool useAlpha);

  private:
    std::shared_ptr<DisplayObject> showNow();
    std::shared_ptr<DisplayObject> showImmediately();
    std::shared_ptr<DisplayObject> preload(const std::vector<std::shared_ptr<TextureQueueObject>>& list);
    void onTexturesLoaded(uint64_t run, bool failed);

    ShowScreenCallback _showScreenCallback;
    std::shared_ptr<DisplayObject> _currentScreen;
    ContentAssetsManager* _contentAssetsManager = nullptr;
    std::map<std::string, TextureListFunction> _textureMapping;
    std::vector<std::string> _history;
    Subscription _transitionCompleteSub;
    // Our texture-queue run under way (0: none), and whether its end shows `showScreenId`.
    uint64_t _preloadRun = 0;
    uint64_t _lastPreloadRun = 0;
    bool _preloadShows = false;
};

}  // namespace tarsel
