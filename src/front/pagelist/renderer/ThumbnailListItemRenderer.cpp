/*
 * Shows a tile in two steps: commitData() builds the placeholder, then load() looks for the
 * picture among the registered textures and, failing that, asks ContentAssetsManager for it.
 * Success and failure both end in showTexture(), which turns the placeholder into the cover.
 * _scaleRect must be set before load(), because the request, the registration and the final lookup
 * all take their size from it.
 */
#include "front/pagelist/renderer/ThumbnailListItemRenderer.h"

#include <cmath>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "base/item/FileItem.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/FileUtil.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "front/pagelist/ListPaths.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace tarsel {

namespace {

// A plain id passes the segment builder unchanged; anything else is no folder name.
bool plainSegment(const std::string& id) {
    const auto segment = ListPaths::idSegment(id);
    return segment && *segment == id;
}

}  // namespace

ThumbnailListItemRenderer::ThumbnailListItemRenderer() = default;

void ThumbnailListItemRenderer::commitData() {
    const auto item = entry();
    if (!item) return;
    ++_commit;
    const double m = StageReference::appScaleMobile();
    // Whole pixels, because the texture lookup compares integer sizes: a mobile scale of 0.5 gives
    // a tile of 170 by 228.
    const double w = std::trunc(340 * m);
    const double h = std::trunc(456 * m);
    ITEMRENDERER_WIDTH = static_cast<int32_t>(w);
    ITEMRENDERER_HEIGHT = static_cast<int32_t>(h);

    // A tile is committed again for each new entry, so the old frame and image are taken out
    // first; otherwise they would pile up as children.
    if (_border) removeChild(_border.get());
    // The quad sits behind the image and sticks out by 2 * m on each side, which makes the frame.
    // With m = 0.5 it measures 172 by 230 and starts at -1, -1.
    _border = std::make_shared<Quad>(w + 4 * m, h + 4 * m, 0x888888);
    _border->setX(-2 * m);
    _border->setY(-2 * m);
    addChildAt(_border, 0);

    if (_imgThumb) removeChild(_imgThumb.get());
    _imgThumb = std::make_shared<Image>(TextureUtil::colorableTexture());
    _imgThumb->setWidth(w);
    _imgThumb->setHeight(h);
    // The grey tint lasts until showTexture() sets white.
    _imgThumb->setColor(0x888888);
    _imgThumb->setFilter(
        std::make_shared<DropShadowFilter>(5 * StageReference::appScale, 0.785, 0x444444, 0.5, 1, 0.6));
    addChild(_imgThumb);

    _scaleRect = Rectangle{0, 0, w, h};
    load(*item);
}

void ThumbnailListItemRenderer::load(const PageThumbnailModel& item) {
    const std::string& fileName = item.fileItem->fileName;
    // An entry without a file name asks for the fallback name directly. A file name that yields no
    // texture name counts as a failed load.
    _texName = fileName.empty() ? MISSING_THUMBNAIL : FileUtil::getNameFromFileName(fileName);
    if (_texName.empty()) {
        onLoadFailed();
        return;
    }
    // A registered texture needs no download; the null bitmap tells onLoadCompleted() that there
    // is nothing to register.
    if (TextureManager::getTextureObject(_texName)) {
        onLoadCompleted(fileName, nullptr);
        return;
    }
    // The path changes below go to this local item, so the model's own fileItem keeps its path
    // type and name.
    FileItem source;
    source.init(*item.fileItem);
    if (_useOwnFolder && item.isContentRoot) {
        const std::string& company = UserRightsManager::getInstance().userProperties().companyGuid;
        // Both ids become folder names in the path, so one that is not a plain segment ends in the
        // fallback picture instead of a request.
        if (!plainSegment(company) || !plainSegment(item.itemId)) {
            onLoadFailed();
            return;
        }
        auto& assets = ContentAssetsManager::getInstance();
        source.pathType = FileItem::FILE_PATH_TYPE_CONTENT;
        source.fileName =
            company + "/" + item.itemId + "/" + assets.assetsSubPath() + assets.imageSubPath() + fileName;
    }
    auto me = self<ThumbnailListItemRenderer>();
    // Captured by value and compared when the answer comes: a request made under commit 1 is
    // ignored once commitData() has raised _commit to 2.
    const int commit = _commit;
    // The callback needs its own string, because fileName refers into a model that may be gone by
    // then.
    const std::string texFileName = fileName;
    ContentAssetsManager::getInstance().loadFileItemFromTexName(
        _texName, source,
        weakLambda(me,
                   [commit, texFileName](ThumbnailListItemRenderer& r, const std::string&,
                                         const std::shared_ptr<Bitmap>& bitmap) {
                       if (r._commit == commit) r.onLoadCompleted(texFileName, bitmap);
                   }),
        weakLambda(me,
                   [commit](ThumbnailListItemRenderer& r) {
                       if (r._commit == commit) r.onLoadFailed();
                   }),
        std::make_shared<Rectangle>(_scaleRect), true);
}

void ThumbnailListItemRenderer::onLoadCompleted(const std::string& fileName,
                                                const std::shared_ptr<Bitmap>& bitmap) {
    const std::string name = fileName.empty() ? MISSING_THUMBNAIL : FileUtil::getNameFromFileName(fileName);
    const auto w = static_cast<int32_t>(_scaleRect.width);
    const auto h = static_cast<int32_t>(_scaleRect.height);
    if (bitmap) {
        const auto existing = TextureManager::getTextureLOD(name, w, h);
        // The lookup can return a texture of another size, so the size is checked as well: for a
        // tile of 170 by 228, one of 340 by 456 does not count and the bitmap is registered.
        if (!existing || existing->width() != w || existing->height() != h) {
            // A copy goes into the call, so _scaleRect keeps the tile's size whatever happens to
            // the rectangle there.
            Rectangle rect = _scaleRect;
            ContentAssetsManager::getInstance().addBitmapFromFileNameScaled(
                fileName, bitmap, rect, true, ContentAssetsManager::PRIORITY_HIGH);
        }
    }
    showTexture(name);
}

void ThumbnailListItemRenderer::onLoadFailed() {
    trace("MagThumbnailItemRenderer - onLoadFailed!");
    showTexture(MISSING_THUMBNAIL);
}

void ThumbnailListItemRenderer::showTexture(const std::string& name) {
    // Before the first commit there is no image to fill.
    if (!_imgThumb) return;
    const auto w = static_cast<int32_t>(_scaleRect.width);
    const auto h = static_cast<int32_t>(_scaleRect.height);
    auto texture = TextureManager::getTextureLOD(name, w, h);
    _texName = name;
    if (!texture) {
        // Nothing of that name at all: the fallback picture, never an empty tile.
        texture = ContentAssetsManager::getInstance().getTexture(MISSING_THUMBNAIL);
        _texName = MISSING_THUMBNAIL;
    }
    _imgThumb->setColor(0xFFFFFF);
    _imgThumb->setTexture(texture);
    // Sets the size again after the texture, so the picture fills the tile whatever its own
    // dimensions are.
    _imgThumb->setWidth(w);
    _imgThumb->setHeight(h);
}

}  // namespace tarsel
