/*
 * Stores filled rectangles in call order after cleaning their numbers, then answers bounds and
 * point queries by scanning that list and skipping empty ones.
 */
#include "platform/native/NativeGraphics.h"

#include <algorithm>
#include <cmath>

namespace tarsel {

namespace {
double finiteOr0(double v) {
    return std::isfinite(v) ? v : 0;
}
}  // namespace

void NativeGraphics::fillRect(double x, double y, double width, double height, uint32_t color, double alpha) {
    x = finiteOr0(x), y = finiteOr0(y), width = finiteOr0(width), height = finiteOr0(height);
    // A negative size moves the origin to the opposite edge: x 10 with width -4 becomes x 6, width
    // 4.
    if (width < 0) x += width, width = -width;
    if (height < 0) y += height, height = -height;
    alpha = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0);
    _fills.push_back({{x, y, width, height}, color & 0xFFFFFF, alpha});
}

Rectangle NativeGraphics::bounds() const {
    bool any = false;
    Rectangle out;
    for (const auto& f : _fills) {
        if (f.rect.isEmpty()) continue;
        // The first rectangle is taken as it is, so the box is not stretched to include the
        // default one.
        out = any ? out.united(f.rect) : f.rect;
        any = true;
    }
    return out;
}

bool NativeGraphics::contains(double x, double y) const {
    for (const auto& f : _fills) {
        if (!f.rect.isEmpty() && f.rect.contains(x, y)) return true;
    }
    return false;
}

}  // namespace tarsel
