/*
 * Feeds sample stack lines to the frame describer and compares the class and method text it
 * returns, then asks the live call stack for callers at several depths. A line that gives no class
 * and method comes back unchanged, so a trace still has something to show.
 */
#include "platform/core/CallStack.h"

#include <gtest/gtest.h>

#include <string>

namespace tarsel {
namespace {

// In the mangled name each part follows its length, as in 20ContentAssetsManager and 9getCallee.
// The namespace is dropped and the argument types shrink to an empty pair of brackets.
TEST(CallStack, StackLinesBecomeClassAndMethod) {
    struct Case {
        std::string line;
        std::string described;
    };
    const Case cases[] = {
        {"./app(_ZN6tarsel20ContentAssetsManager9getCalleeEi+0x1f) [0x55d0]",
         "ContentAssetsManager.getCallee()"},
        {"./"
         "app(_ZNK6tarsel13ScreenManager10showScreenERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE+"
         "0x4)"
         " [0x1]",
         "ScreenManager.showScreen()"},
        // No symbol, no class, or no symbol listing: the line stands in.
        {"./app(+0x1f2a) [0x55d0]", "./app(+0x1f2a) [0x55d0]"},
        {"./app(main+0x12) [0x55d0]", "./app(main+0x12) [0x55d0]"},
        {"[0x55d0]", "[0x55d0]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CallStack::describeFrame(c.line), c.described) << c.line;
}

// A negative depth or one past the last frame yields an empty text instead of an error.
TEST(CallStack, CallersAreFoundUpTheStackUntilItEnds) {
    EXPECT_FALSE(CallStack::describeCaller(0).empty());
    EXPECT_EQ(CallStack::describeCaller(-1), "");
    EXPECT_EQ(CallStack::describeCaller(1000), "");
}

}  // namespace
}  // namespace tarsel
