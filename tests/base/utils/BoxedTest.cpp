/*
 * Walks one Boxed string through empty, filled, copied, self-assigned, moved and reset states, to
 * show that it behaves like an optional whose copies share nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/utils/Boxed.h"

namespace tarsel {
namespace {

TEST(Boxed, ReadsLikeAnOptionalAndCopiesDeeply) {
    Boxed<std::string> a;
    EXPECT_FALSE(a.has_value());
    EXPECT_FALSE(a);
    a = std::string("one");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(*a, "one");
    EXPECT_EQ(a->size(), 3u);

    Boxed<std::string> b = a;
    b->append("!");
    EXPECT_EQ(*a, "one");  // the copy has its own value
    EXPECT_EQ(*b, "one!");

    a = b;
    EXPECT_EQ(*a, "one!");
    // Assigning an empty box empties the target, while the earlier copy in a keeps its text.
    b = Boxed<std::string>();
    EXPECT_FALSE(b);
    EXPECT_EQ(*a, "one!");
    const Boxed<std::string>& same = a;
    a = same;  // assigning itself keeps the value
    EXPECT_EQ(*a, "one!");

    Boxed<std::string> moved = std::move(a);
    // The test reads the new owner and makes no claim about what the moved-from box holds.
    EXPECT_EQ(*moved, "one!");
    moved.reset();
    EXPECT_FALSE(moved.has_value());
}

}  // namespace
}  // namespace tarsel
