/*
 * Pins how colours are read from text, written back as six hex digits, and split into channels or
 * joined from them, including odd input.
 */
#include <gtest/gtest.h>

#include "base/utils/ColorRGB.h"
#include "base/utils/ColorUtil.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

TEST(ColorUtil, TextToColourAndBack) {
    struct Case {
        const char* text;
        uint32_t color;
    };
    // Reading stops at the first character that is no hex digit: "ff00zz" gives 0xFF00 and
    // "#FF0000" gives 0. Values wrap to 32 bits, so "123456789" loses its leading 1 and "-1" sets
    // all bits.
    const Case cases[] = {
        {"ffffff", 0xFFFFFF},
        {"0xFFFFFF", 0xFFFFFF},
        {"FFFFFF", 0xFFFFFF},
        {"#FF0000", 0},
        {"0xFF0000", 0xFF0000},
        {"ff00zz", 0xFF00},
        {"", 0},
        {"  0x0000ff", 0xFF},
        {"-1", 0xFFFFFFFF},
        {"123456789", 0x23456789},
        {"0X1a", 0x1A},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorUtil::convertStringToColor(c.text), c.color) << c.text;
    EXPECT_EQ(ColorUtil::convertColorToString(0x12FF), "0012ff");
    EXPECT_EQ(ColorUtil::convertColorToString(0xFF), "0000ff");
    // Bits above the lower 24 are ignored, so both sides give "12ff00".
    EXPECT_EQ(ColorUtil::convertColorToString(0xAB12FF00), ColorUtil::convertColorToString(0x12FF00));
}

TEST(ColorUtil, Channels) {
    EXPECT_EQ(ColorUtil::extractRed(0x123456), 0x12u);
    EXPECT_EQ(ColorUtil::extractGreen(0x123456), 0x34u);
    EXPECT_EQ(ColorUtil::extractBlue(0x123456), 0x56u);
    EXPECT_EQ(ColorUtil::combineRGB(0x12, 0x34, 0x56), 0x123456u);
    // Red 0x100 shifted by 16 bits lands in bit 24, above the colour's own bytes.
    EXPECT_EQ(ColorUtil::combineRGB(0x100, 0, 0), 0x1000000u);  // not masked
}

TEST(ColorRGB, HexTextClampsOverloadedChannels) {
    ColorRGB c(1, 2, 255);
    EXPECT_EQ(c.getRGBHex(), "0102ff");
    EXPECT_EQ(c.getOctalString(), "0x0102ff");
    EXPECT_EQ(c.getUint(), 0x0102FFu);
    c.setByHex(0xAABBCCDD);
    // The top byte 0xAA is skipped, so red comes from the second byte.
    EXPECT_EQ(c.r, 0xBBu);
    EXPECT_EQ(c.getRGBHex(), "bbccdd");
    test::TraceCapture traces;
    // 300 does not fit two hex digits and becomes ff with a trace; 16 becomes 10.
    EXPECT_EQ(ColorRGB(300, 0, 16).getRGBHex(), "ff0010");
    EXPECT_TRUE(traces.contains("hex val overloaded"));
}

}  // namespace
}  // namespace tarsel
