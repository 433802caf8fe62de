/*
 * Takes an image file from request to shown picture. makeBox must run first: its rectangle sets
 * the size that is loaded, and onFileLoaded does nothing without the box. requestFile then queues
 * the file, and onFileLoaded registers the bitmap, puts the texture into the box, tells the
 * article and calls the derived view's onPictureShown, where buttons and links are added. Their
 * subscriptions are kept for cleanUp.
 */
#include "layout/view/LayoutComponentImageBase.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "base/command/CommandType.h"
#include "base/utils/FileUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "layout/view/ImageInfoPanel.h"
#include "layout/view/PlaceholderBox.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

LayoutComponentImageBase::LayoutComponentImageBase(const std::shared_ptr<IPageController>& controller,
                                                   std::shared_ptr<LayoutPlaceholder> placeHolder,
                                                   const std::shared_ptr<IPageModel>& model)
    : _controller(controller), _placeHolder(std::move(placeHolder)), _model(model) {}

void LayoutComponentImageBase::makeBox(uint32_t tint) {
    // The placeholder may be null here, since the derived views test it only after this call.
    _scaleRect = PlaceholderBox::rectOf(_placeHolder.get());
    _imgCom = PlaceholderBox::make(_scaleRect, tint);
    addChild(_imgCom);
}

void LayoutComponentImageBase::requestFile(std::shared_ptr<FileItem> file, bool fillRect,
                                           const std::string& viewName) {
    _viewName = viewName;
    // Without a file nothing is requested and the box keeps its tint.
    if (!file) return;
    _fileItem = std::move(file);
    _fillRect = fillRect;
    _texName = FileUtil::getNameFromFileName(_fileItem->fileName);
    trace(_viewName + " - scale: " + numberToString(StageReference::appScale) +
          ", pos: " + numberToString(x()) + ", " + numberToString(y()) +
          ", rect: " + numberToString(_scaleRect.width) + " x " + numberToString(_scaleRect.height));
    auto me = self<LayoutComponentImageBase>();
    ContentAssetsManager::getInstance().loadFileItemFromTexName(
        _texName, *_fileItem, weakCallback(me, &LayoutComponentImageBase::onFileLoaded),
        weakCallback(me, &LayoutComponentImageBase::onLoadFailed), std::make_shared<Rectangle>(_scaleRect),
        _fillRect);
}

void LayoutComponentImageBase::onFileLoaded(const std::string& fileName,
                                            const std::shared_ptr<Bitmap>& bitmap) {
    // A view cleaned up while its download was queued shows nothing more.
    if (!_imgCom) return;
    auto& assets = ContentAssetsManager::getInstance();
    // The registry is asked in whole pixels, and the same pair serves the check and the look-up
    // below, so both mean the same level of detail.
    const int32_t w = numberToInt(_scaleRect.width);
    const int32_t h = numberToInt(_scaleRect.height);
    std::shared_ptr<TextureObject> entry = TextureManager::getTextureObject(_texName);
    // The bitmap is added only if this size is not registered yet, so a second view of the same
    // file and size uses the level that is there. A null bitmap is no failure in itself; the
    // look-up below decides.
    if (bitmap && (!entry || !entry->HasLOD(w, h))) {
        // The registry writes its cut offsets into the rectangle it is given; ours stays the box.
        Rectangle rect = _scaleRect;
        assets.addBitmapFromFileNameScaled(fileName.empty() ? _fileItem->fileName : fileName, bitmap, rect,
                                           _fillRect, ContentAssetsManager::PRIORITY_MEDIUM);
    }
    std::shared_ptr<Texture> texture = assets.getTextureLOD(_texName, w, h);
    if (!texture) {
        // No picture came and none is registered: the box stays as it would after a failure.
        onLoadFailed();
        return;
    }
    // White leaves the texture's colours as they are; the box's tint would otherwise colour the
    // picture, as cyan would take out its red.
    _imgCom->setColor(0xFFFFFF);
    _imgCom->setTexture(texture);
    // The article is held weakly and may be gone; the picture is shown all the same.
    if (auto model = _model.lock()) model->onImageLoadCompleted();
    onPictureShown();
}

void LayoutComponentImageBase::onLoadFailed() {
    trace(_viewName + " - onLoadFailed!");
}

// The position is used as given, so callers scale it themselves; only the side of 32 is scaled
// here. The button is added last and so lies above the picture.
std::shared_ptr<ClickImage> LayoutComponentImageBase::makeButton(const char* texture, double bx, double by) {
    const double s = StageReference::appScale;
    auto button = std::make_shared<ClickImage>(ContentAssetsManager::getInstance().getTexture(texture));
    button->setWidth(32 * s);
    button->setHeight(32 * s);
    button->setX(bx);
    button->setY(by);
    addChild(button);
    return button;
}

void LayoutComponentImageBase::addZoomButton(std::shared_ptr<PopUpCommandArgs> request) {
    // A second call keeps the first button and its request.
    if (_imgZoom) return;
    const double s = StageReference::appScale;
    _zoomRequest = std::move(request);
    // In a box of 600 x 400 at a scale of 2 the button is 64 wide and lands at 516, 316, which
    // leaves 20 pixels to the right and below.
    _imgZoom =
        makeButton(ZOOM_TEXTURE, _scaleRect.width - 32 * s - 10 * s, _scaleRect.height - 32 * s - 10 * s);
    _imgZoomSub = _imgZoom->addEventListener(
        Event::TRIGGERED, weakLambda(self<LayoutComponentImageBase>(),
                                     [](LayoutComponentImageBase& v, Event&) { v.onZoomTriggered(); }));
}

void LayoutComponentImageBase::onZoomTriggered() {
    trace("Info clicked...");
    // The panel is made on the first tap and reused, so later zooms find its picture already in
    // place.
    if (!_infoPanel) _infoPanel = std::make_shared<ImageInfoPanel>(_imgModel, _placeHolder);
    if (auto controller = _controller.lock()) controller->executeCommand(_zoomRequest, _infoPanel);
}

void LayoutComponentImageBase::makePictureALink(const std::string& url) {
    if (!_imgCom) return;
    // The listener holds its own copy of the address, which outlives the caller's string.
    _imgComSub = _imgCom->addEventListener(
        Event::TRIGGERED, weakLambda(self<LayoutComponentImageBase>(),
                                     [url](LayoutComponentImageBase& v, Event&) { v.openLink(url); }));
}

void LayoutComponentImageBase::openLink(const std::string& url) {
    if (auto controller = _controller.lock())
        controller->executeCommand(std::make_shared<CommandArgs>(CommandType::COMMAND_TYPE_OPEN_WEBPAGE, url),
                                   nullptr);
}

void LayoutComponentImageBase::cleanUp() {
    // Letting go of the box is also what makes a late onFileLoaded return at once.
    PlaceholderBox::release(_imgCom, _imgComSub);
    PlaceholderBox::release(_imgZoom, _imgZoomSub);
    SpriteBase::cleanUp();
}

}  // namespace tarsel
