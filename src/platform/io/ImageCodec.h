// PNG and JPEG bytes to RGBA pixels and back, through SDL2_image. Pictures larger than 4096 on a side or
// 16 M pixels are refused from their header, before any pixel memory is taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarsel {

// Pixels as R, G, B, A bytes, row after row, without padding.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool valid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * 4;
    }
};

enum class ImageKind { Unknown, Png, Jpeg };

class ImageCodec {
  public:
    static constexpr int MAX_SIDE = 4096;
    static constexpr int64_t MAX_PIXELS = 16 * 1024 * 1024;

    ImageCodec() = delete;

    static ImageKind kindOf(const std::string& bytes);
    // The size a PNG or JPEG header announces.
    static std::optional<std::pair<int, int>> headerSize(const std::string& bytes);

    // nullopt for anything that is not a whole PNG or JPEG within the caps.
    static std::optional<RgbaImage> decode(const std::string& bytes);
    static std::optional<std::string> encodePng(const RgbaImage& image);
    // `quality` 1..100.
    static std::optional<std::string> encodeJpeg(const RgbaImage& image, int quality = 90);
};

}  // namespace tarsel
