/*
 * Turns bitmaps into textures and keeps a running byte count of the textures it has logged. Both
 * public routes, one bitmap or a list of finished textures, end in logTexture, which adds to the
 * shared count and writes one trace line. The two 1 x 1 textures stand apart from this and are not
 * counted.
 */
#include "base/utils/TextureUtil.h"

#include "base/render/Bitmap.h"
#include "base/utils/ValueConvert.h"
#include "platform/core/Trace.h"

namespace tarsel {

int32_t TextureUtil::_totalLoaded = 0;

const std::shared_ptr<Texture>& TextureUtil::colorableTexture() {
    // Built on the first call and then kept, so every caller shares the same object.
    static const std::shared_ptr<Texture> texture = Texture::fromColor(1, 1, 0xFFFFFF, 1);
    return texture;
}

const std::shared_ptr<Texture>& TextureUtil::transparentTexture() {
    static const std::shared_ptr<Texture> texture = Texture::fromColor(1, 1, 0x000000, 0);
    return texture;
}

std::string TextureUtil::sizeText(int32_t bytes) {
    if (bytes < 1024) return intToString(bytes) + "b";
    // Both divisions cut down: 1536 gives "1kb", and 1048575 is 1023 whole kilobytes, so it gives
    // "1023kb".
    int32_t kb = bytes / 1024;
    if (kb >= 1024) return intToString(kb / 1024) + "mb";
    return intToString(kb) + "kb";
}

void TextureUtil::logTexture(const Texture& texture, const std::string& name, const char* gap) {
    // Four bytes per pixel; widening before the multiplication keeps the product from overflowing
    // 32 bits.
    int64_t bytes = int64_t(texture.nativeWidth()) * int64_t(texture.nativeHeight()) * 4;
    // The count is 32 bits wide; wrap instead of overflowing.
    _totalLoaded = int32_t(uint32_t(_totalLoaded) + uint32_t(bytes));
    trace("tex: " + name + gap + "width: " + numberToString(texture.width()) + " height " +
          numberToString(texture.height()) + " size: " + sizeText(int32_t(bytes)) +
          " total: " + sizeText(_totalLoaded));
}

std::shared_ptr<Texture> TextureUtil::fromBitmap(const Bitmap& bitmap, const std::string& name,
                                                 double scale) {
    const auto& data = bitmap.bitmapData();
    if (!data || data->pixels().empty()) return nullptr;
    auto texture = Texture::fromPixels(data->width(), data->height(), data->toRgba(), scale);
    logTexture(*texture, name, "  ");
    return texture;
}

void TextureUtil::logTextures(const std::vector<std::shared_ptr<Texture>>& textures,
                              const std::vector<std::string>& names) {
    for (size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i]) continue;
        // The name list may be shorter than the texture list; the surplus is logged with an empty
        // name.
        logTexture(*textures[i], i < names.size() ? names[i] : std::string(), " ");
    }
}

uint32_t TextureUtil::nextPowerOfTwo(uint32_t v) {
    // Stepping down first keeps exact powers: 8 becomes 7, the shifts fill every bit below the
    // highest, and adding 1 gives 8 again. 5 becomes 4, then 7, then 8.
    v--;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

}  // namespace tarsel
