/*
 * Shows a tinted box, swaps in a video's thumbnail once it has loaded, and on a tap sends the
 * controller a play command with the player panel. buildBox has to run before showVideo, which
 * uses the box and its rectangle for the load and the tap listener. The thumbnail arrives through
 * callbacks, possibly after cleanUp, so the loaded handler first checks that the box still exists.
 */
#include "layout/view/LayoutComponentVideoBase.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "base/command/CommandType.h"
#include "base/utils/FileUtil.h"
#include "layout/view/PlaceholderBox.h"
#include "layout/view/VideoCommandArgs.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

LayoutComponentVideoBase::LayoutComponentVideoBase(std::shared_ptr<IPageController> controller,
                                                   std::shared_ptr<LayoutPlaceholder> placeHolder,
                                                   std::shared_ptr<IPageModel> model)
    : _controller(controller), _placeHolder(std::move(placeHolder)), _model(model) {}

void LayoutComponentVideoBase::buildBox(uint32_t tint) {
    _scaleRect = PlaceholderBox::rectOf(_placeHolder.get());
    _imgCom = PlaceholderBox::make(_scaleRect, tint);
    addChild(_imgCom);
}

void LayoutComponentVideoBase::showVideo(std::shared_ptr<VideoModel> video,
                                         std::shared_ptr<FileItem> thumbnail) {
    _videoModel = std::move(video);
    _fileItem = std::move(thumbnail);
    // A video without a thumbnail file keeps the tinted box, but still gets its tap listener and
    // player panel below.
    if (_fileItem) {
        // onThumbnailLoaded derives its texture name in the same way; the two must stay alike for
        // its lookup to find the texture requested here.
        std::string texName = FileUtil::getNameFromFileName(_fileItem->fileName);
        auto me = self<LayoutComponentVideoBase>();
        ContentAssetsManager::getInstance().loadFileItemFromTexName(
            texName, *_fileItem, weakCallback(me, &LayoutComponentVideoBase::onThumbnailLoaded),
            weakCallback(me, &LayoutComponentVideoBase::onThumbnailFailed),
            std::make_shared<Rectangle>(_scaleRect), false);
    }
    _imgComSub = listenForTap(_imgCom);
    _playerPanel = std::make_shared<VideoPlayerPanel>(_videoModel);
}

// A null image gives an empty subscription, so callers need no test of their own.
Subscription LayoutComponentVideoBase::listenForTap(const std::shared_ptr<ClickImage>& img) {
    if (!img) return {};
    return img->addEventListener(
        Event::TRIGGERED,
        weakLambda(self<LayoutComponentVideoBase>(), [](LayoutComponentVideoBase& v, Event&) { v.onTap(); }));
}

void LayoutComponentVideoBase::onTap() {
    auto controller = _controller.lock();
    // The controller is held weakly and may be gone by the time of the tap; the tap is then
    // ignored, as it is when no video has been set.
    if (!controller || !_videoModel) return;
    if (!_playerPanel) _playerPanel = std::make_shared<VideoPlayerPanel>(_videoModel);
    auto args =
        std::make_shared<VideoCommandArgs>(CommandType::COMMAND_TYPE_PLAY_VIDEO, _videoModel->videoRefId());
    controller->executeCommand(args, _playerPanel);
}

void LayoutComponentVideoBase::onThumbnailLoaded(const std::string& fileName,
                                                 const std::shared_ptr<Bitmap>& bitmap) {
    // A view cleaned up while its download was queued shows nothing more.
    if (!_imgCom) return;
    auto& assets = ContentAssetsManager::getInstance();
    const std::string texName = FileUtil::getNameFromFileName(fileName);
    // A texture already stored under this name is used as it is, and the bitmap may then be null.
    // Only when there is no such texture is the bitmap needed; if it is missing too, the box keeps
    // its tint.
    if (!TextureManager::getTextureObject(texName)) {
        if (!bitmap) return;
        Rectangle rect = _scaleRect;
        assets.addBitmapFromFileNameScaled(fileName, bitmap, rect, true, ContentAssetsManager::PRIORITY_LOW);
    }
    // White replaces the box's tint, which would otherwise colour the picture.
    _imgCom->setColor(0xFFFFFF);
    _imgCom->setTexture(assets.getTexture(texName));
    // Set again after the texture, so that the picture takes the box's size whatever the texture's
    // own dimensions are.
    _imgCom->setWidth(_scaleRect.width);
    _imgCom->setHeight(_scaleRect.height);
    onThumbnailShown();
    // The model hears of the image only after the box is complete and onThumbnailShown has run. A
    // failed load does not get here and leaves the tinted box in place, still open to taps.
    if (auto m = model()) m->onImageLoadCompleted();
}

void LayoutComponentVideoBase::onThumbnailFailed() {
    trace("onLoadFailed!");
}

void LayoutComponentVideoBase::cleanUp() {
    // onThumbnailLoaded reads a null _imgCom as "cleaned up", so the image must not outlive this
    // step in that field.
    PlaceholderBox::release(_imgCom, _imgComSub);
    SpriteBase::cleanUp();
}

}  // namespace tarsel
