/*
 * Checks BitmapData pixel by pixel: drawing through a matrix with and without smoothing, copying
 * rectangles, converting RGBA bytes and creating filled buffers. Small sources are drawn or copied
 * into a filled destination, and the resulting words are compared with expected ones. Pixels are
 * 0xAARRGGBB, row after row, with colour not premultiplied by alpha. Unsmoothed draws and copies
 * must match exactly, while the table of smoothed draws goes through nearlyEqual, which tolerates
 * rounding.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "base/render/BitmapData.h"
#include "platform/io/ImageCodec.h"

namespace tarsel {
namespace {

constexpr uint32_t RED = 0xFFFF0000, CLEAR = 0x00000000, HALF_BLUE = 0x800000FF, GREEN = 0xFF00FF00;
constexpr uint32_t WHITE = 0xFFFFFFFF, BLACK = 0xFF000000;

// Red | clear
// half-transparent blue | green
std::shared_ptr<BitmapData> quarters() {
    // The pixel at (1, 0) is not written and keeps the CLEAR fill, so in row order the result is
    // RED, CLEAR, HALF_BLUE, GREEN.
    auto src = BitmapData::create(2, 2, true, CLEAR);
    src->setPixel32(0, 0, RED);
    src->setPixel32(0, 1, HALF_BLUE);
    src->setPixel32(1, 1, GREEN);
    return src;
}

std::vector<uint32_t> rows(const BitmapData& d) {
    return d.pixels();
}

// The expected values follow from mapping the centre of a destination pixel back into the source
// and taking the pixel it falls in. In the clipped case, destination (1, 1) has its centre at 1.5,
// which halves to 0.75 and picks source (0, 0), RED. With the shift of (-1, 1), the green source
// pixel (1, 1) lands at (0, 2), index 8 of the table.
TEST(BitmapDataDraw, NearestScalingBlendsClipsAndShifts) {
    struct Case {
        const char* what;
        bool transparent;
        uint32_t fill;
        Matrix matrix;
        std::optional<Rectangle> clip;
        std::vector<uint32_t> expected;  // 4 x 4, row after row
    };
    // HALF_BLUE has alpha 0x80, 128 of 255, so white keeps 127/255 of its red and green, which is
    // 0x7F; blue is full on both sides. Over black the same weight leaves blue at 0x80, the
    // 0xFF000080 of the opaque case.
    const uint32_t BLEND_WHITE = 0xFF7F7FFF;  // half blue over white
    const Case cases[] = {
        {"x2 over white: opaque replaces, clear keeps, half blends",
         true,
         WHITE,
         {2, 0, 0, 2, 0, 0},
         std::nullopt,
         {RED, RED, WHITE, WHITE, RED, RED, WHITE, WHITE, BLEND_WHITE, BLEND_WHITE, GREEN, GREEN, BLEND_WHITE,
          BLEND_WHITE, GREEN, GREEN}},
        {"x2 over nothing: half stays half",
         true,
         CLEAR,
         {2, 0, 0, 2, 0, 0},
         std::nullopt,
         {RED, RED, CLEAR, CLEAR, RED, RED, CLEAR, CLEAR, HALF_BLUE, HALF_BLUE, GREEN, GREEN, HALF_BLUE,
          HALF_BLUE, GREEN, GREEN}},
        {"x2 onto opaque black: alpha is dropped",
         false,
         BLACK,
         {2, 0, 0, 2, 0, 0},
         std::nullopt,
         {RED, RED, BLACK, BLACK, RED, RED, BLACK, BLACK, 0xFF000080, 0xFF000080, GREEN, GREEN, 0xFF000080,
          0xFF000080, GREEN, GREEN}},
        {"clipped to the middle: only pixel centres inside are drawn",
         true,
         WHITE,
         {2, 0, 0, 2, 0, 0},
         Rectangle{1, 1, 2, 2},
         {WHITE, WHITE, WHITE, WHITE, WHITE, RED, WHITE, WHITE, WHITE, BLEND_WHITE, GREEN, WHITE, WHITE,
          WHITE, WHITE, WHITE}},
        {"shifted one left and down at scale 1",
         true,
         WHITE,
         {1, 0, 0, 1, -1, 1},
         std::nullopt,
         {WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, GREEN, WHITE, WHITE, WHITE, WHITE, WHITE,
          WHITE, WHITE}},
        {"shrunk to one pixel: sampled at its centre, which falls on the bottom-right source pixel",
         true,
         WHITE,
         {0.5, 0, 0, 0.5, 0, 0},
         std::nullopt,
         {GREEN, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE,
          WHITE, WHITE}},
    };
    auto src = quarters();
    for (const auto& c : cases) {
        auto dest = BitmapData::create(4, 4, c.transparent, c.fill);
        dest->draw(*src, c.matrix, c.clip, Smoothing::OFF);
        EXPECT_EQ(rows(*dest), c.expected) << c.what;
    }
}

TEST(BitmapDataDraw, SmoothedClipKeepsOutsidePixels) {
    auto src = BitmapData::create(2, 2, true, RED);
    auto dest = BitmapData::create(4, 4, true, WHITE);
    // Enlarged, the source would fill all 4 x 4 pixels, so only the clip keeps column 3 white.
    // Column 2, which touches the clip edge, is not checked.
    dest->draw(*src, {2, 0, 0, 2, 0, 0}, Rectangle{0, 0, 2, 4}, Smoothing::ON);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(dest->getPixel32(0, y), RED) << y;
        EXPECT_EQ(dest->getPixel32(1, y), RED) << y;
        EXPECT_EQ(dest->getPixel32(3, y), WHITE) << y;
    }
}

// Channels may differ by one level from the exact bilinear value (rounding of the weights).
::testing::AssertionResult nearlyEqual(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want) {
    if (got.size() != want.size()) return ::testing::AssertionFailure() << "size " << got.size();
    for (size_t i = 0; i < got.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            // The shift binds tighter than the mask, so this isolates one byte. Both values are
            // int because an unsigned difference would wrap instead of going negative.
            const int g = int(got[i] >> shift & 0xFF), w = int(want[i] >> shift & 0xFF);
            if (std::abs(g - w) > 1) {
                return ::testing::AssertionFailure()
                       << "pixel " << i << ": got " << std::hex << got[i] << ", want " << want[i];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

std::shared_ptr<BitmapData> fromPixels(int width, int height, std::vector<uint32_t> pixels) {
    return std::make_shared<BitmapData>(width, height, true, std::move(pixels));
}

// v must stay within 0..255, as a larger value would spill into the channel above. grey(100) is
// 0xFF646464.
uint32_t grey(uint32_t v) {
    return 0xFF000000u | v << 16 | v << 8 | v;
}

// The weights are measured between source pixel centres. At x2, destination pixel 1 maps to 1.5 /
// 2 - 0.5 = 0.25, so black to white reaches 255 * 0.25, about 64; pixel 0 maps to -0.25 and clamps
// to the first source pixel. Halving ramp puts pixel 1 at 2.5, the mean of 200 and 255, rounded to
// 228.
TEST(BitmapDataDraw, SmoothedScalingInterpolatesBetweenPixelCentres) {
    struct Case {
        const char* what;
        std::shared_ptr<BitmapData> source;
        int width, height;  // of the destination
        bool transparent;
        uint32_t fill;
        Matrix matrix;
        std::optional<Rectangle> clip;
        std::vector<uint32_t> expected;
    };
    const auto blackWhite = fromPixels(2, 1, {grey(0), grey(255)});
    const auto ramp = fromPixels(4, 1, {grey(0), grey(100), grey(200), grey(255)});
    const auto redClear = fromPixels(2, 1, {RED, CLEAR});
    const auto column = fromPixels(1, 2, {grey(0), grey(200)});
    // Colour is weighted by its alpha: a quarter of the way from RED to CLEAR, alpha is 0xBF but
    // red stays 0xFF. Mixing the raw channels would darken red. For half over half, alpha is
    // 128/255 + 128/255 * 127/255, about 0.752 or 0xC0, and blue's share is 0.502 / 0.752, or
    // 0xAA. In the last case the clip ends at -10 + 12.2 = 2.2, so pixel 2, with its centre at
    // 2.5, stays white.
    const Case cases[] = {
        {"x2: edges clamp, inner pixels a quarter and three quarters of the way",
         blackWhite,
         4,
         1,
         true,
         WHITE,
         {2, 0, 0, 2, 0, 0},
         std::nullopt,
         {grey(0), grey(64), grey(191), grey(255)}},
        {"x2 vertically",
         column,
         1,
         4,
         true,
         WHITE,
         {1, 0, 0, 2, 0, 0},
         std::nullopt,
         {grey(0), grey(50), grey(150), grey(200)}},
        {"halved: each pixel the mean of the two it covers",
         ramp,
         4,
         1,
         true,
         WHITE,
         {0.5, 0, 0, 1, 0, 0},
         std::nullopt,
         {grey(50), grey(228), WHITE, WHITE}},
        {"scale 1 shifted by whole pixels: an exact copy",
         ramp,
         4,
         1,
         true,
         WHITE,
         {1, 0, 0, 1, 1, 0},
         std::nullopt,
         {WHITE, grey(0), grey(100), grey(200)}},
        {"scale 1 shifted by half a pixel: neighbours averaged",
         ramp,
         4,
         1,
         true,
         WHITE,
         {1, 0, 0, 1, -0.5, 0},
         std::nullopt,
         {grey(50), grey(150), grey(228), WHITE}},
        {"mirrored",
         ramp,
         4,
         1,
         true,
         WHITE,
         {-1, 0, 0, 1, 4, 0},
         std::nullopt,
         {grey(255), grey(200), grey(100), grey(0)}},
        {"alpha edge over nothing: colour stays red, only alpha fades",
         redClear,
         4,
         1,
         true,
         CLEAR,
         {2, 0, 0, 2, 0, 0},
         std::nullopt,
         {RED, 0xBFFF0000, 0x40FF0000, CLEAR}},
        {"alpha edge over white: blended, no dark fringe",
         redClear,
         4,
         1,
         true,
         WHITE,
         {2, 0, 0, 2, 0, 0},
         std::nullopt,
         {RED, 0xFFFF4040, 0xFFFFBFBF, WHITE}},
        {"alpha edge onto an opaque buffer",
         redClear,
         4,
         1,
         false,
         BLACK,
         {2, 0, 0, 2, 0, 0},
         std::nullopt,
         {RED, 0xFFBF0000, 0xFF400000, BLACK}},
        {"half-transparent over half-transparent",
         fromPixels(1, 1, {HALF_BLUE}),
         2,
         1,
         true,
         0x80FF0000,
         {1, 0, 0, 1, 0, 0},
         std::nullopt,
         {0xC05500AA, 0x80FF0000}},
        {"clipped: pixel centres outside the clip are left alone",
         blackWhite,
         4,
         1,
         true,
         0xFF123456,
         {2, 0, 0, 2, 0, 0},
         Rectangle{1, 0, 2, 1},
         {0xFF123456, grey(64), grey(191), 0xFF123456}},
        {"clipped and shifted past the buffer's edges",
         ramp,
         3,
         1,
         true,
         WHITE,
         {2, 0, 0, 2, -3, 0},
         Rectangle{-10, -10, 12.2, 20},
         {grey(125), grey(175), WHITE}},
    };
    for (const auto& c : cases) {
        auto dest = BitmapData::create(c.width, c.height, c.transparent, c.fill);
        dest->draw(*c.source, c.matrix, c.clip, Smoothing::ON);
        EXPECT_TRUE(nearlyEqual(rows(*dest), c.expected)) << c.what;
    }
}

// The tile road: a decoded cover scaled to its tile. A flat picture stays flat at any scale, and a
// gradient stays a gradient, in both directions.
TEST(BitmapDataDraw, SmoothedScalingKeepsFlatColourAndOrder) {
    const uint32_t TEAL = 0xFF208080;
    const auto flat = BitmapData::create(37, 23, true, TEAL);
    std::vector<uint32_t> rampPixels;
    // The brightest column is 36 * 7 = 252, so the ramp stays within one byte.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            rampPixels.push_back(grey(uint32_t(x * 7)));
    const auto ramp = fromPixels(37, 23, rampPixels);
    const double scales[] = {0.3, 0.885, 1, 1.7, 4};
    for (double s : scales) {
        auto dest = BitmapData::create(37 * s, 23 * s, false, BLACK);
        dest->draw(*flat, {s, 0, 0, s, 0, 0}, std::nullopt, Smoothing::ON);
        // Exact equality, without the one-level tolerance: interpolating between equal colours
        // must not lose a level even at uneven scales such as 0.885. A pixel that the draw missed
        // would show the BLACK fill.
        for (uint32_t p : dest->pixels())
            ASSERT_EQ(p, TEAL) << "scale " << s;
        dest->draw(*ramp, {s, 0, 0, s, 0, 0}, std::nullopt, Smoothing::ON);
        for (int y = 0; y < dest->height(); ++y) {
            for (int x = 1; x < dest->width(); ++x)
                ASSERT_GE(dest->getPixel32(x, y) & 0xFF, dest->getPixel32(x - 1, y) & 0xFF)
                    << "scale " << s << " at " << x << "," << y;
            // Enlarged, the first column lies before the first pixel centre and takes it as it is.
            if (s >= 1) {
                // At 1.7 the first centre maps to 0.5 / 1.7 - 0.5, about -0.21, and clamps to
                // column 0. At 0.3 it maps to about 1.17, between later columns, so reductions are
                // left out.
                ASSERT_EQ(dest->getPixel32(0, y), grey(0)) << "scale " << s;
            }
        }
    }
}

// copyPixels replaces words without blending: alpha 0x10 arrives unchanged in a transparent target
// and becomes 0xFF in an opaque one. In the first case source (2, 1), ending in 12, lands at (0,
// 0), while source column 1 lands at x = -1 and is lost. For the rectangle starting at (-1, -1),
// only source (0, 0) lands inside, at (1, 1) and not at (0, 0).
TEST(BitmapDataCopy, CopiesOnlyWhatLandsInsideAndDropsAlphaWhenOpaque) {
    // Source values 0x..YX so every pixel is told apart; alpha 0x10 shows what an opaque target does.
    auto src = BitmapData::create(3, 3, true, CLEAR);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            src->setPixel32(x, y, 0x10000000u | uint32_t(y << 4 | x));
    struct Case {
        bool transparent;
        Rectangle from;
        Point to;
        std::vector<uint32_t> expected;  // 2 x 2
    };
    const uint32_t K = 0xFF777777;
    const Case cases[] = {
        // Cut to the source (x 1..2, y 1..2), then one column falls off the left edge.
        {false, {1, 1, 3, 3}, {-1, 0}, {0xFF000012, K, 0xFF000022, K}},
        {true, {1, 1, 3, 3}, {-1, 0}, {0x10000012, K, 0x10000022, K}},
        // The source rectangle starts outside the source: the landing point moves with the cut.
        {true, {-1, -1, 2, 2}, {0, 0}, {K, K, K, 0x10000000}},
        {true, {0, 0, 3, 3}, {5, 5}, {K, K, K, K}},
    };
    for (const auto& c : cases) {
        auto dest = BitmapData::create(2, 2, c.transparent, K);
        dest->copyPixels(*src, c.from, c.to);
        EXPECT_EQ(rows(*dest), c.expected) << c.from.x << "," << c.from.y << " -> " << c.to.x;
    }
}

TEST(BitmapDataBytes, RgbaBytesBecomeArgbWordsAndBack) {
    // Bytes run R, G, B, A while a word holds alpha on top, so 11 22 33 44 becomes 0x44112233. The
    // bytes all differ, which makes a swapped channel show.
    RgbaImage image{2, 1, {0x11, 0x22, 0x33, 0x44, 0xA1, 0xB2, 0xC3, 0xD4}};
    auto data = BitmapData::fromRgba(image);
    ASSERT_TRUE(data);
    EXPECT_EQ(rows(*data), (std::vector<uint32_t>{0x44112233, 0xD4A1B2C3}));
    EXPECT_EQ(data->toRgba(), image.pixels);
}

// An opaque buffer overrides the alpha of the fill, so 0x00 becomes 0xFF. A transparent one keeps
// the colour bits 123456 even though alpha 0 makes them invisible.
TEST(BitmapDataCreate, OpaqueBuffersForceAlphaAndTransparentOnesKeepIt) {
    auto opaque = BitmapData::create(2, 1, false, 0x00123456);
    EXPECT_FALSE(opaque->transparent());
    EXPECT_EQ(rows(*opaque), (std::vector<uint32_t>{0xFF123456, 0xFF123456}));
    auto clear = BitmapData::create(1, 1, true, 0x00123456);
    EXPECT_TRUE(clear->transparent());
    EXPECT_EQ(clear->getPixel32(0, 0), 0x00123456u);
}

}  // namespace
}  // namespace tarsel
