// The one article pop-up of an opened magazine. It frames the panel a view hands it, places the frame as
// the request says, runs the opening effect forward and back, and while the frame is opening, open or
// closing cuts its area out of every native text mask so the page's native text does not show through.
// Make it with std::make_shared: the effect and the frame reach it through weak pointers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/render/effect/IRenderEffect.h"
#include "layout/popup/ComponentPopUp.h"
#include "layout/popup/IComponentPopUpController.h"

namespace tarsel {

class ComponentPopUpController : public IComponentPopUpController,
                                 public std::enable_shared_from_this<ComponentPopUpController> {
  public:
    ComponentPopUpController() = default;
    ~ComponentPopUpController() override;

    void init(const std::shared_ptr<DisplayObjectContainer>& parent,
              std::function<void()> onClosePopUp = {}) override;
    // A close still pending is completed first, without the close callback.
    void show(const std::shared_ptr<Sprite>& panel, const PopUpCommandArgs& args) override;
    void close() override;
    bool isOpen() const override { return _isOpen; }
    void updateMasks() override;

    const std::shared_ptr<ComponentPopUp>& view() const { return _view; }
    const std::shared_ptr<IRenderEffect>& effect() const { return _effect; }
    bool isRectsSetup() const { return _isRectsSetup; }
    bool isCloseCompleted() const { return _isCloseCompleted; }
    int32_t offsetY() const { return _offsetY; }

  private:
    void onOpened();
    void onClosed();
    // The end of a close: parked, panel out, holes removed; does nothing when no close is pending.
    void completeClose(bool runCallback);
    void setupRects();
    void removeRects();

    std::shared_ptr<ComponentPopUp> _view;
    std::shared_ptr<IRenderEffect> _effect;
    bool _isRectsSetup = false;
    int32_t _offsetY = 0;
    bool _isCloseCompleted = true;
    std::function<void()> _onClosePopUpCallback;
    bool _isOpen = false;
};

}  // namespace tarsel
