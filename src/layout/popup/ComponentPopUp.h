// The frame of the article pop-up: a background in the panel's border colour with a drop shadow, the
// panel, a close area straddling the top edge near the right corner, and a transparent layer that keeps
// touches on and just below the frame from reaching the viewer's lightbox. Every change of its y brings
// the native text masks along (through the controller).
#pragma once

#include <cstdint>
#include <memory>

#include "base/render/ClickImage.h"
#include "base/render/ClickSprite.h"
#include "base/render/SpriteBase.h"
#include "platform/display/Image.h"

namespace tarsel {

class ComponentPopUpController;

class ComponentPopUp : public SpriteBase {
  public:
    static constexpr const char* CLOSE_TEXTURE = "closebutton_32x32";
    // The frame's size in design pixels (times the stage scale).
    static constexpr double FRAME_WIDTH = 500;
    static constexpr double FRAME_HEIGHT = 325;

    explicit ComponentPopUp(const std::shared_ptr<ComponentPopUpController>& controller);

    void setY(double value) override;

    // Puts the panel in at the border and sizes the frame around it.
    void addPanel(const std::shared_ptr<Sprite>& panel);
    // Tells the panel the close has completed, then takes it out without disposing it.
    void removePanel();
    void onClose();
    void onOpenCompleted();

    std::shared_ptr<ComponentPopUpController> controller() const { return _controller.lock(); }
    const std::shared_ptr<Sprite>& panel() const { return _panel; }
    int32_t topBarHeight() const { return _topBarHeight; }
    const std::shared_ptr<Image>& transLayer() const { return _transLayer; }
    const std::shared_ptr<Image>& imgBack() const { return _imgBack; }
    const std::shared_ptr<ClickSprite>& btnCloseSpr() const { return _btnCloseSpr; }
    const std::shared_ptr<ClickImage>& btnClose() const { return _btnClose; }

    void cleanUp() override;

  protected:
    void onSetup() override { build(); }

  private:
    // The frame's own children; also run by addPanel when the frame was never on the stage.
    void build();
    void onCloseDown(TouchEvent& event);

    std::weak_ptr<ComponentPopUpController> _controller;
    std::shared_ptr<Image> _transLayer;
    std::shared_ptr<Image> _imgBack;
    std::shared_ptr<Sprite> _panel;
    std::shared_ptr<ClickSprite> _btnCloseSpr;
    std::shared_ptr<ClickImage> _btnClose;
    int32_t _topBarHeight = 35;
};

}  // namespace tarsel
