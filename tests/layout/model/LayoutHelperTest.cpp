/*
 * Checks the helpers that turn layout text into pixels and image names into level-of-detail names.
 * Tables feed one text to the width and height rules, or one name to both detail levels, and a
 * trace names the failing case. Direct calls with doubles then cover numbers that the text table
 * does not hold.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "layout/model/LayoutHelper.h"

namespace tarsel {
namespace {

TEST(LayoutHelperTest, LengthsPlainAndPercent) {
    struct Case {
        std::string text;
        int32_t width;
        int32_t height;
    };
    // N is read from the text as a whole number and the result is cut toward zero. On a page of
    // 768 x 1024, "10%" gives 768 - 76.8 = 691 and 1024 - 102.4 = 921; "2.5%" counts as 2.
    const Case cases[] = {
        {"", 0, 0},
        {"120", 120, 120},
        {" 120 ", 120, 120},
        {"12.9", 12, 12},
        {"-12.9", -12, -12},
        {"0x1F", 31, 31},
        {"12px", 0, 0},
        {"1e2", 100, 100},
        // The percent rule: page - page / N, not a percentage of the page.
        {"0%", 0, 0},
        {"%", 0, 0},
        {"ab%", 0, 0},
        {"1%", 0, 0},
        {"2%", 384, 512},
        {"3%", 512, 682},
        {"4%", 576, 768},
        {"10%", 691, 921},
        {"50%", 752, 1003},
        {"100%", 760, 1013},
        {"-2%", 1152, 1536},
        // Only the last character is cut: a "%" elsewhere leaves text that is no number.
        {"%50", 0, 0},
        {"50% ", 0, 0},
        {"2.5%", 384, 512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(LayoutHelper::convertPercentWidthToPixels(c.text), c.width);
        EXPECT_EQ(LayoutHelper::convertPercentHeightToPixels(c.text), c.height);
    }
}

TEST(LayoutHelperTest, PercentRuleOnOddNumbersStaysDefined) {
    EXPECT_EQ(LayoutHelper::percentWidthToPixels(0), 0);
    EXPECT_EQ(LayoutHelper::percentWidthToPixels(std::numeric_limits<double>::quiet_NaN()), 0);
    // Dividing by so small a number overflows to infinity, which no integer can hold, so 0 is
    // expected.
    EXPECT_EQ(LayoutHelper::percentHeightToPixels(1e-320), 0);
    // A negative result is kept: 1024 - 1024 / 0.5 = -1024.
    EXPECT_EQ(LayoutHelper::percentHeightToPixels(0.5), -1024);
}

TEST(LayoutHelperTest, LevelOfDetailNames) {
    struct Case {
        std::string name;
        std::string lod1;
        std::string lod2;
    };
    // The base name ends at the first dot, but the extension is what follows the last. Without a
    // dot the folder stays in front.
    const Case cases[] = {
        {"photo.jpg", "photo_lod1.jpg", "photo_lod2.jpg"},
        {"img/photo.jpg", "photo_lod1.jpg", "photo_lod2.jpg"},
        {"photo.big.jpg", "photo_lod1.jpg", "photo_lod2.jpg"},
        {"photo", "photo_lod1.", "photo_lod2."},
        {"img/photo", "img/photo_lod1.", "img/photo_lod2."},
        {"", "_lod1.", "_lod2."},
        {"photo_lod1.jpg", "photo_lod1_lod1.jpg", "photo_lod1_lod2.jpg"},
        {"app:photo.png", "photo_lod1.png", "photo_lod2.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.name + "'");
        EXPECT_EQ(LayoutHelper::levelOfDetailName(c.name, 1), c.lod1);
        EXPECT_EQ(LayoutHelper::levelOfDetailName(c.name, 2), c.lod2);
    }
}

}  // namespace
}  // namespace tarsel
