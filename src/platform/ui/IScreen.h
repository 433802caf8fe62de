// What a ScreenNavigator asks of the screens it shows, shared by the kit's plain screen (a layout group)
// and its panel screen (a scroller). The navigator sets the owner and id while it holds the screen and
// hands it the properties of its item. A back-key handler, when set, answers the device back key while
// the screen is active.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace tarsel {

class ScreenNavigator;

class IScreen {
  public:
    virtual ~IScreen() = default;

    // The navigator that holds the screen, or nullptr.
    ScreenNavigator* owner() const;
    const std::string& screenID() const { return _screenID; }

    // Set by the navigator.
    void setOwner(const std::shared_ptr<ScreenNavigator>& owner, const std::string& id);
    void clearOwner();

    // The device back key while this screen is active; empty: the key is not handled here.
    std::function<void()> backButtonHandler;
    // Runs the handler; false when there is none.
    bool handleBackButton();

    // A property from the navigator item's map; the base knows none and says so by returning false.
    virtual bool setScreenProperty(const std::string& name, const std::any& value);

  private:
    std::weak_ptr<ScreenNavigator> _owner;
    std::string _screenID;
};

}  // namespace tarsel
