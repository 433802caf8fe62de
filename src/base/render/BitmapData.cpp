#include "base/render/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/display/FragmentFilter.h"
#include "platform/io/ImageCodec.h"

namespace tarsel {

namespace {

struct Rgba {
    double r, g, b, a;  // straight colour 0..255, alpha 0..1
};

Rgba unpack(uint32_t c) {
    return {double((c >> 16) & 0xFF), double((c >> 8) & 0xFF), double(c & 0xFF), ((c >> 24) & 0xFF) / 255.0};
}

uint32_t pack(double r, double g, double b, double a) {
    auto byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 255.0))); };
    return byte(a * 255) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Source over destination, straight alpha in and out.
uint32_t over(uint32_t dst, const Rgba& s) {
    if (s.a >= 1) return pack(s.r, s.g, s.b, 1);
    if (s.a <= 0) return dst;
    Rgba d = unpack(dst);
    double outA = s.a + d.a * (1 - s.a);
    if (outA <= 0) return 0;
    double k = d.a * (1 - s.a);
    return pack((s.r * s.a + d.r * k) / outA, (s.g * s.a + d.g * k) / outA, (s.b * s.a + d.b * k) / outA,
                outA);
}

}  // namespace

bool BitmapData::isAllowedSize(double width, double height) {
    if (!(width >= 1) || !(height >= 1)) return false;
    if (width >= MAX_SIDE + 1 || height >= MAX_SIDE + 1) return false;
    return int64_t(width) * int64_t(height) <= MAX_PIXELS;
}

std::shared_ptr<BitmapData> BitmapData::create(double width, double height, bool transparent,
                                               uint32_t fillColor) {
    if (!isAllowedSize(width, height)) return nullptr;
    int w = int(width), h = int(height);
    if (!transparent) fillColor |= 0xFF000000u;
    try {
        // The fill is already opaque where it must be, so the constructor's pass over every pixel is skipped.
        auto data = std::make_shared<BitmapData>(w, h, true, std::vector<uint32_t>(size_t(w) * h, fillColor));
        data->_transparent = transparent;
        return data;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::shared_ptr<BitmapData> BitmapData::fromRgba(const RgbaImage& image) {
    if (!image.valid() || !isAllowedSize(image.width, image.height)) return nullptr;
    std::vector<uint32_t> px(size_t(image.width) * image.height);
    const uint8_t* p = image.pixels.data();
    for (auto& c : px) {
        c = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        p += 4;
    }
    return std::make_shared<BitmapData>(image.width, image.height, true, std::move(px));
}

BitmapData::BitmapData(int width, int height, bool transparent, std::vector<uint32_t> pixels)
    : _width(width), _height(height), _transparent(transparent), _pixels(std::move(pixels)) {
    if (_pixels.size() != size_t(std::max(0, _width)) * size_t(std::max(0, _height))) {
        _pixels.assign(size_t(std::max(0, _width)) * size_t(std::max(0, _height)), 0);
    }
    if (!_transparent) {
        for (auto& c : _pixels)
            c |= 0xFF000000u;
    }
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _pixels[size_t(y) * _width + x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[size_t(y) * _width + x] = _transparent ? argb : (argb | 0xFF000000u);
}

void BitmapData::draw(const BitmapData& source, const Matrix& m, const std::optional<Rectangle>& clip,
                      Smoothing smoothing) {
    if (m.a == 0 || m.d == 0 || !std::isfinite(m.a) || !std::isfinite(m.d) || source._pixels.empty()) return;
    Rectangle area = m.transformRect(source.rect()).intersection(rect());
    if (clip) area = area.intersection(*clip);
    if (area.isEmpty()) return;
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    int x1 = int(std::ceil(area.right())), y1 = int(std::ceil(area.bottom()));
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, _width), y1 = std::min(y1, _height);
    if (x0 >= x1 || y0 >= y1) return;
    const int sw = source._width, sh = source._height;

    // Which source column each destination column samples is the same on every row; -1 draws nothing.
    std::vector<double> columnX(size_t(x1 - x0));
    std::vector<int> column(size_t(x1 - x0), -1);
    for (int dx = x0; dx < x1; ++dx) {
        double cx = dx + 0.5;
        if (clip && (cx < clip->left() || cx > clip->right())) continue;
        double sx = (cx - m.tx) / m.a;
        if (sx < 0 || sx >= sw) continue;
        columnX[size_t(dx - x0)] = sx;
        column[size_t(dx - x0)] = int(sx);
    }
    const uint32_t opaque = _transparent ? 0 : 0xFF000000u;

    for (int dy = y0; dy < y1; ++dy) {
        double cy = dy + 0.5;
        if (clip && (cy < clip->top() || cy > clip->bottom())) continue;
        double sy = (cy - m.ty) / m.d;
        if (sy < 0 || sy >= sh) continue;
        uint32_t* row = _pixels.data() + size_t(dy) * _width;
        if (smoothing == Smoothing::OFF) {
            const uint32_t* from = source._pixels.data() + size_t(int(sy)) * sw;
            for (int dx = x0; dx < x1; ++dx) {
                const int sx = column[size_t(dx - x0)];
                if (sx < 0) continue;
                const uint32_t c = from[sx];
                uint32_t& d = row[dx];
                // Opaque source pixels replace and transparent ones leave the destination, exactly as the
                // blend below would; only partly transparent ones need it.
                const uint32_t alpha = c >> 24;
                if (alpha == 0xFF) {
                    d = c;
                } else if (alpha != 0) {
                    d = over(d, unpack(c));
                }
                d |= opaque;
            }
            continue;
        }
        for (int dx = x0; dx < x1; ++dx) {
            if (column[size_t(dx - x0)] < 0) continue;
            const double sx = columnX[size_t(dx - x0)];
            // Bilinear over premultiplied colour, so transparent neighbours leave no dark fringe.
            double fx = sx - 0.5, fy = sy - 0.5;
            int ix = int(std::floor(fx)), iy = int(std::floor(fy));
            double tx = fx - ix, ty = fy - iy;
            double r = 0, g = 0, b = 0, a = 0;
            for (int k = 0; k < 4; ++k) {
                int px = std::clamp(ix + (k & 1), 0, sw - 1);
                int py = std::clamp(iy + (k >> 1), 0, sh - 1);
                double w = ((k & 1) ? tx : 1 - tx) * ((k >> 1) ? ty : 1 - ty);
                Rgba c = unpack(source._pixels[size_t(py) * sw + px]);
                r += c.r * c.a * w, g += c.g * c.a * w, b += c.b * c.a * w, a += c.a * w;
            }
            Rgba s = a > 0 ? Rgba{r / a, g / a, b / a, a} : Rgba{0, 0, 0, 0};
            uint32_t& d = row[dx];
            d = over(d, s);
            d |= opaque;
        }
    }
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& dest) {
    Rectangle src = sourceRect.intersection(source.rect());
    if (src.isEmpty()) return;
    int sx0 = int(src.x), sy0 = int(src.y);
    int w = int(src.width), h = int(src.height);
    // Where the cut source rectangle lands.
    int dx0 = int(std::floor(dest.x + (src.x - sourceRect.x)));
    int dy0 = int(std::floor(dest.y + (src.y - sourceRect.y)));
    // The part of each row that lands inside this buffer.
    const int xs = std::max(0, -dx0), xe = std::min(w, _width - dx0);
    if (xs >= xe) return;
    const uint32_t opaque = _transparent ? 0 : 0xFF000000u;
    for (int y = 0; y < h; ++y) {
        int dy = dy0 + y;
        if (dy < 0 || dy >= _height) continue;
        const uint32_t* from = source._pixels.data() + size_t(sy0 + y) * source._width + sx0;
        uint32_t* to = _pixels.data() + size_t(dy) * _width;
        for (int x = xs; x < xe; ++x)
            to[dx0 + x] = from[x] | opaque;
    }
}

void BitmapData::applyColorMatrix(const ColorMatrix& matrix) {
    for (auto& c : _pixels) {
        uint8_t rgba[4] = {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)};
        ColorMatrixFilter::apply(matrix, rgba);
        uint32_t a = _transparent ? rgba[3] : 0xFF;
        c = a << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    }
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    try {
        return std::make_shared<BitmapData>(_width, _height, _transparent, _pixels);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::vector<uint8_t> BitmapData::toRgba() const {
    std::vector<uint8_t> out(_pixels.size() * 4);
    uint8_t* p = out.data();
    for (uint32_t c : _pixels) {
        p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c), p[3] = uint8_t(c >> 24);
        p += 4;
    }
    return out;
}

}  // namespace tarsel
