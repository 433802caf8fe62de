// Pixel checks with a tolerance per colour channel, for pictures drawn by the software renderer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tarsel::test {

// Each of red, green and blue of `actual` lies within `tolerance` of `expected` (0xRRGGBB).
inline ::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 3) {
    for (int shift : {16, 8, 0}) {
        int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "0x%06X, expected 0x%06X", actual, expected);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tarsel::test
