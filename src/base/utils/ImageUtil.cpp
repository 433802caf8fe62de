/*
 * Makes new bitmaps by drawing a source through a scale matrix into a fresh buffer, and resizes
 * displayed objects by setting their width and height alone. The three templates hold the
 * aspect-ratio arithmetic that the public resize functions share. When a scaled picture overflows
 * its box, fitImageProportionally has scaleAndCut make just the part that is needed, and blends
 * that part into place if the cut falls between pixels. A refused buffer is checked for before
 * anything is drawn into it.
 */
#include "base/utils/ImageUtil.h"

#include <cmath>

#include "base/render/ClickImage.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"

namespace tarsel {

namespace {

constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

Matrix scaleMatrix(double sx, double sy, double tx = 0, double ty = 0) {
    return {sx, 0, 0, sy, tx, ty};
}

// Null passes through as null, so the result of scaleAndCut can be handed in unchecked.
std::shared_ptr<Bitmap> snappedSmoothed(std::shared_ptr<BitmapData> data) {
    if (!data) return nullptr;
    return std::make_shared<Bitmap>(std::move(data), true, true);
}

// NaN fails as well, because NaN > 0 is false. Callers divide by sizes that passed this test.
bool usable(double w, double h) {
    return w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h);
}

// Works on bitmaps and display objects alike: both have width()/setWidth() and height()/setHeight().
template <class T>
T& fit(T& o, int32_t boundW, int32_t boundH) {
    double w = o.width(), h = o.height();
    if (!usable(w, h)) return o;
    double nw, nh;
    // The longer side is set to its bound first, and the other side takes over if it then
    // overflows. For 1000 x 800 in 500 x 300, r is 0.8 and the height would be 400, so the height
    // becomes 300 and the width 300 / 0.8 = 375.
    if (w >= h) {
        double r = h / w;
        nw = boundW;
        nh = boundW * r;
        if (nh > boundH) {
            nh = boundH;
            nw = boundH / r;
        }
    } else {
        double r = w / h;
        nh = boundH;
        nw = boundH * r;
        if (nw > boundW) {
            nw = boundW;
            nh = boundW / r;
        }
    }
    o.setWidth(nw);
    o.setHeight(nh);
    return o;
}

template <class T>
T& toWidth(T& o, int32_t maxW) {
    // Both sizes are read before either is set, so the ratio is that of the old size: 400 x 100
    // with maxW 200 becomes 200 x 50.
    double w = o.width(), h = o.height();
    if (maxW == 0 || !usable(w, h)) return o;
    o.setWidth(maxW);
    o.setHeight(maxW * (h / w));
    return o;
}

template <class T>
T& toHeight(T& o, int32_t maxH) {
    double w = o.width(), h = o.height();
    if (maxH == 0 || !usable(w, h)) return o;
    o.setHeight(maxH);
    o.setWidth(maxH * (w / h));
    return o;
}

}  // namespace

std::shared_ptr<Bitmap> ImageUtil::scaleBitmap(const Bitmap& bitmap, double scaleX, double scaleY) {
    const auto& src = bitmap.bitmapData();
    if (!src) return nullptr;
    auto out = BitmapData::create(bitmap.width() * scaleX, bitmap.height() * scaleY, true, OPAQUE_WHITE);
    if (!out) return nullptr;
    out->draw(*src, scaleMatrix(scaleX, scaleY), std::nullopt, Smoothing::OFF);
    return snappedSmoothed(std::move(out));
}

std::shared_ptr<Bitmap> ImageUtil::drawScaled(const Bitmap& bitmap, double width, double height,
                                              bool useSmoothing) {
    const auto& src = bitmap.bitmapData();
    if (!src) return nullptr;
    auto out = BitmapData::create(width, height, false, OPAQUE_WHITE);
    if (!out) return nullptr;
    // Each axis has its own factor, so the picture is stretched to fill the size: 100 x 50 drawn
    // into 200 x 200 is scaled by 2 across and by 4 down.
    out->draw(*src, scaleMatrix(width / src->width(), height / src->height()), std::nullopt,
              useSmoothing ? Smoothing::ON : Smoothing::OFF);
    return std::make_shared<Bitmap>(std::move(out));
}

std::shared_ptr<BitmapData> ImageUtil::drawScaledFromToBitmapData(const BitmapData& data, double width,
                                                                  double height, bool useSmoothing,
                                                                  bool useAlpha) {
    // The source sizes are divisors below, so an empty source is turned away first.
    if (data.width() <= 0 || data.height() <= 0) return nullptr;
    auto out = BitmapData::create(width, height, useAlpha, useAlpha ? 0x00000000 : OPAQUE_WHITE);
    if (!out) return nullptr;
    out->draw(data, scaleMatrix(width / data.width(), height / data.height()), std::nullopt,
              useSmoothing ? Smoothing::ON : Smoothing::OFF);
    return out;
}

std::shared_ptr<Bitmap> ImageUtil::drawScaledFromBitmapData(const BitmapData& data, double width,
                                                            double height, bool useSmoothing, bool useAlpha) {
    auto out = drawScaledFromToBitmapData(data, width, height, useSmoothing, useAlpha);
    if (!out) return nullptr;
    return std::make_shared<Bitmap>(std::move(out));
}

Bitmap& ImageUtil::scaleDownToMaxTextureSize(Bitmap& bitmap) {
    return resizeAndKeepAspect(bitmap, 2048, 1536);
}

Bitmap& ImageUtil::resizeAndKeepAspect(Bitmap& bitmap, int32_t boundW, int32_t boundH) {
    return fit(bitmap, boundW, boundH);
}

ClickImage& ImageUtil::resizeClickImageAndKeepAspect(ClickImage& image, int32_t boundW, int32_t boundH) {
    return fit(image, boundW, boundH);
}

Image& ImageUtil::resizeImageAndKeepAspect(Image& image, int32_t boundW, int32_t boundH) {
    return fit(image, boundW, boundH);
}

Image& ImageUtil::resizeToMaxWidthKeepAspectImage(Image& image, int32_t maxW) {
    return toWidth(image, maxW);
}

Bitmap& ImageUtil::resizeToMaxWidthKeepAspect(Bitmap& bitmap, int32_t maxW) {
    return toWidth(bitmap, maxW);
}

Bitmap& ImageUtil::resizeToMaxHeightKeepAspect(Bitmap& bitmap, int32_t maxH) {
    return toHeight(bitmap, maxH);
}

Rectangle ImageUtil::getVisibleBounds(const BitmapData& data) {
    // The limits start inside out, so the first pixel found sets all four. If r is still -1 after
    // the loops, no pixel was found.
    int l = data.width(), t = data.height(), r = -1, b = -1;
    for (int y = 0; y < data.height(); ++y) {
        for (int x = 0; x < data.width(); ++x) {
            if (data.getPixel32(x, y) == 0) continue;
            l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
    }
    if (r < 0) return {};
    // Both limits are inclusive, hence the + 1: pixels from column 3 to column 7 make a width of
    // 5.
    return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
}

DisplayObject& ImageUtil::convertToBlackWhite(DisplayObject& object) {
    // Red, green and blue each become the plain mean of the three, so (90, 30, 0) turns into 40 in
    // every channel, and the last row keeps alpha. The matrix is set as a filter on the object,
    // whereas convertBitmapDataToGrayScale applies its matrix to the pixel data.
    const float k = float(0.3333333333333333);
    ColorMatrix m{k, k, k, 0, 0,  //
                  k, k, k, 0, 0,  //
                  k, k, k, 0, 0,  //
                  0, 0, 0, 1, 0};
    object.setFilter(std::make_shared<ColorMatrixFilter>(m));
    return object;
}

BitmapData& ImageUtil::convertBitmapDataToGrayScale(BitmapData& data) {
    // The weights differ per channel but add up to 1, so white stays white and a pixel that is
    // already grey keeps its level, apart from rounding.
    const float r = 0.2225f, g = 0.7169f, b = 0.0606f;
    ColorMatrix m{r, g, b, 0, 0,  //
                  r, g, b, 0, 0,  //
                  r, g, b, 0, 0,  //
                  0, 0, 0, 1, 0};
    data.applyColorMatrix(m);
    return data;
}

std::shared_ptr<Bitmap> ImageUtil::clipBitmap(double x, double y, double width, double height,
                                              const Bitmap& bitmap) {
    const auto& src = bitmap.bitmapData();
    if (!src) return nullptr;
    auto out = BitmapData::create(width, height, true, OPAQUE_WHITE);
    if (!out) return nullptr;
    // The negative shift puts the source point (x, y) at the buffer's corner. Where the source
    // does not reach, the white fill remains.
    out->draw(*src, scaleMatrix(1, 1, -x, -y), Rectangle{0, 0, width, height}, Smoothing::ON);
    return snappedSmoothed(std::move(out));
}

std::shared_ptr<Bitmap> ImageUtil::cloneBitmap(const Bitmap& bitmap) {
    if (!bitmap.bitmapData()) return nullptr;
    // The pixels are duplicated, so drawing into one bitmap leaves the other alone. Nothing but
    // the pixels is handed to the new bitmap.
    auto copy = bitmap.bitmapData()->clone();
    if (!copy) return nullptr;
    return std::make_shared<Bitmap>(std::move(copy));
}

std::shared_ptr<Bitmap> ImageUtil::cropBitmap(const std::shared_ptr<Bitmap>& bitmap, const Rectangle& rect) {
    // This comes before the null check, so a rectangle without area returns the argument itself,
    // shared and not copied, even when it is null.
    if (rect.width == 0 || rect.height == 0) return bitmap;
    if (!bitmap || !bitmap->bitmapData()) return nullptr;
    auto out = BitmapData::create(rect.width, rect.height, false, 0xFF000000);
    if (!out) return nullptr;
    // The size is read back from the buffer and not from rect, so the copied area matches the
    // buffer even when rect holds fractions.
    out->copyPixels(*bitmap->bitmapData(), {rect.x, rect.y, double(out->width()), double(out->height())},
                    {0, 0});
    return std::make_shared<Bitmap>(std::move(out));
}

std::shared_ptr<BitmapData> ImageUtil::scaleAndCut(const BitmapData& data, double scale, const Rectangle& cut,
                                                   bool transparent, uint32_t outside) {
    // Written as a negated test so that NaN is refused too; scale <= 0 would let it through.
    if (!(scale > 0) || !std::isfinite(scale)) return nullptr;
    auto out = BitmapData::create(cut.width, cut.height, transparent, outside);
    if (!out) return nullptr;
    // Partial pixels at the far edges are dropped: a width of 101 at scale 0.5 counts as 50, not
    // 50.5.
    const double scaledW = std::trunc(data.width() * scale), scaledH = std::trunc(data.height() * scale);
    // Where the scaled picture lies in the cut.
    const Rectangle within = Rectangle{-cut.x, -cut.y, scaledW, scaledH}.intersection(out->rect());
    // The picture and the cut do not meet, so the buffer holds nothing but `outside`.
    if (within.isEmpty()) return out;
    // White goes under the picture so that its transparent pixels do not show `outside`. A buffer
    // that was created white needs no second fill.
    if (outside != OPAQUE_WHITE) out->fillRect(within, OPAQUE_WHITE);
    // The clip to `within` also holds the draw to the truncated size, so a leftover half pixel
    // cannot paint over `outside`.
    out->draw(data, scaleMatrix(scale, scale, -cut.x, -cut.y), within, Smoothing::OFF);
    return out;
}

std::shared_ptr<Bitmap> ImageUtil::fitImageProportionally(const std::shared_ptr<Bitmap>& bitmap, double width,
                                                          double height, bool center, bool fillBox) {
    if (!bitmap || !bitmap->bitmapData()) return bitmap;
    const BitmapData& src = *bitmap->bitmapData();
    double sw = src.width(), sh = src.height();
    if (!usable(sw, sh) || !usable(width, height)) return bitmap;
    // The larger factor covers the box and the smaller one stays inside it. For 400 x 200 in 100 x
    // 100 the factors are 0.25 and 0.5: filling gives 200 x 100, which is cropped, and fitting
    // gives 100 x 50.
    double s = fillBox ? std::max(width / sw, height / sh) : std::min(width / sw, height / sh);
    const double scaledW = std::trunc(sw * s), scaledH = std::trunc(sh * s);
    // Nothing sticks out of the box, so there is nothing to crop. The result has the size of the
    // scaled picture and is not padded to the box.
    if (scaledW <= width && scaledH <= height) {
        auto scaled = BitmapData::create(sw * s, sh * s, true, OPAQUE_WHITE);
        if (!scaled) return nullptr;
        scaled->draw(src, scaleMatrix(s, s), std::nullopt, Smoothing::OFF);
        return snappedSmoothed(std::move(scaled));
    }
    // The offsets are zero or negative and move the picture left and up, so that both sides lose
    // the same amount: 200 in a box of 100 gives -50. Without centring, the cut starts at the top
    // left corner.
    const double dx = center ? -std::fabs(width - scaledW) / 2 : 0;
    const double dy = center ? -std::fabs(height - scaledH) / 2 : 0;
    if (dx == std::trunc(dx) && dy == std::trunc(dy)) {
        // A cut at whole pixels takes the scaled pixels as they are.
        return snappedSmoothed(scaleAndCut(src, s, {-dx, -dy, width, height}, true, OPAQUE_WHITE));
    }
    // A cut between pixels blends neighbouring scaled pixels: only the window of the scaled picture that
    // the cut reads is made, one pixel wider and higher than the cut at most.
    const double x0 = std::floor(-dx), y0 = std::floor(-dy);
    // The last output column reads two neighbouring scaled pixels, and the + 2 makes the end
    // exclusive. For a scaled width of 201 and a box of 100, dx is -50.5, x0 is 50 and x1 is 149 +
    // 2 = 151, a window of 101. The minimum keeps the window inside the scaled picture.
    const double x1 = std::min(scaledW, std::floor(width - 1 - dx) + 2);
    const double y1 = std::min(scaledH, std::floor(height - 1 - dy) + 2);
    auto window = scaleAndCut(src, s, {x0, y0, x1 - x0, y1 - y0}, true, OPAQUE_WHITE);
    if (!window) return nullptr;
    auto out = BitmapData::create(width, height, true, OPAQUE_WHITE);
    if (!out) return nullptr;
    // The window already starts at x0, so only the fraction is left to shift, here -50.5 + 50 =
    // -0.5, and smoothing does the blending.
    out->draw(*window, scaleMatrix(1, 1, dx + x0, dy + y0), Rectangle{0, 0, width, height}, Smoothing::ON);
    return snappedSmoothed(std::move(out));
}

}  // namespace tarsel
