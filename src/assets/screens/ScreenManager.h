// The program's screen navigator over the kit's: every request, direct or from a screen's event map,
// goes through showScreen, which records it in `history`, shows the screen under a guard that logs a
// failure and keeps the previous screen, and tells a ScreenBase after each transition in (onSetupPost).
// A request for "" is recorded and shows nothing.
#pragma once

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
    // The new screen when shown at once, nullptr for "", the previous screen when the show fails.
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

  protected:
    virtual void onTransitionInCompleted(Event& event);
    virtual void onTransitionOutCompleted(Event& event);
    // Forwards to the pop-up manager (which does nothing with it).
    virtual void notifyShowPopUp(bool useAlpha);

  private:
    std::shared_ptr<DisplayObject> showNow();

    ShowScreenCallback _showScreenCallback;
    std::shared_ptr<DisplayObject> _currentScreen;
    ContentAssetsManager* _contentAssetsManager = nullptr;
    std::map<std::string, TextureListFunction> _textureMapping;
    std::vector<std::string> _history;
    Subscription _transitionCompleteSub;
};

}  // namespace tarsel
