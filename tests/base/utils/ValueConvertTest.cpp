/*
 * Pins the conversions between document text and numbers, colours and booleans, including what
 * happens to malformed, blank and oversized text. One large table runs each text through the
 * integer, unsigned, floating-point and colour readers, so that their different rules can be
 * compared row by row. Smaller tests cover booleans and the writers, and join writer and reader by
 * checking that a written number reads back as the same double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/utils/ValueConvert.h"

namespace tarsel {
namespace {

TEST(ValueConvert, DocumentTextToValues) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::string text;
        // The text is read as a double, cut towards zero and wrapped to 32 bits; text that is no
        // number, and infinity, give 0. So "4294967297", which is 2^32 + 1, gives 1. Digits beyond
        // double precision are already rounded by then: "12345678901234567890" wraps to 3944679424
        // unsigned, not to the 3944680146 of the exact value.
        int32_t integer;
        // Holds the same 32 bits as the signed result, read without a sign: -3 becomes 4294967293.
        uint32_t unsignedValue;
        double number;  // NaN: not a number
        // Digits are taken as hexadecimal even without "0x", reading stops at the first other
        // character, and the low 32 bits remain. "12px" gives 0x12, and "123456789" loses its top
        // digit and gives 0x23456789. A leading minus negates the result, so "-1" gives
        // 0xFFFFFFFF.
        uint32_t color;
    };
    // Unlike the colour reader, the number reader needs the whole text to be numeric apart from
    // blanks around it, so "12px" is NaN. Blank text is 0. "Infinity" is understood, but "inf" is
    // not.
    const Case cases[] = {
        {" 12 ", 12, 12, 12, 0x12},
        {"0x1F", 31, 31, 31, 0x1F},
        {"1e3", 1000, 1000, 1000, 0x1E3},
        {"12.9", 12, 12, 12.9, 0x12},
        {"-3.5", -3, 4294967293u, -3.5, 0u - 3u},
        {"abc", 0, 0, NaN, 0xABC},
        {"", 0, 0, 0, 0},
        {"   ", 0, 0, 0, 0},
        {"12abc", 0, 0, NaN, 0x12ABC},
        {"12px", 0, 0, NaN, 0x12},
        {"4294967297", 1, 1, 4294967297.0, 0x94967297},
        {"2147483648", -2147483647 - 1, 2147483648u, 2147483648.0, 0x47483648},
        {"TRUE", 0, 0, NaN, 0},
        {"#FF0000", 0, 0, NaN, 0},
        {"ff00zz", 0, 0, NaN, 0xFF00},
        {"-1", -1, 4294967295u, -1, 0xFFFFFFFF},
        {"0xFFFFFFFF", -1, 4294967295u, 4294967295.0, 0xFFFFFFFF},
        {"  0x0000ff", 255, 255, 255, 0xFF},
        {"123456789", 123456789, 123456789, 123456789, 0x23456789},
        {"+7", 7, 7, 7, 7},
        {".5", 0, 0, 0.5, 0},
        {"5.", 5, 5, 5, 5},
        {".", 0, 0, NaN, 0},
        {"1e", 0, 0, NaN, 0x1E},
        {"0x", 0, 0, NaN, 0},
        {"1e400", 0, 0, std::numeric_limits<double>::infinity(), 0x1E400},
        {"Infinity", 0, 0, std::numeric_limits<double>::infinity(), 0},
        {"nan", 0, 0, NaN, 0},
        {"inf", 0, 0, NaN, 0},
        {"1 2", 0, 0, NaN, 1},
        {"-2147483649", 2147483647, 2147483647u, -2147483649.0, 0u - 0x47483649u},
        // Around the plain-digit and 32-bit shortcuts.
        {"-2147483648", -2147483647 - 1, 2147483648u, -2147483648.0, 0u - 0x47483648u},
        {"4294967295", -1, 4294967295u, 4294967295.0, 0x94967295},
        {"4294967296", 0, 0, 4294967296.0, 0x94967296},
        {"007", 7, 7, 7, 7},
        {"-0", 0, 0, 0, 0},
        {"123456789012345", -2045911175, 2249056121u, 123456789012345.0, 0x89012345},
        {"1234567890123456", 1015724736, 1015724736u, 1234567890123456.0, 0x90123456},
        {"-", 0, 0, NaN, 0},
        {"--1", 0, 0, NaN, 0},
        {"999999999", 999999999, 999999999u, 999999999, 0x99999999},
        {"-999999999", -999999999, 3294967297u, -999999999, 0u - 0x99999999u},
        {"1000000000", 1000000000, 1000000000u, 1e9, 0},
        {"0.1", 0, 0, 0.1, 0},
        {"3.14159265358979", 3, 3, 3.14159265358979, 3},
        {"123456789012.345", -1097262572, 3197704724u, 123456789012.345, 0x56789012},
        {"1234567890123.456", 1912276171, 1912276171u, 1234567890123.456, 0x67890123},
        {"0.00000000000001", 0, 0, 1e-14, 0},
        {"1.2.3", 0, 0, NaN, 1},
        {"12345678901234567890", -350287872, 3944679424u, 12345678901234567890.0, 0x34567890},
    };
    // Both readings: of a terminated text and of a measured one.
    for (const auto& c : cases) {
        const char* terminated = c.text.c_str();
        EXPECT_EQ(toInt(c.text), c.integer) << '"' << c.text << '"';
        EXPECT_EQ(toInt(terminated), c.integer) << '"' << c.text << '"';
        EXPECT_EQ(toUint(c.text), c.unsignedValue) << '"' << c.text << '"';
        for (const double n : {toNumber(c.text), toNumber(terminated)}) {
            // NaN is unequal to itself, so EXPECT_EQ could never pass for these rows.
            if (std::isnan(c.number)) {
                EXPECT_TRUE(std::isnan(n)) << '"' << c.text << '"' << " gave " << n;
            } else {
                EXPECT_EQ(n, c.number) << '"' << c.text << '"';
            }
        }
        EXPECT_EQ(toColor(c.text), c.color) << '"' << c.text << '"';
        EXPECT_EQ(toColor(terminated), c.color) << '"' << c.text << '"';
    }
}

TEST(ValueConvert, BooleansAreExactlyTrueIgnoringCase) {
    struct Case {
        const char* text;
        bool value;
    };
    // Blanks are not trimmed, and other common spellings of true, such as "1" and "yes", count as
    // false.
    const Case cases[] = {{"true", true}, {"TRUE", true}, {"True", true}, {" true", false}, {"true ", false},
                          {"1", false},   {"yes", false}, {"", false},    {"truex", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(toBoolean(c.text), c.value) << c.text;
        // The first check passes a terminated pointer, this one a measured view.
        EXPECT_EQ(toBoolean(std::string_view(c.text)), c.value) << c.text;
    }
}

TEST(ValueConvert, NumbersWrittenBackShortestAndReadBackEqual) {
    struct Case {
        double value;
        const char* text;
    };
    // Negative zero loses its sign, and an exponent has at least two digits, as in "1.5e-08".
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {-3, "-3"},
        {12.9, "12.9"},
        {0.1, "0.1"},
        {1000000, "1000000"},
        {0.0001, "0.0001"},
        {1e21, "1e+21"},
        {1.5e-8, "1.5e-08"},
        {4294967296.0, "4294967296"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberToString(c.value), c.text);
    // These values need many digits or an extreme exponent. 0.1 + 0.2 is 0.30000000000000004, so a
    // writer that stopped at 15 digits would read back as 0.3. The last value is the largest
    // finite double, where rounding up could overflow.
    for (double v : {0.1 + 0.2, 1.0 / 3, 123456.789e10, -2.5e-300, 1.7976931348623157e308}) {
        EXPECT_EQ(toNumber(numberToString(v)), v) << numberToString(v);
    }
}

TEST(ValueConvert, HexWritersHaveNoPrefixOrLeadingZeros) {
    EXPECT_EQ(toHexLower(0xCCCCCC), "cccccc");
    // The width varies with the value, so a caller that needs six colour digits has to pad the
    // text itself.
    EXPECT_EQ(toHexLower(0x00FF00), "ff00");
    EXPECT_EQ(toHexLower(0), "0");
    EXPECT_EQ(toHexUpper(0xFFFFFFFF), "FFFFFFFF");
}

}  // namespace
}  // namespace tarsel
