// A full screen shown by a ScreenNavigator. The navigator sets its owner and id while it holds the screen,
// sizes it to itself and sends it the four transition events. A back-key handler, when set, answers the
// device back key while the screen is active.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/LayoutGroup.h"

namespace tarsel {

class ScreenNavigator;

class Screen : public LayoutGroup {
  public:
    static constexpr const char* STYLE_KIND = "Screen";
    std::string styleKind() const override { return STYLE_KIND; }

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
