/*
 * Turns a decoded picture into a GPU texture and accounts for its memory. addBitmap() is the way
 * in: prepare() scales or cuts the picture where the entry calls for it, upload() makes the
 * texture, and the result is stored as the atlas, a level of detail or the plain texture. The size
 * goes onto the entry's own sum and TextureManager's counter together, and dispose() takes that
 * sum off again. An atlas needs addAtlasDescription() before addBitmap(), since the region list is
 * read at upload.
 */
#include "assets/contentassets/TextureObject.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "assets/contentassets/TextureManager.h"
#include "base/render/Bitmap.h"
#include "base/utils/ImageUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Trace.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/ImageCodec.h"

namespace tarsel {

namespace {

double sizeInMB(const Texture& texture, bool hasAlpha) {
    // What was allocated, not what the bitmap asked for.
    const double w = texture.root()->width(), h = texture.root()->height();
    // 1024 x 1024 counts as 4 MB with alpha and 3 MB without.
    return w * h * (hasAlpha ? 4 : 3) / 1024 / 1024;
}

std::string lowerAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return s;
}

std::string xmlText(const XmlDocPtr& xml) {
    if (!xml) return {};
    std::ostringstream out;
    xml->save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// Scale factor of the fit-and-cut rule.
double fitScale(double bw, double bh, double rw, double rh) {
    // A picture larger than the rectangle on either axis follows the rectangle's longer side: 400
    // x 300 into 200 x 100 gives 200 / 400 = 0.5. A smaller one follows the axis with the wider
    // gap: 50 x 80 into 100 x 100 lacks 50 across and 20 down, so the scale is 100 / 50 = 2.
    if (bw > rw || bh > rh) return rh > rw ? rh / bh : rw / bw;
    return (rh - bh > rw - bw) ? rh / bh : rw / bw;
}

}  // namespace

DecodeCover TextureObject::decodeCover(const Rectangle* scaleRect) {
    const int32_t cw = StageReference::containerWidth(), ch = StageReference::containerHeight();
    if (cw <= 0 || ch <= 0) return {};
    DecodeCover cover{cw, ch};
    if (scaleRect) {
        // The axes are raised separately: a 1920 x 1080 container and an 800 x 1200 rectangle give
        // 1920 x 1200.
        cover.width = std::max(cover.width, numberToInt(scaleRect->width));
        cover.height = std::max(cover.height, numberToInt(scaleRect->height));
    }
    return cover;
}

TextureObject::TextureObject(std::string texName, std::string texExtension, std::string texPath)
    : name(std::move(texName)), extension(std::move(texExtension)), fullPath(std::move(texPath)) {}

std::shared_ptr<Texture> TextureObject::getSubTexture(const std::string& texName) {
    if (!_atlas) return nullptr;
    // Kept only for the trace line in dispose().
    _curSubTexName = texName;
    return _atlas->getTexture(texName);
}

std::shared_ptr<Texture> TextureObject::getTexture(const std::string& texName) {
    if (_atlas) return getSubTexture(texName);
    if (_texture) return _texture;
    if (!_textureLODs.empty()) return _textureLODs.front().texture;
    trace("TextureObject - texture should not be null, name: " + texName);
    return nullptr;
}

std::shared_ptr<Texture> TextureObject::getTextureLOD(const std::string& texName, int32_t width,
                                                      int32_t height) {
    for (auto& lod : _textureLODs) {
        if (lod.width == width && lod.height == height) return lod.texture;
    }
    return getTexture(texName);
}

bool TextureObject::HasLOD(int32_t width, int32_t height) const {
    for (auto& lod : _textureLODs) {
        if (lod.width == width && lod.height == height) return true;
    }
    return false;
}

bool TextureObject::isInMemory() const {
    // An entry marked as an atlas after a plain upload counts as not in memory until its atlas is
    // made.
    return isAtlas ? _atlas != nullptr : _texture != nullptr;
}

void TextureObject::dispose(bool disposeBitmap) {
    // The sum covers the levels as well as the plain texture or atlas, so it is booked off once,
    // in whichever branch applies.
    const double size = _texObjSizeMB;
    const bool held = _texture || _atlas || !_textureLODs.empty();
    if (_atlas) {
        _atlas->dispose();
        _atlas.reset();
        TextureManager::totalMemoryAllocationMB -= size;
        trace("TextureObject - atlas dispose name: " + _curSubTexName);
        trace("TextureObject - TexObj remove, memory allocated: " +
              numberToString(TextureManager::totalMemoryAllocationMB) +
              " MB, objMem: " + numberToString(size));
    } else if (held) {
        TextureManager::totalMemoryAllocationMB -= size;
        trace("TextureObject - TexObj remove, name: " + name +
              ", memory allocated: " + numberToString(TextureManager::totalMemoryAllocationMB) +
              " MB, objMem: " + numberToString(size));
    }
    if (_texture) _texture->dispose();
    _texture.reset();
    for (auto& lod : _textureLODs) {
        if (lod.texture) lod.texture->dispose();
    }
    _textureLODs.clear();
    _texObjSizeMB = 0;
    isLoaded = false;
    isQueued = false;
    hasAlpha = false;
    if (disposeBitmap && _bitmapInMemory) {
        *_bitmapInMemory = Bitmap(nullptr);
        _bitmapInMemory.reset();
    }
}

void TextureObject::addAtlasDescription(XmlDocPtr xml) {
    isAtlas = true;
    _xml = std::move(xml);
}

namespace {

// A plain image larger than the screen container is shrunk to fit it.
bool exceedsContainer(double width, double height) {
    const double cw = StageReference::containerWidth(), ch = StageReference::containerHeight();
    return cw != 0 && ch != 0 && (width > cw || height > ch);
}

}  // namespace

bool TextureObject::needsBitmapPixels(int32_t width, int32_t height, const Rectangle* scaleRect) const {
    if (keepBitmap) return true;
    if (isAtlas) return false;
    // Has to agree with prepare(), which passes a bitmap without pixels through unchanged: a wrong
    // false here would upload the picture unscaled and uncut.
    return scaleRect || exceedsContainer(width, height);
}

// The bitmap to upload: the atlas image as it is, a level of detail cut to its rectangle, or a plain image
// shrunk to the screen container.
std::shared_ptr<Bitmap> TextureObject::prepare(const std::shared_ptr<Bitmap>& bitmap,
                                               Rectangle* scaleRect) const {
    if (isAtlas || !bitmap->bitmapData()) return bitmap;
    const BitmapData& data = *bitmap->bitmapData();
    const double bw = data.width(), bh = data.height();
    if (scaleRect) {
        const double rw = scaleRect->width, rh = scaleRect->height;
        if (fillRect) return ImageUtil::fitImageProportionally(bitmap, rw, rh, true, true);
        double s = fitScale(bw, bh, rw, rh);
        // A rectangle with no size at all gives no scale: the picture keeps its own.
        if (!(s > 0)) s = 1;
        const double sw = std::trunc(bw * s), sh = std::trunc(bh * s);
        // A rectangle of no width or height is scaled to, but leaves nothing to cut.
        Rectangle cut{0, 0, sw, sh};
        if (rw > 0 && rh > 0) {
            // Half the surplus width goes off the left, a third of the surplus height off the top:
            // 200 x 150 cut to 200 x 100 gives y = 50 / 3, so the cut starts at row 16. A picture
            // too small for the rectangle gives a negative offset: 200 x 25 gives y = -25, which
            // leaves 25 black rows above it and 50 below.
            scaleRect->x = (sw - rw) / 2;
            scaleRect->y = (sh - rh) / 3;
            // Fractional offsets are cut toward zero to whole pixels.
            cut = {std::trunc(scaleRect->x), std::trunc(scaleRect->y), rw, rh};
        }
        // Scaled and cut in one pass: only the cut is made, so a picture of any shape fits any box. Where
        // the picture does not reach, the cut is black.
        auto out = ImageUtil::scaleAndCut(data, s, cut, false, 0xFF000000);
        if (!out) return nullptr;
        return std::make_shared<Bitmap>(std::move(out));
    }
    if (!exceedsContainer(bw, bh)) return bitmap;
    const double cw = StageReference::containerWidth(), ch = StageReference::containerHeight();
    double w = bw, h = bh;
    auto toWidth = [&] {
        // h is worked out first because it needs the old w.
        if (w > cw) h = h * cw / w, w = cw;
    };
    auto toHeight = [&] {
        if (h > ch) w = w * ch / h, h = ch;
    };
    // Either order keeps the proportions: 2000 x 1500 in a 1000 x 500 container goes to 1000 x 750
    // and then to about 667 x 500.
    if (StageReference::orientation() == StageReference::ORIENTATION_FORMAT_LANDSCAPE) {
        toWidth(), toHeight();
    } else {
        toHeight(), toWidth();
    }
    return ImageUtil::drawScaledFromBitmapData(data, w, h, true, true);
}

std::shared_ptr<Texture> TextureObject::upload(const Bitmap& bitmap, RgbaImage* decoded,
                                               std::string& error) const {
    const auto& data = bitmap.bitmapData();
    // Decoded pixels of another size than the bitmap's are passed over for the bitmap's own. When
    // they are used they are moved out, so the caller must not read them afterwards.
    if (decoded && decoded->valid() &&
        (!data || (decoded->width == data->width() && decoded->height == data->height()))) {
        return Texture::fromPixels(decoded->width, decoded->height, std::move(decoded->pixels));
    }
    if (!data) {
        error = "bitmap without pixels";
        return nullptr;
    }
    return Texture::fromPixels(data->width(), data->height(), data->toRgba());
}

void TextureObject::addBitmap(const std::shared_ptr<Bitmap>& bitmap, Rectangle* scaleRect, bool disposeBitmap,
                              RgbaImage* decoded) {
    // A full upload replaces what is held, while a level is added beside it. This has to come
    // before hasAlpha is set, because dispose() clears that flag.
    if (!scaleRect && (_texture || _atlas)) dispose();
    const std::string ext = lowerAscii(extension);
    if (ext == "png" || ext == ".png") hasAlpha = true;

    std::shared_ptr<Bitmap> prepared = bitmap ? prepare(bitmap, scaleRect) : nullptr;
    std::string error = "no bitmap";
    // The same pointer back means prepare() changed nothing. After scaling or cutting, the decoded
    // pixels still show the source picture and must not be uploaded in its place, even if the
    // sizes happen to match.
    std::shared_ptr<Texture> texture =
        prepared ? upload(*prepared, prepared == bitmap ? decoded : nullptr, error) : nullptr;
    if (bitmap && !prepared) error = "image too large to scale";
    double size = 0;
    if (!texture) {
        trace("TextureObject - TextObject error, name: " + name + ", fullPath: " + fullPath +
              ", error: " + error);
    } else {
        size = sizeInMB(*texture, hasAlpha);
        if (isAtlas) {
            _atlas = std::make_shared<TextureAtlas>(texture, xmlText(_xml));
        } else if (scaleRect) {
            const int32_t w = numberToInt(scaleRect->width), h = numberToInt(scaleRect->height);
            if (HasLOD(w, h)) {
                // The older level keeps answering; a second upload would only hold memory.
                texture->dispose();
                size = 0;
            } else {
                _textureLODs.emplace_back(texture, w, h);
            }
        } else {
            _texture = texture;
        }
    }
    // Set after a failed upload too; isInMemory() tells whether there is a texture.
    isLoaded = true;
    if (keepBitmap && prepared && prepared->bitmapData()) {
        _bitmapInMemory = ImageUtil::cloneBitmap(*prepared);
    }
    // Must follow the upload and the clone, which read these pixels. If prepare() returned the
    // caller's own bitmap, that is the one emptied.
    if (disposeBitmap && prepared) *prepared = Bitmap(nullptr);
    // Both sums grow by the same amount, 0 after a failure or a repeated level, so that dispose()
    // can take off exactly what was added.
    _texObjSizeMB += size;
    TextureManager::totalMemoryAllocationMB += size;
    trace("TextureObject - TexObj add, memory allocated: " +
          numberToString(TextureManager::totalMemoryAllocationMB) +
          " MB, objMem: " + numberToString(_texObjSizeMB));
}

}  // namespace tarsel
