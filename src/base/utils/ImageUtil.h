// Resizing, fitting, cropping, cloning and grey conversion of bitmaps (before they become textures) and of
// images of the display list. Sizes that come from outside are capped: a pixel size below 1, above 4096 on
// a side or above 16 M pixels is refused, and the operation returns nullptr (operations that return a new
// bitmap) or leaves its input unchanged; nothing aborts on allocation. A scale that is cut to a box never
// makes the whole scaled picture, only the box, so a picture of any shape scales into a box within the caps.
#pragma once

#include <cstdint>
#include <memory>

#include "base/render/Bitmap.h"
#include "platform/display/Geometry.h"

namespace tarsel {

class ClickImage;
class DisplayObject;
class Image;

class ImageUtil {
  public:
    ImageUtil() = delete;

    static constexpr double MAX_TEXTURE_WIDHT_HEIGHT = 2048;

    // (width x scaleX, height x scaleY), filled opaque white in a transparent-capable buffer, drawn
    // without smoothing; the new bitmap snaps and smooths.
    static std::shared_ptr<Bitmap> scaleBitmap(const Bitmap& bitmap, double scaleX, double scaleY);
    // Opaque, filled white.
    static std::shared_ptr<Bitmap> drawScaled(const Bitmap& bitmap, double width, double height,
                                              bool useSmoothing);
    // Filled transparent black with useAlpha, else opaque white.
    static std::shared_ptr<Bitmap> drawScaledFromBitmapData(const BitmapData& data, double width,
                                                            double height, bool useSmoothing, bool useAlpha);
    static std::shared_ptr<BitmapData> drawScaledFromToBitmapData(const BitmapData& data, double width,
                                                                  double height, bool useSmoothing,
                                                                  bool useAlpha);

    // The fit rule with 2048 x 1536. Note: like every fit here it enlarges small bitmaps too.
    static Bitmap& scaleDownToMaxTextureSize(Bitmap& bitmap);
    // Displayed size only: touches the bound box along the limiting side (enlarging as well).
    static Bitmap& resizeAndKeepAspect(Bitmap& bitmap, int32_t boundW, int32_t boundH);
    static ClickImage& resizeClickImageAndKeepAspect(ClickImage& image, int32_t boundW, int32_t boundH);
    static Image& resizeImageAndKeepAspect(Image& image, int32_t boundW, int32_t boundH);
    // Width becomes maxW (wider or narrower), height follows; 0 leaves it unchanged.
    static Image& resizeToMaxWidthKeepAspectImage(Image& image, int32_t maxW);
    static Bitmap& resizeToMaxWidthKeepAspect(Bitmap& bitmap, int32_t maxW);
    static Bitmap& resizeToMaxHeightKeepAspect(Bitmap& bitmap, int32_t maxH);

    // The smallest rectangle holding every pixel whose ARGB value is not 0; empty when none.
    static Rectangle getVisibleBounds(const BitmapData& data);
    static DisplayObject& convertToBlackWhite(DisplayObject& object);
    static BitmapData& convertBitmapDataToGrayScale(BitmapData& data);

    // The source scaled by `scale` (nearest pixel, cut to whole pixels, transparent pixels on white) and cut
    // to `cut`, a rectangle of the scaled picture at whole pixels, made in one pass at the cut's size. Where
    // the scaled picture does not reach, the cut is `outside`.
    static std::shared_ptr<BitmapData> scaleAndCut(const BitmapData& data, double scale, const Rectangle& cut,
                                                   bool transparent, uint32_t outside);
    // The source moved by (-x, -y) into a width x height buffer filled opaque white, smoothed.
    static std::shared_ptr<Bitmap> clipBitmap(double x, double y, double width, double height,
                                              const Bitmap& bitmap);
    static std::shared_ptr<Bitmap> cloneBitmap(const Bitmap& bitmap);
    // The same bitmap for a rectangle of width or height 0; else an opaque copy filled black of the
    // rectangle's pixels (alpha dropped); a rectangle reaching outside the source copies only its inside.
    static std::shared_ptr<Bitmap> cropBitmap(const std::shared_ptr<Bitmap>& bitmap, const Rectangle& rect);
    // Scales to fill (or fit) the box; a fill is cropped to the box, centred when asked. A bitmap without
    // pixels comes back as it is.
    static std::shared_ptr<Bitmap> fitImageProportionally(const std::shared_ptr<Bitmap>& bitmap, double width,
                                                          double height, bool center = true,
                                                          bool fillBox = true);
};

}  // namespace tarsel
