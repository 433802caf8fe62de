#include "base/render/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// R, G, B, A bytes and 0xAARRGGBB words differ by swapping red and blue in the word the bytes make, in
// whole words the compiler can vectorise.
uint32_t swapRedBlue(uint32_t v) {
    return (v & 0xFF00FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16;
}

// The four bytes as the word 0xAABBGGRR (R first in memory), whatever the byte order.
uint32_t loadBytes(const uint8_t* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
#else
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
#endif
}

void storeBytes(uint8_t* p, uint32_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(p, &v, 4);
#else
    p[0] = uint8_t(v), p[1] = uint8_t(v >> 8), p[2] = uint8_t(v >> 16), p[3] = uint8_t(v >> 24);
#endif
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
    uint32_t* to = px.data();
    const size_t n = px.size();
    for (size_t i = 0; i < n; ++i)
        to[i] = swapRedBlue(loadBytes(p + 4 * i));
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

namespace {

// Bilinear weights are fixed point: a tap's weight along one axis is out of 1 << WEIGHT_BITS.
constexpr int WEIGHT_BITS = 16;
constexpr uint64_t WEIGHT_ONE = uint64_t(1) << WEIGHT_BITS;

// The two source pixels a destination column (or row) blends and the weight of the second. A sample
// that falls on one pixel centre, or past the outer centres, has weight 0 and reads `first` alone.
struct Taps {
    int first = -1;  // -1: nothing is drawn there
    int second = 0;
    uint64_t weight = 0;
};

Taps tapsAt(double s, int size) {
    const double f = s - 0.5;
    const double fl = std::floor(f);
    const int i = int(fl);
    Taps t;
    t.first = std::clamp(i, 0, size - 1);
    t.second = std::clamp(i + 1, 0, size - 1);
    t.weight = uint64_t(std::llround((f - fl) * double(WEIGHT_ONE)));
    if (t.weight == WEIGHT_ONE) t.first = t.second, t.weight = 0;
    if (t.first == t.second) t.weight = 0;
    return t;
}

// Source over destination for a straight-alpha source colour, all in integers.
uint32_t overInt(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a >= 255) return 0xFF000000u | r << 16 | g << 8 | b;
    if (a == 0) return dst;
    const uint32_t da = dst >> 24;
    if (da == 0) return a << 24 | r << 16 | g << 8 | b;
    // In units of 1 / (255 * 255).
    const uint32_t k = da * (255 - a);
    const uint32_t outA = a * 255 + k;
    auto mix = [&](uint32_t s, uint32_t d) { return (s * a * 255 + d * k + outA / 2) / outA; };
    return (outA + 127) / 255 << 24 | mix(r, dst >> 16 & 0xFF) << 16 | mix(g, dst >> 8 & 0xFF) << 8 |
           mix(b, dst & 0xFF);
}

// What each destination column samples is the same on every row, so it is worked out once: the nearest
// pixel in `nearest` (-1: nothing drawn there), the two pixels and the weight of a smoothed sample in
// `taps`, and whether every smoothed sample falls on a pixel centre.
struct ColumnSamples {
    std::vector<int> nearest;
    std::vector<Taps> taps;
    bool onCentres = true;
};

ColumnSamples sampleColumns(int x0, int x1, const Matrix& m, const std::optional<Rectangle>& clip, int sw,
                            bool smoothed) {
    const size_t columns = size_t(x1 - x0);
    ColumnSamples c{std::vector<int>(columns, -1), std::vector<Taps>(smoothed ? columns : 0), true};
    for (int dx = x0; dx < x1; ++dx) {
        double cx = dx + 0.5;
        if (clip && (cx < clip->left() || cx > clip->right())) continue;
        double sx = (cx - m.tx) / m.a;
        if (sx < 0 || sx >= sw) continue;
        c.nearest[size_t(dx - x0)] = int(sx);
        if (smoothed) {
            Taps& t = c.taps[size_t(dx - x0)];
            t = tapsAt(sx, sw);
            c.onCentres = c.onCentres && t.weight == 0;
        }
    }
    if (smoothed && c.onCentres) {
        for (size_t i = 0; i < columns; ++i)
            c.nearest[i] = c.taps[i].first;
    }
    return c;
}

// One destination row from one source row, each column from its nearest pixel.
void drawNearestRow(uint32_t* row, const uint32_t* from, const std::vector<int>& nearest, int x0, int x1,
                    uint32_t opaque) {
    for (int dx = x0; dx < x1; ++dx) {
        const int sx = nearest[size_t(dx - x0)];
        if (sx < 0) continue;
        const uint32_t c = from[sx];
        uint32_t& d = row[dx];
        // Opaque source pixels replace and transparent ones leave the destination, exactly as the blend
        // would; only partly transparent ones need it.
        const uint32_t alpha = c >> 24;
        if (alpha == 0xFF) {
            d = c;
        } else if (alpha != 0) {
            d = over(d, unpack(c));
        }
        d |= opaque;
    }
}

// One destination row blended from two source rows, `rowWeight` of the way from `top` to `bottom`.
void drawSmoothedRow(uint32_t* row, const uint32_t* top, const uint32_t* bottom, uint64_t rowWeight,
                     const std::vector<Taps>& columnTaps, int x0, int x1, uint32_t opaque) {
    const uint64_t wy1 = rowWeight, wy0 = WEIGHT_ONE - wy1;
    for (int dx = x0; dx < x1; ++dx) {
        const Taps& t = columnTaps[size_t(dx - x0)];
        if (t.first < 0) continue;
        const uint64_t wx1 = t.weight, wx0 = WEIGHT_ONE - wx1;
        const uint32_t p[4] = {top[t.first], top[t.second], bottom[t.first], bottom[t.second]};
        const uint64_t w[4] = {wx0 * wy0, wx1 * wy0, wx0 * wy1, wx1 * wy1};
        constexpr int SUM_BITS = 2 * WEIGHT_BITS;
        constexpr uint64_t HALF = uint64_t(1) << (SUM_BITS - 1);
        uint32_t& d = row[dx];
        if ((p[0] & p[1] & p[2] & p[3]) >> 24 == 0xFF) {
            auto channel = [&](int shift) {
                uint64_t v = 0;
                for (int k = 0; k < 4; ++k)
                    v += w[k] * (p[k] >> shift & 0xFF);
                return uint32_t((v + HALF) >> SUM_BITS);
            };
            d = 0xFF000000u | channel(16) << 16 | channel(8) << 8 | channel(0);
            continue;
        }
        // Bilinear over premultiplied colour, so transparent neighbours leave no dark fringe.
        uint64_t a = 0, r = 0, g = 0, b = 0;
        for (int k = 0; k < 4; ++k) {
            const uint64_t wa = w[k] * (p[k] >> 24);
            a += wa;
            r += wa * (p[k] >> 16 & 0xFF), g += wa * (p[k] >> 8 & 0xFF), b += wa * (p[k] & 0xFF);
        }
        if (a == 0) continue;
        auto straight = [&](uint64_t v) { return uint32_t((v + a / 2) / a); };
        d = overInt(d, straight(r), straight(g), straight(b), uint32_t((a + HALF) >> SUM_BITS));
        d |= opaque;
    }
}

}  // namespace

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
    const bool smoothed = smoothing == Smoothing::ON;
    const ColumnSamples columns = sampleColumns(x0, x1, m, clip, sw, smoothed);
    const uint32_t opaque = _transparent ? 0 : 0xFF000000u;
    const uint32_t* src = source._pixels.data();

    for (int dy = y0; dy < y1; ++dy) {
        double cy = dy + 0.5;
        if (clip && (cy < clip->top() || cy > clip->bottom())) continue;
        double sy = (cy - m.ty) / m.d;
        if (sy < 0 || sy >= sh) continue;
        uint32_t* row = _pixels.data() + size_t(dy) * _width;
        const Taps rowTaps = smoothed ? tapsAt(sy, sh) : Taps{int(sy), int(sy), 0};
        // Where every sample of a smoothed row falls on a pixel centre (a whole-pixel shift at scale 1,
        // say), the bilinear value is that pixel: the nearest row draws it without weights.
        if (!smoothed || (rowTaps.weight == 0 && columns.onCentres)) {
            drawNearestRow(row, src + size_t(rowTaps.first) * sw, columns.nearest, x0, x1, opaque);
        } else {
            drawSmoothedRow(row, src + size_t(rowTaps.first) * sw, src + size_t(rowTaps.second) * sw,
                            rowTaps.weight, columns.taps, x0, x1, opaque);
        }
    }
}

void BitmapData::fillRect(const Rectangle& rect, uint32_t argb) {
    const Rectangle r = rect.intersection(this->rect());
    if (r.isEmpty()) return;
    const int x0 = int(r.x), y0 = int(r.y), x1 = int(r.right()), y1 = int(r.bottom());
    if (!_transparent) argb |= 0xFF000000u;
    for (int y = y0; y < y1; ++y)
        std::fill(_pixels.begin() + size_t(y) * _width + x0, _pixels.begin() + size_t(y) * _width + x1, argb);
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
    // Locals, so that the byte stores (which may alias anything) leave the loop bounds alone.
    uint8_t* p = out.data();
    const uint32_t* from = _pixels.data();
    const size_t n = _pixels.size();
    for (size_t i = 0; i < n; ++i)
        storeBytes(p + 4 * i, swapRedBlue(from[i]));
    return out;
}

}  // namespace tarsel
