#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/render/BitmapData.h"

namespace tarsel {
namespace {

constexpr uint32_t RED = 0xFFFF0000, CLEAR = 0x00000000, HALF_BLUE = 0x800000FF, GREEN = 0xFF00FF00;
constexpr uint32_t WHITE = 0xFFFFFFFF, BLACK = 0xFF000000;

// Red | clear
// half-transparent blue | green
std::shared_ptr<BitmapData> quarters() {
    auto src = BitmapData::create(2, 2, true, CLEAR);
    src->setPixel32(0, 0, RED);
    src->setPixel32(0, 1, HALF_BLUE);
    src->setPixel32(1, 1, GREEN);
    return src;
}

std::vector<uint32_t> rows(const BitmapData& d) {
    return d.pixels();
}

TEST(BitmapDataDraw, NearestScalingBlendsClipsAndShifts) {
    struct Case {
        const char* what;
        bool transparent;
        uint32_t fill;
        Matrix matrix;
        std::optional<Rectangle> clip;
        std::vector<uint32_t> expected;  // 4 x 4, row after row
    };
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
    dest->draw(*src, {2, 0, 0, 2, 0, 0}, Rectangle{0, 0, 2, 4}, Smoothing::ON);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(dest->getPixel32(0, y), RED) << y;
        EXPECT_EQ(dest->getPixel32(1, y), RED) << y;
        EXPECT_EQ(dest->getPixel32(3, y), WHITE) << y;
    }
}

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
