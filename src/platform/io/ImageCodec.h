// Picture bytes to RGBA pixels and back. JPEGs go through libjpeg-turbo: scaled down while decoding to what
// the caller has to cover, and CMYK or YCCK turned into opaque RGB. PNG, GIF (its first frame), WebP and BMP
// go through SDL2_image. The caps hold for the decoded picture, not the stored one: a JPEG too large at its
// own size is decoded at a reduced scale; any other picture beyond them is refused from its header, before
// any pixel memory is taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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

enum class ImageKind { Unknown, Png, Jpeg, Gif, Webp, Bmp };

// The size a decoded picture has to cover, width and height both; 0 on a side asks for the full size there.
// A picture smaller than the cover is decoded at its own size.
struct DecodeCover {
    int width = 0;
    int height = 0;
};

class ImageCodec {
  public:
    // Of a decoded picture.
    static constexpr int MAX_SIDE = 4096;
    static constexpr int64_t MAX_PIXELS = 16 * 1024 * 1024;

    ImageCodec() = delete;

    static ImageKind kindOf(const std::string& bytes);
    // The size the header announces (the stored size).
    static std::optional<std::pair<int, int>> headerSize(const std::string& bytes);
    // The size decode() gives for that cover, from the header alone; nullopt when it would refuse the
    // picture for its size.
    static std::optional<std::pair<int, int>> decodedSize(const std::string& bytes, DecodeCover cover = {});

    // nullopt for anything that is not a whole picture of a known kind within the caps. A JPEG is decoded
    // at the smallest of its reduced scales (1/8 to 1) that still covers `cover`, or at a smaller one when
    // that is beyond the caps. EXIF orientation is not applied: pictures come as stored.
    static std::optional<RgbaImage> decode(const std::string& bytes, DecodeCover cover = {});
    static std::optional<std::string> encodePng(const RgbaImage& image);
    // `quality` 1..100.
    static std::optional<std::string> encodeJpeg(const RgbaImage& image, int quality = 90);
};

}  // namespace tarsel
