// The black player panel a video view shows in the article pop-up. When the pop-up has opened it asks
// for the video to be played in the native web view laid over the panel (the play command carries the
// panel's stage rectangle); when the pop-up starts closing it asks for it to be stopped. Both commands go
// straight to the command manager, so a scrolling article does not drop them; the handlers of the shell
// check the reference id before any page is loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/render/SpriteBase.h"
#include "layout/content/VideoModel.h"
#include "layout/popup/IComponentPopUpPanel.h"
#include "layout/view/VideoCommandArgs.h"
#include "platform/display/Image.h"

namespace tarsel {

class VideoPlayerPanel : public SpriteBase, public IComponentPopUpPanel {
  public:
    static constexpr uint32_t PLAYER_COLOR = 0x000000;
    // The player's width over its height.
    static constexpr double ASPECT = 1.33;

    explicit VideoPlayerPanel(std::shared_ptr<VideoModel> model);

    // Sends the play command with the panel's rectangle of this moment; nothing before the set-up.
    void play();
    void stop();

    void onOpenCompleted() override { play(); }
    void onCloseCompleted() override {}
    void onClose() override { stop(); }
    uint32_t borderColor() const override { return _borderColor; }
    // The player closes only through the pop-up's close button or the viewer's lightbox.
    void setCloseCallback(std::function<void()>) override {}

    const std::shared_ptr<VideoModel>& model() const { return _model; }
    const std::shared_ptr<VideoCommandArgs>& playArgs() const { return _playArgs; }
    const std::shared_ptr<VideoCommandArgs>& stopArgs() const { return _stopArgs; }

  protected:
    void onSetup() override;

  private:
    std::shared_ptr<VideoModel> _model;
    std::shared_ptr<Image> _player;
    std::shared_ptr<VideoCommandArgs> _playArgs;
    std::shared_ptr<VideoCommandArgs> _stopArgs;
    uint32_t _borderColor = 0xFFFFFF;
};

}  // namespace tarsel
