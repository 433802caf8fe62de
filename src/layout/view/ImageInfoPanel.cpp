/*
 * Shows one picture on a coloured ground whose pixel size onSetup works out once from the
 * container and the placeholder. That size comes first, because the load request, the level of
 * detail and fitPicture all use it. The picture control is built by makePicture, either straight
 * from onSetup when the texture registry already has an entry, or later from onFileLoaded. Once a
 * control exists, onFileLoaded only swaps its texture and fits it again.
 */
#include "layout/view/ImageInfoPanel.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "base/utils/FileUtil.h"
#include "base/utils/ImageUtil.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

ImageInfoPanel::ImageInfoPanel(std::shared_ptr<ImageModel> model,
                               std::shared_ptr<LayoutPlaceholder> placeHolder)
    : _model(std::move(model)), _placeHolder(std::move(placeHolder)) {}

void ImageInfoPanel::onSetup() {
    const double s = StageReference::appScale;
    const int32_t d = numberToInt(100 * s);
    const int32_t cw = StageReference::containerWidth();
    // The longer side is the container width less 100 scaled pixels, the other follows at 1.33 to
    // 1. With a container of 1024 and a scale of 1, an upright image gets 924 high and 694 wide,
    // any other 924 wide and 694 high.
    if (_model && _model->isPortratFormat()) {
        _imgHeight = cw - d;
        _imgWidth = numberToInt(_imgHeight / 1.33);
    } else {
        _imgWidth = cw - d;
        _imgHeight = numberToInt(_imgWidth / 1.33);
    }
    if (_placeHolder) {
        // A placeholder of no height or width gives no proportions; the conversion turns the
        // resulting infinity or NaN into 0.
        const double a = (_placeHolder->width * s) / (_placeHolder->height * s);
        // Only the height is replaced; the width chosen above stays. The scale cancels out of the
        // ratio: for a width of 694 and a placeholder of 300 x 400, a is 0.75 and the height
        // becomes 925.
        _imgHeight = numberToInt(_imgWidth / a);
    }

    _backImg = std::make_shared<Image>(TextureUtil::colorableTexture());
    _backImg->setColor(_borderColor);
    _backImg->setWidth(_imgWidth);
    _backImg->setHeight(_imgHeight);
    _layoutGroup = std::make_shared<LayoutGroup>();
    _layoutGroup->setBackgroundSkin(_backImg);
    _layoutGroup->setWidth(_imgWidth);
    _layoutGroup->setHeight(_imgHeight);
    addChild(_layoutGroup);
    _layoutGroup->validate();

    // Without a model the panel stays a plain ground of the computed size.
    if (!_model) return;
    std::shared_ptr<FileItem> file = _model->fileItem();
    _texName = FileUtil::getNameFromFileName(file->fileName);
    _scaleRect = {0, 0, double(_imgWidth), double(_imgHeight)};
    // A registered entry gives a picture at once, in whatever size it has. The download is skipped
    // only if the entry also holds this exact size; otherwise onFileLoaded later puts the fitting
    // level in its place.
    if (std::shared_ptr<TextureObject> entry = TextureManager::getTextureObject(_texName)) {
        makePicture();
        if (entry->HasLOD(_imgWidth, _imgHeight)) return;
    }
    auto me = self<ImageInfoPanel>();
    ContentAssetsManager::getInstance().loadFileItemFromTexName(
        _texName, *file, weakCallback(me, &ImageInfoPanel::onFileLoaded),
        weakCallback(me, &ImageInfoPanel::onLoadFailed), std::make_shared<Rectangle>(_scaleRect),
        _model->fillRect());
}

// Needs _layoutGroup, _texName and the panel size, so it may run only after onSetup has set them.
void ImageInfoPanel::makePicture() {
    auto& assets = ContentAssetsManager::getInstance();
    std::shared_ptr<Texture> texture = assets.getTextureLOD(_texName, _imgWidth, _imgHeight);
    // An entry that holds nothing yet: the look-up's fallback picture rather than an image without one.
    if (!texture) texture = assets.getTexture(_texName);
    _imgInfo = std::make_shared<ClickImage>(texture);
    fitPicture();
    _layoutGroup->addChild(_imgInfo);
    _imgInfoSub = _imgInfo->addEventListener(
        Event::TRIGGERED,
        weakLambda(self<ImageInfoPanel>(), [](ImageInfoPanel& p, Event&) { p.onPictureTriggered(); }));
}

void ImageInfoPanel::onPictureTriggered() {
    invokeIf(_closeCallback);
}

void ImageInfoPanel::onFileLoaded(const std::string& fileName, const std::shared_ptr<Bitmap>& bitmap) {
    auto& assets = ContentAssetsManager::getInstance();
    if (bitmap) {
        // The registry gets a copy to work on, so _scaleRect keeps the panel's full area.
        Rectangle rect = _scaleRect;
        assets.addBitmapFromFileNameScaled(fileName.empty() ? _model->fileItem()->fileName : fileName, bitmap,
                                           rect, _model->fillRect(), ContentAssetsManager::PRIORITY_LOW);
    }
    // No picture was made during set-up. An entry is enough to make one now, even if this call
    // brought no bitmap; without an entry the load counts as failed.
    if (!_imgInfo) {
        if (!TextureManager::getTextureObject(_texName)) {
            onLoadFailed();
            return;
        }
        makePicture();
        return;
    }
    // If no texture comes back for this size, the picture already shown stays.
    if (std::shared_ptr<Texture> texture = assets.getTextureLOD(_texName, _imgWidth, _imgHeight)) {
        _imgInfo->setTexture(texture);
        // The picture was fitted to what it showed first (often the whole preloaded image); the level of
        // detail cut to the panel has other proportions and would be drawn squeezed into that box.
        _imgInfo->readjustSize();
        fitPicture();
    }
}

// The resize is skipped when the picture already has the panel's exact size. A picture 600 wide in
// a panel of 924 gets x = 162; it stays at the top, so any spare height shows the ground below it.
void ImageInfoPanel::fitPicture() {
    if (_imgInfo->width() != _imgWidth || _imgInfo->height() != _imgHeight)
        ImageUtil::resizeClickImageAndKeepAspect(*_imgInfo, _imgWidth, _imgHeight);
    _imgInfo->setX((_imgWidth - _imgInfo->width()) / 2);
    _imgInfo->setY(0);
}

void ImageInfoPanel::onLoadFailed() {
    trace("ImageInfoPanel - onLoadFailed!");
}

void ImageInfoPanel::cleanUp() {
    // The picture is missing if there was no model or nothing was loaded.
    if (_imgInfo) {
        _imgInfo->removeEventListener(_imgInfoSub);
        _imgInfo->dispose();
    }
    SpriteBase::cleanUp();
}

}  // namespace tarsel
