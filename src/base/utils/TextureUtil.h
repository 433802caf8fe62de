// The two shared 1 x 1 textures every solid rectangle and invisible touch area is drawn with, texture-size
// diagnostics and two small geometry helpers. The textures need no window: their pixels stay on the CPU
// until a renderer uploads them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace tarsel {

class Bitmap;

class TextureUtil {
  public:
    TextureUtil() = delete;

    // Opaque white; tint it to draw a rectangle of any colour.
    static const std::shared_ptr<Texture>& colorableTexture();
    // Colour 0, alpha 0.
    static const std::shared_ptr<Texture>& transparentTexture();

    // Running byte count of the textures logged by fromBitmap and logTextures.
    static int32_t totalLoaded() { return _totalLoaded; }
    static void setTotalLoaded(int32_t value) { _totalLoaded = value; }

    // A texture of the bitmap's pixels at that scale, without mipmaps; nullptr for a bitmap without pixels.
    static std::shared_ptr<Texture> fromBitmap(const Bitmap& bitmap, const std::string& name,
                                               double scale = 1);
    static void logTextures(const std::vector<std::shared_ptr<Texture>>& textures,
                            const std::vector<std::string>& names);
    // "1000b", "1kb", "1mb".
    static std::string sizeText(int32_t bytes);

    // The centre cell of a nine-slice grid with margins x and y.
    static Rectangle createScale9Grid(double x, double y, double w, double h) {
        return {x, y, w - 2 * x, h - 2 * y};
    }
    // 0 for 0 and for anything above 2^31.
    static uint32_t nextPowerOfTwo(uint32_t v);

  private:
    static void logTexture(const Texture& texture, const std::string& name, const char* gap);

    static int32_t _totalLoaded;
};

}  // namespace tarsel
