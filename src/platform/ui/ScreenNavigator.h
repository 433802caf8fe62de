// Shows one screen at a time out of screens registered by id. Each item holds the screen, an event map
// (an event type the screen dispatches, or that bubbles up to it, -> the id of the screen to show next)
// and properties handed to the screen when it is shown. A transition animates each change; without one
// the change is immediate.
//
// Events on the screens: "transitionInStart" and "transitionOutStart" when a change begins,
// "transitionOutComplete" then "transitionInComplete" when it ends; the outgoing screen leaves the stage
// after its transition. On the navigator: "transitionStart", "transitionComplete" and "change".
// A request for the screen that is shown or coming in does nothing; a request during a transition waits
// for its end (the latest request wins). Navigators nest: a screen may hold its own navigator.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Control.h"

namespace tarsel {

class ScreenNavigator;

struct ScreenNavigatorItem {
    std::shared_ptr<DisplayObject> screen;
    std::map<std::string, std::string> events;
    std::map<std::string, std::any> properties;
};

// Animates a change of screens and calls `done` once at its end (at once when it cannot animate).
class ScreenTransition {
  public:
    virtual ~ScreenTransition() = default;
    virtual void run(ScreenNavigator& navigator, const std::shared_ptr<DisplayObject>& oldScreen,
                     const std::string& oldID, const std::shared_ptr<DisplayObject>& newScreen,
                     const std::string& newID, std::function<void()> done) = 0;
    // Ends a running transition at its final state without calling `done`.
    virtual void cancel() {}
};

class ScreenNavigator : public Control {
  public:
    static constexpr const char* STYLE_KIND = "ScreenNavigator";
    std::string styleKind() const override { return STYLE_KIND; }

    static constexpr const char* TRANSITION_IN_START = "transitionInStart";
    static constexpr const char* TRANSITION_IN_COMPLETE = "transitionInComplete";
    static constexpr const char* TRANSITION_OUT_START = "transitionOutStart";
    static constexpr const char* TRANSITION_OUT_COMPLETE = "transitionOutComplete";
    static constexpr const char* TRANSITION_START = "transitionStart";
    static constexpr const char* TRANSITION_COMPLETE = "transitionComplete";

    ~ScreenNavigator() override;

    // Replaces an earlier item of the id (the screen shown keeps showing until another is).
    void addScreen(const std::string& id, ScreenNavigatorItem item);
    // Removes the item; when it is the active screen, that screen leaves at once.
    void removeScreen(const std::string& id);
    void removeAllScreens();
    bool hasScreen(const std::string& id) const;
    const ScreenNavigatorItem* screenItem(const std::string& id) const;

    // Shows the screen of `id`. Returns it, or nullptr when the id is not registered (traced).
    virtual std::shared_ptr<DisplayObject> showScreen(const std::string& id);
    // As showScreen, with the reason of a failure in `error`.
    std::shared_ptr<DisplayObject> showScreenOrFail(const std::string& id, std::string& error);
    // Takes the active screen away (through the transition) and shows nothing.
    void clearScreen();

    const std::shared_ptr<DisplayObject>& activeScreen() const { return _active; }
    const std::string& activeScreenID() const { return _activeID; }
    bool isTransitionActive() const { return _transitionActive; }

    const std::shared_ptr<ScreenTransition>& transition() const { return _transition; }
    void setTransition(std::shared_ptr<ScreenTransition> transition) { _transition = std::move(transition); }

    // The device back key: the active screen's handler, or a nested navigator's; false when unhandled.
    bool handleBackButton();

    void dispose() override;

  protected:
    void draw() override;
    void layoutScreen(DisplayObject& screen);

  private:
    void startChange(const std::string& id);
    void finishChange();
    void installEvents();
    void removeEvents();

    std::map<std::string, ScreenNavigatorItem> _items;
    std::shared_ptr<DisplayObject> _active;
    std::string _activeID;
    std::shared_ptr<DisplayObject> _previous;
    std::string _previousID;
    bool _transitionActive = false;
    std::optional<std::string> _queued;  // "" queues a clear
    std::shared_ptr<ScreenTransition> _transition;
    std::vector<Subscription> _eventSubs;
    uint64_t _changeSerial = 0;
};

}  // namespace tarsel
