/*
 * Checks the picture helpers: fitting into a box, cropping, scaling, grey conversion, texture
 * logging and display-list utilities. Most pixel tests use sources whose colour tells the position
 * it came from, so an output pixel can be traced back to its source column or row. The fitting
 * tests compute the expected picture independently and compare with it, while others pin limits,
 * fill colours and what comes back for empty or oversized requests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/render/Bitmap.h"
#include "base/render/ClickImage.h"
#include "base/utils/ImageUtil.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/transformergpu/UtilsGpu.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/CoordinateBitmap.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

// A w x h opaque picture whose red channel is the column index (a horizontal gradient).
std::shared_ptr<Bitmap> gradient(int w, int h) {
    auto data = BitmapData::create(w, h, true, 0);
    for (int y = 0; y < h; ++y) {
        // Red holds the low byte of the column and green the high byte, so columns beyond 255 stay
        // distinct.
        for (int x = 0; x < w; ++x)
            data->setPixel32(x, y, 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(x >> 8) << 8);
    }
    return std::make_shared<Bitmap>(data);
}

// The column a gradient pixel came from (red + 256 * green).
double column(uint32_t argb) {
    // Column 300, for example, is stored as red 44 and green 1, and 44 + 256 gives 300 again.
    return double((argb >> 16) & 0xFF) + 256.0 * ((argb >> 8) & 0xFF);
}

TEST(ImageFit, KeepsTheAspectAndTouchesTheBox) {
    struct Case {
        double w, h;
        int boundW, boundH;
        double outW, outH;
    };
    // The tighter side decides: 400 x 300 into 100 x 50 is limited by the height, so the width is
    // 50 / 0.75, about 66.7. Small pictures grow as well: 50 x 50 in 200 x 100 becomes 100 x 100.
    const Case cases[] = {
        {400, 300, 200, 200, 200, 150}, {400, 300, 100, 50, 50 / 0.75, 50},    {300, 400, 200, 200, 150, 200},
        {50, 50, 200, 100, 100, 100},   {300, 400, 100, 200, 100, 100 / 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Image image(Texture::fromColor(c.w, c.h, 0xFFFFFF));
        ImageUtil::resizeImageAndKeepAspect(image, c.boundW, c.boundH);
        EXPECT_NEAR(image.width(), c.outW, 1e-9);
        EXPECT_NEAR(image.height(), c.outH, 1e-9);

        ClickImage click(Texture::fromColor(c.w, c.h, 0xFFFFFF));
        ImageUtil::resizeClickImageAndKeepAspect(click, c.boundW, c.boundH);
        EXPECT_NEAR(click.width(), c.outW, 1e-9);

        // The same rule is checked on three object types, because each has its own resize
        // function.
        Bitmap bitmap(BitmapData::create(c.w, c.h));
        ImageUtil::resizeAndKeepAspect(bitmap, c.boundW, c.boundH);
        EXPECT_NEAR(bitmap.width(), c.outW, 1e-9);
        EXPECT_NEAR(bitmap.height(), c.outH, 1e-9);
        // Only the displayed size changes.
        EXPECT_EQ(bitmap.bitmapData()->width(), int(c.w));
    }
}

TEST(ImageFit, WidthAndHeightRulesAndEmptyObjects) {
    Bitmap bitmap(BitmapData::create(400, 300));
    // The given width is a target and not just an upper limit: 400 x 300 is enlarged to 800 x 600.
    ImageUtil::resizeToMaxWidthKeepAspect(bitmap, 800);
    EXPECT_DOUBLE_EQ(bitmap.width(), 800);
    EXPECT_DOUBLE_EQ(bitmap.height(), 600);
    // A width of 0 is ignored, so the size from the step before remains.
    ImageUtil::resizeToMaxWidthKeepAspect(bitmap, 0);
    EXPECT_DOUBLE_EQ(bitmap.width(), 800);
    // Works from the displayed size 800 x 600, not from the 400 x 300 data: 800 * 150 / 600 gives
    // 200.
    ImageUtil::resizeToMaxHeightKeepAspect(bitmap, 150);
    EXPECT_DOUBLE_EQ(bitmap.width(), 200);
    EXPECT_DOUBLE_EQ(bitmap.height(), 150);

    Image image(Texture::fromColor(400, 300, 0xFFFFFF));
    ImageUtil::resizeToMaxWidthKeepAspectImage(image, 100);
    EXPECT_DOUBLE_EQ(image.width(), 100);
    EXPECT_DOUBLE_EQ(image.height(), 75);

    // Nothing to divide by: left as it is.
    Image empty(nullptr);
    ImageUtil::resizeImageAndKeepAspect(empty, 200, 200);
    ImageUtil::resizeToMaxWidthKeepAspectImage(empty, 200);
    EXPECT_DOUBLE_EQ(empty.width(), 0);
    Bitmap none(nullptr);
    // A bitmap without data must be accepted and left alone.
    ImageUtil::scaleDownToMaxTextureSize(none);
    EXPECT_DOUBLE_EQ(none.width(), 0);
}

TEST(ImageFit, FitProportionallyFillsAndCropsAroundTheCentre) {
    auto source = gradient(400, 300);
    // With the last two arguments left out, the picture fills the box and is centred.
    auto filled = ImageUtil::fitImageProportionally(source, 200, 200);
    ASSERT_TRUE(filled);
    ASSERT_EQ(filled->bitmapData()->width(), 200);
    ASSERT_EQ(filled->bitmapData()->height(), 200);
    EXPECT_TRUE(filled->pixelSnapping && filled->smoothing);
    // Scaled to 266 x 200 (scale 2/3), shifted left by 33.33: output column c shows scaled column c + 33,
    // that is source column (c + 33.33) * 1.5.
    for (int c : {0, 100, 199}) {
        SCOPED_TRACE(c);
        // Column 100 gives (100 + 33.83) * 1.5 = 200.7, so source column 200. The tolerance of 2
        // allows for rounding of the shift and the scale.
        double expected = std::floor((c + 33.33 + 0.5) * 1.5);
        EXPECT_NEAR(column(filled->bitmapData()->getPixel32(c, 100)), expected, 2.0);
    }

    // Without filling, the smaller scale 0.5 wins, so the result is 200 x 150 and nothing is cut.
    auto fitted = ImageUtil::fitImageProportionally(source, 200, 200, true, false);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->bitmapData()->width(), 200);
    EXPECT_EQ(fitted->bitmapData()->height(), 150);
    // At scale 0.5 the last output column 199 covers source columns 398 and 399.
    EXPECT_NEAR(column(fitted->bitmapData()->getPixel32(199, 0)), 398, 1.0);

    // Not centred: the top-left part.
    auto corner = ImageUtil::fitImageProportionally(source, 200, 200, false, true);
    // Without the centring shift, output column 0 shows source column 0.
    EXPECT_NEAR(column(corner->bitmapData()->getPixel32(0, 0)), 0, 1.0);
}

// Scaling into the box and cutting it happen in one pass where the cut falls on whole pixels; the result
// must be what scaling first and cutting the scaled picture gives, alpha blended over white once.
TEST(ImageFit, FitProportionallyCutsLikeScalingThenCutting) {
    auto source = gradient(61, 47);
    // A half-transparent and a clear pixel would give different colours if they were blended over
    // white twice or not at all.
    source->bitmapData()->setPixel32(30, 20, 0x80FF0000);
    source->bitmapData()->setPixel32(31, 20, 0x00000000);
    struct Case {
        double width, height;
        bool center, fillBox;
    };
    // The mix covers cuts on whole and half pixels, enlarging, and no scaling at all. For 61 x 21
    // the scale is 1 and 26 rows go, 13 on each side; for 30.5 x 20 the box itself has a
    // fractional width.
    const Case cases[] = {{40, 40, true, true}, {41, 30, true, true},   {40, 40, false, true},
                          {90, 40, true, true}, {40, 40, true, false},  {100, 47, true, true},
                          {59, 47, true, true}, {30.5, 20, true, true}, {12, 80, true, true},
                          {45, 47, true, true}, {61, 21, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.center ? " centred" : "")
                                        << (c.fillBox ? " filled" : " fitted"));
        const BitmapData& src = *source->bitmapData();
        // Filling takes the larger ratio so that no side falls short, fitting the smaller one. For
        // 40 x 40 filled the ratios are 0.656 and 0.851, and 0.851 is used.
        const double s =
            c.fillBox ? std::max(c.width / 61, c.height / 47) : std::min(c.width / 61, c.height / 47);
        // Opaque white, so transparent source pixels are blended here and the second draw finds
        // nothing left to blend. Creating cuts fractional sizes: 61 * 0.851 = 51.9 becomes 51
        // columns.
        auto scaled = BitmapData::create(61 * s, 47 * s, true, 0xFFFFFFFF);
        scaled->draw(src, {s, 0, 0, s, 0, 0}, std::nullopt, Smoothing::OFF);
        auto expected = scaled;
        // A picture that stays within the box is the result as it is and is not padded to the box
        // size.
        if (scaled->width() > c.width || scaled->height() > c.height) {
            expected = BitmapData::create(c.width, c.height, true, 0xFFFFFFFF);
            // Uses the whole-pixel size of the scaled picture: 51 columns in a box of 40 give
            // -5.5, a cut half a pixel off, where smoothing matters.
            const double dx = c.center ? -std::fabs(c.width - scaled->width()) / 2 : 0;
            const double dy = c.center ? -std::fabs(c.height - scaled->height()) / 2 : 0;
            expected->draw(*scaled, {1, 0, 0, 1, dx, dy}, Rectangle{0, 0, c.width, c.height}, Smoothing::ON);
        }
        auto got = ImageUtil::fitImageProportionally(source, c.width, c.height, c.center, c.fillBox);
        ASSERT_TRUE(got && got->bitmapData());
        EXPECT_EQ(got->bitmapData()->width(), expected->width());
        EXPECT_EQ(got->bitmapData()->height(), expected->height());
        // Compares the complete pixel buffers with no tolerance.
        EXPECT_EQ(got->bitmapData()->pixels(), expected->pixels());
    }
}

// Strips whose scaled picture is far beyond the caps fill boxes within them: only the box is made. Each
// pixel must be the source pixel under it (a cut at whole pixels) or the even blend of the two scaled
// pixels it falls between (a cut half a pixel off).
TEST(ImageFit, FitProportionallyScalesStripsOfAnyShapeIntoTheBox) {
    struct Case {
        int bw, bh;
        double width, height;
    };
    // The scale for 600 x 20 into 768 x 1024 is 1024 / 20 = 51.2, and the cut starts at (30720 -
    // 768) / 2 = 14976. With 11120 and 301 the difference is odd, which gives the half pixel.
    const Case cases[] = {
        {600, 20, 768, 1024},  // scaled 30720 x 1024, cut at x = 14976
        {600, 20, 300, 400},   // 12000 x 400
        {556, 20, 301, 400},   // 11120 x 400, cut at x = 5409.5
        {20, 600, 1024, 768},  // 1024 x 30720
        {20, 556, 400, 301},   // 400 x 11120, cut at y = 5409.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bw << " x " << c.bh << " into " << c.width << " x " << c.height);
        auto got = ImageUtil::fitImageProportionally(test::coordinateBitmap(c.bw, c.bh), c.width, c.height);
        ASSERT_TRUE(got && got->bitmapData());
        const BitmapData& out = *got->bitmapData();
        ASSERT_EQ(out.width(), int(c.width));
        ASSERT_EQ(out.height(), int(c.height));
        const double s = std::max(c.width / c.bw, c.height / c.bh);
        // The scaled size is truncated first, as a bitmap has whole pixels; otherwise the shift
        // would differ from the real cut.
        const double dx = std::fabs(c.width - std::trunc(c.bw * s)) / 2;
        const double dy = std::fabs(c.height - std::trunc(c.bh * s)) / 2;
        // A scaled pixel is the source pixel under its centre.
        auto scaled = [&](int x, int y) { return test::coordinate(int((x + 0.5) / s), int((y + 0.5) / s)); };
        auto blend = [](uint32_t a, uint32_t b) {
            uint32_t v = 0xFF000000u;
            // Averages each colour channel and rounds halves up: 10 and 13 give 12. Alpha stays
            // opaque.
            for (int shift : {16, 8, 0})
                v |= (((a >> shift & 0xFF) + (b >> shift & 0xFF) + 1) / 2) << shift;
            return v;
        };
        // Mismatches are counted and checked once, since a failure per pixel could print hundreds
        // of thousands of messages.
        int wrong = 0;
        for (int v = 0; v < out.height(); ++v) {
            for (int u = 0; u < out.width(); ++u) {
                const int x = int(std::floor(u + dx)), y = int(std::floor(v + dy));
                uint32_t want = scaled(x, y);
                // A shift of 5409.5 puts output column 0 evenly between scaled columns 5409 and
                // 5410. In these cases at most one axis has a half-pixel shift.
                if (dx != std::trunc(dx)) want = blend(want, scaled(x + 1, y));
                if (dy != std::trunc(dy)) want = blend(want, scaled(x, y + 1));
                wrong += out.getPixel32(u, v) != want;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ImageFit, HugeOrEmptyRequestsFailCleanly) {
    auto source = gradient(40, 30);
    // The scaled picture would exceed the size limit, so the caller gets null and has to test for
    // it.
    EXPECT_EQ(ImageUtil::fitImageProportionally(source, 100000, 100000), nullptr);
    // An empty box is answered with the source object itself, not with a copy or null.
    EXPECT_EQ(ImageUtil::fitImageProportionally(source, 0, 100), source);
    EXPECT_EQ(ImageUtil::drawScaledFromBitmapData(*source->bitmapData(), 5000, 10, true, true), nullptr);
    // One row over the limit is enough to fail.
    EXPECT_EQ(ImageUtil::drawScaledFromBitmapData(*source->bitmapData(), 4096, 4097, true, true), nullptr);
    EXPECT_EQ(ImageUtil::scaleBitmap(*source, -1, 2), nullptr);
    EXPECT_EQ(ImageUtil::clipBitmap(0, 0, 1e12, 1e12, *source), nullptr);
    // The size is truncated before it is tested, so 0.9 counts as no columns.
    EXPECT_EQ(BitmapData::create(0.9, 10), nullptr);
    EXPECT_EQ(BitmapData::create(NAN, 10), nullptr);
    // 4096 x 4096 is the largest allowed.
    EXPECT_TRUE(BitmapData::isAllowedSize(4096, 4096));
    // The limit holds for each side: a strip of 4097 x 1 is refused although its area is tiny.
    EXPECT_FALSE(BitmapData::isAllowedSize(4097, 1));
    // Fractional sizes are cut toward zero.
    auto cut = BitmapData::create(10.9, 3.2);
    EXPECT_EQ(cut->width(), 10);
    EXPECT_EQ(cut->height(), 3);
}

TEST(ImageDraw, FillColoursPerOperation) {
    // A half-transparent red picture: what shows through it is each operation's fill.
    auto data = BitmapData::create(2, 2, true, 0x80FF0000);
    auto bitmap = std::make_shared<Bitmap>(data);
    // Alpha 0x80 is about half: over white, green and blue become 255 * (1 - 128 / 255) = 127, or
    // 0x7F, and red stays 255. Over clear black the source pixel is unchanged.
    const uint32_t onWhite = 0xFFFF7F7F, onClearBlack = 0x80FF0000;
    struct Case {
        const char* name;
        std::shared_ptr<BitmapData> out;
        uint32_t covered;
    };
    // The helpers differ on purpose-made input: most blend over white, the alpha variant keeps
    // transparency, and cropping keeps the colour but sets alpha to opaque.
    const Case cases[] = {
        {"scaleBitmap", ImageUtil::scaleBitmap(*bitmap, 2, 2)->bitmapData(), onWhite},
        {"drawScaled", ImageUtil::drawScaled(*bitmap, 4, 4, true)->bitmapData(), onWhite},
        {"drawScaledFromBitmapData alpha",
         ImageUtil::drawScaledFromBitmapData(*data, 4, 4, false, true)->bitmapData(), onClearBlack},
        {"drawScaledFromBitmapData opaque",
         ImageUtil::drawScaledFromBitmapData(*data, 4, 4, false, false)->bitmapData(), onWhite},
        {"clipBitmap", ImageUtil::clipBitmap(0, 0, 2, 2, *bitmap)->bitmapData(), onWhite},
        {"cropBitmap drops alpha", ImageUtil::cropBitmap(bitmap, {0, 0, 2, 2})->bitmapData(), 0xFFFF0000},
        {"fitImageProportionally", ImageUtil::fitImageProportionally(bitmap, 4, 4)->bitmapData(), onWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.out);
        // Pixel (1, 1) is covered by the source in all these results, whether they are 2 x 2 or 4
        // x 4.
        EXPECT_EQ(c.out->getPixel32(1, 1), c.covered);
    }
    // Where the source does not reach, the fill itself shows.
    EXPECT_EQ(ImageUtil::clipBitmap(-1, -1, 4, 4, *bitmap)->bitmapData()->getPixel32(0, 0), 0xFFFFFFFFu);
}

TEST(ImageDraw, CropCopiesUnscaledDropsAlphaAndStaysInside) {
    auto source = gradient(10, 10);
    source->bitmapData()->setPixel32(5, 5, 0x12345678);
    // A rectangle without width or height returns the source object itself, so the caller may end
    // up sharing it.
    EXPECT_EQ(ImageUtil::cropBitmap(source, {1, 1, 0, 5}), source);
    EXPECT_EQ(ImageUtil::cropBitmap(source, {1, 1, 5, 0}), source);

    auto crop = ImageUtil::cropBitmap(source, {4, 4, 3, 3});
    ASSERT_TRUE(crop);
    // The crop starts at (4, 4), so its pixel (1, 1) is source pixel (5, 5); the colour 345678
    // stays and alpha 12 becomes FF.
    EXPECT_EQ(crop->bitmapData()->getPixel32(1, 1), 0xFF345678u);
    EXPECT_EQ(crop->bitmapData()->getPixel32(0, 0), 0xFF040000u);

    // Reaching past the source: the outside stays black.
    auto edge = ImageUtil::cropBitmap(source, {8, -2, 4, 4});
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->bitmapData()->getPixel32(0, 0), 0xFF000000u);
    // Output (1, 2) is source (9, 0), the last column of the top row. Output (3, 3) would be
    // source column 11, outside the ten columns.
    EXPECT_EQ(edge->bitmapData()->getPixel32(1, 2), 0xFF090000u);
    EXPECT_EQ(edge->bitmapData()->getPixel32(3, 3), 0xFF000000u);
}

TEST(ImageDraw, CloneVisibleBoundsAndGreyConversions) {
    auto data = BitmapData::create(8, 6, true, 0);
    EXPECT_TRUE(ImageUtil::getVisibleBounds(*data).isEmpty());
    data->setPixel32(2, 1, 0x01000000);
    data->setPixel32(5, 4, 0x00000001);
    // Any pixel that is not entirely zero counts, even one with alpha 0 and blue 1. Columns 2 to 5
    // and rows 1 to 4 give a 4 x 4 rectangle.
    EXPECT_EQ(ImageUtil::getVisibleBounds(*data), (Rectangle{2, 1, 4, 4}));

    Bitmap bitmap(data);
    auto copy = ImageUtil::cloneBitmap(bitmap);
    copy->bitmapData()->setPixel32(0, 0, 0xFFFFFFFF);
    // The copy has pixels of its own, so painting it leaves the source clear.
    EXPECT_EQ(data->getPixel32(0, 0), 0u);

    auto grey = BitmapData::create(1, 1, true, 0x80FF0000);
    ImageUtil::convertBitmapDataToGrayScale(*grey);
    uint32_t g = grey->getPixel32(0, 0);
    EXPECT_EQ(g >> 24, 0x80u);
    // Pure red keeps its weight of 0.2225, about 57 of 255, in the colour channels, while alpha is
    // untouched.
    EXPECT_NEAR(double((g >> 16) & 0xFF), 0.2225 * 255, 1);
    EXPECT_EQ((g >> 16) & 0xFF, g & 0xFF);

    Quad quad(10, 10);
    ImageUtil::convertToBlackWhite(quad);
    ASSERT_TRUE(quad.filter() && quad.filter()->asColorMatrix());
    const ColorMatrix& m = quad.filter()->asColorMatrix()->matrix();
    EXPECT_FLOAT_EQ(m[0], 0.33333334f);
    // Entry 18 is the alpha row's own alpha factor, with five entries per row; 1 keeps
    // transparency as it was.
    EXPECT_FLOAT_EQ(m[18], 1);
}

// ---- TextureUtil

TEST(TextureHelpers, SharedTexturesExistWithoutAWindow) {
    const auto& white = TextureUtil::colorableTexture();
    ASSERT_TRUE(white);
    // Repeated calls return the same texture, so callers share it and must not change it for
    // themselves.
    EXPECT_EQ(white, TextureUtil::colorableTexture());
    EXPECT_DOUBLE_EQ(white->width(), 1);
    EXPECT_EQ(white->root()->pixels(), (std::vector<uint8_t>{255, 255, 255, 255}));
    // The fourth byte of a pixel is its alpha.
    EXPECT_EQ(TextureUtil::transparentTexture()->root()->pixels()[3], 0);
}

TEST(TextureHelpers, SizeTextsAndLogLines) {
    struct Case {
        int32_t bytes;
        const char* text;
    };
    // Whole-number division drops the rest: 1536 / 1024 gives 1kb, and 1048575 is still 1023kb
    // because mb starts at 1048576.
    const Case cases[] = {
        {1000, "1000b"}, {1023, "1023b"}, {1536, "1kb"}, {1048576, "1mb"}, {1048575, "1023kb"}};
    for (const Case& c : cases)
        EXPECT_EQ(TextureUtil::sizeText(c.bytes), c.text) << c.bytes;

    // The running total is shared by the process, so it is set to zero to make the logged sums
    // predictable.
    TextureUtil::setTotalLoaded(0);
    test::TraceCapture traces;
    Bitmap bitmap(BitmapData::create(16, 16));
    auto texture = TextureUtil::fromBitmap(bitmap, "pic", 1);
    ASSERT_TRUE(texture);
    EXPECT_DOUBLE_EQ(texture->width(), 16);
    TextureUtil::logTextures({texture, Texture::fromColor(512, 512, 0)}, {"again", "big"});
    // A texture counts four bytes per pixel: 16 * 16 * 4 = 1024 is 1kb, and 512 * 512 * 4 is 1mb.
    // The texts must match exactly, including the two spaces after "pic".
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{
                                  "tex: pic  width: 16 height 16 size: 1kb total: 1kb",
                                  "tex: again width: 16 height 16 size: 1kb total: 2kb",
                                  "tex: big width: 512 height 512 size: 1mb total: 1mb",
                              }));
    // The exact byte total is kept although the last line shows it as 1mb.
    EXPECT_EQ(TextureUtil::totalLoaded(), 1024 * 2 + 1048576);
    EXPECT_EQ(TextureUtil::fromBitmap(Bitmap(nullptr), "none"), nullptr);
}

TEST(TextureHelpers, PowersOfTwoAndScale9Grid) {
    // Powers of two and 0 stay as they are, others go up to the next power. Above 0x80000000 no
    // larger power fits 32 bits, and the result is 0.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0}, {1, 1}, {5, 8}, {1024, 1024}, {1025, 2048}, {0x80000000u, 0x80000000u}, {0x80000001u, 0}};
    for (auto [in, out] : cases)
        EXPECT_EQ(TextureUtil::nextPowerOfTwo(in), out) << in;
    // The margins are taken off both sides: 100 - 2 * 10 = 80 wide and 100 - 2 * 20 = 60 high.
    EXPECT_EQ(TextureUtil::createScale9Grid(10, 20, 100, 100), (Rectangle{10, 20, 80, 60}));
}

// ---- Display-list helpers

TEST(DisplayListHelpers, OrderAlignRoundAndAngles) {
    auto parent = std::make_shared<Sprite>();
    auto a = std::make_shared<Quad>(101.7, 20);
    auto b = std::make_shared<Quad>(10, 10);
    auto c = std::make_shared<Quad>(10, 10);
    UtilsGpu::addMultipleChild(*parent, {a, b, c});
    EXPECT_EQ(parent->getChildIndex(a.get()), 0);
    UtilsGpu::sendToFront(*a);
    // The front is the highest child index, so the order is now b, c, a; sending c to the back
    // makes it c, b, a.
    EXPECT_EQ(parent->getChildIndex(a.get()), 2);
    UtilsGpu::sendToBack(*c);
    EXPECT_EQ(parent->getChildIndex(c.get()), 0);
    Quad orphan;
    UtilsGpu::sendToFront(orphan);  // no parent: nothing to do

    UtilsGpu::alignToCenter({a});
    // Half of 101.7 is 50.85; the fraction is dropped, so the result is -50 and not -51.
    EXPECT_DOUBLE_EQ(a->x(), -50);
    EXPECT_DOUBLE_EQ(a->y(), -10);

    // The trace lines begin with the child's name, so it needs one before rounding.
    b->setName("b");
    b->setX(10.5);
    b->setY(-2.5);
    test::TraceCapture traces;
    UtilsGpu::roundAllPosition(*parent);
    EXPECT_DOUBLE_EQ(b->x(), 11);
    // Halves go up, towards positive infinity: 10.5 becomes 11 and -2.5 becomes -2, where
    // std::round would give -3.
    EXPECT_DOUBLE_EQ(b->y(), -2);
    EXPECT_TRUE(traces.contains("b Old Coordinates:"));
    EXPECT_TRUE(traces.contains("b New Coordinates:"));
    traces.clear();
    // The second argument switches the trace lines off.
    UtilsGpu::roundAllPosition(*parent, false);
    EXPECT_TRUE(traces.lines().empty());

    EXPECT_DOUBLE_EQ(UtilsGpu::toRad(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(UtilsGpu::toDegrees(3.141592653589793 / 2), 90);
}

TEST(DisplayListHelpers, ListenersOnManyObjects) {
    auto a = std::make_shared<Quad>();
    auto b = std::make_shared<Quad>();
    int calls = 0;
    // The returned subscriptions have to be kept, since removal identifies the listeners by them
    // and a lambda cannot be compared.
    auto subs = UtilsGpu::addMultipleListeners("ping", [&](Event&) { ++calls; }, {a, b});
    a->dispatchEventWith("ping");
    b->dispatchEventWith("ping");
    EXPECT_EQ(calls, 2);
    UtilsGpu::removeMultipleListeners(subs, {a, b});
    a->dispatchEventWith("ping");
    b->dispatchEventWith("ping");
    // Still 2 after two more events, so the listener is gone from both objects.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tarsel
