/*
 * Does the colour matrix arithmetic and keeps the shadow settings within their ranges. Each filter
 * gets its own id when it is made, and a setter that accepts its value ends in changed(), which
 * raises the version, so stored results can be matched by id and version. A matrix is four rows of
 * five: the weights of r, g, b and a, then an offset on the 0..255 scale.
 */
#include "platform/display/FragmentFilter.h"

#include <algorithm>
#include <cmath>

namespace tarsel {

namespace {
// Counts from 1, which leaves 0 free to mean no filter.
uint64_t nextFilterId() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

FragmentFilter::FragmentFilter() : _id(nextFilterId()) {}

// ---- ColorMatrixFilter

ColorMatrix ColorMatrixFilter::identity() {
    return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::ColorMatrixFilter(const ColorMatrix& matrix) : _matrix(matrix) {}

void ColorMatrixFilter::setMatrix(const ColorMatrix& matrix) {
    _matrix = matrix;
    changed();
}

void ColorMatrixFilter::concat(const ColorMatrix& other) {
    // The current matrix goes in as the inner one, so it acts on the pixel first.
    setMatrix(compose(other, _matrix));
}

// Mixes each channel with the pixel's weighted brightness. The three weights add up to 1, so greys
// stay as they are at any amount. With -1, s is 0 and all three rows become equal: pure red 255
// gives 0.299 * 255, about 76, in each channel.
void ColorMatrixFilter::adjustSaturation(double amount) {
    double s = amount + 1;
    double lr = 0.299, lg = 0.587, lb = 0.114;
    float ir = float((1 - s) * lr), ig = float((1 - s) * lg), ib = float((1 - s) * lb);
    concat({ir + float(s),
            ig,
            ib,
            0,
            0,
            ir,
            ig + float(s),
            ib,
            0,
            0,
            ir,
            ig,
            ib + float(s),
            0,
            0,
            0,
            0,
            0,
            1,
            0});
}

ColorMatrix ColorMatrixFilter::compose(const ColorMatrix& o, const ColorMatrix& i) {
    ColorMatrix r{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += o[row * 5 + k] * i[k * 5 + col];
            r[row * 5 + col] = sum;
        }
        // The inner offsets pass through the outer weights before the outer offset is added. On
        // one channel, an inner offset of 10 under an outer weight of 2 and offset of 5 gives 2 *
        // 10 + 5 = 25.
        float off = o[row * 5 + 4];
        for (int k = 0; k < 4; ++k)
            off += o[row * 5 + k] * i[k * 5 + 4];
        r[row * 5 + 4] = off;
    }
    return r;
}

void ColorMatrixFilter::apply(const ColorMatrix& m, uint8_t* p) {
    // Copied first, because p is overwritten row by row while later rows still need the original
    // channels.
    float c[4] = {float(p[0]), float(p[1]), float(p[2]), float(p[3])};
    for (int row = 0; row < 4; ++row) {
        const float* w = &m[row * 5];
        float v = w[0] * c[0] + w[1] * c[1] + w[2] * c[2] + w[3] * c[3] + w[4];
        // Clamped before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
        p[row] = uint8_t(std::clamp(std::lround(v), 0L, 255L));
    }
}

// ---- DropShadowFilter

DropShadowFilter::DropShadowFilter(double distance, double angle, uint32_t color, double alpha, double blur,
                                   double resolution)
    : _distance(distance),
      _angle(angle),
      _color(color),
      // Set directly: a filter being made is no change to anything drawn yet.
      _alpha(std::isnan(alpha) ? 0.5 : std::clamp(alpha, 0.0, 1.0)),
      _blur(blur < 0 ? 0 : blur),
      _resolution(resolution > 0 ? std::min(resolution, 1.0) : 0.5) {}

void DropShadowFilter::setAlpha(double v) {
    // std::clamp would let NaN through, so it is turned away and the old value and version stay.
    if (std::isnan(v)) return;
    _alpha = std::clamp(v, 0.0, 1.0);
    changed();
}

void DropShadowFilter::setResolution(double v) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(v > 0)) return;
    _resolution = std::min(v, 1.0);
    changed();
}

double DropShadowFilter::offsetX() const {
    return std::cos(_angle) * _distance;
}
double DropShadowFilter::offsetY() const {
    return std::sin(_angle) * _distance;
}
double DropShadowFilter::padding() const {
    // A blur of 1 gives 6 points, and without blur 2 remain.
    return std::ceil(_blur * 4 + 2);
}

}  // namespace tarsel
