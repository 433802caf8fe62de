/*
 * Shows one list entry at a time and is reused when the list gives it another. commitData lays out
 * the frame and placeholder and calls load() when the entry differs from the one last asked for;
 * the answer comes back through onLoadCompleted or onLoadFailed. _loaded, _loadId and _hasPicture
 * tie these steps together, so that an answer for a former entry can't replace the present
 * picture. Choosing runs separately: onTouch follows a single touch from begin to end, and
 * onOwnerScrollStart cancels the choice if the strip moves meanwhile.
 */
#include "viewer/navigation/PageThumbItemRenderer.h"

#include <algorithm>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "base/item/FileItem.h"
#include "base/utils/FileUtil.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace tarsel {

PageThumbItemRenderer::PageThumbItemRenderer() {
    setStyleProvider(unstyledProvider());
    // A listener on the renderer itself dies with it.
    addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        if (auto* te = dynamic_cast<TouchEvent*>(&e)) onTouch(*te);
    });
}

std::shared_ptr<PageThumbnailModel> PageThumbItemRenderer::entry() const {
    const auto* item = dataAs<std::shared_ptr<PageThumbnailModel>>();
    return item ? *item : nullptr;
}

std::string PageThumbItemRenderer::thumbnailFileName(const std::string& fileName) {
    // Without a name there is no picture to ask for; a bare "_page." would name nothing.
    if (fileName.empty() || fileName.find("page") != std::string::npos) return fileName;
    // "cover.jpg" becomes "cover_page.jpg". The result contains "page", so a second pass leaves it
    // unchanged, which matters because load() writes the name back into the entry.
    return FileUtil::getNameFromFileName(fileName) + "_page." + FileUtil::getFileExtension(fileName);
}

void PageThumbItemRenderer::commitData() {
    const auto item = entry();
    if (!item) return;
    const double s = StageReference::appScale;
    const double w = 85 * s;
    const double h = 114 * s;

    if (!_frame) {
        _frame = std::make_shared<Image>(TextureUtil::colorableTexture());
        _frame->setColor(0xFFFFFF);
        // Index 0 keeps the frame behind the thumbnail, so that just its border shows.
        addChildAt(_frame, 0);
    }
    // Two pixels on each side, not scaled with the stage: the extra 4 in size is centred by the
    // offset of -2.
    _frame->setWidth(w + 4);
    _frame->setHeight(h + 4);
    _frame->setX(-2);
    _frame->setY(-2);
    if (!_thumbnail) {
        _thumbnail = std::make_shared<Image>(TextureUtil::colorableTexture());
        addChild(_thumbnail);
    }

    // An expired _loaded locks to null and so counts as a different entry. Committing the same
    // entry again refreshes the layout without a second request.
    const bool fresh = _loaded.lock() != item;
    if (fresh) _hasPicture = false;
    if (!_hasPicture) {
        _thumbnail->setTexture(TextureUtil::colorableTexture());
        // Index 2 gives 0xFF00F0 + 0x2200 = 0xFF22F0. From index 16 the sum passes 24 bits and the
        // mask wraps it: 0x10010F0 becomes 0x0010F0. A negative index is tinted like index 0.
        _thumbnail->setColor((PLACEHOLDER_COLOR + PLACEHOLDER_STEP * uint32_t(std::max(0, index()))) &
                             0xFFFFFF);
    }
    _thumbnail->setWidth(w);
    _thumbnail->setHeight(h);
    // Must follow the sizing above, since load() passes the thumbnail's width and height along
    // with the request.
    if (fresh) load(item);
}

void PageThumbItemRenderer::load(const std::shared_ptr<PageThumbnailModel>& item) {
    _loaded = item;
    // Raised before the early return for an empty name, so that an entry without a picture still
    // invalidates the answer its predecessor is waiting for.
    ++_loadId;
    const std::string fileName = thumbnailFileName(item->fileItem->fileName);
    item->fileItem->fileName = fileName;
    _texName = FileUtil::getNameFromFileName(fileName);
    if (_texName.empty()) return;

    auto me = self<PageThumbItemRenderer>();
    const int loadId = _loadId;
    ContentAssetsManager::getInstance().loadFileItemFromTexName(
        _texName, *item->fileItem,
        weakLambda(me,
                   [loadId](PageThumbItemRenderer& r, const std::string& name,
                            const std::shared_ptr<Bitmap>& bitmap) {
                       if (r._loadId == loadId) r.onLoadCompleted(name, bitmap);
                   }),
        weakLambda(me,
                   [loadId](PageThumbItemRenderer& r) {
                       if (r._loadId == loadId) r.onLoadFailed();
                   }),
        std::make_shared<Rectangle>(Rectangle{0, 0, _thumbnail->width(), _thumbnail->height()}), false);
}

void PageThumbItemRenderer::onLoadCompleted(const std::string& fileName,
                                            const std::shared_ptr<Bitmap>& bitmap) {
    // A reply that was no picture would show the registry's coloured fallback: keep the placeholder.
    if (!bitmap) {
        onLoadFailed();
        return;
    }
    const std::string name = FileUtil::getNameFromFileName(fileName);
    auto& assets = ContentAssetsManager::getInstance();
    // The texture may already be registered under this name, for instance by another renderer
    // showing the same picture; then the bitmap is not added again.
    if (!TextureManager::getTextureObject(name))
        assets.addBitmapFromFileName(fileName, bitmap, ContentAssetsManager::PRIORITY_HIGH);
    if (!_thumbnail) return;
    // The placeholder's size is put back after the texture change, so the picture fills the same
    // box whatever its own dimensions.
    const double w = _thumbnail->width();
    const double h = _thumbnail->height();
    // White is the neutral tint; the placeholder's colour would otherwise stain the picture.
    _thumbnail->setColor(0xFFFFFF);
    _thumbnail->setTexture(assets.getTexture(name));
    _thumbnail->setWidth(w);
    _thumbnail->setHeight(h);
    _hasPicture = true;
}

// _hasPicture stays false and _loaded stays set: the placeholder remains, and committing the same
// entry again does not retry.
void PageThumbItemRenderer::onLoadFailed() {
    trace("PageThumbItemRenderer - onLoadFailed!");
}

// ---- Choosing by touch

void PageThumbItemRenderer::onOwnerScrollStart() {
    // A scroll counts against a touch in progress; onTouch clears the mark when the next one
    // begins.
    if (_touchPointID >= 0) _hasScrolled = true;
}

void PageThumbItemRenderer::onTouch(TouchEvent& event) {
    // While one finger is followed, others are ignored, so a second finger can neither restart nor
    // complete the choice.
    if (_touchPointID < 0) {
        if (Touch* began = event.getTouch(this, TouchPhase::BEGAN)) {
            _touchPointID = began->id();
            _hasScrolled = false;
        }
        return;
    }
    for (Touch* touch : event.getTouches(this)) {
        if (touch->id() != _touchPointID) continue;
        if (touch->phase() != TouchPhase::ENDED) return;
        // Released before the scroll test, so a touch that turned into a scroll also leaves the
        // renderer ready for the next one.
        _touchPointID = -1;
        if (_hasScrolled) return;
        // The choice may drop the strip and this renderer.
        auto keep = weak_from_this().lock();
        setIsSelected(true);
        setIsSelected(false);
        return;
    }
}

}  // namespace tarsel
