#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/List.h"
#include "platform/ui/ListItemRendererState.h"

namespace tarsel {
namespace {

TEST(ListItemRendererState, FollowsOneOwnerAtATimeAndLeavesItWhenGone) {
    auto a = std::make_shared<List>();
    auto b = std::make_shared<List>();
    int heard = 0;
    auto count = [&heard](Event&) { ++heard; };
    std::optional<ListItemRendererState> state;
    state.emplace();

    EXPECT_TRUE(state->setOwner(a.get(), count));
    EXPECT_EQ(state->owner(), a.get());
    // The same owner again changes nothing: its scroll start is heard once, not twice.
    EXPECT_FALSE(state->setOwner(a.get(), count));
    a->dispatchEventWith(Scroller::SCROLL_START);
    EXPECT_EQ(heard, 1);

    // Another owner: the first one's scroll start no longer reaches the renderer.
    EXPECT_TRUE(state->setOwner(b.get(), count));
    EXPECT_FALSE(a->hasEventListener(Scroller::SCROLL_START));
    a->dispatchEventWith(Scroller::SCROLL_START);
    b->dispatchEventWith(Scroller::SCROLL_START);
    EXPECT_EQ(heard, 2);

    // An owner that is gone reads as none.
    b.reset();
    EXPECT_EQ(state->owner(), nullptr);

    // Detaching and being destroyed both leave the list without the renderer's listener.
    EXPECT_TRUE(state->setOwner(a.get(), count));
    EXPECT_TRUE(state->setOwner(nullptr, count));
    EXPECT_FALSE(a->hasEventListener(Scroller::SCROLL_START));
    EXPECT_FALSE(state->setOwner(nullptr, count));
    state->setOwner(a.get(), count);
    state.reset();
    EXPECT_FALSE(a->hasEventListener(Scroller::SCROLL_START));
    a->dispatchEventWith(Scroller::SCROLL_START);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace tarsel
