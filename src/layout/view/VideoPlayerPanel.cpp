/*
 * Lays out the black player area and prepares one play and one stop command for the model's video
 * in onSetup. Both are reused for every later opening and closing, and play refreshes the
 * rectangle in its command each time.
 */
#include "layout/view/VideoPlayerPanel.h"

#include "base/command/CommandManager.h"
#include "base/command/CommandType.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/Geometry.h"

namespace tarsel {

VideoPlayerPanel::VideoPlayerPanel(std::shared_ptr<VideoModel> model) : _model(std::move(model)) {}

void VideoPlayerPanel::onSetup() {
    const double s = StageReference::appScale;
    const double cw = StageReference::containerWidth();
    // The margin comes off the width and the height follows from it: container 768 at scale 1
    // gives 668 wide and about 502 high.
    const int32_t d = numberToInt(100 * s);
    _player = std::make_shared<Image>(TextureUtil::colorableTexture());
    _player->setColor(PLAYER_COLOR);
    _player->setWidth(cw - d);
    _player->setHeight((cw - d) / ASPECT);
    addChild(_player);
    const std::string refId = _model ? _model->videoRefId() : std::string();
    _playArgs = std::make_shared<VideoCommandArgs>(CommandType::COMMAND_TYPE_PLAY_VIDEO, refId);
    _stopArgs = std::make_shared<VideoCommandArgs>(CommandType::COMMAND_TYPE_STOP_VIDEO, refId);
}

void VideoPlayerPanel::play() {
    if (!_playArgs) return;
    // Measured at each call, since the panel's place on the stage is known only once it is shown.
    Point topLeft = localToGlobal({0, 0});
    _playArgs->parameters = Rectangle{topLeft.x, topLeft.y, width(), height()};
    CommandManager::getInstance().executeCommand(*_playArgs);
}

void VideoPlayerPanel::stop() {
    if (!_stopArgs) return;
    CommandManager::getInstance().executeCommand(*_stopArgs);
}

}  // namespace tarsel
