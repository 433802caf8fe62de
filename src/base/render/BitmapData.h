// A CPU pixel buffer of 32-bit ARGB values (straight alpha), transparent-capable or opaque, with the few
// drawing operations the image helpers need: scaled drawing with an optional clip and bilinear smoothing,
// rectangle copies, a colour matrix in place and cloning. Sizes are capped like decoded pictures; a
// refused size gives no buffer instead of an allocation failure.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/RenderList.h"

namespace tarsel {

struct RgbaImage;

enum class Smoothing { OFF, ON };

class BitmapData {
  public:
    static constexpr int MAX_SIDE = 4096;
    static constexpr int64_t MAX_PIXELS = 16 * 1024 * 1024;

    // Fractional sizes are cut toward zero. nullptr for a size below 1 or above the caps. An opaque
    // buffer keeps every alpha at 0xFF whatever it is given.
    static std::shared_ptr<BitmapData> create(double width, double height, bool transparent = true,
                                              uint32_t fillColor = 0xFFFFFFFF);
    static bool isAllowedSize(double width, double height);
    static std::shared_ptr<BitmapData> fromRgba(const RgbaImage& image);

    BitmapData(int width, int height, bool transparent, std::vector<uint32_t> pixels);

    int width() const { return _width; }
    int height() const { return _height; }
    bool transparent() const { return _transparent; }
    Rectangle rect() const { return {0, 0, double(_width), double(_height)}; }

    // 0 outside the buffer.
    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    const std::vector<uint32_t>& pixels() const { return _pixels; }

    // Draws `source` over this buffer through `matrix` (scale and translation only), within `clip` (in
    // this buffer's pixels) when given.
    void draw(const BitmapData& source, const Matrix& matrix, const std::optional<Rectangle>& clip = {},
              Smoothing smoothing = Smoothing::OFF);
    // Sets every pixel of the rectangle (cut to this buffer, whole pixels) to `argb`, unblended.
    void fillRect(const Rectangle& rect, uint32_t argb);
    // Copies the source rectangle to `dest` unblended; both sides are cut to their buffers.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& dest);
    void applyColorMatrix(const ColorMatrix& matrix);
    std::shared_ptr<BitmapData> clone() const;
    // R, G, B, A bytes, row after row (what textures take).
    std::vector<uint8_t> toRgba() const;

  private:
    int _width;
    int _height;
    bool _transparent;
    std::vector<uint32_t> _pixels;
};

}  // namespace tarsel
