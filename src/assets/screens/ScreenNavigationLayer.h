// Layer 2 of a screen host: bars, overlays and pop-ups that stay above the sliding screens. The program
// uses it as a plain container; the bar operations are kept for hosts that want them.
#pragma once

#include <memory>

#include "assets/screens/ScreenLayer.h"

namespace tarsel {

class CommandButton;

class ScreenNavigationLayer : public ScreenLayer {
  public:
    explicit ScreenNavigationLayer(bool isEditor = false) : ScreenLayer(isEditor) {}

    const std::shared_ptr<CommandButton>& backCmdButton() const { return _backCmdButton; }
    void setBackCmdButton(std::shared_ptr<CommandButton> button) { _backCmdButton = std::move(button); }
    void setBackButtonVisibility(bool value);

    bool isMasterPageInitialized = false;
    bool isTopBarInitialized = false;
    bool isBottomBarInitialized = false;

    const std::shared_ptr<DisplayObject>& getHeaderBar() const { return _headerBar; }
    // On a mobile platform an earlier bar stays in the layer under the new one.
    std::shared_ptr<DisplayObject> addHeaderBar(std::shared_ptr<DisplayObject> child);
    const std::shared_ptr<DisplayObject>& getBottomBar() const { return _bottomBar; }
    std::shared_ptr<DisplayObject> addBottomBar(std::shared_ptr<DisplayObject> child);
    // Shows or hides the bars that are set.
    void setVisibility(bool value);
    void clear() override;

  protected:
    void onSetup() override;

  private:
    std::shared_ptr<DisplayObject> _headerBar;
    std::shared_ptr<DisplayObject> _bottomBar;
    std::shared_ptr<CommandButton> _backCmdButton;
};

}  // namespace tarsel
